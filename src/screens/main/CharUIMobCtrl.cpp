/*
 * Shows one monster at a time, loading its model in two delayed stages and then playing its clips.
 * Show cancels whatever is pending, hides child and schedules InitSkin, which either replays the
 * model already loaded or destroys it and schedules Load. Load fills m_Body and anim from the new
 * model, and PlayAnim and PlayGetHit skip these parts while they are unset. Both delayed calls are
 * kept in mSeqPool, so a later Show stops either stage.
 */
#include "src/screens/main/CharUIMobCtrl.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/world/ParticleSystem.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/HitStruct.h"
#include "src/core/LayerManager.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"

namespace {
constexpr float kShowDelay = 1.0f;  // seconds from Show to loading
// Runs after kShowDelay when a model has to be loaded: a new monster appears 1.5 seconds after
// Show, one already loaded after 1.
constexpr float kLoadDelay = 0.5f;

void SetLayerDeep(engine::GameObject* o, int32_t layer) {
  o->SetLayer(layer);
  for (engine::Transform* t : o->transform()->children()) SetLayerDeep(t->gameObject(), layer);
}
}  // namespace

void CharUIMobCtrl::Awake() {
  for (const auto& effect : listEffects) {
    // The object's name is the key PlayGetHit looks up as a decimal HittedEffectID; of two effects
    // with the same name the later one wins.
    if (effect) Effects[effect->gameObject()->name()] = effect;
  }
}

std::string CharUIMobCtrl::GetBodyString(const std::string& value) { return Utils::FormatString("Game/Models/{0}", value); }

void CharUIMobCtrl::Show(bool value, int32_t id) {
  for (engine::Tween& t : mSeqPool) t.Kill();
  mSeqPool.clear();
  if (child) child->SetActive(false);
  if (!value) return;
  // The delayed call may fire after this object is gone, so it holds a Ref and tests it first.
  engine::Ref<CharUIMobCtrl> self = this;
  mSeqPool.push_back(engine::Tweens::DelayedCall(kShowDelay, [self, id] {
    if (self) self->InitSkin(id);
  }));
}

void CharUIMobCtrl::InitSkin(int32_t id) {
  // A missing model takes this branch even for the same id, so a load that failed or was skipped
  // while inactive is tried again on the next Show.
  if (id != mobID || !model_) {
    mobID = id;
    if (model_) engine::Object::Destroy(model_.get());
    model_ = nullptr;
    if (gameObject()->activeInHierarchy()) {
      engine::Ref<CharUIMobCtrl> self = this;
      mSeqPool.push_back(engine::Tweens::DelayedCall(kLoadDelay, [self] {
        if (self) self->Load();
      }));
    }
    return;
  }
  if (anim) {
    if (child) child->SetActive(true);
    anim->Play("Run");
  }
}

void CharUIMobCtrl::Load() {
  const CharacterStat* row = LocalModelManager::Instance().CharacterStatModel().GetBeanById(mobID);
  if (row == nullptr) {
    SdkManager::Bugly_Report("CharUIMobCtrl", Utils::FormatString("no CharacterStat row {0}", mobID));
    return;
  }
  // The model name comes from a table: only the asset store's checked paths may load it, and a name it
  // refuses (or a missing model) leaves the showcase empty.
  const std::string path = GetBodyString(row->ModelID);
  if (!engine::Resources::Exists(path)) {
    SdkManager::Bugly_Report("CharUIMobCtrl", Utils::FormatString("model [{0}] of {1} cannot be loaded", path, mobID));
    return;
  }
  engine::GameObject* o = engine::Resources::Instantiate(path, animatorBody ? animatorBody->transform() : transform());
  if (o == nullptr) {
    SdkManager::Bugly_Report("CharUIMobCtrl", Utils::FormatString("model [{0}] of {1} cannot be loaded", path, mobID));
    return;
  }
  // Two InitSkin calls without a Show between them can queue two loads; the second replaces the
  // first one's model, and both read the mobID current when they run.
  if (model_) engine::Object::Destroy(model_.get());
  model_ = o;
  o->transform()->SetLocalPosition(engine::Vector3::zero());
  o->transform()->SetLocalScale(engine::Vector3::one() * row->BodyScale);
  SetLayerDeep(o, LayerManager::UI);
  m_Body = o->GetComponentInChildren<BodyMask>(true);
  if (m_Body) {
    m_Body->InitForBattlePage();
    if (m_Body->AnimatorBodyObj) anim = m_Body->AnimatorBodyObj->GetComponent<engine::Animation>();
  }
  if (child) child->SetActive(true);
  if (anim) anim->Play("Run");
}

void CharUIMobCtrl::PlayAnim(const std::string& animName, bool) {
  if (anim) anim->Play(animName);
}

void CharUIMobCtrl::PlayGetHit() {
  const CharacterStat* row = LocalModelManager::Instance().CharacterStatModel().GetBeanById(mobID);
  if (row != nullptr) {
    auto it = Effects.find(std::to_string(row->HittedEffectID));
    if (it != Effects.end() && it->second) it->second->Play();
  }
  // The effect and this animator do not depend on the loaded model, so they react even while anim
  // and m_Body are unset.
  if (animatorBody) animatorBody->Play("jelly_likeghost");
  if (anim) anim->Play("Hitted");
  if (m_Body) m_Body->Hitted(engine::Vector3::zero(), HitType::Normal);
  // Queued behind "Hitted", so the monster ends in "Idle" and not in the "Run" it was shown with.
  if (anim) anim->PlayQueued("Idle");
}

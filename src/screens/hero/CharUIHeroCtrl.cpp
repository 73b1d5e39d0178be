/*
 * Builds the hero showcase: a body model with a weapon in hand and two pets, shown or hidden as
 * one. Each request stores the wanted id first. Bodies and pets then load in two steps, a short
 * delayed call and an asynchronous load, and both steps compare the id they carried with the
 * stored one, so the latest request wins. Weapons are attached at once, but only to a body that is
 * already there. The delayed calls share one tween pool, which is killed on hiding and on
 * destruction.
 */
#include "src/screens/hero/CharUIHeroCtrl.h"

#include <charconv>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/battle/entity/BodyMask.h"
#include "src/core/Debugger.h"
#include "src/core/GameLogic.h"
#include "src/core/LayerManager.h"
#include "src/core/ResourceManager.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/HeroModels.h"
#include "src/tables/models/SkillModels.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UiTexts.h"

namespace {
constexpr const char* kTag = "CharUIHeroCtrl";
// Stands in for hero ids below 1, for the icon as well as the body. The body load also requires
// this row to exist, whichever hero was asked for.
constexpr int32_t kDefaultHero = 1001;

// Recurses through the whole subtree, so that the parts below the root of a loaded model get the
// layer too.
void SetLayerDeep(engine::GameObject* o, int32_t layer) {
  o->SetLayer(layer);
  for (engine::Transform* t : o->transform()->children()) SetLayerDeep(t->gameObject(), layer);
}
}  // namespace

// Joins folder and id, so "Game/Models" and "1001" give "Game/Models/1001". A rejected id is
// reported and comes back as an empty string, which callers must test before loading.
std::string CharUIHeroCtrl::ModelPath(const std::string& folder, const std::string& id) {
  // The id is a table text put into a resource path: it must name a file of that folder.
  const bool unsafe = id.empty() || id.front() == '/' || id.find('\\') != std::string::npos ||
                      id.find('/') != std::string::npos || id.find("..") != std::string::npos;
  if (unsafe) {
    SdkManager::Bugly_Report(kTag, Utils::FormatString("model id [{0}] is not a name in {1}", id, folder));
    return "";
  }
  return folder + "/" + id;
}

void CharUIHeroCtrl::OnDestroy() {
  for (engine::Tween& t : mSeqPool) t.Kill();
  mSeqPool.clear();
}

engine::Transform* CharUIHeroCtrl::BodyHolder() const { return child ? child->transform() : transform(); }

void CharUIHeroCtrl::Show(bool value, bool showShadow) {
  // Stored before the early return, so it changes even when the visibility does not. It is read
  // when a body finishes loading; a body already standing keeps its look.
  isShowShadow = showShadow;
  if (value == bChildShow) return;
  bChildShow = value;
  if (!value) {
    // Also drops body and pet loads still waiting for their delay. Their ids stay stored, so the
    // next Show(true) finds the models missing and starts the loads again.
    for (engine::Tween& t : mSeqPool) t.Kill();
    mSeqPool.clear();
    if (child) child->SetActive(false);
    return;
  }
  engine::Ref<CharUIHeroCtrl> self(this);
  mSeqPool.push_back(engine::Tweens::DelayedCall(kShowDelay, [self] {
    if (!self) return;
    if (self->child) self->child->SetActive(true);
    // Each of these only repairs what is missing.
    self->InitSkin(self->heroId);
    self->InitWeapon(self->weaponid);
    self->InitPet(0, self->petsid[0]);
    self->InitPet(1, self->petsid[1]);
  }));
}

void CharUIHeroCtrl::InitSkin(int32_t id) {
  if (imgHero) imgHero->SetSprite(SpriteManager::GetHeroIcon(id < 1 ? kDefaultHero : id));
  // The same id with no body counts as a change, which lets Show restart a load that was cancelled
  // or never begun.
  if (id != heroId || !m_Body) {
    heroId = id;
    if (m_Body) engine::Object::Destroy(m_Body->gameObject());
    m_Body = nullptr;
    anim = nullptr;
    weaponobj = nullptr;
    // While inactive only the id is kept; a later call with the same id starts the load, because
    // m_Body is still null.
    if (gameObject()->activeInHierarchy()) StartBodyLoad();
    return;
  }
  if (anim) anim->PlayQueued(Idle);
}

void CharUIHeroCtrl::StartBodyLoad() {
  engine::Ref<CharUIHeroCtrl> self(this);
  // The raw id is kept for the comparison and the default goes only into rowId: for id 0 heroId
  // stays 0 while row 1001 is loaded.
  const int32_t id = heroId;
  mSeqPool.push_back(engine::Tweens::DelayedCall(kBodyDelay, [self, id] {
    if (!self || self->heroId != id) return;  // a newer hero was asked for meanwhile
    const HeroStatModel& heroes = LocalModelManager::Instance().HeroStatModel();
    const int32_t rowId = id < 1 ? kDefaultHero : id;
    const HeroStat* row = heroes.GetBeanById(rowId);
    if (row == nullptr || heroes.GetBeanById(kDefaultHero) == nullptr) {
      SdkManager::Bugly_Report(kTag, Utils::FormatString("no hero row for {0} or {1}: the showcase stays empty", rowId, kDefaultHero));
      return;
    }
    const std::string path = ModelPath("Game/Models", row->ModelID);
    if (path.empty()) return;
    LoadSyncCtrl::Load(path, [self, id, path](const engine::GameObject* asset) {
      if (self) self->OnBodyLoaded(id, asset, path);
    });
  }));
}

void CharUIHeroCtrl::OnBodyLoaded(int32_t id, const engine::GameObject* asset, const std::string& path) {
  if (id != heroId) return;  // stale: the hero changed while it loaded
  if (asset == nullptr) {
    SdkManager::Bugly_Report(kTag, Utils::FormatString("bodystring:{0} is create failed!", path));
    return;
  }
  engine::GameObject* o = engine::Object::Instantiate(asset, BodyHolder());
  if (o == nullptr) return;
  SetLayerDeep(o, LayerManager::UI);
  // Two loads for the same id can both pass the check above, for instance when InitSkin ran twice
  // before the first body arrived. The later one replaces the earlier.
  if (m_Body) engine::Object::Destroy(m_Body->gameObject());
  m_Body = o->GetComponentInChildren<BodyMask>(true);
  if (!m_Body) {
    SdkManager::Bugly_Report(kTag, Utils::FormatString("bodystring:{0} has no body", path));
    engine::Object::Destroy(o);
    return;
  }
  if (isShowShadow) m_Body->InitForBattlePage();
  anim = m_Body->AnimatorBodyObj ? m_Body->AnimatorBodyObj->GetComponent<engine::Animation>() : nullptr;
  if (anim) anim->Play(Idle);
}

// Does nothing for the id already stored. Otherwise the old weapon goes first, and without a body
// only the new id is remembered.
void CharUIHeroCtrl::InitWeapon(int32_t id) {
  if (id == weaponid) return;
  if (weaponobj) engine::Object::Destroy(weaponobj.get());
  weaponobj = nullptr;
  weaponid = id;
  if (!m_Body) return;
  AttachWeapon();
}

// Needs m_Body, which InitWeapon checks. A WeaponNode of 1 selects the right hand; any other
// value, or a missing row, selects the left, and a body without that node carries the weapon at
// its own root.
void CharUIHeroCtrl::AttachWeapon() {
  engine::GameObject* o = UiTexts::EffectGet("Game/WeaponHand/WeaponHand" + std::to_string(weaponid));
  if (o == nullptr) return;
  const WeaponStat* row = LocalModelManager::Instance().WeaponStatModel().GetBeanById(weaponid);
  engine::Transform* node = row != nullptr && row->WeaponNode == 1 ? m_Body->RightWeapon.get() : m_Body->LeftWeapon.get();
  o->transform()->SetParent(node != nullptr ? node : m_Body->transform(), false);
  o->transform()->SetLocalPosition(engine::Vector3::zero());
  o->transform()->SetLocalScale(engine::Vector3::one());
  o->transform()->SetLocalRotation(engine::Quaternion::identity());
  SetLayerDeep(o, LayerManager::UI);
  o->SetActive(false);
  weaponobj = o;
}

void CharUIHeroCtrl::InitPet(int32_t index, int32_t petid) {
  if (index != 0 && index != 1) {
    SdkManager::Bugly_Report(kTag, Utils::FormatString("InitPet index:{0} petid:{1} is out of range.", index, petid));
    return;
  }
  const size_t i = static_cast<size_t>(index);
  // An unchanged id returns early only if its pet is present or the id means no pet; an unchanged
  // positive id without a pet loads again.
  if (petid == petsid[i] && (pets[i] || petid <= 0)) return;
  petsid[i] = petid;
  if (pets[i]) engine::Object::Destroy(pets[i].get());
  pets[i] = nullptr;
  if (gameObject()->activeInHierarchy()) StartPetLoad(index);
}

void CharUIHeroCtrl::StartPetLoad(int32_t index) {
  engine::Ref<CharUIHeroCtrl> self(this);
  const int32_t petid = petsid[static_cast<size_t>(index)];
  mSeqPool.push_back(engine::Tweens::DelayedCall(kPetDelay, [self, index, petid] {
    if (!self || self->petsid[static_cast<size_t>(index)] != petid) return;
    const SkillBattle* skill = LocalModelManager::Instance().SkillBattleModel().GetBeanById(petid);
    if (skill == nullptr || skill->Args.empty()) return;  // no pet here: the place stays empty
    int32_t charId = 0;
    const std::string& arg = skill->Args[0];
    // Reads the leading digits, so "3001x" gives 3001, while "x3001" fails and leaves the place
    // empty without a report.
    if (std::from_chars(arg.data(), arg.data() + arg.size(), charId).ec != std::errc()) return;
    const CharacterStat* row = LocalModelManager::Instance().CharacterStatModel().GetBeanById(charId);
    if (row == nullptr) {
      SdkManager::Bugly_Report(kTag, Utils::FormatString("pet {0} names character {1} without a row", petid, charId));
      return;
    }
    Debugger::Log("chardata pet " + std::to_string(charId));
    const std::string path = ModelPath("Game/Models", row->ModelID);
    if (path.empty()) return;
    const float scale = row->BodyScale;
    // Scale and texture are copied out of the row for the load callback, which runs later.
    const std::string texture = row->TextureID;
    LoadSyncCtrl::Load(path, [self, index, petid, scale, texture](const engine::GameObject* asset) {
      if (self) self->OnPetLoaded(index, petid, asset, scale, texture);
    });
  }));
}

void CharUIHeroCtrl::OnPetLoaded(int32_t index, int32_t petid, const engine::GameObject* asset, float scale,
                                 const std::string& texture) {
  const size_t i = static_cast<size_t>(index);
  if (petsid[i] != petid) return;  // stale: the place was changed while it loaded
  if (asset == nullptr) return;    // the store reported it
  engine::Transform* holder = i < petsparent.size() && petsparent[i] ? petsparent[i]->transform() : transform();
  engine::GameObject* o = engine::Object::Instantiate(asset, holder);
  if (o == nullptr) return;
  if (pets[i]) engine::Object::Destroy(pets[i].get());
  SetLayerDeep(o, LayerManager::UI);
  o->transform()->SetLocalScale(engine::Vector3::one() * scale);
  if (!texture.empty()) {
    if (BodyMask* body = o->GetComponentInChildren<BodyMask>(true)) {
      // ModelPath serves only as a check on the name here; the body is given the bare texture
      // name, not the joined path.
      if (!ModelPath("Game/ModelsTexture", texture).empty()) body->SetTextureWithoutInit(texture);
    }
  }
  pets[i] = o;
}

void CharUIHeroCtrl::PlayAnim() {
  // Starts a show only out of idle, so repeated calls during a show are ignored until the queued
  // idle plays again.
  if (!anim || !anim->IsPlaying(Idle)) return;
  const int32_t pick = pickShow ? pickShow() : GameLogic::Random(0, 3);
  static const char* const shows[] = {AnimShow_01, AnimShow_02, AnimShow_03};
  // A pick outside 0 to 2, such as 3 or -1, falls back to the first show, which keeps the index
  // inside the array whatever pickShow returns.
  anim->Play(shows[pick >= 0 && pick < 3 ? pick : 0]);
  anim->PlayQueued(Idle);
}

void CharUIHeroCtrl::PlayAnim(const std::string& name, bool isQueue) {
  if (!anim) return;
  if (isQueue)
    anim->PlayQueued(name);
  else
    anim->Play(name);
}

// Gives 0 when there is no body animation yet or no state of that name, so a caller cannot tell
// these from an empty clip.
float CharUIHeroCtrl::GetAnimTime(const std::string& name) {
  engine::AnimationState* state = anim ? anim->GetState(name) : nullptr;
  return state != nullptr ? state->length() : 0.0f;
}

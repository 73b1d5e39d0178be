/*
 * Drives an entity's white hit flash and the squash and jolt of its body. Init fits the flash
 * curve to its length, prepares the animators for entities other than the hero, and registers the
 * frame callback. A hit calls Restart through the two hit methods, which either plays the state at
 * once or arms a short sequence that OnUpdate carries out through Step. DeInit, OnDestroy and the
 * destructor all end in Unregister, whose flag makes repeated calls harmless.
 */
#include "src/battle/entity/HitEdit.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/core/SdkManager.h"
#include "src/core/Updater.h"

namespace {
std::string UpdateName(const EntityBase* e) {
  return std::to_string(e != nullptr && e->m_EntityData ? e->m_EntityData->CharID : 0) + ".HitEdit";
}

// An animator already on the object is reused with the controller it has; the controller is loaded
// only for a newly added one.
engine::Animator* AnimatorOn(engine::GameObject* o, const char* controller) {
  if (o == nullptr) return nullptr;
  engine::Animator* a = o->GetComponent<engine::Animator>();
  if (a == nullptr) {
    a = o->AddComponent<engine::Animator>();
    a->SetController(engine::AnimatorController::Load(controller));
  }
  return a;
}
}  // namespace

// The table is indexed by the enum's number, so its order must match the enum. A value outside 0
// to 6 becomes "eNone", which Restart treats as nothing to play.
const char* HitEdit::Name(EHittedScaleAnimation a) {
  static const char* names[] = {"eNone", "jelly_likebat", "jelly_likeflower", "jelly_likestone", "jelly_likeghost",
                                "jelly_likestonesmall1", "jelly_likestonesmall2"};
  const auto i = static_cast<int32_t>(a);
  return i >= 0 && i < 7 ? names[i] : "eNone";
}

const char* HitEdit::Name(EHittedPositionAnimation a) {
  return a == EHittedPositionAnimation::pos_likestone ? "pos_likestone" : "eNone";
}

// With the last key at 2 and a length of 0.3 the factor is 0.15, so a key at 1 moves to 0.15. An
// empty curve, or one ending at 0 or earlier, is returned unchanged, which avoids dividing by
// zero.
engine::AnimationCurve HitEdit::Rescale(const engine::AnimationCurve& curve, float length) {
  if (curve.length() == 0 || curve.EndTime() <= 0.0f) return curve;
  const float s = length / curve.EndTime();
  std::vector<engine::Keyframe> keys = curve.keys();
  for (engine::Keyframe& k : keys) k.time *= s;
  return engine::AnimationCurve(std::move(keys));
}

void HitEdit::Init(EntityBase* entity) {
  m_Entity = entity;
  if (HittedWhiteCurve.length() <= 0) {
    SdkManager::Bugly_Report("HitEdit", "EntityID:" + std::to_string(entity && entity->m_EntityData ? entity->m_EntityData->CharID : 0) +
                                            ", HitEdit.HittedWhiteCurve.length <= 0");
    // A flash that fades evenly over its length keeps the hit visible.
    HittedWhiteCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, HittedWhiteTime, 0.0f);
  } else {
    HittedWhiteCurve = Rescale(HittedWhiteCurve, HittedWhiteTime);
  }
  if (entity != nullptr && !entity->IsSelf() && entity->m_Body != nullptr) {
    m_AnimatorJelly = AnimatorOn(entity->m_Body->gameObject(), "Game/Animator/Jelly");
    if (entity->m_Body->RotateMask) {
      m_AnimatorPosition = AnimatorOn(entity->m_Body->RotateMask->gameObject(), "Game/Animator/PosAni");
    }
    mHittedScaleAnimation = Name(HittedScaleAnimation);
    mHittedPositionAnimation = Name(HittedPositionAnimation);
  }
  if (!registered_) {
    registered_ = true;
    // The name is kept because it is built from the entity's data, which may have changed or gone
    // by the time Unregister needs the same name.
    registeredName_ = UpdateName(entity);
    Updater::AddUpdate(registeredName_, UpdateCallback::Of<&HitEdit::OnUpdate>(this), false);
  }
}

void HitEdit::Unregister() {
  if (!registered_) return;
  registered_ = false;
  Updater::RemoveUpdate(registeredName_, UpdateCallback::Of<&HitEdit::OnUpdate>(this));
}

void HitEdit::OnDestroy() { Unregister(); }

HitEdit::~HitEdit() { Unregister(); }

void HitEdit::DeInit() {
  if (m_AnimatorJelly) engine::Object::Destroy(m_AnimatorJelly.get());
  if (m_AnimatorPosition) engine::Object::Destroy(m_AnimatorPosition.get());
  m_AnimatorJelly = nullptr;
  m_AnimatorPosition = nullptr;
  Unregister();
}

void HitEdit::OnEnable() {
  if (m_AnimatorJelly) m_AnimatorJelly->SetEnabled(true);
  if (m_AnimatorPosition) m_AnimatorPosition->SetEnabled(true);
}

void HitEdit::OnDisable() {
  if (m_AnimatorJelly) m_AnimatorJelly->SetEnabled(false);
  if (m_AnimatorPosition) m_AnimatorPosition->SetEnabled(false);
}

// Before the hit time the strength is a plain 1, not scaled by HittedWhiteMax; past the end it is
// 0. With the fallback line and the default values, t = 0.15 gives 0.5.
float HitEdit::GetHittedWhiteByTime(float t) const {
  if (t < 0.0f) return 1.0f;
  if (t > HittedWhiteTime) return 0.0f;
  return HittedWhiteCurve.Evaluate(t) * HittedWhiteMax;
}

void HitEdit::Restart(engine::Animator* animator, const char* state, bool& playing, int32_t& frame) {
  if (animator == nullptr || std::string(state) == "eNone") return;
  // A state that is already current takes the longer way through Step, which leaves it for
  // "Normal" and then enters it again. A further hit during the sequence that finds the state
  // still current starts the count over.
  if (animator->GetCurrentAnimatorStateInfo(0).IsName(state)) {
    playing = true;
    frame = 0;
  } else {
    animator->Play(state, 0, 0.0f);
  }
}

// Frame 0 goes to "Normal", frame 1 only waits, and frame 2 plays the state from its start and
// ends the sequence.
void HitEdit::Step(engine::Animator* animator, const char* state, bool& playing, int32_t& frame) {
  if (!playing || animator == nullptr) return;
  if (frame == 0) animator->Play("Normal", 0, 0.0f);
  if (frame == 2) {
    animator->Play(state, 0, 0.0f);
    playing = false;
  }
  ++frame;
}

void HitEdit::HittedAnimationCallBack() {
  Restart(m_AnimatorJelly.get(), mHittedScaleAnimation, bPlayJelly, mPlayJellyFrame);
}

void HitEdit::HittedPosAni() {
  Restart(m_AnimatorPosition.get(), mHittedPositionAnimation, bPlayPosition, mPlayPositionFrame);
}

void HitEdit::OnUpdate(float) {
  Step(m_AnimatorJelly.get(), mHittedScaleAnimation, bPlayJelly, mPlayJellyFrame);
  Step(m_AnimatorPosition.get(), mHittedPositionAnimation, bPlayPosition, mPlayPositionFrame);
}

// A missing field leaves the curve alone, while a present one replaces it whole. Keys that do not
// parse are skipped; if none is left, Init puts in its fading line.
void HitEdit::ReadWhiteCurve(HitEdit& h, const engine::FieldReader& f) {
  if (!f.Has("HittedWhiteCurve")) return;
  engine::AnimationCurve curve;
  for (const std::string& key : f.Strings("HittedWhiteCurve")) {
    engine::Keyframe k;
    if (engine::AnimationCurve::ParseKey(key, k)) curve.AddKey(k);
  }
  h.HittedWhiteCurve = curve;
}

/*
 * Runs the countdowns of the timed components: OnEnable refills the remaining time and Update acts
 * once when it is used up. Most subtract a frame delta, while ColliderEnable compares the battle
 * clock with its start time. KeySpeedAnimation stands apart: its caller steps it with a delta
 * until Update returns true.
 */
#include "src/battle/entity/AutoDespawn.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/core/CoreLinks.h"
#include "src/core/GameLogic.h"
#include "src/core/Updater.h"

void AutoDespawn::OnEnable() {
  pDespawnTime = DespawnTime;
  bStart = true;
}

void AutoDespawn::Update() {
  if (!bStart) return;
  pDespawnTime -= Updater::delta();
  if (pDespawnTime <= 0.0f) {
    // Cleared before the hand-off, so if the object is enabled again during that call, the new
    // countdown is not wiped out.
    bStart = false;
    BattleLogic::EffectCache(gameObject());
  }
}

void AutoDespawnSound::OnEnable() {
  pDespawnTime = DespawnTime;
  bStart = true;
}

void AutoDespawnSound::Update() {
  if (!bStart) return;
  pDespawnTime -= engine::Time::unscaledDeltaTime();
  if (pDespawnTime <= 0.0f) {
    bStart = false;
    if (callback)
      callback(name(), sounddata);
    else
      engine::Object::Destroy(gameObject());
  }
}

void AutoDestroy::OnEnable() {
  pDestroyTime = DestroyTime;
  bStart = true;
}

void AutoDestroy::Update() {
  if (!bStart) return;
  pDestroyTime -= Updater::delta();
  if (pDestroyTime <= 0.0f) {
    bStart = false;
    engine::Object::Destroy(gameObject());
  }
}

void AutoDisable::ColliderEnable(bool enable) {
  // Looked up on first use and cached; while no sphere is found, each call looks again.
  if (mSphere == nullptr) mSphere = CoreLinks::Get().Physics_GetColliders(gameObject()).sphere;
  if (mSphere != nullptr) mSphere->SetEnabled(enable);
}

void AutoDisable::OnEnable() {
  pDisableTime = DisableTime;
  bStart = true;
  ColliderEnable(true);
}

void AutoDisable::Update() {
  if (!bStart) return;
  pDisableTime -= Updater::delta();
  if (pDisableTime <= 0.0f) {
    bStart = false;
    ColliderEnable(false);
  }
}

void ColliderEnable::SetColliderEnable(bool enable) {
  if (mBox) mBox->SetEnabled(enable);
  if (mSphere) mSphere->SetEnabled(enable);
  if (mCapsule) mCapsule->SetEnabled(enable);
}

void ColliderEnable::Awake() {
  CoreLinks::Colliders colliders = CoreLinks::Get().Physics_GetColliders(gameObject());
  mBox = colliders.box;
  mSphere = colliders.sphere;
  mCapsule = colliders.capsule;
}

void ColliderEnable::OnEnable() {
  // Update reads this copy, so a change to DelayTime counts from the next enabling.
  mTime = DelayTime;
  starttime = Updater::AliveTime();
  bExcute = false;
  SetColliderEnable(!bDelayEnable);
}

void ColliderEnable::Update() {
  if (bExcute) return;
  // With a delay of 0.5 started at 12.0, the switch comes on the first frame at 12.5 or later; a
  // delay of 0 switches on the first Update.
  if (mTime <= Updater::AliveTime() - starttime) {
    bExcute = true;
    SetColliderEnable(bDelayEnable);
  }
}

// Finishes at most one phase per call, and the call that ends the last phase still returns false;
// the next returns true.
bool KeySpeedAnimation::Update(float deltaTime) {
  if (phaseIndex >= static_cast<int32_t>(keyList.size())) return true;
  timeCount += deltaTime;
  const KeyInfo& k = keyList[phaseIndex];
  if (timeCount < k.time) {
    // From 2 to 6 over 2 seconds, the speed at 0.5 is 2 + 0.25 * 4 = 3. A phase of zero length
    // never gets here, so k.time is not a zero divisor.
    speed = k.spdFrom + std::clamp(timeCount / k.time, 0.0f, 1.0f) * (k.spdTo - k.spdFrom);
    if (onUpdate) onUpdate(phaseIndex, speed, deltaTime);
  } else {
    timeCount -= k.time;
    phaseIndex += 1;
  }
  return false;
}

void KeySpeedAnimation::Reset() {
  speed = 0.0f;
  phaseIndex = 0;
  timeCount = 0.0f;
}

float KeySpeedAnimation::GetTotalLength() const {
  float total = 0.0f;
  // Speed changes linearly, so the average times the length is exact: from 2 to 6 over 2 seconds
  // covers 8.
  for (const KeyInfo& k : keyList) total += (k.spdFrom + k.spdTo) / 2.0f * k.time;
  return total;
}

void AutoDespawn::ReadFieldsRestarting(AutoDespawn& a, const engine::FieldReader& f) {
  // A template without the field falls back to the present DespawnTime, and the time left is
  // refilled all the same.
  a.SetDespawnTime(f.Float("DespawnTime", a.DespawnTime));
}

/*
 * Passes each change on to the entity and records what is needed to reverse it. Switches are kept
 * as signed net counts, animation speeds as sums, and clips, reverse flags and height as the value
 * found before the first change. A setter that finds no entity, or no animation controller where
 * it needs one, returns before recording, so TakeBack never reverses something that was not
 * applied. TakeBack zeroes the records as well, which makes a second call in a row do nothing to
 * the entity.
 */
#include "src/battle/ai/moves/AIMoveLedger.h"

#include "engine/scene/Transform.h"

#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/EntityBase.h"

namespace {

AnimationCtrlBase* Machine(EntityBase* e) { return e != nullptr ? e->mAniCtrlBase.get() : nullptr; }

// Applies the opposite of a net count, one call per step (the entity's switches are counted).
template <typename F>
void Undo(int32_t& net, F apply) {
  // With two SetTrigger(true) and one SetTrigger(false) the net is 1, so a single false goes out.
  // The count is taken by reference and reaches 0 here.
  for (; net > 0; --net) apply(false);
  for (; net < 0; ++net) apply(true);
}

}  // namespace

void AIMoveLedger::SetCollider(bool enable) {
  if (mEntity == nullptr) return;
  mEntity->SetCollider(enable);
  collider += enable ? 1 : -1;
}

void AIMoveLedger::ShowHP(bool show) {
  if (mEntity == nullptr) return;
  mEntity->ShowHP(show);
  hp += show ? 1 : -1;
}

void AIMoveLedger::ShowEntity(bool show) {
  if (mEntity == nullptr) return;
  mEntity->ShowEntity(show);
  entity += show ? 1 : -1;
}

void AIMoveLedger::SetSuperArmor(bool value) {
  if (mEntity == nullptr) return;
  mEntity->SetSuperArmor(value);
  superArmor += value ? 1 : -1;
}

void AIMoveLedger::SetTrigger(bool value) {
  if (mEntity == nullptr) return;
  mEntity->SetTrigger(value);
  trigger += value ? 1 : -1;
}

void AIMoveLedger::SetObstacleCollider(bool value) {
  if (mEntity == nullptr) return;
  mEntity->SetObstacleCollider(value);
  // Not counted: the last value wins, and a later true leaves nothing to undo. The undo always
  // switches the obstacle colliders on.
  obstacleOff = !value;
}

void AIMoveLedger::UpdateAnimationSpeed(const std::string& state, float s) {
  AnimationCtrlBase* m = Machine(mEntity);
  if (m == nullptr) return;
  m->UpdateAnimationSpeed(state, s);
  // Changes add up: 0.5 and then -0.2 are taken back by one call with -0.3. An entry whose sum is
  // 0 still keeps Empty() false.
  speeds[state] += s;
}

void AIMoveLedger::SetAnimationValue(const std::string& state, const std::string& clip) {
  AnimationCtrlBase* m = Machine(mEntity);
  if (m == nullptr) return;
  // emplace ignores a state already recorded, so a second change keeps the clip from before the
  // run. The read has to come before the write below.
  clips.emplace(state, m->GetAnimationValue(state));
  m->SetAnimationValue(state, clip);
}

void AIMoveLedger::SetAnimationRevert(const std::string& state, bool revert) {
  AnimationCtrlBase* m = Machine(mEntity);
  if (m == nullptr) return;
  reverts.emplace(state, m->GetAnimationRevert(state));
  m->SetAnimationRevert(state, revert);
}

void AIMoveLedger::SetHeight(float y) {
  if (mEntity == nullptr) return;
  engine::Vector3 p = mEntity->position();
  if (!height) height = p.y;
  p.y = y;
  mEntity->SetPosition(p);
}

void AIMoveLedger::TakeBack() {
  if (mEntity != nullptr) {
    Undo(collider, [this](bool v) { mEntity->SetCollider(v); });
    Undo(hp, [this](bool v) { mEntity->ShowHP(v); });
    Undo(entity, [this](bool v) { mEntity->ShowEntity(v); });
    Undo(superArmor, [this](bool v) { mEntity->SetSuperArmor(v); });
    Undo(trigger, [this](bool v) { mEntity->SetTrigger(v); });
    if (obstacleOff) mEntity->SetObstacleCollider(true);
    if (AnimationCtrlBase* m = Machine(mEntity)) {
      for (const auto& [state, s] : speeds) m->UpdateAnimationSpeed(state, -s);
      for (const auto& [state, clip] : clips) m->SetAnimationValue(state, clip);
      for (const auto& [state, revert] : reverts) m->SetAnimationRevert(state, revert);
    }
    if (height) {
      engine::Vector3 p = mEntity->position();
      // Only y goes back; x and z stay where the move brought the entity.
      p.y = *height;
      mEntity->SetPosition(p);
    }
  }
  // Cleared even when the entity or its controller is gone, so no stale count reaches the next
  // run.
  collider = hp = entity = superArmor = trigger = 0;
  obstacleOff = false;
  speeds.clear();
  clips.clear();
  reverts.clear();
  height.reset();
}

bool AIMoveLedger::Empty() const {
  return collider == 0 && hp == 0 && entity == 0 && superArmor == 0 && trigger == 0 && !obstacleOff &&
         speeds.empty() && clips.empty() && reverts.empty() && !height;
}

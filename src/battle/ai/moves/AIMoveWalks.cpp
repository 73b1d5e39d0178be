#include "src/battle/ai/moves/AIMoveWalks.h"

#include <memory>

#include "src/battle/entity/EntityBase.h"
#include "src/core/ConditionBase.h"
#include "src/core/GameLogic.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"

AIMove1002::AIMove1002(EntityBase* entity, int32_t min, int32_t max, const char* className)
    : AIMoveBase(entity, className), min(min), max(max == -1 ? min : max) {}

void AIMove1002::OnInitBase() {
  Move_NextDurationTimeMin = static_cast<float>(min) / 1000.0f;
  Move_NextDurationTimeMax = static_cast<float>(max) / 1000.0f;
  RandomNextMove();
}

void AIMove1002::RandomNextMoveOnce() {
  Move_NextTime = Updater::AliveTime();
  Move_NextDurationTime = GameLogic::Random(Move_NextDurationTimeMin, Move_NextDurationTimeMax);
  const engine::Vector3 v = RandomVector();
  Move_NextX = v.x;
  Move_NextY = v.z;
}

void AIMove1002::OnUpdate() {
  if (m_Entity->m_AttackCtrl.GetAttacking()) return;
  if (Updater::AliveTime() >= Move_NextTime + Move_NextDurationTime) {
    End();
    return;
  }
  if (m_Entity->m_MoveCtrl.GetMoving()) {
    AIMoving();
    return;
  }
  SteerToward({Move_NextX, 0.0f, Move_NextY});
  AIMoveStart();
}

AIMove1006::AIMove1006(EntityBase* entity, int32_t min, int32_t max, const char* className)
    : AIMoveBase(entity, className), min(min), max(max) {}

bool AIMove1006::Toward() {
  EntityBase* target = m_Entity->m_HatredTarget();
  if (target == nullptr) return false;
  const engine::Vector3 v = VectorToward(target->position());
  Move_NextX = v.x;
  Move_NextY = v.z;
  SteerToward(v);
  return true;
}

void AIMove1006::OnInitBase() {
  SetHatred();
  if (!Toward()) {
    End();
    return;
  }
  AIMoveStart();
  std::shared_ptr<ConditionTime> time = GetConditionRandomTime(min, max);
  ConditionUpdate = [time] { return time->IsEnd(); };
}

void AIMove1006::OnUpdate() {
  if (!Toward()) {
    End();
    return;
  }
  AIMoving();
}

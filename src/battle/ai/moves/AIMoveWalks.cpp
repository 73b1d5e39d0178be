#include "src/battle/ai/moves/AIMoveWalks.h"

#include <algorithm>
#include <memory>

#include "engine/scene/Transform.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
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

AIMove1010::AIMove1010(EntityBase* entity, EntityBase* parent, float fardis)
    : AIMoveBase(entity, "AIMove1010"), fardis(fardis), parent(static_cast<engine::Object*>(parent)) {}

EntityBase* AIMove1010::Parent() const { return dynamic_cast<EntityBase*>(parent.get()); }

void AIMove1010::SteerToParent() {
  EntityBase* p = Parent();
  if (p == nullptr) return;  // the last command stays in force
  const engine::Vector3 v = VectorToward(p->position());
  Move_NextX = v.x;
  Move_NextY = v.z;
  SteerToward(v, speed);
}

void AIMove1010::OnInitBase() {
  EntityBase* p = Parent();
  const float own = m_Entity->m_EntityData != nullptr ? m_Entity->m_EntityData->GetSpeed() : 0.0f;
  // No one to follow, or no speed to divide by: nothing to do.
  if (p == nullptr || p->m_EntityData == nullptr || own <= 0.0f) {
    End();
    return;
  }
  if (!p->m_MoveCtrl.GetMoving() && (p->position() - m_Entity->position()).magnitude() < fardis + 2.0f) {
    End();
    return;
  }
  speed = p->m_EntityData->GetSpeed() / own * 1.5f;
  SteerToParent();
  AIMoveStart();
}

void AIMove1010::OnUpdate() {
  SteerToParent();
  AIMoving();
  EntityBase* p = Parent();
  if (p != nullptr && (p->position() - m_Entity->position()).magnitude() < fardis * 0.5f) End();
}

void AIMove1010::OnEnd() {
  AIMoveEnd();
  if (m_Entity->m_AniCtrl != nullptr) m_Entity->m_AniCtrl->SendEvent("Idle", true);
}

void AIMove1001::OnInitBase() {
  startx = m_Entity->transform()->localPosition().x;
  EntityHero* hero = GameLogic::Self();
  if (hero == nullptr) {
    unit = engine::Vector3();
    return;
  }
  unit = VectorToward(hero->position());
  SteerToward(unit);
  AIMoveStart();
}

void AIMove1001::OnUpdate() {
  AIMoving();
  const float x = m_Entity->transform()->localPosition().x;
  // At or below the end line (also a start there) the factor is 0.
  const float span = startx - endx;
  const float ratio = span > 0.0f ? (std::max(x, endx) - endx) / span : 0.0f;
  m_MoveData.direction = unit * ratio;
}

#include "src/battle/ai/moves/AIMoveDashes.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/core/GameLogic.h"
#include "src/core/LayerManager.h"
#include "src/core/MathQor.h"
#include "src/core/TimeClock.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"

namespace {

void SendEvent(EntityBase* e, const char* event, bool force) {
  if (e != nullptr && e->mAniCtrlBase != nullptr) e->mAniCtrlBase->SendEvent(event, force);
}

}  // namespace

// --- AIMove1004 ---

void AIMove1004::OnInitBase() {
  movedis = 0;
  randomcount = kRetries;
  SendEvent(m_Entity, "Skill", false);
  const float radius = m_Entity->GetCollidersSize();
  for (;;) {
    const float h = GameLogic::Random(0.0f, 360.0f);
    const engine::Vector3 d(MathQor::Sin(h), 0.0f, MathQor::Cos(h));
    m_MoveData.direction = d;
    m_MoveData.angle = h;
    alldis = GameLogic::Random(randomDisMin, randomDisMax);
    engine::RaycastHit hit;
    if (engine::Physics::SphereCast(m_Entity->position() - d * kBack, radius, d, hit, alldis + kBack,
                                    LayerManager::MapAllInt)) {
      alldis = std::max(0.0f, hit.distance - kBack);
      if (alldis < kShortest && randomcount > 0) {
        --randomcount;
        continue;
      }
    }
    break;
  }
  m_Entity->m_AttackCtrl.RotateHero(m_MoveData.angle);
}

void AIMove1004::OnUpdate() {
  float step = m_Entity->m_EntityData->GetSpeed() * Updater::delta();
  step = std::min(step, alldis - movedis);
  movedis += step;
  if (step > 0.0f) m_Entity->SetPositionBy(m_MoveData.direction * step);
  if (movedis >= alldis) End();
}

// --- AIMove1009 ---

void AIMove1009::OnInitBase() {
  bBack = false;
  starttime = Updater::AliveTime();
  SetHatred();
  EntityBase* target = m_Entity->m_HatredTarget();
  if (target == nullptr) {
    End();
    return;
  }
  const engine::Vector3 at = m_Entity->position();
  const engine::Vector3 to = target->position();
  const float dx = to.x - at.x + GameLogic::Random(-2.0f, 2.0f);
  const float dz = to.z - at.z + GameLogic::Random(-2.0f, 2.0f);
  const engine::Vector3 v = VectorToward(at + engine::Vector3(dx, 0.0f, dz));
  Move_NextX = v.x;
  Move_NextY = v.z;
}

void AIMove1009::OnUpdate() {
  if (m_Entity->m_HatredTarget() == nullptr) {
    End();
    return;
  }
  const float elapsed = Updater::AliveTime() - starttime;
  if (elapsed < Move_BackTime) {
    if (m_Entity->m_MoveCtrl.GetMoving()) {
      AIMoving();
      return;
    }
    m_MoveData.angle = Utils::getAngle(engine::Vector3(Move_NextX, 0.0f, Move_NextY));
    m_MoveData.direction = engine::Vector3(Move_NextX, 0.0f, Move_NextY) * 2.0f;
    m_MoveData._moveDirection = engine::Vector3(-Move_NextX, 0.0f, -Move_NextY);
    Ledger().SetAnimationValue("Run", "Skill");
    Ledger().UpdateAnimationSpeed("Run", kBackAniSpeed);
    m_Entity->m_AttackCtrl.RotateHero(m_MoveData.angle);
    AIMoveStart();
    return;
  }
  if (elapsed >= Move_NextDurationTime) {
    End();
    return;
  }
  if (!bBack) {
    m_MoveData.direction = engine::Vector3(Move_NextX, 0.0f, Move_NextY) * moveRatio();
    m_MoveData._moveDirection = engine::Vector3();
    Ledger().SetAnimationValue("Run", runString);
    Ledger().UpdateAnimationSpeed("Run", runAniSpeed);
    SendEvent(m_Entity, "Run", true);
    bBack = true;
    OnBackEvent();
  }
  AIMoving();
  OnSprintUpdate();
}

// The ledger (taken back after this) returns "Run"'s clip and speed factor to what they were when the
// run started, whether it ended in the back-off, in the sprint or after it.
void AIMove1009::OnEnd() { AIMoveEnd(); }

// --- The spiral sprints ---

AIMoveSpiralSprint::AIMoveSpiralSprint(EntityBase* entity, const char* className, float interval, float step, bool armor)
    : AIMove1009(entity, className), interval_(interval), step_(step), armor_(armor) {
  Move_NextDurationTime = 1.6f;
  Move_BackTime = 0.8f;
  runAniSpeed = 0.55f;
  runString = "CastSpell";
}

void AIMoveSpiralSprint::OnInitBase() {
  mTimeID = -1;
  AIMove1009::OnInitBase();
  if (armor_ && !IsEnd()) Ledger().SetSuperArmor(true);
}

void AIMoveSpiralSprint::OnBackEvent() {
  StopTimer();
  angle = m_Entity->m_AttackCtrl.GetCurrentAngle();
  mTimeID = TimeRegister::Register(ClassName, interval_, [this] { Fire(); }, false, 0.0f);
}

void AIMoveSpiralSprint::Fire() {
  angle += step_;
  ReleaseManager* release = GameLogic::Release();
  BulletManager* bullets = release != nullptr ? release->Bullet() : nullptr;
  if (bullets == nullptr) return;
  engine::Transform* node = m_Entity->GetBulletCreateNode(0);
  const engine::Vector3 at = node != nullptr ? node->position() : m_Entity->position();
  bullets->CreateBullet(m_Entity, kBulletID, at, angle);
}

void AIMoveSpiralSprint::StopTimer() {
  if (mTimeID >= 0) TimeRegister::UnRegister(mTimeID);
  mTimeID = -1;
}

void AIMoveSpiralSprint::OnEnd() {
  AIMove1009::OnEnd();
  StopTimer();
}

/*
 * Runs casts in which the entity plays a clip and fires bullets, at random cells or at a target.
 * AIMove1037 goes from clip to clip by waiting for skill ends, AIMove1038 and AIMove1041 queue
 * their shots on a timeline, and AIMove1051 counts its own time in OnUpdate. Their OnEnd methods
 * stop the waits, clear the queues or release the effects, so nothing more is fired once a run is
 * cut short. Clip changes go through the ledger.
 */
#include "src/battle/ai/moves/AIMoveCasts.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/ai/AIBullets.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/weapon/RedLinesCtrl.h"
#include "src/core/GameLogic.h"
#include "src/core/GameTools.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "src/tables/models/EntityModels.h"

namespace {

// A random empty cell of the running room (the entity's own spot without a room).
engine::Vector3 RandomCell(EntityBase* e) {
  MapCreator* map = MapCreator::Current();
  const engine::Vector3 p = map != nullptr ? map->GetQueries().RandomPosition() : e->position();
  return engine::Vector3(p.x, 0.0f, p.z);
}

// Heights are left out, so the heading is the same whether or not the two points are level.
float HeadingTo(engine::Vector3 from, engine::Vector3 to) {
  return Utils::getAngle(engine::Vector3(to.x - from.x, 0.0f, to.z - from.z));
}

}  // namespace

// --- AIMove1037 ---

AIMove1037::AIMove1037(EntityBase* entity) : AIMoveBase(entity, "AIMove1037"), tune("AIMove1037") {}

void AIMove1037::OnInitBase() {
  mStrikeDue = false;
  skillname = m_Entity->mAniCtrlBase != nullptr ? m_Entity->mAniCtrlBase->GetAnimationValue("Skill") : std::string();
  Ledger().SetAnimationValue("Skill", tune.S("windUp"));
  ai::SendEvent(m_Entity, "Skill");
  // OnWindUpEnd only raises mStrikeDue; the next OnUpdate sees the flag and starts the strike.
  wait.Listen(m_Entity, [this] { OnWindUpEnd(); });
}

// The strike starts in the next frame: the animation queue that reports the end must finish its own
// step before "Skill" is sent again.
void AIMove1037::OnWindUpEnd() {
  wait.Stop();
  mStrikeDue = true;
}

void AIMove1037::OnUpdate() {
  if (!mStrikeDue) return;
  mStrikeDue = false;
  // The wait for the strike's end is set up before "Skill" is sent, so that end can't be missed.
  wait.Listen(m_Entity, [this] { OnStrikeEnd(); });
  Ledger().SetAnimationValue("Skill", tune.S("strike"));
  ai::SendEvent(m_Entity, "Skill");
  const int32_t bullet = tune.I("bullet");
  for (int32_t i = 0, n = tune.I("count"); i < n; ++i) {
    // A draw of 0 takes yawA and any other draw yawB, separately for each bullet. They all leave
    // in this one update.
    const float yaw = GameLogic::Random(0, 2) != 0 ? tune.F("yawB") : tune.F("yawA");
    ai::FireOne(m_Entity, bullet, RandomCell(m_Entity), yaw);
  }
}

// The clip goes back to what it was before the cast through the ledger.
void AIMove1037::OnStrikeEnd() {
  wait.Stop();
  if (!IsEnd()) End();
}

void AIMove1037::OnEnd() {
  wait.Stop();
  mStrikeDue = false;
}

// --- AIMove1038 ---

AIMove1038::AIMove1038(EntityBase* entity) : AIMoveBase(entity, "AIMove1038"), tune("AIMove1038") {
  attackcount = tune.I("count");
}

void AIMove1038::OnInitBase() {
  action.Bind(m_Entity);
  ai::SendEvent(m_Entity, "Skill");
  const float wait = tune.F("wait");
  const int32_t bullet = tune.I("bullet");
  const float drop = tune.F("drop");
  for (int32_t i = 0; i < attackcount; ++i) {
    // The cell is drawn when the step runs, so each bullet gets its own. With count 3 and wait 0.5
    // they come at 0.5, 1 and 1.5, starting drop above the floor.
    action.WaitThen(wait, [this, bullet, drop] {
      ai::FireOne(m_Entity, bullet, RandomCell(m_Entity) + engine::Vector3(0.0f, drop, 0.0f), 0.0f);
    });
  }
  // Queued behind the last bullet, so the run ends right after it, or at once when the count is 0.
  action.Then([this] {
    if (!IsEnd()) End();
  });
}

void AIMove1038::OnEnd() { action.Clear(); }

// --- AIMove1041 ---

AIMove1041::AIMove1041(EntityBase* entity) : AIMoveBase(entity, "AIMove1041"), tune("AIMove1041") {
  count = tune.I("count");
}

void AIMove1041::OnInitBase() {
  mRan = true;
  action.Bind(m_Entity);
  ContinuousName = m_Entity->mAniCtrlBase != nullptr ? m_Entity->mAniCtrlBase->GetAnimationValue("Continuous") : std::string();
  Ledger().SetAnimationValue("Continuous", tune.S("clip"));
  ai::SendEvent(m_Entity, "Continuous");
  const float wait = tune.F("wait");
  // The first shot has no wait: with count 3 and wait 0.5 the shots leave at 0, 0.5 and 1.
  for (int32_t i = 0; i < count; ++i) action.WaitThen(i > 0 ? wait : 0.0f, [this] { Fire(); });
  action.Then([this] {
    if (!IsEnd()) End();
  });
}

// Aimed at where the target stands when the bullet leaves.
void AIMove1041::Fire() {
  EntityBase* t = m_Entity->m_HatredTarget();
  const engine::Vector3 at = m_Entity->position();
  const float spread = tune.F("spread");
  // Without a target the shot follows the current facing. The spread goes both ways: heading 90
  // with spread 10 gives something between 80 and 100.
  const float heading = t != nullptr ? HeadingTo(at, t->position()) : m_Entity->m_AttackCtrl.GetCurrentAngle();
  ai::FireOne(m_Entity, tune.I("bullet"), at + engine::Vector3(0.0f, tune.F("rise"), 0.0f),
              heading + GameLogic::Random(-spread, spread));
}

void AIMove1041::OnUpdate() {
  if (EntityBase* t = m_Entity->m_HatredTarget()) m_Entity->m_AttackCtrl.RotateHero(t);
}

void AIMove1041::OnEnd() {
  action.Clear();
  // "Idle" takes the entity out of "Continuous", and is sent only if this run had started that
  // clip.
  if (!mRan) return;
  mRan = false;
  ai::SendEvent(m_Entity, "Idle", true);
}

// --- AIMove1051 ---

AIMove1051::AIMove1051(EntityBase* entity, float redshowtime, float delaytime)
    : AIMoveBase(entity, "AIMove1051"), redshowtime(redshowtime), delaytime(delaytime), tune("AIMove1051") {}

AIMove1051::~AIMove1051() { Release(); }

void AIMove1051::OnInitBase() {
  // Clears what an earlier run may have left, so that no second charge effect or line is added.
  Release();
  bCreateBullet = false;
  target = BattleLogic::FindTarget(m_Entity);
  // target is a raw pointer; this reference shows whether the object behind it still exists.
  mTargetAlive = target != nullptr ? static_cast<engine::Object*>(target) : nullptr;
  updatetime = 0;
  const int32_t weapon = m_Entity->m_Data != nullptr ? m_Entity->m_Data->WeaponID : 0;
  if (engine::GameObject* o = BattleLogic::EffectGet(Utils::FormatString(tune.S("charge"), weapon))) {
    effect = o;
    engine::Transform* hand = m_Entity->m_Body != nullptr ? m_Entity->m_Body->LeftWeapon.get() : nullptr;
    // The charge effect hangs on the left hand, or on the entity itself if the body has no such
    // node.
    GameTools::SetParentNormal(o, hand != nullptr ? hand : m_Entity->transform());
  }
}

void AIMove1051::OnUpdate() {
  if (target == nullptr || mTargetAlive.get() == nullptr) return;
  updatetime += Updater::delta();
  // Aiming phase. With redshowtime 1 and delaytime 0.3 the entity turns with the target up to 1,
  // holds its heading until 1.3 and then fires along it, so a target that moves in the last 0.3 is
  // no longer followed.
  if (updatetime < redshowtime) {
    m_Entity->m_AttackCtrl.RotateHero(HeadingTo(m_Entity->position(), target->position()));
    if (updatetime > tune.F("lineAfter")) {
      // The line is created on first use, once lineAfter has passed. It is updated only while
      // aiming and then stays until Release.
      if (mLineCtrl == nullptr) {
        mLineCtrl = std::make_unique<RedLinesCtrl>();
        mLineCtrl->Init(m_Entity, true, 0, 1, 0.0f);
      }
      mLineCtrl->Update();
    }
    return;
  }
  if (!bCreateBullet && updatetime > redshowtime + delaytime) {
    // The charge effect and the line go away just before the bullet appears.
    Release();
    engine::Transform* node = m_Entity->GetBulletCreateNode(0);
    ai::FireOne(m_Entity, tune.I("bullet"), node != nullptr ? node->position() : m_Entity->position(),
                m_Entity->m_AttackCtrl.GetCurrentAngle());
    bCreateBullet = true;
  }
  // Tested after the shot, so a single long frame that passes both times still fires before the
  // run ends.
  if (updatetime > redshowtime + delaytime + tune.F("tail")) End();
}

// Called at start, shot, end and destruction. It nulls what it gives back, so a repeated call does
// nothing and the effect goes to the cache once.
void AIMove1051::Release() {
  if (engine::GameObject* o = effect.get()) BattleLogic::EffectCache(o);
  effect = nullptr;
  if (mLineCtrl != nullptr) mLineCtrl->DeInit();
  mLineCtrl.reset();
}

void AIMove1051::OnEnd() { Release(); }

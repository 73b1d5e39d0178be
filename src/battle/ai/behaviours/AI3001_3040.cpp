// The first monster family's behaviours: each OnInit writes its kind's behaviour tree with the tree
// builder; kinds that split, burst or change on set-up add their hooks. Times, weights, ranges and ids
// are the kind's record in settings/ai/AI3001_3040.json; kinds that differ only in those numbers share
// one class registered under each name.
#include <memory>
#include <string>

#include "engine/scene/Transform.h"
#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/AIBeeBase.h"
#include "src/battle/ai/AIBullets.h"
#include "src/battle/ai/AIData.h"
#include "src/battle/ai/AIGroundBase.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/behaviours/AI3001_3040.h"
#include "src/battle/ai/behaviours/AI3001_3040Parts.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/ai/moves/AIMoveBurrows.h"
#include "src/battle/ai/moves/AIMoveDashes.h"
#include "src/battle/ai/moves/AIMoveLeaps.h"
#include "src/battle/ai/moves/AIMovePaths.h"
#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
#include "src/tables/models/EntityModels.h"

namespace firstfamily {

AI_FAMILY_FILE("settings/ai/AI3001_3040.json")

void DivideOnDeath(AIBase& ai, const DivideData& d) {
  if (d.DivideCount > 0) ai.Divide(d.entity, d.DivideCount);
}

}  // namespace firstfamily

using namespace firstfamily;

namespace {

// A slime: charges a target that is farther than it can touch, else waits and wanders.
// hatredRange: units (3D)
// eliteMove1009, eliteMove1057: weights of the elite's charge
#define SlimeData_FIELDS(F, O) \
  F(float, hatredRange) F(int32_t, eliteMove1009) F(int32_t, eliteMove1057) F(AIRange, chase) F(AIRange, wait) \
  F(AIRange, walk)
struct SlimeData {
  AI_RECORD(SlimeData_FIELDS)
};
}  // namespace

bool AISlime::GetCanMoveToHatred() const {
  EntityBase* target = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr;
  if (target == nullptr) return false;
  return (target->position() - m_Entity->position()).magnitude() > Tuning<SlimeData>(*this).hatredRange;
}

void AISlime::OnInit() {
  const SlimeData& d = Tuning<SlimeData>(*this);
  AITree t(*this);
  EntityBase* e = m_Entity;
  Node charge = t.IsElite() ? t.Random({{d.eliteMove1009, make_shared<AIMove1009>(e)}, {d.eliteMove1057, make_shared<AIMove1057>(e)}})
                            : Node(make_shared<AIMove1009>(e));
  t.Loop({t.Seq({t.Choose([this] { return GetCanMoveToHatred(); }, t.Seq({charge, make_shared<AIMove1006>(e, d.chase.min, d.chase.max)}),
                          t.Seq({t.WaitRandom(d.wait.min, d.wait.max), make_shared<AIMove1002>(e, d.walk.min, d.walk.max)}))})});
}

namespace {

// A bat: waits, then darts a straight run in a random heading; some split into bats.
#define BatData_FIELDS(F, O) F(AIRange, wait) O(DivideData, divide)
struct BatData {
  AI_RECORD(BatData_FIELDS)
};
}  // namespace

void AIBat::OnInit() {
  const BatData& d = Tuning<BatData>(*this);
  AITree t(*this);
  t.Loop({t.Seq({t.WaitRandom(d.wait.min, d.wait.max), AITree::If(t.Alive(), t.Seq({make_shared<AIMove1004>(m_Entity)}))})});
}

void AIBat::OnDeadBefore() { DivideOnDeath(*this, Tuning<BatData>(*this).divide); }

namespace {

// An archer in place: waits and shoots; the elite skips the second wait and rests less after a shot.
#define ArcherData_FIELDS(F, O) F(AIRange, first) F(AIRange, normalSecond) F(AIRange, eliteRest) F(AIRange, rest)
struct ArcherData {
  AI_RECORD(ArcherData_FIELDS)
};
class AI3003 : public AIBase {
 protected:
  void OnInit() override {
    const ArcherData& d = Tuning<ArcherData>(*this);
    AITree t(*this);
    t.Loop({t.WaitRandom(d.first.min, d.first.max), t.Elite<Node>(nullptr, t.WaitRandom(d.normalSecond.min, d.normalSecond.max)),
            t.Attack(WeaponID(m_Entity)), t.Elite(t.WaitRandom(d.eliteRest.min, d.eliteRest.max), t.WaitRandom(d.rest.min, d.rest.max))});
  }
};

// A flower in place: shoots as AI3003 does, but only when it grew while the tutorial let flowers attack;
// that reading holds for its whole life.
#define FlowerData_FIELDS(F, O) \
  F(AIRange, normalFirst) F(AIRange, eliteWait) F(AIRange, wait) F(AIRange, eliteRest) F(AIRange, rest)
struct FlowerData {
  AI_RECORD(FlowerData_FIELDS)
};
class AI3004 : public AIBase {
 protected:
  void OnElite() override {}
  void OnInit() override {
    if (!BattleLinks::Get().GetFlowerAttack()) return;
    const FlowerData& d = Tuning<FlowerData>(*this);
    AITree t(*this);
    t.Loop({t.Elite<Node>(nullptr, t.WaitRandom(d.normalFirst.min, d.normalFirst.max)),
            t.Elite(t.WaitRandom(d.eliteWait.min, d.eliteWait.max), t.WaitRandom(d.wait.min, d.wait.max)), t.Attack(WeaponID(m_Entity)),
            t.Elite(t.WaitRandom(d.eliteRest.min, d.eliteRest.max), t.WaitRandom(d.rest.min, d.rest.max))});
  }
};

// Shoots and strolls by turns; the elite shoots and vanishes to reappear elsewhere.
// walkCells: cells; eliteAttackWait, attackWait, attackRest: ms
// GetActionMoveOne, GetActionAttackOne: weights
#define StrollShooterData_FIELDS(F, O) \
  F(int32_t, eliteAttackWait) F(int32_t, walkCells) F(AIRange, walkRest) F(int32_t, attackWait) F(int32_t, attackRest) \
  F(int32_t, GetActionMoveOne) F(int32_t, GetActionAttackOne)
struct StrollShooterData {
  AI_RECORD(StrollShooterData_FIELDS)
};
}  // namespace

void AI3005::OnInit() {
  const StrollShooterData& d = Tuning<StrollShooterData>(*this);
  AITree t(*this);
  EntityBase* e = m_Entity;
  const int32_t w = WeaponID(e);
  if (t.IsElite()) {
    t.Loop({t.AttackWait(w, d.eliteAttackWait), make_shared<AIMove1033>(e, 0, 0, false)});
    return;
  }
  Node moveOne = t.Seq({make_shared<AIMove1052>(e, d.walkCells), t.WaitRandom(d.walkRest.min, d.walkRest.max)});
  Node attackOne = t.Seq({t.AttackWait(w, d.attackWait), make_shared<AIMove1052>(e, d.walkCells), t.Wait(d.attackRest)});
  t.Loop({AITree::If(t.Alive(), t.Random({{d.GetActionMoveOne, moveOne}, {d.GetActionAttackOne, attackOne}}))});
}

namespace {

// Wanders (the elite dashes) or shoots at a target, twice as often.
// eliteDashRatio: of the way to the hero
// eliteDashTime, walk, walkRest: ms
// GetActionMoveOne, GetActionMoveTwo: weights
// trialHeroSkill: the skill taken in the trial-hero mode, 0 for none
#define WanderShooterData_FIELDS(F, O) \
  F(float, eliteDashRatio) F(int32_t, eliteDashTime) F(int32_t, walk) F(int32_t, walkRest) F(AIRange, shotRest) \
  F(int32_t, GetActionMoveOne) F(int32_t, GetActionMoveTwo) O(int32_t, trialHeroSkill)
struct WanderShooterData {
  AI_RECORD(WanderShooterData_FIELDS)
};
}  // namespace

void AI3007::OnInit() { Build(false); }

void AI3007::Build(bool targetGuard) {
  const WanderShooterData& d = Tuning<WanderShooterData>(*this);
  AITree t(*this);
  EntityBase* e = m_Entity;
  Node moveOne = t.Elite<Node>(make_shared<AIMove1008>(e, d.eliteDashRatio, d.eliteDashTime),
                               t.Seq({make_shared<AIMove1002>(e, d.walk, -1), t.Wait(d.walkRest)}));
  Node shot = t.Seq({t.Attack(WeaponID(e)), t.WaitRandom(d.shotRest.min, d.shotRest.max)});
  Node moveTwo = targetGuard ? AITree::If(t.Target(), shot) : shot;
  t.Loop({AITree::If(t.Alive(), t.Random({{d.GetActionMoveOne, moveOne}, {d.GetActionMoveTwo, moveTwo}}))});
}

void AI3006::OnInit() {
  if (ReleaseModeManager::RunningMode() == GameMode::eTestHero) {
    if (m_Entity != nullptr) m_Entity->AddSkill(Tuning<WanderShooterData>(*this).trialHeroSkill);
    return;
  }
  Build(true);
}

void RegisterAI3001_3040(engine::ClassRegistry<AIBase>& registry) {
  AIBase::RegisterClass<AISlime>(registry, "AI3001");
  AIBase::RegisterClass<AIBat>(registry, "AI3002");
  AIBase::RegisterClass<AI3003>(registry, "AI3003");
  AIBase::RegisterClass<AI3004>(registry, "AI3004");
  AIBase::RegisterClass<AI3005>(registry, "AI3005");
  AIBase::RegisterClass<AI3006>(registry, "AI3006");
  AIBase::RegisterClass<AI3007>(registry, "AI3007");
  AIBase::RegisterClass<AISlime>(registry, "AI3018");
  AIBase::RegisterClass<AIBat>(registry, "AI3019");
  AIBase::RegisterClass<AI3006>(registry, "AI3021");
  RegisterAI3008_3024(registry);
  RegisterAI3025_3040(registry);
}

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
#include "src/battle/ai/behaviours/AIFamily.h"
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

namespace {

using Node = AIBase::Node;
using std::make_shared;

AI_FAMILY_FILE("settings/ai/AI3001_3040.json")
using ai::WeaponID;
// The record of the name the behaviour was registered under, or of the kind whose tree it took over.
template <typename T>
const T& Tuning(const AIBase& ai) {
  const auto* kind = dynamic_cast<const AIFirstFamily*>(&ai);
  return Family().Get<T>(kind != nullptr ? kind->RecordName() : ai.ClassName());
}

// A split on death into DivideCount children of an entity id; a record without one does not split.
#define DivideData_FIELDS(F, O) F(int32_t, entity) F(int32_t, DivideCount)
struct DivideData {
  AI_RECORD(DivideData_FIELDS)
};
void DivideOnDeath(AIBase& ai, const DivideData& d) {
  if (d.DivideCount > 0) ai.Divide(d.entity, d.DivideCount);
}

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

namespace {

// A bouncing blob; the bigger ones split on death into smaller ones.
#define DivideOnlyData_FIELDS(F, O) O(DivideData, divide)
struct DivideOnlyData {
  AI_RECORD(DivideOnlyData_FIELDS)
};
class AIBouncer : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    t.Loop({make_shared<AIMove1007>(m_Entity)});
  }
  void OnDeadBefore() override { DivideOnDeath(*this, Tuning<DivideOnlyData>(*this).divide); }
};

// Chases the hero for ever; some split into chasers.
#define ChaserData_FIELDS(F, O) F(AIRange, chase) O(DivideData, divide)
struct ChaserData {
  AI_RECORD(ChaserData_FIELDS)
};
class AIChaser : public AIBase {
 protected:
  void OnInit() override {
    const ChaserData& d = Tuning<ChaserData>(*this);
    AITree t(*this);
    t.Loop({make_shared<AIMove1011>(m_Entity, d.chase.min, d.chase.max)});
  }
  void OnDeadBefore() override { DivideOnDeath(*this, Tuning<ChaserData>(*this).divide); }
};

// Triple shots between short walks; the elite vanishes after its volleys.
// walkCells, walkRest, shotWait, volley: cells, ms, ms, shots
// GetActionMoveOne, GetActionAttackOne: weights
#define VolleyData_FIELDS(F, O) \
  F(int32_t, walkCells) F(int32_t, walkRest) F(int32_t, shotWait) F(int32_t, volley) F(AIRange, volleyRest) \
  F(int32_t, GetActionMoveOne) F(int32_t, GetActionAttackOne)
struct VolleyData {
  AI_RECORD(VolleyData_FIELDS)
};
class AI3012 : public AIBase {
 protected:
  void OnInit() override {
    const VolleyData& d = Tuning<VolleyData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    const int32_t w = WeaponID(e);
    auto moveOne = [&] { return t.Seq({make_shared<AIMove1052>(e, d.walkCells), t.Wait(d.walkRest)}); };
    auto volley = [&] {
      Node shot = t.AttackWait(w, d.shotWait);
      return t.Times(d.volley, {shot});
    };
    if (t.IsElite()) {
      t.Loop({t.Seq({volley(), t.WaitRandom(d.volleyRest.min, d.volleyRest.max), make_shared<AIMove1033>(e, 0, 0, false)})});
      return;
    }
    Node attackOne = t.Seq({volley(), t.WaitRandom(d.volleyRest.min, d.volleyRest.max), moveOne(), moveOne()});
    t.Loop({AITree::If(t.Alive(), t.Random({{d.GetActionMoveOne, moveOne()}, {d.GetActionAttackOne, attackOne}}))});
  }
};

// Leaps about after a wait; the elite also shoots its own volley between leaps.
// eliteShot: attack id
// GetActionMoveOne, eliteShotWeight: weights
#define LeaperData_FIELDS(F, O) \
  F(AIRange, leapWait) F(AIRange, rest) F(int32_t, eliteShot) F(AIRange, eliteShotWait) F(int32_t, GetActionMoveOne) \
  F(int32_t, eliteShotWeight)
struct LeaperData {
  AI_RECORD(LeaperData_FIELDS)
};
}  // namespace

void AILeaper::OnInit() {
  const LeaperData& d = Tuning<LeaperData>(*this);
  AITree t(*this);
  Node leap = t.Seq({t.WaitRandom(d.leapWait.min, d.leapWait.max), make_shared<AIMove1013>(m_Entity), t.WaitRandom(d.rest.min, d.rest.max)});
  Node tree = t.IsElite() ? t.Random({{d.GetActionMoveOne, leap}, {d.eliteShotWeight, t.AttackWait(d.eliteShot, d.eliteShotWait.min, d.eliteShotWait.max)}})
                          : t.Random({{d.GetActionMoveOne, leap}});
  t.Loop({AITree::If(t.Alive(), tree)});
}

namespace {

// Chases, then bursts forward (AI3014) or turns to its birth target and rushes (AI3023), more often
// for the elite.
// stopWait, rush, pause: ms
#define RushData_FIELDS(F, O) \
  O(int32_t, stopWait) F(AIRange, chase) F(int32_t, rush) F(int32_t, pause) F(int32_t, times) F(int32_t, eliteTimes)
struct RushData {
  AI_RECORD(RushData_FIELDS)
};
class AI3014 : public AIBase {
 protected:
  void OnInit() override {
    const RushData& d = Tuning<RushData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    Node burst = make_shared<AIMove1014>(e, d.rush);
    Node pause = t.Wait(d.pause);
    t.Loop({t.Seq({t.RemoveMove(), t.Wait(d.stopWait), make_shared<AIMove1011>(e, d.chase.min, d.chase.max),
                   t.Times(t.Elite(d.eliteTimes, d.times), {burst, pause})})});
  }
};

class AI3023 : public AIBase {
 protected:
  void OnInit() override {
    const RushData& d = Tuning<RushData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    EntityBase* target = e != nullptr ? BattleLogic::FindTarget(e) : nullptr;
    Node rush = make_shared<AIMove1048>(e, d.rush);
    Node pause = t.Wait(d.pause);
    t.Loop({t.Seq({t.RemoveMove(), make_shared<AIMove1011>(e, d.chase.min, d.chase.max), t.RotateToTarget(target),
                   t.Times(t.Elite(d.eliteTimes, d.times), {rush, pause})})});
  }
};

// Hops or shoots; the elite sometimes fires the long volley instead.
// bulletSeq, seqWait: the GetBulletSeq attack id and its rest (ms); the rest are the branches' weights
#define HopShooterData_FIELDS(F, O)                                                                              \
  F(AIRange, hopRest) F(AIRange, shotRest) F(int32_t, bulletSeq) F(int32_t, seqWait) F(int32_t, hopWeight) \
  F(int32_t, shotWeight) F(int32_t, eliteShotWeight) F(int32_t, eliteSeqWeight)
struct HopShooterData {
  AI_RECORD(HopShooterData_FIELDS)
};
class AIHopShooter : public AIBase {
 protected:
  void OnInit() override {
    const HopShooterData& d = Tuning<HopShooterData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    auto shot = [&] { return t.Seq({t.Attack(WeaponID(e)), t.WaitRandom(d.shotRest.min, d.shotRest.max)}); };
    Node hop = t.Seq({make_shared<AIMove1015>(e), t.WaitRandom(d.hopRest.min, d.hopRest.max)});
    Node tree = t.IsElite() ? t.Random({{d.hopWeight, hop}, {d.eliteShotWeight, shot()}, {d.eliteSeqWeight, t.Seq({t.Attack(d.bulletSeq), t.Wait(d.seqWait)})}})
                            : t.Random({{d.hopWeight, hop}, {d.shotWeight, shot()}});
    t.Loop({AITree::If(t.Alive(), tree)});
  }
};

// Never acts: its list stays empty.
class AI3016 : public AIBase {};

// Holds a special attack, then moves on (an elite with a leap in its record leaps beside the hero).
// eliteLeapCells: the elite's leap instead of the walk, none when left out
#define SpecialShooterData_FIELDS(F, O) \
  F(AIRange, specialWait) F(AIRange, walk) F(AIRange, walkRest) O(int32_t, eliteLeapCells) F(int32_t, weight)
struct SpecialShooterData {
  AI_RECORD(SpecialShooterData_FIELDS)
};
class AISpecialShooter : public AIBase {
 protected:
  void OnInit() override {
    const SpecialShooterData& d = Tuning<SpecialShooterData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    Node walk = d.eliteLeapCells > 0 && t.IsElite() ? Node(make_shared<AIMove1024>(e, d.eliteLeapCells))
                                                     : Node(make_shared<AIMove1018>(e, d.walk.min, d.walk.max));
    Node move = t.Seq({walk, t.WaitRandom(d.walkRest.min, d.walkRest.max)});
    t.Loop({AITree::If(t.Alive(), t.Random({{d.weight, t.Seq({t.AttackSpecial(WeaponID(e)), t.WaitRandom(d.specialWait.min, d.specialWait.max),
                                                                t.RemoveAttack(), move})}}))});
  }
};

// A chaser that stops close and shoots; the elite may stop farther, shoot sooner and run faster.
// near, eliteNear: units; shotWait, eliteShotWait: ms; eliteAttribute: an attribute change of the elite
// at set-up (none when left out) by eliteAttributeValue
#define CloseShooterData_FIELDS(F, O)                                                                       \
  F(float, near) F(float, eliteNear) F(int32_t, shotWait) F(int32_t, eliteShotWait) O(std::string, eliteAttribute) \
  O(int32_t, eliteAttributeValue)
struct CloseShooterData {
  AI_RECORD(CloseShooterData_FIELDS)
};
class AICloseShooter : public AIBase {
 protected:
  void OnInitOnce() override {
    AIBase::OnInitOnce();
    const CloseShooterData& d = Tuning<CloseShooterData>(*this);
    EntityBase* e = m_Entity;
    if (!d.eliteAttribute.empty() && e != nullptr && e->m_bElite && e->m_EntityData != nullptr) {
      e->m_EntityData->ExcuteAttributes(d.eliteAttribute, d.eliteAttributeValue);
    }
  }
  void OnInit() override {
    const CloseShooterData& d = Tuning<CloseShooterData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    t.Loop({make_shared<AIMove1022>(e, t.Elite(d.eliteNear, d.near)), t.AttackWait(WeaponID(e), t.Elite(d.eliteShotWait, d.shotWait))});
  }
};

// Shoots, then burrows toward the target; the list is built again for every pass.
#define BurrowShooterData_FIELDS(F, O) F(AIRange, shotRest) F(int32_t, burrowCells)
struct BurrowShooterData {
  AI_RECORD(BurrowShooterData_FIELDS)
};
class AIBurrowShooter : public AIGroundBase {
 protected:
  void OnInit() override {
    const BurrowShooterData& d = Tuning<BurrowShooterData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    t.LoopRebuilt({GetActionAttacks(WeaponID(e), d.shotRest.min, d.shotRest.max), make_shared<AIMove1026>(e, d.burrowCells)});
  }
  Node GetActionAttacks(int32_t n, int32_t a, int32_t b) {
    AITree t(*this);
    return t.Seq({t.Attack(n), t.WaitRandom(a, b)});
  }
};

// Walks a few cells and shoots; the elite shoots one of two weapons.
// walkCells, shotWait: cells, ms
#define TwoWeaponData_FIELDS(F, O) \
  F(int32_t, walkCells) F(int32_t, shotWait) F(int32_t, eliteWeaponWait) F(int32_t, eliteShot) \
  F(int32_t, eliteShotWait) F(int32_t, eliteWeaponWeight) F(int32_t, eliteShotWeight)
struct TwoWeaponData {
  AI_RECORD(TwoWeaponData_FIELDS)
};
class AI3031 : public AIBase {
 protected:
  void OnInit() override {
    const TwoWeaponData& d = Tuning<TwoWeaponData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    const int32_t w = WeaponID(e);
    Node shot = t.IsElite() ? t.Random({{d.eliteWeaponWeight, t.AttackWait(w, d.eliteWeaponWait)}, {d.eliteShotWeight, t.AttackWait(d.eliteShot, d.eliteShotWait)}})
                            : t.AttackWait(w, d.shotWait);
    t.Loop({make_shared<AIMove1052>(e, d.walkCells), shot});
  }
};

// Walks and shoots its bullet (another one for the elite, chosen at set-up).
// walkCells, aim, rest: cells, ms, ms
// eliteBullet: attack id
#define WalkBulletData_FIELDS(F, O) F(int32_t, walkCells) F(int32_t, aim) F(int32_t, rest) F(int32_t, eliteBullet)
struct WalkBulletData {
  AI_RECORD(WalkBulletData_FIELDS)
};
}  // namespace

void AI3032::OnInitOnce() {
  AIBase::OnInitOnce();
  bulletid = m_Entity != nullptr && m_Entity->m_bElite ? Tuning<WalkBulletData>(*this).eliteBullet : WeaponID(m_Entity);
}
void AI3032::OnInit() {
  const WalkBulletData& d = Tuning<WalkBulletData>(*this);
  AITree t(*this);
  t.Loop({make_shared<AIMove1052>(m_Entity, d.walkCells), t.Wait(d.aim), t.Attack(bulletid), t.Wait(d.rest)});
}

namespace {

// A bee: flies about humming; an elite bursts into a ring of stings as it dies.
#define BeeData_FIELDS(F, O) F(int32_t, burstBullet) F(int32_t, burstCount)
struct BeeData {
  AI_RECORD(BeeData_FIELDS)
};
class AI3033 : public AIBeeBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    t.Loop({make_shared<AIMove1031>(m_Entity, -1.0f)});
  }
  void OnDeadBefore() override {
    AIBeeBase::OnDeadBefore();
    if (m_Entity == nullptr || !m_Entity->m_bElite) return;
    const BeeData& d = Tuning<BeeData>(*this);
    ai::RingFrom from;
    from.atPoint = true;
    from.point = m_Entity->position() + engine::Vector3(0, 1, 0);
    ai::FireRing(m_Entity, d.burstBullet, d.burstCount, 0.0f, from);
  }
};

// Walks a few cells and shoots, without rest.
#define WalkShooterData_FIELDS(F, O) F(int32_t, walkCells)
struct WalkShooterData {
  AI_RECORD(WalkShooterData_FIELDS)
};
class AIWalkShooter : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    t.Loop({make_shared<AIMove1052>(m_Entity, Tuning<WalkShooterData>(*this).walkCells), t.Attack(WeaponID(m_Entity))});
  }
};

#define StrollData_FIELDS(F, O) F(AIRange, walk) F(int32_t, shotWait)
struct StrollData {
  AI_RECORD(StrollData_FIELDS)
};
class AI3035 : public AIBase {
 protected:
  void OnInit() override {
    const StrollData& d = Tuning<StrollData>(*this);
    AITree t(*this);
    t.Loop({make_shared<AIMove1018>(m_Entity, d.walk.min, d.walk.max), t.AttackWait(WeaponID(m_Entity), d.shotWait)});
  }
};

// Wanders often and shoots now and then.
// walk, walkRest: ms
// GetActionMoveOne, GetActionMoveTwo: weights
#define WandererData_FIELDS(F, O) \
  F(int32_t, walk) F(int32_t, walkRest) F(AIRange, shotRest) F(int32_t, GetActionMoveOne) F(int32_t, GetActionMoveTwo)
struct WandererData {
  AI_RECORD(WandererData_FIELDS)
};
class AI3037 : public AIBase {
 protected:
  void OnInit() override {
    const WandererData& d = Tuning<WandererData>(*this);
    AITree t(*this);
    Node moveOne = t.Seq({make_shared<AIMove1002>(m_Entity, d.walk, -1), t.Wait(d.walkRest)});
    Node moveTwo = t.Seq({t.Attack(WeaponID(m_Entity)), t.WaitRandom(d.shotRest.min, d.shotRest.max)});
    t.Loop({AITree::If(t.Alive(), t.Random({{d.GetActionMoveOne, moveOne}, {d.GetActionMoveTwo, moveTwo}}))});
  }
};

// Appears beside the hero when it is far, then shoots.
// moveMaxDis: units
// aim, rest: ms
#define BlinkShooterData_FIELDS(F, O) F(float, moveMaxDis) F(int32_t, aim) F(int32_t, rest)
struct BlinkShooterData {
  AI_RECORD(BlinkShooterData_FIELDS)
};
class AI3038 : public AIBase {
 public:
  float moveMaxDis = 0.0f;

 protected:
  void OnInitOnce() override {
    AIBase::OnInitOnce();
    moveMaxDis = Tuning<BlinkShooterData>(*this).moveMaxDis;
  }
  void OnInit() override {
    const BlinkShooterData& d = Tuning<BlinkShooterData>(*this);
    AITree t(*this);
    t.Loop({make_shared<AIMove1033>(m_Entity, moveMaxDis, 1, true), t.Wait(d.aim), t.Attack(WeaponID(m_Entity)), t.Wait(d.rest)});
  }
};

}  // namespace

void RegisterAI3001_3040(engine::ClassRegistry<AIBase>& registry) {
  AIBase::RegisterClass<AISlime>(registry, "AI3001");
  AIBase::RegisterClass<AIBat>(registry, "AI3002");
  AIBase::RegisterClass<AI3003>(registry, "AI3003");
  AIBase::RegisterClass<AI3004>(registry, "AI3004");
  AIBase::RegisterClass<AI3005>(registry, "AI3005");
  AIBase::RegisterClass<AI3006>(registry, "AI3006");
  AIBase::RegisterClass<AI3007>(registry, "AI3007");
  AIBase::RegisterClass<AIBouncer>(registry, "AI3008");
  AIBase::RegisterClass<AIBouncer>(registry, "AI3009");
  AIBase::RegisterClass<AIBouncer>(registry, "AI3010");
  AIBase::RegisterClass<AIChaser>(registry, "AI3011");
  AIBase::RegisterClass<AI3012>(registry, "AI3012");
  AIBase::RegisterClass<AILeaper>(registry, "AI3013");
  AIBase::RegisterClass<AI3014>(registry, "AI3014");
  AIBase::RegisterClass<AIHopShooter>(registry, "AI3015");
  AIBase::RegisterClass<AI3016>(registry, "AI3016");
  AIBase::RegisterClass<AISpecialShooter>(registry, "AI3017");
  AIBase::RegisterClass<AISlime>(registry, "AI3018");
  AIBase::RegisterClass<AIBat>(registry, "AI3019");
  AIBase::RegisterClass<AIChaser>(registry, "AI3020");
  AIBase::RegisterClass<AI3006>(registry, "AI3021");
  AIBase::RegisterClass<AILeaper>(registry, "AI3022");
  AIBase::RegisterClass<AI3023>(registry, "AI3023");
  AIBase::RegisterClass<AIHopShooter>(registry, "AI3024");
  AIBase::RegisterClass<AICloseShooter>(registry, "AI3025");
  AIBase::RegisterClass<AISpecialShooter>(registry, "AI3026");
  AIBase::RegisterClass<AICloseShooter>(registry, "AI3027");
  AIBase::RegisterClass<AIBurrowShooter>(registry, "AI3028");
  AIBase::RegisterClass<AIBurrowShooter>(registry, "AI3029");
  AIBase::RegisterClass<AICloseShooter>(registry, "AI3030");
  AIBase::RegisterClass<AI3031>(registry, "AI3031");
  AIBase::RegisterClass<AI3032>(registry, "AI3032");
  AIBase::RegisterClass<AI3033>(registry, "AI3033");
  AIBase::RegisterClass<AIWalkShooter>(registry, "AI3034");
  AIBase::RegisterClass<AI3035>(registry, "AI3035");
  AIBase::RegisterClass<AIWalkShooter>(registry, "AI3036");
  AIBase::RegisterClass<AI3037>(registry, "AI3037");
  AIBase::RegisterClass<AI3038>(registry, "AI3038");
  AIBase::RegisterClass<AICloseShooter>(registry, "AI3039");
  AIBase::RegisterClass<AIWalkShooter>(registry, "AI3040");
}


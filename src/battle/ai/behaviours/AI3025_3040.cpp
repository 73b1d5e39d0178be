// The first family's shooters from AI3025 to AI3040 and the special shooter (AI3017, AI3026); the
// pieces they share with the rest of the family are in AI3001_3040Parts.h.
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

using namespace firstfamily;

namespace {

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

void firstfamily::RegisterAI3025_3040(engine::ClassRegistry<AIBase>& registry) {
  AIBase::RegisterClass<AISpecialShooter>(registry, "AI3017");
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

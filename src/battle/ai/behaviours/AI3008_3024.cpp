// The first family's bouncers, chasers, leapers, rushers and hoppers (AI3008 to AI3024 but for the
// kinds of AI3001_3040.cpp and AI3025_3040.cpp); the pieces they share with the rest of the family are
// in AI3001_3040Parts.h.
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

}  // namespace

void firstfamily::RegisterAI3008_3024(engine::ClassRegistry<AIBase>& registry) {
  AIBase::RegisterClass<AIBouncer>(registry, "AI3008");
  AIBase::RegisterClass<AIBouncer>(registry, "AI3009");
  AIBase::RegisterClass<AIBouncer>(registry, "AI3010");
  AIBase::RegisterClass<AIChaser>(registry, "AI3011");
  AIBase::RegisterClass<AI3012>(registry, "AI3012");
  AIBase::RegisterClass<AILeaper>(registry, "AI3013");
  AIBase::RegisterClass<AI3014>(registry, "AI3014");
  AIBase::RegisterClass<AIHopShooter>(registry, "AI3015");
  AIBase::RegisterClass<AI3016>(registry, "AI3016");
  AIBase::RegisterClass<AIChaser>(registry, "AI3020");
  AIBase::RegisterClass<AILeaper>(registry, "AI3022");
  AIBase::RegisterClass<AI3023>(registry, "AI3023");
  AIBase::RegisterClass<AIHopShooter>(registry, "AI3024");
}

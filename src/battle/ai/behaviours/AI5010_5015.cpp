// The first bosses' behaviours from 5010 to 5015 (5014 is the bouncer of AI5001_5020.cpp); the pieces
// they share with the other first bosses are in AI5001_5020Parts.h.
#include <climits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/AIData.h"
#include "src/battle/ai/AIGroundBase.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/behaviours/AI5001_5020.h"
#include "src/battle/ai/behaviours/AI5001_5020Parts.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/ai/moves/AIMoveBurrows.h"
#include "src/battle/ai/moves/AIMoveCasts.h"
#include "src/battle/ai/moves/AIMoveDashes.h"
#include "src/battle/ai/moves/AIMoveLeaps.h"
#include "src/battle/ai/moves/AIMovePaths.h"
#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/room/MapCreator.h"
#include "src/core/GameLogic.h"
#include "src/core/WeightRandom.h"

namespace firstbosses {
namespace {

// A burrowing boss: strikes, summons diggers, or burrows and strikes.
// weights: of the branches strike, summon, burrow
#define BurrowerData_FIELDS(F, O) \
  F(int32_t, streak) F(std::vector<int32_t>, weights) F(CallRecord, call) F(int32_t, attack) F(AIRange, attackWait) \
  F(int32_t, summonWait) F(int32_t, burrowCells) F(int32_t, burrowRest)
// Builds the cycles of four bosses, and registers a fifth that adds nothing to AIBase. The
// summoning ones store their summon id and limits in OnInitOnce, which has to come before OnInit
// tests or uses them. OnInit then either appends actions with bLoopOnInit set or passes a list to
// LoopRebuilt, so what it draws while building holds for one pass. RegisterAI5010_5015 makes the
// classes known by name and is itself called from RegisterAI5001_5020.
struct BurrowerData {
  AI_RECORD(BurrowerData_FIELDS)
};
class AI5010 : public AIGroundBase {
 public:
  int32_t callid = 0;
  // Lives as long as the boss, so the limit on repeated picks carries over from one OnInit to the
  // next. OnInitOnce replaces this empty picker with the tuned one.
  WeightRandomCount weight{0};

 protected:
  void OnInitOnce() override {
    AIGroundBase::OnInitOnce();
    const BurrowerData& d = Tuning<BurrowerData>(*this);
    weight = WeightRandomCount(d.streak);
    // A weight's index becomes its branch id, so the record's order must match the lambdas in
    // OnInit, with one weight for each. Weights 10, 5 and 5 favour the strike two to one over
    // either other branch, before the streak limit acts.
    for (size_t id = 0; id < d.weights.size(); ++id) weight.Add(static_cast<int32_t>(id), d.weights[id]);
    callid = d.call.CallID;
    InitCallData(d.call.Data());
  }
  void OnInit() override {
    const BurrowerData& d = Tuning<BurrowerData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    auto strike = [&] { return t.Seq({t.Attack(d.attack), t.WaitRandom(d.attackWait.min, d.attackWait.max)}); };
    // Just one branch is appended per pass. When CanCall refuses the summon, its wait is skipped
    // as well, and the next pass picks again.
    t.Pick(weight, {[&] { AddAction(strike()); },
                    [&] { AddAction(AITree::If(t.CanCall(callid), t.Seq({t.Call(callid), t.Wait(d.summonWait)}))); },
                    [&] {
                      // Three separate entries, run in the order added: the burrow, its rest, then
                      // a strike.
                      AddAction(make_shared<AIMove1026>(e, d.burrowCells));
                      AddAction(t.Wait(d.burrowRest));
                      AddAction(strike());
                    }});
  }
};

// Does nothing of its own.
class AI5011 : public AIBase {};

// A drawn number of strikes of drawn kinds with a walk after each, then a charge.
// count: drawn R[min, max); each attack is attack + R[0, attackKinds)
#define StrikeSeriesData_FIELDS(F, O) \
  F(AIRange, start) F(AIRange, count) F(int32_t, attack) F(int32_t, attackKinds) F(int32_t, wait) F(AIRange, walk) \
  F(int32_t, walkRest)
struct StrikeSeriesData {
  AI_RECORD(StrikeSeriesData_FIELDS)
};
class AI5012 : public AIBase {
 protected:
  void OnInit() override {
    const StrikeSeriesData& d = Tuning<StrikeSeriesData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    std::vector<Node> list;
    // Drawn once per build with the upper bound excluded, so 2 to 5 gives two to four strikes. A
    // draw of zero leaves just the charge.
    const int32_t n = AITree::R(d.count.min, d.count.max);
    for (int32_t i = 0; i < n; ++i) {
      list.push_back(t.Seq({t.Attack(d.attack + AITree::R(0, d.attackKinds)), t.Wait(d.wait), make_shared<AIMove1018>(e, d.walk.min, d.walk.max),
                            t.Wait(d.walkRest)}));
    }
    // Added after the loop, so a pass has one charge, however many strikes come before it.
    list.push_back(make_shared<AIMove1028>(e));
    // Rebuilt because the count and attack ids above are fixed in the list. The start wait is
    // repeated at the head of each pass.
    t.LoopRebuilt({t.WaitRandom(d.start.min, d.start.max), t.Seq(list)});
  }
};

// Summons on a free cell of its rings part of the time it may, else strikes a few times.
// count: drawn R[min, max); callChance: percent
#define RingSummonerData_FIELDS(F, O) \
  F(CallRecord, call) F(AIRange, start) F(int32_t, callChance) F(AIRange, count) F(int32_t, attack) \
  F(int32_t, attackKinds) F(int32_t, attackWait)
struct RingSummonerData {
  AI_RECORD(RingSummonerData_FIELDS)
};
class AI5013 : public AIBase {
 public:
  int32_t callid = 0;
  // The ring bounds are kept beside the call data because OnInit passes them to the map query
  // itself.
  int32_t rangemin = 0;
  int32_t rangemax = 0;
  bool call = false;
  int32_t count = 0;

 protected:
  void OnInitOnce() override {
    const CallRecord& c = Tuning<RingSummonerData>(*this).call;
    callid = c.CallID;
    rangemin = c.rings.min;
    rangemax = c.rings.max;
    InitCallData(c.Data());
  }
  void OnInit() override {
    const RingSummonerData& d = Tuning<RingSummonerData>(*this);
    AITree t(*this);
    bLoopOnInit = true;
    AddAction(t.WaitRandom(d.start.min, d.start.max));
    MapCreator* map = MapCreator::Current();
    // The roll comes first, so a failed one skips the other tests, and the null checks must stay
    // ahead of the map query that uses both pointers. A chance of 30 passes on rolls 0 to 29. The
    // decision is made while the list is built, so the start wait lies between this test and the
    // summon.
    call = AITree::R(0, kPercent) < d.callChance && GetCanCall(callid) && map != nullptr && m_Entity != nullptr &&
           map->GetQueries().GetCanCall(m_Entity->position(), rangemin, rangemax);
    if (call) {
      AddAction(t.Call(callid));
      // A summoning pass has no strikes; count then keeps its value from an earlier pass.
      return;
    }
    count = AITree::R(d.count.min, d.count.max);
    std::vector<Node> list;
    for (int32_t i = 0; i < count; ++i) list.push_back(t.Seq({t.Attack(d.attack + AITree::R(0, d.attackKinds)), t.Wait(d.attackWait)}));
    AddAction(t.Seq(list));
  }
};

// Dashes or strikes; its summon is set up but nothing in its cycle makes one.
#define ChargerStrikesData_FIELDS(F, O) F(CallRecord, call) F(DashRecord, dash) F(std::vector<StrikeRecord>, strikes)
struct ChargerStrikesData {
  AI_RECORD(ChargerStrikesData_FIELDS)
};
class AI5015 : public AIBase {
 public:
  int32_t callid = 0;

 protected:
  void OnInitOnce() override {
    const ChargerStrikesData& d = Tuning<ChargerStrikesData>(*this);
    callid = d.call.CallID;
    InitCallData(d.call.Data());
  }
  void OnInit() override {
    const ChargerStrikesData& d = Tuning<ChargerStrikesData>(*this);
    AITree t(*this);
    // The dash counts as one branch beside the strikes: weights of 5 for it and 3 and 2 for two
    // strikes give 50%, 30% and 20%. DashTwice adds at most one more dash, so an againChance of 40
    // averages 1.4 dashes when this branch runs undisturbed.
    std::vector<std::pair<int32_t, Node>> branches{{d.dash.weight, DashTwice<AIMove1036>(t, m_Entity, d.dash)}};
    for (const StrikeRecord& s : d.strikes) branches.emplace_back(s.weight, AITree::If(t.Alive(), t.Seq({t.Attack(s.attack), t.Wait(s.wait)})));
    t.LoopRebuilt({AITree::If(t.Alive(), t.Random(branches))});
  }
};

}  // namespace

// The classes above are local to this source file, so a new one can be created by name only once
// it is added here.
void RegisterAI5010_5015(engine::ClassRegistry<AIBase>& registry) {
  AIBase::RegisterClass<AI5010>(registry, "AI5010");
  AIBase::RegisterClass<AI5011>(registry, "AI5011");
  AIBase::RegisterClass<AI5012>(registry, "AI5012");
  AIBase::RegisterClass<AI5013>(registry, "AI5013");
  AIBase::RegisterClass<AI5015>(registry, "AI5015");
}

}  // namespace firstbosses

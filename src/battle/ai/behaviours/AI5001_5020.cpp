// The first twenty bosses' behaviours, one class a boss: each OnInit writes the boss's cycle with the
// tree builder; bosses whose cycle changes from pass to pass rebuild it after every pass, so their
// draws and HP phases are taken at cycle boundaries; bosses that split add their death hook. Times,
// weights, chances, counts and ids are the boss's record in settings/ai/AI5001_5020.json; bosses that
// differ only in those numbers share one class registered under each name.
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
#include "src/battle/ai/behaviours/AIFamily.h"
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

// Builds the action cycles of ten bosses from numbers read through Tuning, and defines the striker
// and speed-change pieces that boss families share. OnInit composes nodes and hands them to Loop
// or LoopRebuilt, or appends them itself with bLoopOnInit set. Values drawn in OnInit, such as a
// repeat count, are fixed for the list being built, while weights and ranges given to Random or
// WaitRandom go into the tree undrawn. Summon data and picker state are set in OnInitOnce, before
// OnInit uses them. RegisterAI5001_5020 ties the classes to their names and calls the registration
// of two sibling files.
AI_FAMILY_FILE("settings/ai/AI5001_5020.json")

namespace {

// Dashes, strikes or summons its guards.
// summonWait, summonWeight: ms, odds
#define SummonerData_FIELDS(F, O) \
  F(CallRecord, call) F(DashRecord, dash) F(StrikeRecord, strike) F(int32_t, summonWait) F(int32_t, summonWeight)
struct SummonerData {
  AI_RECORD(SummonerData_FIELDS)
};
class AI5003 : public AIBase {
 public:
  // Kept from OnInitOnce so that the CanCall test and the Call node in OnInit name the same summon
  // that InitCallData was given.
  int32_t callid = 0;

 protected:
  void OnInitOnce() override {
    const SummonerData& d = Tuning<SummonerData>(*this);
    callid = d.call.CallID;
    InitCallData(d.call.Data());
  }
  void OnInit() override {
    const SummonerData& d = Tuning<SummonerData>(*this);
    AITree t(*this);
    // Weights are relative odds, not percentages: 3, 2 and 1 would give the dash three draws in
    // six. The summon and its wait sit under one CanCall test, so a refused summon skips the wait
    // too.
    t.Loop({AITree::If(t.Alive(), t.Random({{d.dash.weight, DashTwice<AIMove1008>(t, m_Entity, d.dash)},
                                            {d.strike.weight, AITree::If(t.Alive(), t.Seq({t.Attack(d.strike.attack), t.Wait(d.strike.wait)}))},
                                            {d.summonWeight, AITree::If(t.CanCall(callid), t.Seq({t.Call(callid), t.Wait(d.summonWait)}))}}))});
  }
};

// A bouncing boss that splits as it dies.
#define BouncerData_FIELDS(F, O) F(DivideRecord, divide)
struct BouncerData {
  AI_RECORD(BouncerData_FIELDS)
};
// One class serves two registered names; they differ only in the divide record Tuning returns for
// each.
class AIBossBouncer : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    t.Loop({make_shared<AIMove1007>(m_Entity)});
  }
  void OnDeadBefore() override {
    const DivideRecord& d = Tuning<BouncerData>(*this).divide;
    // Done from the death hook, so the split does not depend on where the move loop stands.
    Divide(d.entity, d.DivideCount);
  }
};

// Leaps once while healthy, more often once hurt; or shoots and rests.
// healthy: HP fraction
#define LeaperData_FIELDS(F, O) \
  F(AIRange, leapRest) F(float, healthy) F(int32_t, healthyLeaps) F(int32_t, firstChance) F(int32_t, firstLeaps) \
  F(int32_t, secondChance) F(int32_t, secondLeaps) F(int32_t, lastLeaps) F(int32_t, leapWeight) F(int32_t, attack) \
  F(AIRange, attackWait) F(int32_t, attackWeight)
struct LeaperData {
  AI_RECORD(LeaperData_FIELDS)
};
class AI5005 : public AIBase {
 protected:
  void OnInit() override {
    const LeaperData& d = Tuning<LeaperData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    // Makes new nodes at each call, so the four cases below share no move object. Each leap
    // carries its own rest, including the last one.
    auto leaps = [&](int32_t n) {
      std::vector<Node> list;
      for (int32_t i = 0; i < n; ++i) list.push_back(t.Seq({make_shared<AIMove1019>(e), t.WaitRandom(d.leapRest.min, d.leapRest.max)}));
      return t.Seq(list);
    };
    // The cases are tried in order and the bare last one catches the rest, so the second chance
    // counts only after the first has failed. With chances of 30 and 50, a hurt boss takes the
    // first case 30% of the time, the second 35% (half of the remaining 70) and the last 35%.
    Node chooser = t.ChooseIf({AITree::If(t.HPAtLeast(d.healthy), leaps(d.healthyLeaps)), AITree::If(AITree::Chance(d.firstChance), leaps(d.firstLeaps)),
                               AITree::If(AITree::Chance(d.secondChance), leaps(d.secondLeaps)), leaps(d.lastLeaps)});
    t.Loop({AITree::If(t.Alive(), t.Random({{d.leapWeight, chooser}, {d.attackWeight, t.AttackWait(d.attack, d.attackWait.min, d.attackWait.max)}}))});
  }
};

// A drawn number of special attacks of drawn kinds, then a walk or a leap.
// count, special: drawn R[min, max)
#define SpecialsData_FIELDS(F, O) \
  F(AIRange, count) F(AIRange, special) F(AIRange, specialWait) F(int32_t, walkCells) F(int32_t, walkWeight) \
  F(int32_t, leapCells) F(int32_t, leapWeight)
struct SpecialsData {
  AI_RECORD(SpecialsData_FIELDS)
};
class AI5006 : public AIBase {
 protected:
  void OnInit() override {
    const SpecialsData& d = Tuning<SpecialsData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    std::vector<Node> list;
    // The upper bound is excluded: a range of 2 to 4 gives two or three attacks. The kind is drawn
    // anew for each attack, so kinds may repeat within a pass.
    const int32_t n = AITree::R(d.count.min, d.count.max);
    for (int32_t i = 0; i < n; ++i) {
      list.push_back(t.Seq({t.AttackSpecial(AITree::R(d.special.min, d.special.max)), t.WaitRandom(d.specialWait.min, d.specialWait.max)}));
    }
    list.push_back(t.Random({{d.walkWeight, make_shared<AIMove1023>(e, d.walkCells)}, {d.leapWeight, make_shared<AIMove1024>(e, d.leapCells)}}));
    // The count and kinds above are already fixed in this list, so a plain Loop would replay them;
    // rebuilding draws them again for the next pass.
    t.LoopRebuilt({t.Seq(list)});
  }
};

// Walks, or fires a volley and walks.
#define VolleyData_FIELDS(F, O) \
  F(int32_t, walkCells) F(int32_t, walkRest) F(int32_t, volley) F(int32_t, attack) F(AIRange, attackWait) \
  F(AIRange, volleyRest) F(int32_t, walkWeight) F(int32_t, volleyWeight)
struct VolleyData {
  AI_RECORD(VolleyData_FIELDS)
};
class AI5007 : public AIBase {
 protected:
  void OnInit() override {
    const VolleyData& d = Tuning<VolleyData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    // Called once per branch so that each gets its own AIMove1025.
    auto walk = [&] { return t.Seq({make_shared<AIMove1025>(e, d.walkCells), t.Wait(d.walkRest)}); };
    std::vector<Node> volley;
    for (int32_t i = 0; i < d.volley; ++i) volley.push_back(t.AttackWait(d.attack, d.attackWait.min, d.attackWait.max));
    volley.push_back(t.WaitRandom(d.volleyRest.min, d.volleyRest.max));
    volley.push_back(walk());
    // Both branches end with a walk, so the boss moves once a turn whichever is drawn.
    t.Loop({AITree::If(t.Alive(), t.Random({{d.walkWeight, walk()}, {d.volleyWeight, t.Seq(volley)}}))});
  }
};

// A drawn number of dashes, then a drawn number of strikes of drawn kinds.
// the strikes' attacks are attack + R[0, attackKinds)
// extraDashes, strikes: drawn R[min, max)
#define ChargerData_FIELDS(F, O) \
  F(int32_t, dashes) F(AIRange, extraDashes) F(float, dashRatio) F(int32_t, dashTime) F(AIRange, strikes) \
  F(int32_t, attack) F(int32_t, attackKinds)
struct ChargerData {
  AI_RECORD(ChargerData_FIELDS)
};
class AI5008 : public AIBase {
 protected:
  void OnInit() override {
    const ChargerData& d = Tuning<ChargerData>(*this);
    AITree t(*this);
    bLoopOnInit = true;
    // The fixed part is the minimum: 2 dashes with an extra range of 0 to 3 make 2, 3 or 4.
    const int32_t dashes = d.dashes + AITree::R(d.extraDashes.min, d.extraDashes.max);
    for (int32_t i = 0; i < dashes; ++i) AddAction(make_shared<AIMove1032>(m_Entity, d.dashRatio, d.dashTime));
    const int32_t strikes = AITree::R(d.strikes.min, d.strikes.max);
    // Needs consecutive attack ids: a base of 100 with 3 kinds draws 100, 101 or 102.
    for (int32_t i = 0; i < strikes; ++i) AddAction(t.Attack(d.attack + AITree::R(0, d.attackKinds)));
  }
};

// A double strike with a quick wind-up, a slow single strike or a teleport, never the same twice in a row.
// streak, rest: the picker's longest run, ms
#define DuelistData_FIELDS(F, O) \
  F(int32_t, streak) F(SpeedAttack, first) F(SpeedAttack, second) F(SpeedAttack, single) F(int32_t, rest)
struct DuelistData {
  AI_RECORD(DuelistData_FIELDS)
};
class AI5009 : public AIBase {
 public:
  // Must equal the number of lambdas given to Pick in OnInit, since the picker is built for this
  // many ids.
  static constexpr int32_t kBranches = 3;
  // A member rather than a local of OnInit, because the picker has to remember earlier picks
  // across rebuilds to limit runs. The value here only holds the place until OnInitOnce reads the
  // streak.
  WeightRandomCount mWeight{0};

 protected:
  void OnInitOnce() override { mWeight = WeightRandomCount(Tuning<DuelistData>(*this).streak, kBranches); }
  void OnInit() override {
    const DuelistData& d = Tuning<DuelistData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    std::vector<Node> list;
    // The chosen lambda has to run before Pick returns: it fills the local list that the loop
    // below appends.
    t.Pick(mWeight, {[&] {
                       AddSpeedAttack(t, e, d.first, list);
                       AddSpeedAttack(t, e, d.second, list);
                       list.push_back(t.Wait(d.rest));
                     },
                     [&] {
                       AddSpeedAttack(t, e, d.single, list);
                       list.push_back(t.Wait(d.rest));
                     },
                     [&] {
                       list.push_back(make_shared<AIMove1050>(e));
                       list.push_back(t.Wait(d.rest));
                     }});
    for (Node& n : list) AddAction(n);
  }
};

}  // namespace
}  // namespace firstbosses

namespace boss {

using firstbosses::kNoLimit;
using firstbosses::Node;
using std::make_shared;

// The first four arguments are all int32_t, so swapping the alive, total and per-call counts would
// still compile.
AIBase::CallData CallRecord::Data() const { return AIBase::CallData(CallID, MaxAliveCount, kNoLimit, perCount, rings.min, rings.max); }

// Zero changes are dropped from both the action and its label. With AttackPrev 0.5, no AttackEnd
// and sign -1, the label reads "Speed(AttackPrev -0.5)".
Node SpeedDo(AITree& t, EntityBase* e, const SpeedAttack& s, float sign) {
  std::vector<std::pair<const char*, float>> list;
  if (s.AttackPrev != 0.0f) list.emplace_back("AttackPrev", sign * s.AttackPrev);
  if (s.AttackEnd != 0.0f) list.emplace_back("AttackEnd", sign * s.AttackEnd);
  std::ostringstream label;
  label << "Speed(" << std::showpos;
  for (size_t i = 0; i < list.size(); ++i) label << (i ? ", " : "") << list[i].first << " " << list[i].second;
  label << ")";
  // The list is captured by value because the action runs after this function has returned. The
  // entity is held as a plain pointer and must outlive the node.
  return t.Do(label.str(), [e, list] {
    for (const auto& [state, add] : list) AITree::AddSpeed(e, state, add);
  });
}
// The speed change is additive, so the closing entry cancels the opening one: +0.5, the attack,
// then -0.5. Keep the three entries together and in this order when editing a list.
void AddSpeedAttack(AITree& t, EntityBase* e, const SpeedAttack& s, std::vector<Node>& out) {
  const bool change = s.AttackPrev != 0.0f || s.AttackEnd != 0.0f;
  if (change) out.push_back(SpeedDo(t, e, s, 1.0f));
  // The flag is inverted: fixed 0 passes true and lets the boss turn, fixed 1 passes false.
  out.push_back(t.Attack(s.attack, s.fixed == 0));
  if (change) out.push_back(SpeedDo(t, e, s, -1.0f));
}

// Virtual so that a striker of another family can name its own file. The qualifier is needed: a
// bare Family() would find this member and recurse without end.
const AIDataFile& AIStriker::Family() const { return firstbosses::Family(); }
void AIStriker::OnInit() {
  // ClassName is the record's key, which lets AI5001 and AI5002 share this class with different
  // strikes.
  const StrikerData& d = Family().Get<StrikerData>(ClassName());
  AITree t(*this);
  EntityBase* e = m_Entity;
  std::vector<std::pair<int32_t, Node>> branches;
  for (const StrikeRecord& s : d.strikes) {
    // Without a positive minimum time the walk is a null node, passed to Seq as it is, so Seq has
    // to keep accepting null entries.
    Node walk = d.walk.min > 0 ? Node(make_shared<AIMove1018>(e, d.walk.min, d.walk.max)) : nullptr;
    branches.emplace_back(s.weight, t.Seq({t.Attack(s.attack), t.Wait(s.wait), walk}));
  }
  // The start wait belongs to the loop, so it comes before each draw and not just the first.
  // Without a target a pass is this wait alone.
  t.Loop({t.WaitRandom(d.start.min, d.start.max), AITree::If(t.Target(), t.Random(branches))});
}

}  // namespace boss

void RegisterAI5001_5020(engine::ClassRegistry<AIBase>& registry) {
  using namespace firstbosses;
  // The names are also the keys of the tuning records, so a renamed entry needs its record renamed
  // with it.
  AIBase::RegisterClass<AIStriker>(registry, "AI5001");
  AIBase::RegisterClass<AIStriker>(registry, "AI5002");
  AIBase::RegisterClass<AI5003>(registry, "AI5003");
  AIBase::RegisterClass<AIBossBouncer>(registry, "AI5004");
  AIBase::RegisterClass<AI5005>(registry, "AI5005");
  AIBase::RegisterClass<AI5006>(registry, "AI5006");
  AIBase::RegisterClass<AI5007>(registry, "AI5007");
  AIBase::RegisterClass<AI5008>(registry, "AI5008");
  AIBase::RegisterClass<AI5009>(registry, "AI5009");
  // Registered here and not with its numeric neighbours because the bouncer class is local to this
  // source file.
  AIBase::RegisterClass<AIBossBouncer>(registry, "AI5014");
  RegisterAI5010_5015(registry);
  RegisterAI5016_5020(registry);
}

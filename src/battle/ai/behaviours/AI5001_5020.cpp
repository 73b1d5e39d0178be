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

namespace {

using Node = AIBase::Node;
using std::make_shared;
using boss::AIStriker;
using boss::CallRecord;
using boss::DivideRecord;
using boss::SpeedAttack;
using boss::StrikeRecord;

constexpr int32_t kNoLimit = INT_MAX;
constexpr int32_t kPercent = 100;          // chances are drawn from R[0, 100)
constexpr float kFullTurn = 360.0f;        // degrees

AI_FAMILY("settings/ai/AI5001_5020.json")

// A dash toward the target and its rest, again with a chance: the summoner's and the charger's move.
// ratio: of the way to the target
// time, rest, againChance, weight: ms, ms, percent, odds
#define DashRecord_FIELDS(F, O) F(float, ratio) F(int32_t, time) F(int32_t, rest) F(int32_t, againChance) F(int32_t, weight)
struct DashRecord {
  AI_RECORD(DashRecord_FIELDS)
};
template <typename Dash>
Node DashTwice(AITree& t, EntityBase* e, const DashRecord& d) {
  Node second = AITree::If(t.Alive(), t.Seq({make_shared<Dash>(e, d.ratio, d.time), t.Wait(d.rest)}));
  return AITree::If(t.Alive(), t.Seq({make_shared<Dash>(e, d.ratio, d.time), t.Wait(d.rest), t.Choose(AITree::Chance(d.againChance), second)}));
}

// Dashes, strikes or summons its guards.
// summonWait, summonWeight: ms, odds
#define SummonerData_FIELDS(F, O) \
  F(CallRecord, call) F(DashRecord, dash) F(StrikeRecord, strike) F(int32_t, summonWait) F(int32_t, summonWeight)
struct SummonerData {
  AI_RECORD(SummonerData_FIELDS)
};
class AI5003 : public AIBase {
 public:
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
class AIBossBouncer : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    t.Loop({make_shared<AIMove1007>(m_Entity)});
  }
  void OnDeadBefore() override {
    const DivideRecord& d = Tuning<BouncerData>(*this).divide;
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
    auto leaps = [&](int32_t n) {
      std::vector<Node> list;
      for (int32_t i = 0; i < n; ++i) list.push_back(t.Seq({make_shared<AIMove1019>(e), t.WaitRandom(d.leapRest.min, d.leapRest.max)}));
      return t.Seq(list);
    };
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
    const int32_t n = AITree::R(d.count.min, d.count.max);
    for (int32_t i = 0; i < n; ++i) {
      list.push_back(t.Seq({t.AttackSpecial(AITree::R(d.special.min, d.special.max)), t.WaitRandom(d.specialWait.min, d.specialWait.max)}));
    }
    list.push_back(t.Random({{d.walkWeight, make_shared<AIMove1023>(e, d.walkCells)}, {d.leapWeight, make_shared<AIMove1024>(e, d.leapCells)}}));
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
    auto walk = [&] { return t.Seq({make_shared<AIMove1025>(e, d.walkCells), t.Wait(d.walkRest)}); };
    std::vector<Node> volley;
    for (int32_t i = 0; i < d.volley; ++i) volley.push_back(t.AttackWait(d.attack, d.attackWait.min, d.attackWait.max));
    volley.push_back(t.WaitRandom(d.volleyRest.min, d.volleyRest.max));
    volley.push_back(walk());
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
    const int32_t dashes = d.dashes + AITree::R(d.extraDashes.min, d.extraDashes.max);
    for (int32_t i = 0; i < dashes; ++i) AddAction(make_shared<AIMove1032>(m_Entity, d.dashRatio, d.dashTime));
    const int32_t strikes = AITree::R(d.strikes.min, d.strikes.max);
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
  static constexpr int32_t kBranches = 3;
  WeightRandomCount mWeight{0};

 protected:
  void OnInitOnce() override { mWeight = WeightRandomCount(Tuning<DuelistData>(*this).streak, kBranches); }
  void OnInit() override {
    const DuelistData& d = Tuning<DuelistData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    std::vector<Node> list;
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

// A burrowing boss: strikes, summons diggers, or burrows and strikes.
// weights: of the branches strike, summon, burrow
#define BurrowerData_FIELDS(F, O) \
  F(int32_t, streak) F(std::vector<int32_t>, weights) F(CallRecord, call) F(int32_t, attack) F(AIRange, attackWait) \
  F(int32_t, summonWait) F(int32_t, burrowCells) F(int32_t, burrowRest)
struct BurrowerData {
  AI_RECORD(BurrowerData_FIELDS)
};
class AI5010 : public AIGroundBase {
 public:
  int32_t callid = 0;
  WeightRandomCount weight{0};

 protected:
  void OnInitOnce() override {
    AIGroundBase::OnInitOnce();
    const BurrowerData& d = Tuning<BurrowerData>(*this);
    weight = WeightRandomCount(d.streak);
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
    t.Pick(weight, {[&] { AddAction(strike()); },
                    [&] { AddAction(AITree::If(t.CanCall(callid), t.Seq({t.Call(callid), t.Wait(d.summonWait)}))); },
                    [&] {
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
    const int32_t n = AITree::R(d.count.min, d.count.max);
    for (int32_t i = 0; i < n; ++i) {
      list.push_back(t.Seq({t.Attack(d.attack + AITree::R(0, d.attackKinds)), t.Wait(d.wait), make_shared<AIMove1018>(e, d.walk.min, d.walk.max),
                            t.Wait(d.walkRest)}));
    }
    list.push_back(make_shared<AIMove1028>(e));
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
    call = AITree::R(0, kPercent) < d.callChance && GetCanCall(callid) && map != nullptr && m_Entity != nullptr &&
           map->GetQueries().GetCanCall(m_Entity->position(), rangemin, rangemax);
    if (call) {
      AddAction(t.Call(callid));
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
    std::vector<std::pair<int32_t, Node>> branches{{d.dash.weight, DashTwice<AIMove1036>(t, m_Entity, d.dash)}};
    for (const StrikeRecord& s : d.strikes) branches.emplace_back(s.weight, AITree::If(t.Alive(), t.Seq({t.Attack(s.attack), t.Wait(s.wait)})));
    t.LoopRebuilt({AITree::If(t.Alive(), t.Random(branches))});
  }
};

// The summoner: an entrance, then by turns a summon, a chase with a strike (near or far), or a ring
// barrage; it recovers once at each HP limit, the lower one first, one per cycle.
// range: units
#define ChaseStrike_FIELDS(F, O) F(float, range) F(int32_t, attack) F(AIRange, wait)
struct ChaseStrike {
  AI_RECORD(ChaseStrike_FIELDS)
};
// height: units above the boss
#define BarrageRecord_FIELDS(F, O) \
  F(int32_t, times) F(int32_t, rest) F(int32_t, lead) F(int32_t, windUp) F(int32_t, bullet) F(int32_t, sectors) \
  F(int32_t, shotsPerSector) F(float, height)
struct BarrageRecord {
  AI_RECORD(BarrageRecord_FIELDS)
};
// buff, windUp, hold, windDown: buff id, ms
#define RecoveryRecord_FIELDS(F, O) F(int32_t, buff) F(int32_t, windUp) F(int32_t, hold) F(int32_t, windDown)
struct RecoveryRecord {
  AI_RECORD(RecoveryRecord_FIELDS)
};
// hplimit: HP fractions, tested in order
#define SummonerBossData_FIELDS(F, O)                                                                           \
  F(std::vector<CallRecord>, calls) F(std::vector<float>, hplimit) F(int32_t, streak) F(int32_t, skill)        \
  F(int32_t, entrance) F(ChaseStrike, near) F(ChaseStrike, far) F(BarrageRecord, barrage) F(RecoveryRecord, recovery)
struct SummonerBossData {
  AI_RECORD(SummonerBossData_FIELDS)
};
class AI5016 : public AIBase {
 public:
  static constexpr int32_t kBranches = 4;
  std::vector<CallData> calls;
  std::vector<float> hplimit;
  std::vector<bool> hpused;
  WeightRandomCount weight{0};
  int32_t callid = 0;

 protected:
  void OnInitOnce() override {
    const SummonerBossData& d = Tuning<SummonerBossData>(*this);
    for (const CallRecord& c : d.calls) calls.push_back(c.Data());
    hplimit = d.hplimit;
    hpused.assign(hplimit.size(), false);
    weight = WeightRandomCount(d.streak, kBranches);
    AITree t(*this);
    EntityBase* e = m_Entity;
    IsDelayTime = false;
    if (e != nullptr && e->mAniCtrlBase != nullptr) e->mAniCtrlBase->SetDontPlayHittedAction();
    for (const CallData& c : calls) InitCallData(c);
    if (e != nullptr) e->AddSkill(d.skill);
    AddAction(t.Do("Clip Skill=Begin; Ev Skill", [e] {
      AITree::Clip(e, "Skill", "Begin");
      AITree::Ev(e, "Skill");
    }));
    AddAction(t.Wait(d.entrance));
  }
  void OnInit() override {
    const SummonerBossData& d = Tuning<SummonerBossData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    auto chaseStrike = [&](const ChaseStrike& s) {
      AddAction(make_shared<AIMove1022>(e, s.range));
      AddAction(t.AttackWait(s.attack, s.wait.min, s.wait.max));
    };
    t.Pick(weight, {[&] {
                      if (calls.empty()) return;
                      callid = calls[static_cast<size_t>(AITree::R(0, static_cast<int32_t>(calls.size())))].CallID;
                      if (GetCanCall(callid)) AddAction(t.Call(callid));
                    },
                    [&] { chaseStrike(d.near); }, [&] { chaseStrike(d.far); },
                    [&] {
                      for (int32_t i = 0; i < d.barrage.times; ++i) Barrage(t, d.barrage);
                      AddAction(t.Wait(d.barrage.rest));
                    }});
    Recovery(t, d.recovery);
    bLoopOnInit = true;
  }

 private:
  void Barrage(AITree& t, const BarrageRecord& b) {
    EntityBase* e = m_Entity;
    AddAction(t.Wait(b.lead));
    AddAction(t.Do("Clip Skill=Buff; Speed(Skill +1); Ev Skill", [e] {
      AITree::Clip(e, "Skill", "Buff");
      AITree::AddSpeed(e, "Skill", 1.0f);
      AITree::Ev(e, "Skill");
    }));
    AddAction(t.Wait(b.windUp));
    // A few shots a sector, each yaw drawn within its sector now.
    const float sector = b.sectors > 0 ? kFullTurn / static_cast<float>(b.sectors) : 0.0f;
    std::vector<float> yaws;
    for (int32_t q = 0; q < b.sectors; ++q) {
      for (int32_t i = 0; i < b.shotsPerSector; ++i) yaws.push_back(sector * static_cast<float>(q) + AITree::F(0.0f, sector));
    }
    const int32_t bullet = b.bullet;
    const float height = b.height;
    AddAction(t.Do("Shots " + std::to_string(bullet) + " x" + std::to_string(yaws.size()), [e, yaws, bullet, height] {
      if (e == nullptr) return;
      for (float a : yaws) AITree::Shot(e, bullet, e->position() + AITree::Heading(a) + engine::Vector3(0, height, 0), a);
    }));
    AddAction(t.Do("Speed(Skill -1)", [e] { AITree::AddSpeed(e, "Skill", -1.0f); }));
  }
  // Appended after the cycle's attack when a limit not yet used is reached; the first one listed first.
  void Recovery(AITree& t, const RecoveryRecord& r) {
    EntityBase* e = m_Entity;
    if (e == nullptr || e->m_EntityData == nullptr) return;
    const float hp = e->m_EntityData->GetHPPercent();
    for (size_t i = 0; i < hplimit.size(); ++i) {
      if (hpused[i] || hp > hplimit[i]) continue;
      hpused[i] = true;
      AddAction(t.Do("Clip Continuous=Begin; Revert Continuous off; Ev Continuous; Speed(Continuous +1)", [e] {
        AITree::Clip(e, "Continuous", "Begin");
        AITree::Revert(e, "Continuous", false);
        AITree::Ev(e, "Continuous");
        AITree::AddSpeed(e, "Continuous", 1.0f);
      }));
      AddAction(t.Wait(r.windUp));
      const int32_t buff = r.buff;
      AddAction(t.Do("Buff " + std::to_string(buff), [e, buff] { BattleLogic::SendBuff(e, e, buff, {}); }));
      AddAction(t.Wait(r.hold));
      AddAction(t.Do("Revert Continuous on; Ev! Idle; Ev Continuous", [e] {
        AITree::Revert(e, "Continuous", true);
        AITree::Ev(e, "Idle", true);
        AITree::Ev(e, "Continuous");
      }));
      AddAction(t.Wait(r.windDown));
      AddAction(t.Do("Speed(Continuous -1); Ev! Idle", [e] {
        AITree::AddSpeed(e, "Continuous", -1.0f);
        AITree::Ev(e, "Idle", true);
      }));
      return;
    }
  }
};

// Walks, then one of its attacks drawn anew each pass.
#define WalkStrikerData_FIELDS(F, O) F(std::vector<int32_t>, attackids) F(int32_t, walkCells)
struct WalkStrikerData {
  AI_RECORD(WalkStrikerData_FIELDS)
};
class AI5017 : public AIBase {
 public:
  std::vector<int32_t> attackids;

 protected:
  void OnInitOnce() override { attackids = Tuning<WalkStrikerData>(*this).attackids; }
  void OnInit() override {
    AITree t(*this);
    const int32_t attack = attackids.empty() ? 0 : attackids[static_cast<size_t>(AITree::R(0, static_cast<int32_t>(attackids.size())))];
    t.LoopRebuilt({make_shared<AIMove1029>(m_Entity, Tuning<WalkStrikerData>(*this).walkCells), t.Attack(attack)});
  }
};

// A few walks, a rest and its special attack straight ahead; splits as it dies.
#define MarcherData_FIELDS(F, O) F(int32_t, walks) F(int32_t, rest) F(int32_t, special) F(DivideRecord, divide)
struct MarcherData {
  AI_RECORD(MarcherData_FIELDS)
};
class AI5018 : public AIBase {
 protected:
  void OnInit() override {
    const MarcherData& d = Tuning<MarcherData>(*this);
    AITree t(*this);
    std::vector<Node> list;
    for (int32_t i = 0; i < d.walks; ++i) list.push_back(make_shared<AIMove1034>(m_Entity));
    list.push_back(t.Wait(d.rest));
    list.push_back(t.AttackSpecial(d.special, false));
    for (Node& n : list) AddAction(n);
  }
  void OnDeadBefore() override {
    const DivideRecord& d = Tuning<MarcherData>(*this).divide;
    Divide(d.entity, d.DivideCount);
  }
};

// A walk, then a strike or a cast.
// strikes when R[0, 100) > strikeAbove, else casts
#define WalkCasterData_FIELDS(F, O) F(int32_t, walkCells) F(int32_t, strikeAbove) F(int32_t, attack) F(AIRange, attackWait)
struct WalkCasterData {
  AI_RECORD(WalkCasterData_FIELDS)
};
class AI5019 : public AIBase {
 protected:
  void OnInit() override {
    const WalkCasterData& d = Tuning<WalkCasterData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    Node then = AITree::R(0, kPercent) > d.strikeAbove ? t.AttackWait(d.attack, d.attackWait.min, d.attackWait.max) : Node(make_shared<AIMove1038>(e));
    t.LoopRebuilt({make_shared<AIMove1039>(e, d.walkCells), then});
  }
};

// A slam with a quick follow-through, a three-strike combo without turning, a leap or a sweep; no
// branch more than the picker's streak in a row.
#define BrawlerData_FIELDS(F, O) \
  F(int32_t, streak) F(SpeedAttack, slam) F(int32_t, combo) F(int32_t, comboMid) F(int32_t, comboRest) \
  F(int32_t, leapCells) F(int32_t, leapRest) F(SpeedAttack, sweep) F(int32_t, sweepRest)
struct BrawlerData {
  AI_RECORD(BrawlerData_FIELDS)
};
class AI5020 : public AIBase {
 public:
  static constexpr int32_t kBranches = 4;
  WeightRandomCount weight{0};
  int32_t ran = 0;

 protected:
  void OnInitOnce() override { weight = WeightRandomCount(Tuning<BrawlerData>(*this).streak, kBranches); }
  void OnInit() override {
    const BrawlerData& d = Tuning<BrawlerData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    auto canRotate = [e](bool value) {
      if (e != nullptr) e->m_AttackCtrl.SetCanRotate(value);
    };
    std::vector<Node> list;
    ran = t.Pick(weight, {[&] { AddSpeedAttack(t, e, d.slam, list); },
                          [&] {
                            list.push_back(t.Attack(d.combo));
                            list.push_back(t.Do("CanRotate off", [canRotate] { canRotate(false); }));
                            list.push_back(t.Attack(d.comboMid, false));
                            list.push_back(t.Attack(d.combo, false));
                            list.push_back(t.Do("CanRotate on", [canRotate] { canRotate(true); }));
                            list.push_back(t.Wait(d.comboRest));
                          },
                          [&] {
                            list.push_back(make_shared<AIMove1040>(e, d.leapCells));
                            list.push_back(t.Wait(d.leapRest));
                          },
                          [&] {
                            AddSpeedAttack(t, e, d.sweep, list);
                            list.push_back(t.Wait(d.sweepRest));
                          }});
    for (Node& n : list) AddAction(n);
  }
};

}  // namespace

namespace boss {

AIBase::CallData CallRecord::Data() const { return AIBase::CallData(CallID, MaxAliveCount, kNoLimit, perCount, rings.min, rings.max); }

Node SpeedDo(AITree& t, EntityBase* e, const SpeedAttack& s, float sign) {
  std::vector<std::pair<const char*, float>> list;
  if (s.AttackPrev != 0.0f) list.emplace_back("AttackPrev", sign * s.AttackPrev);
  if (s.AttackEnd != 0.0f) list.emplace_back("AttackEnd", sign * s.AttackEnd);
  std::ostringstream label;
  label << "Speed(" << std::showpos;
  for (size_t i = 0; i < list.size(); ++i) label << (i ? ", " : "") << list[i].first << " " << list[i].second;
  label << ")";
  return t.Do(label.str(), [e, list] {
    for (const auto& [state, add] : list) AITree::AddSpeed(e, state, add);
  });
}
void AddSpeedAttack(AITree& t, EntityBase* e, const SpeedAttack& s, std::vector<Node>& out) {
  const bool change = s.AttackPrev != 0.0f || s.AttackEnd != 0.0f;
  if (change) out.push_back(SpeedDo(t, e, s, 1.0f));
  out.push_back(t.Attack(s.attack, s.fixed == 0));
  if (change) out.push_back(SpeedDo(t, e, s, -1.0f));
}

const AIDataFile& AIStriker::Family() const { return ::Family(); }
void AIStriker::OnInit() {
  const StrikerData& d = Family().Get<StrikerData>(ClassName());
  AITree t(*this);
  EntityBase* e = m_Entity;
  std::vector<std::pair<int32_t, Node>> branches;
  for (const StrikeRecord& s : d.strikes) {
    Node walk = d.walk.min > 0 ? Node(make_shared<AIMove1018>(e, d.walk.min, d.walk.max)) : nullptr;
    branches.emplace_back(s.weight, t.Seq({t.Attack(s.attack), t.Wait(s.wait), walk}));
  }
  t.Loop({t.WaitRandom(d.start.min, d.start.max), AITree::If(t.Target(), t.Random(branches))});
}

}  // namespace boss

void RegisterAI5001_5020(engine::ClassRegistry<AIBase>& registry) {
  AIBase::RegisterClass<AIStriker>(registry, "AI5001");
  AIBase::RegisterClass<AIStriker>(registry, "AI5002");
  AIBase::RegisterClass<AI5003>(registry, "AI5003");
  AIBase::RegisterClass<AIBossBouncer>(registry, "AI5004");
  AIBase::RegisterClass<AI5005>(registry, "AI5005");
  AIBase::RegisterClass<AI5006>(registry, "AI5006");
  AIBase::RegisterClass<AI5007>(registry, "AI5007");
  AIBase::RegisterClass<AI5008>(registry, "AI5008");
  AIBase::RegisterClass<AI5009>(registry, "AI5009");
  AIBase::RegisterClass<AI5010>(registry, "AI5010");
  AIBase::RegisterClass<AI5011>(registry, "AI5011");
  AIBase::RegisterClass<AI5012>(registry, "AI5012");
  AIBase::RegisterClass<AI5013>(registry, "AI5013");
  AIBase::RegisterClass<AIBossBouncer>(registry, "AI5014");
  AIBase::RegisterClass<AI5015>(registry, "AI5015");
  AIBase::RegisterClass<AI5016>(registry, "AI5016");
  AIBase::RegisterClass<AI5017>(registry, "AI5017");
  AIBase::RegisterClass<AI5018>(registry, "AI5018");
  AIBase::RegisterClass<AI5019>(registry, "AI5019");
  AIBase::RegisterClass<AI5020>(registry, "AI5020");
}

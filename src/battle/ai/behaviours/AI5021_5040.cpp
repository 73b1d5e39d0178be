// The second twenty bosses' behaviours, one class a boss, written with the tree builder as the first
// twenty are; all but the dasher, the splitting bouncer and the striker rebuild their cycle after every
// pass. Times, weights, counts and ids are the boss's record in settings/ai/AI5021_5040.json; bosses
// that differ only in those numbers share one class registered under each name.
#include "src/battle/ai/behaviours/AI5021_5040.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"
#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/behaviours/AI5001_5020.h"
#include "src/battle/ai/behaviours/AIFamily.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/ai/moves/AIMoveCasts.h"
#include "src/battle/ai/moves/AIMoveDashes.h"
#include "src/battle/ai/moves/AIMoveLeaps.h"
#include "src/battle/ai/moves/AIMovePaths.h"
#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/core/GameLogic.h"
#include "src/core/GameTools.h"
#include "src/core/MathQor.h"
#include "src/core/Utils.h"
#include "src/core/WeightRandom.h"

namespace boss {

void RestartThunderChain(ThunderChain& receive, EntityBase* e, const ThunderChainRecord& r) {
  EndThunderChain(receive);
  ThunderContinueMgr::ThunderContinueData data;
  data.entity = e;
  data.bulletid = r.bullet;
  data.count = r.count;
  data.delay = r.delay;
  data.prev_scale = r.prev_scale != 0.0f ? r.prev_scale : 1.0f;
  receive = ThunderContinueMgr::GetThunderContinue(data);
}

void EndThunderChain(ThunderChain& receive) {
  if (receive != nullptr) receive->Deinit();
  receive.reset();
}

void StartRain(engine::Sequence& seq, EntityBase* e, const RainRecord& r) {
  if (e == nullptr) return;
  AITree::Ev(e, "Continuous");
  seq.Kill();
  seq = engine::Tweens::NewSequence();
  engine::Ref<engine::Object> caster = static_cast<engine::Object*>(e);
  auto boss = [caster] { return dynamic_cast<EntityBase*>(caster.get()); };
  for (int32_t i = 0; i < r.count; ++i) {
    seq.AppendCallback([boss, r] {
      EntityBase* b = boss();
      if (b == nullptr) return;
      EntityBase* target = b->m_HatredTarget();
      const float toward = target != nullptr ? Utils::getAngle(target->position() - b->position()) : 0.0f;
      const float a = toward + static_cast<float>(GameLogic::Random(-r.spread, r.spread));
      AITree::Shot(b, r.bullet, b->position() + AITree::Heading(a) * r.reach, a);
    });
    seq.AppendInterval(r.every);
  }
  seq.AppendCallback([boss] { AITree::Ev(boss(), "Idle", true); });
}

void FloorShots(EntityBase* e, const FloorShotsRecord& r) {
  MapCreator* map = MapCreator::Current();
  if (e == nullptr || map == nullptr) return;
  for (const engine::Vector3& cell : map->GetQueries().GetRoundNotSame(e->position(), r.range, r.count)) {
    AITree::Shot(e, r.bullet, engine::Vector3(cell.x, r.height, cell.z), 0.0f);
  }
}

void ReboundWalls(EntityBase* e) {
  if (e == nullptr || e->m_EntityData == nullptr) return;
  for (const char* name : {"ReboundWall", "ReboundWallMin", "ReboundWallMax"}) e->m_EntityData->ExcuteAttributes(name, 1);
}

}  // namespace boss

namespace {

using Node = AIBase::Node;
using boss::AddSpeedAttack;
using boss::CallRecord;
using boss::DivideRecord;
using boss::SpeedAttack;
using std::make_shared;

constexpr int32_t kPercent = 100;  // chances are drawn from R[0, 100)

AI_FAMILY("settings/ai/AI5021_5040.json")

// An attack and the drawn rest after it.
#define StrikeRest_FIELDS(F, O) F(int32_t, attack) F(AIRange, rest)
struct StrikeRest {
  AI_RECORD(StrikeRest_FIELDS)
};
Node StrikeThenRest(AITree& t, const StrikeRest& s) { return t.Seq({t.Attack(s.attack), t.WaitRandom(s.rest.min, s.rest.max)}); }

// The list a branch builds, appended as the cycle's top-level actions.
void Append(AIBase& ai, const std::vector<Node>& list) {
  for (const Node& n : list) {
    if (n) ai.AddAction(n);
  }
}

// A picker of n equal ids, or of the weights given for the ids 0, 1, ...
WeightRandomCount Picker(int32_t streak, int32_t n) { return WeightRandomCount(streak, n); }

// --- AI5021: two strikes, a cast or a lunge (never in its first cycles), then a dash ---
// quietCycles: the first cycles without the lunge; dash: its time drawn R[min, max)
#define LungerData_FIELDS(F, O) \
  F(int32_t, streak) F(int32_t, firstWait) F(int32_t, quietCycles) F(std::vector<int32_t>, attacks) F(int32_t, lungeRange) F(AIRange, dash)
struct LungerData {
  AI_RECORD(LungerData_FIELDS)
};
class AI5021 : public AIBase {
 public:
  static constexpr int32_t kBranches = 4;
  static constexpr int32_t kLunge = 3;
  WeightRandomCount weight{0};
  int32_t randomcount = 0;

 protected:
  void OnInitOnce() override { weight = Picker(Tuning<LungerData>(*this).streak, kBranches); }
  void OnInit() override {
    const LungerData& d = Tuning<LungerData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    if (randomcount == 0) AddAction(t.Wait(d.firstWait));
    int32_t id = weight.GetRandom();
    if (randomcount < d.quietCycles && id == kLunge) id = weight.GetRandom();
    ++randomcount;
    if (id < static_cast<int32_t>(d.attacks.size())) AddAction(t.Attack(d.attacks[static_cast<size_t>(id)]));
    if (id == 2) AddAction(make_shared<AIMove1041>(e));
    if (id == kLunge) AddAction(make_shared<AIMove1042>(e, d.lungeRange));
    AddAction(make_shared<AIMove1043>(e, AITree::R(d.dash.min, d.dash.max)));
  }
};

// --- AI5022: a few steps, then a strike or a slow-ending strike ---
// steps: how many, drawn R[min, max); step: each one's first bound, drawn R[min, max)
#define StepperData_FIELDS(F, O) F(AIRange, steps) F(AIRange, step) F(int32_t, stepMax) F(int32_t, attack) F(SpeedAttack, slow)
struct StepperData {
  AI_RECORD(StepperData_FIELDS)
};
class AI5022 : public AIBase {
 protected:
  void OnInit() override {
    const StepperData& d = Tuning<StepperData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    const int32_t n = AITree::R(d.steps.min, d.steps.max);
    for (int32_t i = 0; i < n; ++i) AddAction(make_shared<AIMove1002>(e, AITree::R(d.step.min, d.step.max), d.stepMax));
    std::vector<Node> list;
    if (AITree::R(0, 2) == 0) {
      list.push_back(t.Attack(d.attack));
    } else {
      AddSpeedAttack(t, e, d.slow, list);
    }
    Append(*this, list);
  }
};

// --- AI5023 and the other pickers of speed attacks: one of them by the picker, then a rest ---
#define SpeedPickerData_FIELDS(F, O) F(int32_t, streak) F(std::vector<SpeedAttack>, attacks) F(AIRange, rest)
struct SpeedPickerData {
  AI_RECORD(SpeedPickerData_FIELDS)
};
class AI5023 : public AIBase {
 public:
  WeightRandomCount mWeightRandom{0};

 protected:
  void OnInitOnce() override {
    const SpeedPickerData& d = Tuning<SpeedPickerData>(*this);
    mWeightRandom = Picker(d.streak, static_cast<int32_t>(d.attacks.size()));
  }
  void OnInit() override {
    const SpeedPickerData& d = Tuning<SpeedPickerData>(*this);
    AITree t(*this);
    bLoopOnInit = true;
    std::vector<Node> list;
    const int32_t id = mWeightRandom.GetRandom();
    if (id >= 0 && id < static_cast<int32_t>(d.attacks.size())) AddSpeedAttack(t, m_Entity, d.attacks[static_cast<size_t>(id)], list);
    list.push_back(t.WaitRandom(d.rest.min, d.rest.max));
    Append(*this, list);
  }
};

// --- AI5024: a summoning shot half of the time it may, else a short series of strikes ---
// callChance: percent; count: strikes, drawn R[min, max)
#define ShotSummonerData_FIELDS(F, O) \
  F(CallRecord, call) F(AIRange, start) F(int32_t, callChance) F(int32_t, shot) F(AIRange, count) F(int32_t, attack) F(int32_t, attackWait)
struct ShotSummonerData {
  AI_RECORD(ShotSummonerData_FIELDS)
};
class AI5024 : public AIBase {
 public:
  int32_t callid = 0;
  bool call = false;
  int32_t count = 0;

 protected:
  void OnInitOnce() override {
    const CallRecord& c = Tuning<ShotSummonerData>(*this).call;
    callid = c.CallID;
    InitCallData(c.Data());
  }
  void OnInit() override {
    const ShotSummonerData& d = Tuning<ShotSummonerData>(*this);
    AITree t(*this);
    bLoopOnInit = true;
    AddAction(t.WaitRandom(d.start.min, d.start.max));
    call = AITree::R(0, kPercent) < d.callChance && GetCanCall(callid);
    if (call) {
      t.BulletCall(callid, d.shot);
      return;
    }
    count = AITree::R(d.count.min, d.count.max);
    std::vector<Node> list;
    for (int32_t i = 0; i < count; ++i) list.push_back(t.Seq({t.Attack(d.attack), t.Wait(d.attackWait)}));
    AddAction(t.Seq(list));
  }
};

// --- AI5025: a volley and a walk, or a summoning shot when the draw and its limits allow; a walk ---
// volleyAbove: a draw R[0, 100) above it fires the volley; volley: its strikes, drawn R[min, max)
#define VolleySummonerData_FIELDS(F, O)                                                                                          \
  F(CallRecord, call) F(int32_t, volleyAbove) F(int32_t, lead) F(int32_t, shot) F(AIRange, volley) F(int32_t, attack) \
  F(AIRange, attackWait) F(AIRange, rest) F(AIRange, walk) F(int32_t, walkRest)
struct VolleySummonerData {
  AI_RECORD(VolleySummonerData_FIELDS)
};
class AI5025 : public AIBase {
 public:
  int32_t callid = 0;

 protected:
  void OnInitOnce() override {
    const CallRecord& c = Tuning<VolleySummonerData>(*this).call;
    callid = c.CallID;
    InitCallData(c.Data());
  }
  void OnInit() override {
    const VolleySummonerData& d = Tuning<VolleySummonerData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    auto walk = [&] { return t.Seq({make_shared<AIMove1002>(e, d.walk.min, d.walk.max), t.Wait(d.walkRest)}); };
    auto volley = [&] {
      std::vector<Node> list;
      const int32_t n = AITree::R(d.volley.min, d.volley.max);
      for (int32_t i = 0; i < n; ++i) list.push_back(t.AttackWait(d.attack, d.attackWait.min, d.attackWait.max));
      list.push_back(t.WaitRandom(d.rest.min, d.rest.max));
      list.push_back(walk());
      return t.Seq(list);
    };
    if (AITree::R(0, kPercent) > d.volleyAbove || !GetCanCall(callid)) {
      AddAction(volley());
    } else {
      AddAction(t.Wait(d.lead));
      t.BulletCall(callid, d.shot);
    }
    AddAction(walk());
  }
};

// --- AI5026: dashes at a target farther than its reach and walks on, else rests and strolls ---
// reach: units
#define DasherData_FIELDS(F, O) F(float, reach) F(AIRange, walk) F(AIRange, rest) F(AIRange, stroll)
struct DasherData {
  AI_RECORD(DasherData_FIELDS)
};
class AI5026 : public AIBase {
 public:
  // A hatred target farther away than the reach.
  bool GetCanMoveToHatred() const {
    EntityBase* target = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr;
    return target != nullptr && engine::Vector3::Distance(m_Entity->position(), target->position()) > Tuning<DasherData>(*this).reach;
  }

 protected:
  void OnInit() override {
    const DasherData& d = Tuning<DasherData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    t.Loop({t.Seq({t.Choose([this] { return GetCanMoveToHatred(); }, t.Seq({make_shared<AIMove1047>(e), make_shared<AIMove1006>(e, d.walk.min, d.walk.max)}),
                            t.Seq({t.WaitRandom(d.rest.min, d.rest.max), make_shared<AIMove1002>(e, d.stroll.min, d.stroll.max)}))})});
  }
};

// --- AI5027: rests and bounces while alive; splits as it dies ---
#define SplitBouncerData_FIELDS(F, O) F(AIRange, rest) F(DivideRecord, divide)
struct SplitBouncerData {
  AI_RECORD(SplitBouncerData_FIELDS)
};
class AI5027 : public AIBase {
 protected:
  void OnInit() override {
    const SplitBouncerData& d = Tuning<SplitBouncerData>(*this);
    AITree t(*this);
    t.Loop({t.Seq({t.WaitRandom(d.rest.min, d.rest.max), AITree::If(t.Alive(), t.Seq({make_shared<AIMove1004>(m_Entity)}))})});
  }
  void OnDeadBefore() override {
    const DivideRecord& d = Tuning<SplitBouncerData>(*this).divide;
    Divide(d.entity, d.DivideCount);
  }
};

// --- AI5028: a chase and three turned dashes at the nearest target, or a leap ---
// dashRests: the rest after each dash, one dash each
#define ChaserData_FIELDS(F, O) \
  F(int32_t, streak) F(AIRange, chase) F(int32_t, dash) F(std::vector<int32_t>, dashRests) F(int32_t, leapRest)
struct ChaserData {
  AI_RECORD(ChaserData_FIELDS)
};
class AI5028 : public AIBase {
 public:
  static constexpr int32_t kBranches = 2;
  WeightRandomCount mWeightRandom{0};

 protected:
  void OnInitOnce() override { mWeightRandom = Picker(Tuning<ChaserData>(*this).streak, kBranches); }
  void OnInit() override {
    const ChaserData& d = Tuning<ChaserData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    t.Pick(mWeightRandom, {[&] {
                             std::vector<Node> list{t.RemoveMove(), make_shared<AIMove1011>(e, d.chase.min, d.chase.max)};
                             for (int32_t rest : d.dashRests) {
                               list.push_back(t.RotateToNearest());
                               list.push_back(make_shared<AIMove1048>(e, d.dash));
                               list.push_back(t.Wait(rest));
                             }
                             AddAction(t.Seq(list));
                           },
                           [&] { AddAction(t.Seq({make_shared<AIMove1049>(e), t.Wait(d.leapRest)})); }});
  }
};

// --- AI5029: two strikes or a call that fires from the floor beside it, by weights ---
// weights: of the ids 1 (first strike), 2 (second strike), 3 (floor shots)
#define FloorCasterData_FIELDS(F, O)                                                                                    \
  F(int32_t, streak) F(std::vector<int32_t>, weights) F(std::vector<int32_t>, attacks) F(AIRange, rest) F(int32_t, windUp) \
  F(boss::FloorShotsRecord, floor) F(int32_t, after)
struct FloorCasterData {
  AI_RECORD(FloorCasterData_FIELDS)
};
class AI5029 : public AIBase {
 public:
  static constexpr int32_t kFloorShots = 3;
  WeightRandomCount mWeight{0};

 protected:
  void OnInitOnce() override {
    const FloorCasterData& d = Tuning<FloorCasterData>(*this);
    mWeight = WeightRandomCount(d.streak);
    for (size_t i = 0; i < d.weights.size(); ++i) mWeight.Add(static_cast<int32_t>(i) + 1, d.weights[i]);
  }
  void OnInit() override {
    const FloorCasterData& d = Tuning<FloorCasterData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    const int32_t id = mWeight.GetRandom();
    if (id == kFloorShots) {
      const boss::FloorShotsRecord floor = d.floor;
      Append(*this, {t.Do("Ev Call", [e] { AITree::Ev(e, "Call"); }), t.Wait(d.windUp),
                     t.Do("Floor shots " + std::to_string(floor.bullet), [e, floor] { boss::FloorShots(e, floor); }), t.Wait(d.after)});
    } else if (id >= 1 && id <= static_cast<int32_t>(d.attacks.size())) {
      Append(*this, {t.Attack(d.attacks[static_cast<size_t>(id - 1)]), t.WaitRandom(d.rest.min, d.rest.max)});
    }
  }
};

// --- AI5030: the striker of the first bosses, with strikes of its own ---
class AI5030 : public boss::AIStriker {
 protected:
  const AIDataFile& Family() const override { return ::Family(); }
};

// --- AI5031: a strike of two kinds, a quick alternating flurry, a walk or two leaps ---
// attacks: the strike's two kinds; flurry: its count drawn R[min, max) and its two kinds, quickened by speed
#define FlurryData_FIELDS(F, O)                                                                                              \
  F(int32_t, streak) F(std::vector<int32_t>, attacks) F(AIRange, rest) F(AIRange, flurry) F(std::vector<int32_t>, flurryAttacks) \
  F(float, speed) F(AIRange, walk) F(AIRange, walkRest) F(AIRange, leapRest)
struct FlurryData {
  AI_RECORD(FlurryData_FIELDS)
};
class AI5031 : public AIBase {
 public:
  static constexpr int32_t kBranches = 4;
  WeightRandomCount mWeightRandom{0};
  int32_t ran = 0;

 protected:
  void OnInitOnce() override { mWeightRandom = Picker(Tuning<FlurryData>(*this).streak, kBranches); }
  void OnInit() override {
    const FlurryData& d = Tuning<FlurryData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    const SpeedAttack quick{0, d.speed, d.speed, 0};
    ran = t.Pick(mWeightRandom,
                 {[&] {
                    const int32_t k = d.attacks.size() < 2 ? 0 : MathQor::RandomBool() ? d.attacks[0] : d.attacks[1];
                    AddAction(t.Seq({t.Attack(k), t.WaitRandom(d.rest.min, d.rest.max)}));
                  },
                  [&] {
                    std::vector<Node> list{boss::SpeedDo(t, e, quick, 1.0f)};
                    const int32_t n = AITree::R(d.flurry.min, d.flurry.max);
                    const int32_t kinds = static_cast<int32_t>(d.flurryAttacks.size());
                    for (int32_t i = 0, k = kinds > 0 ? AITree::R(0, kinds) : 0; i < n && kinds > 0; ++i, k = (k + 1) % kinds) {
                      list.push_back(t.Attack(d.flurryAttacks[static_cast<size_t>(k)]));
                    }
                    list.push_back(boss::SpeedDo(t, e, quick, -1.0f));
                    list.push_back(t.WaitRandom(d.rest.min, d.rest.max));
                    AddAction(t.Seq(list));
                  },
                  [&] { AddAction(t.Seq({make_shared<AIMove1018>(e, d.walk.min, d.walk.max), t.WaitRandom(d.walkRest.min, d.walkRest.max)})); },
                  [&] {
                    for (int32_t i = 0; i < 2; ++i) Append(*this, {make_shared<AIMove1054>(e), t.WaitRandom(d.leapRest.min, d.leapRest.max)});
                  }});
  }
};

// --- AI5032: two shots across the room as it starts; a strike, a quickened pair either way round, a walk ---
// opening: the shot, its yaw either way of the axes and its height
#define DuoData_FIELDS(F, O)                                                                                              \
  F(int32_t, streak) F(int32_t, openingShot) F(float, openingYaw) F(float, openingHeight) F(int32_t, single) F(AIRange, rest) \
  F(std::vector<int32_t>, pair) F(float, attackadd) F(AIRange, walk)
struct DuoData {
  AI_RECORD(DuoData_FIELDS)
};
class AI5032 : public AIBase {
 public:
  static constexpr int32_t kBranches = 4;
  WeightRandomCount weight{0};
  float attackadd = 0.0f;

 protected:
  void OnInitOnce() override {
    const DuoData& d = Tuning<DuoData>(*this);
    weight = Picker(d.streak, kBranches);
    attackadd = d.attackadd;
    if (m_Entity == nullptr) return;
    const float s = MathQor::RandomBool() ? d.openingYaw : -d.openingYaw;
    const engine::Vector3 at = m_Entity->position() + engine::Vector3(0, d.openingHeight, 0);
    AITree::Shot(m_Entity, d.openingShot, at, s);
    AITree::Shot(m_Entity, d.openingShot, at, s + 180.0f);
  }
  void OnInit() override {
    const DuoData& d = Tuning<DuoData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    const SpeedAttack quick{0, attackadd, attackadd, 0};
    auto pair = [&](size_t first) {
      if (d.pair.size() < 2) return;
      AddAction(t.Seq({boss::SpeedDo(t, e, quick, 1.0f), t.Attack(d.pair[first]), t.Attack(d.pair[1 - first]), boss::SpeedDo(t, e, quick, -1.0f),
                       t.WaitRandom(d.rest.min, d.rest.max)}));
    };
    t.Pick(weight, {[&] { AddAction(t.Seq({t.Attack(d.single), t.WaitRandom(d.rest.min, d.rest.max)})); }, [&] { pair(0); }, [&] { pair(1); },
                    [&] { AddAction(make_shared<AIMove1002>(e, d.walk.min, d.walk.max)); }});
  }
};

// --- AI5033, AI5034: two strikes, a branch of their own, or a walk; a sequence they keep ends with them ---
// AI5033's own branch is the rain of shots about its target, AI5034's a slow wind-up struck twice.
#define PairStrikerData_FIELDS(F, O)                                                                                 \
  F(int32_t, streak) F(std::vector<StrikeRest>, strikes) F(AIRange, walk) O(boss::RainRecord, rain) O(AIRange, rainRest) \
  O(SpeedAttack, twin) O(AIRange, twinRest)
struct PairStrikerData {
  AI_RECORD(PairStrikerData_FIELDS)
};
class AIPairStriker : public AIBase {
 public:
  static constexpr int32_t kBranches = 4;
  WeightRandomCount weight{0};
  engine::Sequence seq;

 protected:
  void OnInitOnce() override { weight = Picker(Tuning<PairStrikerData>(*this).streak, kBranches); }
  void OnInit() override {
    const PairStrikerData& d = Tuning<PairStrikerData>(*this);
    AITree t(*this);
    bLoopOnInit = true;
    auto strike = [&](size_t i) {
      if (i < d.strikes.size()) AddAction(StrikeThenRest(t, d.strikes[i]));
    };
    t.Pick(weight, {[&] { strike(0); }, [&] { strike(1); }, [&] { OwnBranch(t, d); },
                    [&] { AddAction(make_shared<AIMove1002>(m_Entity, d.walk.min, d.walk.max)); }});
  }
  void OnAIDeInit() override {
    seq.Kill();
    seq = engine::Sequence();
  }
  virtual void OwnBranch(AITree& t, const PairStrikerData& d) = 0;
};
class AI5033 : public AIPairStriker {
 protected:
  void OwnBranch(AITree& t, const PairStrikerData& d) override {
    EntityBase* e = m_Entity;
    const boss::RainRecord rain = d.rain;
    AddAction(t.Seq({t.Do("Rain " + std::to_string(rain.bullet), [this, e, rain] { boss::StartRain(seq, e, rain); }),
                     t.WaitRandom(d.rainRest.min, d.rainRest.max)}));
  }
};
class AI5034 : public AIPairStriker {
 protected:
  void OwnBranch(AITree& t, const PairStrikerData& d) override {
    for (int32_t i = 0; i < 2; ++i) {
      std::vector<Node> twin;
      AddSpeedAttack(t, m_Entity, d.twin, twin);
      AddAction(t.Seq(twin));
    }
    AddAction(t.WaitRandom(d.twinRest.min, d.twinRest.max));
  }
};

// --- AI5035, AI5037: bullets that rebound from walls; a strike of three kinds at a target, a rest, a walk ---
#define ReboundStrikerData_FIELDS(F, O) F(int32_t, streak) F(std::vector<int32_t>, attacks) F(int32_t, wait) F(AIRange, walk)
struct ReboundStrikerData {
  AI_RECORD(ReboundStrikerData_FIELDS)
};
class AIReboundStriker : public AIBase {
 public:
  WeightRandomCount weight{0};

 protected:
  void OnInitOnce() override {
    const ReboundStrikerData& d = Tuning<ReboundStrikerData>(*this);
    weight = Picker(d.streak, static_cast<int32_t>(d.attacks.size()));
    boss::ReboundWalls(m_Entity);
  }
  void OnInit() override {
    const ReboundStrikerData& d = Tuning<ReboundStrikerData>(*this);
    AITree t(*this);
    bLoopOnInit = true;
    const int32_t id = weight.GetRandom();
    if (id < 0 || id >= static_cast<int32_t>(d.attacks.size())) return;
    AddAction(AITree::If(t.Target(), t.Seq({t.Attack(d.attacks[static_cast<size_t>(id)]), t.Wait(d.wait), make_shared<AIMove1018>(m_Entity, d.walk.min, d.walk.max)})));
  }
};

// --- AI5036: near the hero three strikes, farther a leap at it or two other strikes ---
// range: units from the hero below which the near picker draws; each branch is a speed attack and a rest
#define RangeChooserData_FIELDS(F, O) \
  F(int32_t, streak) F(float, range) F(std::vector<SpeedAttack>, near) F(std::vector<SpeedAttack>, far) F(AIRange, rest) F(AIRange, leapRest)
struct RangeChooserData {
  AI_RECORD(RangeChooserData_FIELDS)
};
class AI5036 : public AIBase {
 public:
  WeightRandomCount weightnear{0};
  WeightRandomCount weightfar{0};

 protected:
  void OnInitOnce() override {
    const RangeChooserData& d = Tuning<RangeChooserData>(*this);
    weightnear = Picker(d.streak, static_cast<int32_t>(d.near.size()));
    // The leap comes first among the far branches.
    weightfar = Picker(d.streak, static_cast<int32_t>(d.far.size()) + 1);
  }
  void OnInit() override {
    const RangeChooserData& d = Tuning<RangeChooserData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    EntityBase* hero = BattleLogic::Self();
    // Without a hero the boss counts as far from it.
    const bool isNear = hero != nullptr && e != nullptr && engine::Vector3::Distance(hero->position(), e->position()) < d.range;
    std::vector<Node> list;
    auto strike = [&](const SpeedAttack& s) {
      AddSpeedAttack(t, e, s, list);
      list.push_back(t.WaitRandom(d.rest.min, d.rest.max));
    };
    if (isNear) {
      const int32_t id = weightnear.GetRandom();
      if (id >= 0 && id < static_cast<int32_t>(d.near.size())) strike(d.near[static_cast<size_t>(id)]);
    } else {
      const int32_t id = weightfar.GetRandom();
      if (id == 0) {
        list = {t.RotateToHero(), make_shared<AIMove1055>(e), t.WaitRandom(d.leapRest.min, d.leapRest.max)};
      } else if (id > 0 && id <= static_cast<int32_t>(d.far.size())) {
        strike(d.far[static_cast<size_t>(id - 1)]);
      }
    }
    Append(*this, list);
  }
};

// --- AI5038: thunder down drawn columns of the room row by row, a strike, or a thunder chain ---
// columns: how many are struck (all in a narrower room); rowWait: ms between rows
#define StormData_FIELDS(F, O)                                                                                          \
  F(int32_t, streak) F(int32_t, lead) F(int32_t, columns) F(int32_t, columnBullet) F(int32_t, rowWait) F(int32_t, strike) \
  F(boss::ThunderChainRecord, chain) F(AIRange, rest)
struct StormData {
  AI_RECORD(StormData_FIELDS)
};
class AI5038 : public AIBase {
 public:
  static constexpr int32_t kBranches = 3;
  WeightRandomCount mWeightRandom{0};
  boss::ThunderChain receive;

 protected:
  void OnInitOnce() override { mWeightRandom = Picker(Tuning<StormData>(*this).streak, kBranches); }
  void OnInit() override {
    const StormData& d = Tuning<StormData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    auto lead = [&] {
      AddAction(t.Do("Ev Skill", [e] { AITree::Ev(e, "Skill"); }));
      AddAction(t.Wait(d.lead));
    };
    t.Pick(mWeightRandom, {[&] {
                             lead();
                             AddAction(ColumnThunder(t, d));
                           },
                           [&] { AddAction(t.Attack(d.strike, false)); },
                           [&] {
                             lead();
                             const boss::ThunderChainRecord chain = d.chain;
                             AddAction(t.Do("Thunder chain " + std::to_string(chain.bullet), [this, e, chain] { boss::RestartThunderChain(receive, e, chain); }));
                           }});
    AddAction(t.WaitRandom(d.rest.min, d.rest.max));
  }
  void OnAIDeInit() override { boss::EndThunderChain(receive); }

 private:
  // One child a drawn column, each striking its cells from the first row to the last at one pace.
  Node ColumnThunder(AITree& t, const StormData& d) {
    auto par = std::dynamic_pointer_cast<ActionBasic::ActionParallel>(t.Par({}));
    MapCreator* map = MapCreator::Current();
    if (map == nullptr) return par;
    std::vector<bool> chosen(static_cast<size_t>(std::max(d.columns, map->width)), false);
    std::fill(chosen.begin(), chosen.begin() + d.columns, true);
    GameTools::RandomSort(chosen);
    EntityBase* e = m_Entity;
    for (int32_t x = 0; x < map->width; ++x) {
      if (!chosen[static_cast<size_t>(x)]) continue;
      std::vector<Node> column;
      for (int32_t y = 0; y < map->height; ++y) {
        const engine::Vector3 at = map->GetWorldPosition(x, y);
        column.push_back(t.Do("Shot " + std::to_string(d.columnBullet) + " at " + std::to_string(x) + "," + std::to_string(y), [e, bullet = d.columnBullet, at] { AITree::Shot(e, bullet, at, 0.0f); }));
        column.push_back(t.Wait(d.rowWait));
      }
      par->Add(t.Seq(column));
    }
    return par;
  }
};

// --- AI5039: meteors onto warning marks spread over the room, a slow-ending strike or a strike ---
// height: units above its mark a meteor starts from
#define MeteorData_FIELDS(F, O)                                                                                   \
  F(int32_t, streak) F(int32_t, count) F(std::string, mark) F(int32_t, markWait) F(int32_t, meteor) F(float, height) \
  F(SpeedAttack, slow) F(int32_t, strike) F(AIRange, rest)
struct MeteorData {
  AI_RECORD(MeteorData_FIELDS)
};
class AI5039 : public AIBase {
 public:
  static constexpr int32_t kBranches = 3;
  WeightRandomCount mWeightRandom{0};
  std::vector<engine::Ref<engine::GameObject>> mPrevs;
  std::vector<engine::Vector3> poslist;
  int32_t count = 0;

 protected:
  void OnInitOnce() override {
    const MeteorData& d = Tuning<MeteorData>(*this);
    mWeightRandom = Picker(d.streak, kBranches);
    count = d.count;
  }
  void OnInit() override {
    const MeteorData& d = Tuning<MeteorData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    std::vector<Node> list;
    t.Pick(mWeightRandom, {[&] {
                             list = {t.Do("Marks", [this, mark = d.mark] { Marks(mark); }), t.Wait(d.markWait),
                                     t.Do("Fall " + std::to_string(d.meteor), [this, meteor = d.meteor, height = d.height] { Fall(meteor, height); })};
                           },
                           [&] { AddSpeedAttack(t, e, d.slow, list); }, [&] { list = {t.Attack(d.strike, false)}; }});
    list.push_back(t.WaitRandom(d.rest.min, d.rest.max));
    Append(*this, list);
  }
  void OnAIDeInit() override { ReturnMarks(); }

 private:
  void ReturnMarks() {
    for (engine::Ref<engine::GameObject>& o : mPrevs) {
      if (o.get() != nullptr) BattleLogic::EffectCache(o.get());
    }
    mPrevs.clear();
    poslist.clear();
  }
  void Marks(const std::string& mark) {
    ReturnMarks();
    MapCreator* map = MapCreator::Current();
    if (map == nullptr) return;
    for (int32_t i = 0; i < count; ++i) {
      const engine::Vector3 p = map->GetQueries().RandomPosition();
      poslist.push_back(p);
      if (engine::GameObject* o = AITree::Fx(mark, p)) mPrevs.emplace_back(o);
    }
  }
  void Fall(int32_t meteor, float height) {
    ReleaseManager* release = GameLogic::Release();
    BulletManager* bullets = release != nullptr ? release->Bullet() : nullptr;
    if (bullets == nullptr || m_Entity == nullptr) return;
    for (const engine::Vector3& p : poslist) bullets->CreateSlopeBullet(m_Entity, meteor, p + engine::Vector3(0, height, 0), p);
  }
};

// --- AI5040: its great strike every few cycles, one of two strikes between ---
// every: the great strike's cycle (3: cycles 3, 6, 9, ...)
#define CyclerData_FIELDS(F, O) F(int32_t, streak) F(int32_t, every) F(int32_t, great) F(std::vector<int32_t>, attacks) F(AIRange, rest)
struct CyclerData {
  AI_RECORD(CyclerData_FIELDS)
};
class AI5040 : public AIBase {
 public:
  WeightRandomCount mWeightRandom{0};
  int32_t randomcount = 0;

 protected:
  void OnInitOnce() override {
    const CyclerData& d = Tuning<CyclerData>(*this);
    mWeightRandom = Picker(d.streak, static_cast<int32_t>(d.attacks.size()));
  }
  void OnInit() override {
    const CyclerData& d = Tuning<CyclerData>(*this);
    AITree t(*this);
    bLoopOnInit = true;
    ++randomcount;
    if (randomcount >= d.every) {
      randomcount = 0;
      AddAction(t.Attack(d.great));
    } else {
      const int32_t id = mWeightRandom.GetRandom();
      if (id >= 0 && id < static_cast<int32_t>(d.attacks.size())) AddAction(t.Attack(d.attacks[static_cast<size_t>(id)]));
    }
    AddAction(t.WaitRandom(d.rest.min, d.rest.max));
  }
};

}  // namespace

void RegisterAI5021_5040(engine::ClassRegistry<AIBase>& registry) {
  AIBase::RegisterClass<AI5021>(registry, "AI5021");
  AIBase::RegisterClass<AI5022>(registry, "AI5022");
  AIBase::RegisterClass<AI5023>(registry, "AI5023");
  AIBase::RegisterClass<AI5024>(registry, "AI5024");
  AIBase::RegisterClass<AI5025>(registry, "AI5025");
  AIBase::RegisterClass<AI5026>(registry, "AI5026");
  AIBase::RegisterClass<AI5027>(registry, "AI5027");
  AIBase::RegisterClass<AI5028>(registry, "AI5028");
  AIBase::RegisterClass<AI5029>(registry, "AI5029");
  AIBase::RegisterClass<AI5030>(registry, "AI5030");
  AIBase::RegisterClass<AI5031>(registry, "AI5031");
  AIBase::RegisterClass<AI5032>(registry, "AI5032");
  AIBase::RegisterClass<AI5033>(registry, "AI5033");
  AIBase::RegisterClass<AI5034>(registry, "AI5034");
  AIBase::RegisterClass<AIReboundStriker>(registry, "AI5035");
  AIBase::RegisterClass<AI5036>(registry, "AI5036");
  AIBase::RegisterClass<AIReboundStriker>(registry, "AI5037");
  AIBase::RegisterClass<AI5038>(registry, "AI5038");
  AIBase::RegisterClass<AI5039>(registry, "AI5039");
  AIBase::RegisterClass<AI5040>(registry, "AI5040");
}

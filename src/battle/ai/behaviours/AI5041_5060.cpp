// The last bosses' behaviours, one class a boss (5051 and 5055 have none). Each OnInit writes the boss's
// cycle with the tree builder and, but for the wave-and-cross tower boss, rebuilds it after every pass,
// so draws and HP phases are taken at cycle boundaries. Beside the tree run the colour boss's thunder,
// the tower boss's waves and warning lines and the volleys and rains some bosses start: tweens of their
// own that a stun does not hold up, ended with the behaviour. Six bosses summon into the room's corners.
// Times, weights, counts and ids are the boss's record in settings/ai/AI5041_5060.json; bosses that
// differ only in those numbers share one class registered under each name.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/AIData.h"
#include "src/battle/ai/AIGroundBase.h"
#include "src/battle/ai/AITowerCallBase.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/behaviours/AI3041_3090.h"
#include "src/battle/ai/behaviours/AI5001_5020.h"
#include "src/battle/ai/behaviours/AI5021_5040.h"
#include "src/battle/ai/behaviours/AIFamily.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/ai/moves/AIMoveBurrows.h"
#include "src/battle/ai/moves/AIMoveDashes.h"
#include "src/battle/ai/moves/AIMoveLeaps.h"
#include "src/battle/ai/moves/AIMovePaths.h"
#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/present/BattleResourceCreator.h"
#include "src/battle/present/EffectCtrls.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/RoomGrids.h"
#include "src/battle/skill/SkillAloneAttrGoodBase.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletRedLineCtrl.h"
#include "src/core/GameLogic.h"
#include "src/core/GameTools.h"
#include "src/core/MathQor.h"
#include "src/core/SequencePool.h"
#include "src/core/WeightRandom.h"

namespace {

using Node = AIBase::Node;
using boss::CallRecord;
using std::make_shared;

constexpr int32_t kPercent = 100;  // chances are drawn from R[0, 100)

AI_FAMILY("settings/ai/AI5041_5060.json")

// A build-time picker: streak is the longest run of one id; without weights the ids 0 to n - 1 weigh
// alike, else ids (0, 1, ... when left out) weigh weights.
#define PickerRecord_FIELDS(F, O) F(int32_t, streak) O(std::vector<int32_t>, ids) O(std::vector<int32_t>, weights)
struct PickerRecord {
  AI_RECORD(PickerRecord_FIELDS)
  WeightRandomCount Make(int32_t n) const {
    if (weights.empty()) return WeightRandomCount(streak, n);
    WeightRandomCount w(streak);
    for (size_t i = 0; i < weights.size(); ++i) w.Add(i < ids.size() ? ids[i] : static_cast<int32_t>(i), weights[i]);
    return w;
  }
};

// Appends a top-level node; a node left out (a turn without a target, a summon not allowed now) adds
// nothing.
void Append(AIBase& ai, const Node& n) {
  if (n) ai.AddAction(n);
}

// An attack and the random wait after it.
#define WaitStrike_FIELDS(F, O) F(int32_t, attack) F(AIRange, wait)
struct WaitStrike {
  AI_RECORD(WaitStrike_FIELDS)
};
Node Strike(AITree& t, const WaitStrike& s) { return t.Seq({t.Attack(s.attack), t.WaitRandom(s.wait.min, s.wait.max)}); }
// AttackWait n a-b: the same through the engine's attack-and-wait node.
Node AttackWait(AITree& t, const WaitStrike& s) { return t.AttackWait(s.attack, s.wait.min, s.wait.max); }

engine::Transform* Anchor(EntityBase* e, engine::Ref<engine::Transform> BodyMask::*which) {
  return e != nullptr && e->m_Body != nullptr ? (e->m_Body->*which).get() : nullptr;
}
engine::Vector3 AnchorAt(EntityBase* e, engine::Ref<engine::Transform> BodyMask::*which) {
  engine::Transform* a = Anchor(e, which);
  return a != nullptr ? a->position() : e->position();
}

// The drift between attacks: Move1031 over a drawn time, turning peradd degrees a frame.
// time: s, drawn from min to max
#define DriftRecord_FIELDS(F, O) F(float, min) F(float, max) F(float, peradd)
struct DriftRecord {
  AI_RECORD(DriftRecord_FIELDS)
};
Node Drift(EntityBase* e, const DriftRecord& d) {
  auto m = make_shared<AIMove1031>(e, AITree::F(d.min, d.max));
  m->peradd = d.peradd;
  return m;
}

// The leaps toward the nearest target, each target taken as the cycle is built, the waits after them.
// time: ms of each leap; waits: ms after each
#define LeapsRecord_FIELDS(F, O) F(AIRange, chase) F(int32_t, time) F(std::vector<int32_t>, waits)
struct LeapsRecord {
  AI_RECORD(LeapsRecord_FIELDS)
};
// RemoveMove; Move1011(chase); then per wait: RotateToTarget(nearest); [between] Move1048(time); Wait w.
// `between` stands after the first turn only.
Node Leaps(AITree& t, EntityBase* e, const LeapsRecord& d, const Node& first = nullptr, const Node& last = nullptr) {
  std::vector<Node> list{t.RemoveMove(), make_shared<AIMove1011>(e, d.chase.min, d.chase.max)};
  for (size_t i = 0; i < d.waits.size(); ++i) {
    list.push_back(t.RotateToNearest());
    if (i == 0) list.push_back(first);
    list.push_back(make_shared<AIMove1048>(e, d.time));
    list.push_back(t.Wait(d.waits[i]));
  }
  list.push_back(last);
  return t.Seq(list);
}

// One of the summon records drawn as the cycle is built, called when its limits allow it now.
Node CallOneOf(AIBase& ai, AITree& t, const std::vector<AIBase::CallData>& calls, int32_t& callid) {
  if (calls.empty()) return nullptr;
  callid = calls[static_cast<size_t>(AITree::R(0, static_cast<int32_t>(calls.size())))].CallID;
  return ai.GetCanCall(callid) ? t.Call(callid) : nullptr;
}

// --- The corner summons ---
// lead, rest: ms before and after the units come
#define CornerRecord_FIELDS(F, O) F(CallRecord, call) F(int32_t, lead) F(int32_t, rest)
struct CornerRecord {
  AI_RECORD(CornerRecord_FIELDS)
};
class AICornerCaller : public AIBase {
 public:
  int32_t callid = 0;
  int32_t maxcount = 0;
  std::vector<engine::Vector3> list;  // the four corner cells

  // Up to n units into as many shuffled corners, as many as the cap leaves room for; each counted.
  void Place(int32_t n) {
    const int32_t k = MathQor::Clamp(maxcount - GetAliveCount(callid, false), 0, n);
    GameTools::RandomSort(list);
    for (int32_t i = 0; i < k && static_cast<size_t>(i) < list.size(); ++i) {
      if (CallOneInternal(callid, list[static_cast<size_t>(i)], true) != nullptr) AddCallCount(callid);
    }
  }

 protected:
  void InitCorners(const CornerRecord& d) {
    callid = d.call.CallID;
    maxcount = d.call.MaxAliveCount;
    InitCallData(d.call.Data());
    list.clear();
    MapCreator* map = MapCreator::Current();
    if (map == nullptr) return;
    const int32_t w = map->GetGrids().width(), h = map->GetGrids().height();
    const std::pair<int32_t, int32_t> corners[] = {{0, 0}, {0, h - 1}, {w - 1, 0}, {w - 1, h - 1}};
    for (const auto& [x, y] : corners) list.push_back(map->GetWorldPosition(x, y));
  }
  // [if can call] Seq(Do(Ev Call); Wait lead; Do(Place); Wait rest).
  Node CornerCall(AITree& t, const CornerRecord& d, int32_t n) {
    EntityBase* e = m_Entity;
    return AITree::If(t.CanCall(callid), t.Seq({t.Do("Ev Call", [e] { AITree::Ev(e, "Call"); }), t.Wait(d.lead),
                                                t.Do("Place " + std::to_string(n), [this, n] { Place(n); }), t.Wait(d.rest)}));
  }
};

// --- AI5041: the colour boss ---
// yellow: the thunder every period s; blue: shots shots step degrees apart, gap s, ahead units out;
// red: count shots round at once
#define ColourPhasesData_FIELDS(F, O)                                                                                   \
  F(PickerRecord, picker) F(std::string, effect) F(std::string, blueColour) F(std::string, redColour) F(float, period) \
  F(boss::ThunderChainRecord, yellow) F(int32_t, blueBullet) F(int32_t, blueShots) F(float, blueStep) F(float, blueGap)     \
  F(float, blueAhead) F(int32_t, redBullet) F(int32_t, red_count) F(int32_t, lead) F(int32_t, blueTimes)               \
  F(int32_t, blueWait) F(int32_t, redTimes) F(int32_t, redWait) F(int32_t, rest)
struct ColourPhasesData {
  AI_RECORD(ColourPhasesData_FIELDS)
};
class AI5041 : public AIBase {
 public:
  static constexpr int32_t kBranches = 2;
  WeightRandomCount mWeightRandom{0};
  SequencePool mSeqPool;
  float yellow_prev_scale = 1.0f;
  int32_t yellow_count = 0;
  float yellow_delay = 0.0f;
  int32_t blue_index = 0;
  float blue_startangle = 0.0f;
  int32_t red_count = 0;
  engine::Ref<engine::GameObject> effect_color;
  boss::ThunderChain receive;
  engine::Ref<Entity3097BaseCtrl> mBaseCtrl;

  // The body, its base and its effect take colour v.
  void Colour(const std::string& v) {
    EntityBase* e = m_Entity;
    if (e == nullptr || e->m_Body == nullptr) return;
    if (engine::GameObject* old = effect_color.get()) BattleLogic::EffectCache(old);
    effect_color = nullptr;
    engine::GameObject* fx = BattleLogic::EffectGet(Tuning<ColourPhasesData>(*this).effect + v);
    if (fx != nullptr && e->m_Body->Body.get() != nullptr) GameTools::SetParentNormal(fx, e->m_Body->Body.get());
    effect_color = fx;
    if (Entity3097BaseCtrl* base = mBaseCtrl.get()) base->SetTexture(v);
    e->m_Body->SetTexture(v);
  }
  void Blue() {
    const ColourPhasesData& d = Tuning<ColourPhasesData>(*this);
    Colour(d.blueColour);
    blue_startangle = AITree::F(0.0f, 360.0f);
    engine::Sequence seq = mSeqPool.Get();
    for (int32_t i = 0; i < d.blueShots; ++i) {
      seq.AppendCallback([this, &d] {
        if (m_Entity == nullptr) return;
        const float a = blue_startangle + d.blueStep * static_cast<float>(blue_index);
        AITree::Shot(m_Entity, d.blueBullet, AnchorAt(m_Entity, &BodyMask::LeftBullet) + AITree::Heading(a) * d.blueAhead, a);
        ++blue_index;
      });
      seq.AppendInterval(d.blueGap);
    }
  }
  void Red() {
    const ColourPhasesData& d = Tuning<ColourPhasesData>(*this);
    Colour(d.redColour);
    if (m_Entity == nullptr) return;
    const float s = AITree::F(0.0f, 360.0f);
    const engine::Vector3 at = AnchorAt(m_Entity, &BodyMask::LeftBullet);
    for (int32_t i = 0; i < red_count; ++i) AITree::Shot(m_Entity, d.redBullet, at, s + 360.0f * static_cast<float>(i) / static_cast<float>(red_count));
  }

 protected:
  void OnInitOnce() override {
    const ColourPhasesData& d = Tuning<ColourPhasesData>(*this);
    mWeightRandom = d.picker.Make(kBranches);
    yellow_prev_scale = d.yellow.prev_scale;
    yellow_count = d.yellow.count;
    yellow_delay = d.yellow.delay;
    red_count = d.red_count;
    if (m_Entity != nullptr && m_Entity->m_Body != nullptr) {
      engine::GameObject* zero = m_Entity->m_Body->ZeroMask.get();
      mBaseCtrl = BattleResourceCreator::Instance().Get3097Base(zero != nullptr ? zero->transform() : m_Entity->transform());
    }
    Colour(d.blueColour);
    engine::Sequence thunder = mSeqPool.Get();
    thunder.AppendInterval(d.period);
    thunder.AppendCallback([this, &d] { boss::RestartThunderChain(receive, m_Entity, d.yellow); });
    thunder.SetLoops(-1);
  }
  void OnInit() override {
    const ColourPhasesData& d = Tuning<ColourPhasesData>(*this);
    AITree t(*this);
    bLoopOnInit = true;
    Append(*this, t.Wait(d.lead));
    auto phase = [&](const char* label, void (AI5041::*what)(), int32_t times, int32_t wait) {
      for (int32_t i = 0; i < times; ++i) {
        if (i > 0) Append(*this, t.Wait(wait));
        Append(*this, t.Do(label, [this, what] { (this->*what)(); }));
      }
    };
    t.Pick(mWeightRandom, {[&] { phase("Blue", &AI5041::Blue, d.blueTimes, d.blueWait); }, [&] { phase("Red", &AI5041::Red, d.redTimes, d.redWait); }});
    Append(*this, t.Wait(d.rest));
  }
  void OnAIDeInit() override {
    boss::EndThunderChain(receive);
    mSeqPool.Clear();
  }
};

// --- AI5042: the tower boss: mixed summon waves and the warning-line cross ---
// calldelay1, calldelay2: ms before and after each wave; before, shown: s of the lines' beat
#define WaveCrossData_FIELDS(F, O)                                                                              \
  F(std::vector<int32_t>, callids) F(int32_t, calldelay1) F(int32_t, calldelay2) F(float, before) F(float, shown) \
  F(std::string, line) F(float, lineWidth) F(std::vector<float>, axes) F(std::vector<float>, angles) F(float, turned) \
  F(int32_t, bullet)
struct WaveCrossData {
  AI_RECORD(WaveCrossData_FIELDS)
};
class AI5042 : public AITowerCallBase {
 public:
  std::vector<int32_t> callids;
  int32_t calldelay1 = 0;
  int32_t calldelay2 = 0;
  SequencePool mSeqPool2;
  std::vector<engine::Ref<BulletRedLineCtrl>> mLines;
  float startangle = 0.0f;

  std::vector<float> Headings() const {
    const WaveCrossData& d = Tuning<WaveCrossData>(*this);
    return startangle == 0.0f ? d.axes : d.angles;
  }
  int32_t CallIdAt(int32_t i) const override {
    return i >= 0 && static_cast<size_t>(i) < callids.size() ? callids[static_cast<size_t>(i)] : callid;
  }

 protected:
  void OnInitOnce() override {
    const WaveCrossData& d = Tuning<WaveCrossData>(*this);
    callids = d.callids;
    calldelay1 = d.calldelay1;
    calldelay2 = d.calldelay2;
    callid = callids.empty() ? 0 : callids.front();
    callcount = static_cast<int32_t>(callids.size());
    AITowerCallBase::OnInitOnce();
    engine::Sequence lines = mSeqPool2.Get();
    lines.AppendInterval(d.before);
    lines.AppendCallback([this, &d] {
      startangle = MathQor::RandomBool() ? 0.0f : d.turned;
      ai::ShowLines(m_Entity, mLines, Headings(), true, d.line, d.lineWidth);
    });
    lines.AppendInterval(d.shown);
    lines.AppendCallback([this, &d] {
      ai::ShowLines(m_Entity, mLines, Headings(), false, d.line, d.lineWidth);
      ai::FireLines(m_Entity, d.bullet, Headings());
    });
    lines.SetLoops(-1);
  }
  void OnInit() override {
    AITree t(*this);
    t.Loop({t.Wait(calldelay1), t.Do("Wave", [this] { SummonWave(); }), t.Wait(calldelay2)});
  }
  void OnAIDeInit() override {
    mSeqPool2.Clear();
    ai::ClearLines(mLines);
    AITowerCallBase::OnAIDeInit();
  }
};

// --- AI5043, AI5048: corner summons, or a spin that turns the boss nine times faster ---
// spinSpeed: the "RotateSpeed%" change (+900 % is 90000); divide: the split as it dies, when given
#define SpinnerData_FIELDS(F, O)                                                                                   \
  F(PickerRecord, picker) F(CornerRecord, corner) F(int32_t, callcount) F(int32_t, spinSpeed) F(std::vector<int32_t>, spins) \
  F(DriftRecord, drift) O(int32_t, deathcallid) O(int32_t, DivideCount)
struct SpinnerData {
  AI_RECORD(SpinnerData_FIELDS)
};
class AICornerSpinner : public AICornerCaller {
 public:
  WeightRandomCount mWeightRandom{0};

 protected:
  void OnInitOnce() override {
    const SpinnerData& d = Tuning<SpinnerData>(*this);
    mWeightRandom = d.picker.Make(0);
    InitCorners(d.corner);
  }
  void OnInit() override {
    const SpinnerData& d = Tuning<SpinnerData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    auto turning = [&](int32_t sign) {
      const int32_t v = sign * d.spinSpeed;
      return t.Do("RotateSpeed% " + std::string(v > 0 ? "+" : "") + std::to_string(v), [e, v] {
        if (e != nullptr && e->m_EntityData != nullptr) e->m_EntityData->ExcuteAttributes("RotateSpeed%", v);
      });
    };
    auto spin = [&](size_t i) {
      if (i >= d.spins.size()) return;
      Append(*this, turning(1));
      Append(*this, t.Attack(d.spins[i]));
      Append(*this, turning(-1));
    };
    t.Pick(mWeightRandom, {[] {}, [&] { Append(*this, CornerCall(t, d.corner, d.callcount)); }, [&] { spin(0); }, [&] { spin(1); }});
    Append(*this, Drift(e, d.drift));
  }
  void OnDeadBefore() override {
    const SpinnerData& d = Tuning<SpinnerData>(*this);
    if (d.deathcallid != 0) Divide(d.deathcallid, d.DivideCount);
  }
};

// --- AI5044: the burrowing gunner ---
#define BurrowGunnerData_FIELDS(F, O)                                                                                  \
  F(PickerRecord, picker) F(std::vector<int32_t>, bulletids) F(AIRange, volley) F(AIRange, volleyWait) F(int32_t, burrow) \
  F(WaitStrike, twice) F(WaitStrike, once)
struct BurrowGunnerData {
  AI_RECORD(BurrowGunnerData_FIELDS)
};
class AI5044 : public AIGroundBase {
 public:
  WeightRandomCount weight{0};
  std::vector<int32_t> bulletids;
  int32_t ran = 0;

 protected:
  void OnInitOnce() override {
    AIGroundBase::OnInitOnce();
    const BurrowGunnerData& d = Tuning<BurrowGunnerData>(*this);
    weight = d.picker.Make(0);
    bulletids = d.bulletids;
  }
  void OnInit() override {
    const BurrowGunnerData& d = Tuning<BurrowGunnerData>(*this);
    AITree t(*this);
    bLoopOnInit = true;
    ran = t.Pick(weight, {[&] {
                            const int32_t n = AITree::R(d.volley.min, d.volley.max);
                            for (int32_t i = 0; i < n && !bulletids.empty(); ++i) {
                              const int32_t k = bulletids[static_cast<size_t>(AITree::R(0, static_cast<int32_t>(bulletids.size())))];
                              Append(*this, Strike(t, {k, d.volleyWait}));
                            }
                          },
                          [&] { Append(*this, make_shared<AIMove1026>(m_Entity, d.burrow)); },
                          [&] {
                            Append(*this, Strike(t, d.twice));
                            Append(*this, Strike(t, d.twice));
                          },
                          [&] { Append(*this, Strike(t, d.once)); }});
  }
};

// --- AI5045: the burrower that rings shots as it goes down and comes up ---
// ring: count shots height above the boss, spread round from a drawn start
#define BurrowRingData_FIELDS(F, O) \
  F(PickerRecord, picker) F(WaitStrike, strike) F(int32_t, burrow) F(int32_t, ringBullet) F(int32_t, ringCount) F(float, height)
struct BurrowRingData {
  AI_RECORD(BurrowRingData_FIELDS)
};
class AI5045 : public AIGroundBase {
 public:
  WeightRandomCount weight{0};
  int32_t ran = 0;

  void Ring() {
    const BurrowRingData& d = Tuning<BurrowRingData>(*this);
    if (m_Entity == nullptr || d.ringCount < 1) return;
    const float s = AITree::F(0.0f, 360.0f);
    const engine::Vector3 at = m_Entity->position() + engine::Vector3(0, d.height, 0);
    for (int32_t i = 0; i < d.ringCount; ++i) AITree::Shot(m_Entity, d.ringBullet, at, s + 360.0f / static_cast<float>(d.ringCount) * static_cast<float>(i));
  }

 protected:
  void OnInitOnce() override {
    AIGroundBase::OnInitOnce();
    weight = Tuning<BurrowRingData>(*this).picker.Make(0);
  }
  void OnInit() override {
    const BurrowRingData& d = Tuning<BurrowRingData>(*this);
    AITree t(*this);
    bLoopOnInit = true;
    ran = t.Pick(weight, {[&] { Append(*this, Strike(t, d.strike)); },
                          [&] {
                            auto m = make_shared<AIMove1026>(m_Entity, d.burrow);
                            m->onDown = [this] { Ring(); };
                            m->onUp = [this] { Ring(); };
                            Append(*this, m);
                          }});
  }
};

// --- AI5046: the stomper: an attack, leaps that strike as they land, or a burst of shots ---
#define StomperData_FIELDS(F, O)                                                                                     \
  F(PickerRecord, picker) F(int32_t, attack) F(int32_t, attackRest) F(int32_t, movecount) F(int32_t, landing)         \
  F(AIRange, leapWait) F(int32_t, leapsRest) F(int32_t, againLead) F(WaitStrike, burst) F(int32_t, bursts) F(int32_t, burstRest)
struct StomperData {
  AI_RECORD(StomperData_FIELDS)
};
class AI5046 : public AIBase {
 public:
  WeightRandomCount mWeight{0};
  int32_t movecount = 0;

 protected:
  void OnInitOnce() override {
    const StomperData& d = Tuning<StomperData>(*this);
    mWeight = d.picker.Make(0);
    movecount = d.movecount;
  }
  void OnInit() override {
    const StomperData& d = Tuning<StomperData>(*this);
    AITree t(*this);
    bLoopOnInit = true;
    auto leaps = [&] {
      for (int32_t i = 0; i < movecount; ++i) {
        auto m = make_shared<AIMove1019>(m_Entity);
        m->attackid = d.landing;
        Append(*this, t.Seq({m, t.WaitRandom(d.leapWait.min, d.leapWait.max)}));
      }
      Append(*this, t.Wait(d.leapsRest));
    };
    t.Pick(mWeight, {[&] {
                       Append(*this, t.Attack(d.attack));
                       Append(*this, t.Wait(d.attackRest));
                     },
                     [&] {
                       leaps();
                       if (!MathQor::RandomBool()) return;
                       Append(*this, t.Wait(d.againLead));
                       leaps();
                     },
                     [&] {
                       for (int32_t i = 0; i < d.bursts; ++i) Append(*this, AttackWait(t, d.burst));
                       Append(*this, t.Wait(d.burstRest));
                     }});
  }
};

// --- AI5047: the three-stage boss, its stage the HP fraction as the cycle is built ---
// stage1From: at or above, stage1; stage3Below: below, stage3; between, stage2
#define StagesData_FIELDS(F, O)                                                                                     \
  F(int32_t, streak) F(float, stage1From) F(float, stage3Below) F(boss::SpeedAttack, slash) F(float, chase)          \
  F(WaitStrike, shot) F(WaitStrike, spray) F(AIRange, leapWait) F(WaitStrike, burst)
struct StagesData {
  AI_RECORD(StagesData_FIELDS)
};
class AI5047 : public AIBase {
 public:
  WeightRandomCount stage1{0}, stage2{0}, stage3{0};

 protected:
  void OnInitOnce() override {
    const int32_t s = Tuning<StagesData>(*this).streak;
    stage1 = WeightRandomCount(s, 2);
    stage2 = WeightRandomCount(s, 3);
    stage3 = WeightRandomCount(s, 4);
  }
  void OnInit() override {
    const StagesData& d = Tuning<StagesData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    const float h = e != nullptr && e->m_EntityData != nullptr ? e->m_EntityData->GetHPPercent() : 1.0f;
    std::vector<Node> list;
    auto slash = [&] { boss::AddSpeedAttack(t, m_Entity, d.slash, list); };
    auto chaseShot = [&] {
      list.push_back(make_shared<AIMove1022>(e, d.chase));
      list.push_back(AttackWait(t, d.shot));
    };
    auto spray = [&] {
      list.push_back(t.Attack(d.spray.attack));
      list.push_back(t.WaitRandom(d.spray.wait.min, d.spray.wait.max));
    };
    if (h >= d.stage1From) {
      t.Pick(stage1, {slash, chaseShot});
    } else if (h >= d.stage3Below) {
      t.Pick(stage2, {slash, chaseShot, spray});
    } else {
      t.Pick(stage3, {[&] {
                        list.push_back(t.RotateToHero());
                        list.push_back(make_shared<AIMove1055>(e));
                        list.push_back(t.WaitRandom(d.leapWait.min, d.leapWait.max));
                      },
                      slash, spray,
                      [&] {
                        list.push_back(t.Attack(d.burst.attack));
                        list.push_back(t.WaitRandom(d.burst.wait.min, d.burst.wait.max));
                      }});
    }
    for (Node& n : list) Append(*this, n);
  }
};

// --- AI5049: corner summons, a chase and three leaps, or a jump ---
#define LeaperCallerData_FIELDS(F, O) \
  F(PickerRecord, picker) F(CornerRecord, corner) F(int32_t, callcount) F(LeapsRecord, leaps) F(int32_t, jumpRest)
struct LeaperCallerData {
  AI_RECORD(LeaperCallerData_FIELDS)
};
class AI5049 : public AICornerCaller {
 public:
  WeightRandomCount mWeightRandom{0};

 protected:
  void OnInitOnce() override {
    const LeaperCallerData& d = Tuning<LeaperCallerData>(*this);
    mWeightRandom = d.picker.Make(0);
    InitCorners(d.corner);
  }
  void OnInit() override {
    const LeaperCallerData& d = Tuning<LeaperCallerData>(*this);
    AITree t(*this);
    bLoopOnInit = true;
    t.Pick(mWeightRandom, {[] {}, [&] { Append(*this, CornerCall(t, d.corner, d.callcount)); }, [&] { Append(*this, Leaps(t, m_Entity, d.leaps)); },
                           [&] { Append(*this, t.Seq({make_shared<AIMove1049>(m_Entity), t.Wait(d.jumpRest)})); }});
  }
};

// --- AI5050: the storm boss: a shot, a fan, a thunder chain or a rain ---
// fan: count shots step degrees apart from a drawn start at the bullet anchor
#define StormData_FIELDS(F, O)                                                                                         \
  F(int32_t, streak) F(int32_t, walk) F(int32_t, attack) F(int32_t, fanBullet) F(int32_t, fanCount) F(float, fanStep) \
  F(int32_t, fanRest) F(boss::ThunderChainRecord, thunder) F(int32_t, thunderRest) F(boss::RainRecord, rain) F(AIRange, rainRest)
struct StormData {
  AI_RECORD(StormData_FIELDS)
};
class AI5050 : public AIBase {
 public:
  static constexpr int32_t kBranches = 4;
  WeightRandomCount weight{0};
  boss::ThunderChain receive;
  engine::Sequence seq;

 protected:
  void OnInitOnce() override { weight = WeightRandomCount(Tuning<StormData>(*this).streak, kBranches); }
  void OnInit() override {
    const StormData& d = Tuning<StormData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    auto skill = [e](const char* clip) {
      AITree::Clip(e, "Skill", clip);
      AITree::Ev(e, "Skill");
    };
    Append(*this, make_shared<AIMove1029>(e, d.walk));
    t.Pick(weight, {[&] { Append(*this, t.Attack(d.attack)); },
                    [&] {
                      Append(*this, t.RotateToHatred());
                      Append(*this, t.Do("Clip Skill=Skill; Ev Skill; Fan", [e, skill, &d] {
                        skill("Skill");
                        if (e == nullptr) return;
                        const float s = AITree::F(0.0f, 360.0f);
                        for (int32_t i = 0; i < d.fanCount; ++i)
                          AITree::Shot(e, d.fanBullet, AnchorAt(e, &BodyMask::LeftBullet), s + d.fanStep * static_cast<float>(i));
                      }));
                      Append(*this, t.Wait(d.fanRest));
                    },
                    [&] {
                      Append(*this, t.Do("Clip Skill=Victory; Ev Skill", [skill] { skill("Victory"); }));
                      Append(*this, t.Do("Thunder", [this, &d] { boss::RestartThunderChain(receive, m_Entity, d.thunder); }));
                      Append(*this, t.Wait(d.thunderRest));
                    },
                    [&] {
                      Append(*this, t.Do("Clip Skill=Victory; Ev Skill; Rain", [this, skill, &d] {
                        skill("Victory");
                        boss::StartRain(seq, m_Entity, d.rain);
                      }));
                      Append(*this, t.WaitRandom(d.rainRest.min, d.rainRest.max));
                    }});
  }
  void OnAIDeInit() override {
    if (seq.IsActive()) seq.Kill(false);
    seq = engine::Sequence();
    boss::EndThunderChain(receive);
  }
};

// --- AI5052: corner summons, or a chase and three leaps with a skill on ---
#define ChargerCallerData_FIELDS(F, O) \
  F(PickerRecord, picker) F(CornerRecord, corner) F(int32_t, callcount) F(LeapsRecord, leaps) F(int32_t, skill) F(DriftRecord, drift)
struct ChargerCallerData {
  AI_RECORD(ChargerCallerData_FIELDS)
};
class AI5052 : public AICornerCaller {
 public:
  WeightRandomCount mWeightRandom{0};

 protected:
  void OnInitOnce() override {
    const ChargerCallerData& d = Tuning<ChargerCallerData>(*this);
    mWeightRandom = d.picker.Make(2);
    InitCorners(d.corner);
    if (m_Entity != nullptr && m_Entity->mAniCtrlBase != nullptr) m_Entity->mAniCtrlBase->SetDontPlayHittedAction();
  }
  void OnInit() override {
    const ChargerCallerData& d = Tuning<ChargerCallerData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    const int32_t skill = d.skill;
    t.Pick(mWeightRandom, {[&] { Append(*this, CornerCall(t, d.corner, d.callcount)); },
                           [&] {
                             Append(*this, Leaps(t, e, d.leaps, t.Do("Add skill " + std::to_string(skill), [e, skill] {
                                               if (e != nullptr) e->AddSkill(skill);
                                             }),
                                             t.Do("Remove skill " + std::to_string(skill), [e, skill] {
                                               if (e != nullptr) e->RemoveSkill(skill);
                                             })));
                           }});
    Append(*this, Drift(e, d.drift));
  }
};

// --- AI5053: the shield boss: below half HP it casts its shield first, always the first time ---
// half: HP fraction; shieldBelow: later casts on R[0, 100) at or below it
#define ShieldData_FIELDS(F, O)                                                                                   \
  F(PickerRecord, picker) F(int32_t, walk) F(float, half) F(int32_t, shieldBelow) F(int32_t, buff)                \
  F(std::vector<WaitStrike>, healthy) F(std::vector<WaitStrike>, hurt)
struct ShieldData {
  AI_RECORD(ShieldData_FIELDS)
};
class AI5053 : public AIBase {
 public:
  WeightRandomCount weight{0};
  bool firstShield = true;

 protected:
  void OnInitOnce() override { weight = Tuning<ShieldData>(*this).picker.Make(0); }
  void OnInit() override {
    const ShieldData& d = Tuning<ShieldData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    const float h = e != nullptr && e->m_EntityData != nullptr ? e->m_EntityData->GetHPPercent() : 1.0f;
    Append(*this, make_shared<AIMove1029>(e, d.walk));
    const bool hurt = h <= d.half;
    if (hurt && (firstShield || AITree::R(0, kPercent) <= d.shieldBelow)) Shield(t, d.buff);
    const std::vector<WaitStrike>& strikes = hurt ? d.hurt : d.healthy;
    const int32_t id = weight.GetRandom();
    if (id >= 0 && static_cast<size_t>(id) < strikes.size()) Append(*this, AttackWait(t, strikes[static_cast<size_t>(id)]));
  }

 private:
  void Shield(AITree& t, int32_t buff) {
    EntityBase* e = m_Entity;
    firstShield = false;
    AITree::Clip(e, "Skill", "CastShieldPrev");
    AITree::Clip(e, "Skill", "CastShieldEnd");
    const float clip = e != nullptr && e->m_AniCtrl != nullptr ? e->m_AniCtrl->GetAnimationTime("Skill") : 0.0f;
    Append(*this, t.Do("Ev! Skill", [e] { AITree::Ev(e, "Skill", true); }));
    Append(*this, t.Wait(static_cast<int32_t>(clip * 1000.0f)));
    Append(*this, t.Do("Buff " + std::to_string(buff) + "; Ev! SkillEnd", [e, buff] {
      if (e == nullptr) return;
      BattleLogic::SendBuff(e, buff, {});
      AITree::Ev(e, "SkillEnd", true);
    }));
  }
};

// --- AI5054: the gunner: shots, or a volley of two aimed shots and a fan from the other hand ---
// aimed: the waits (s) before each aimed shot and the yaw it is turned by; fan: count shots step degrees
// apart from `from` off the facing, gap s apart, after fanLead s
#define VolleyData_FIELDS(F, O)                                                                                       \
  F(PickerRecord, picker) F(AIRange, walk) F(std::vector<WaitStrike>, strikes) F(int32_t, aimedBullet)              \
  F(std::vector<float>, aimedLeads) F(std::vector<float>, aimedYaws) F(float, fanLead) F(int32_t, fanBullet)          \
  F(int32_t, fanCount) F(float, fanFrom) F(float, fanStep) F(float, fanGap)
struct VolleyData {
  AI_RECORD(VolleyData_FIELDS)
};
class AI5054 : public AIBase {
 public:
  static constexpr int32_t kVolley = 2;  // the picker's id of the volley; the others are strikes in order
  WeightRandomCount weight{0};
  SequencePool mSeqPool;

  void Volley() {
    const VolleyData& d = Tuning<VolleyData>(*this);
    EntityBase* e = m_Entity;
    if (e == nullptr) return;
    AITree::Ev(e, "Skill", true);
    const float g = e->eulerAngles().y;
    engine::Sequence seq = mSeqPool.Get();
    for (size_t i = 0; i < d.aimedLeads.size() && i < d.aimedYaws.size(); ++i) {
      seq.AppendInterval(d.aimedLeads[i]);
      seq.AppendCallback([e, &d, yaw = d.aimedYaws[i]] {
        BulletBase* b = AITree::Shot(e, d.aimedBullet, AnchorAt(e, &BodyMask::LeftWeapon), e->eulerAngles().y + yaw);
        if (b != nullptr && e->m_HatredTarget() != nullptr) b->SetTarget(e->m_HatredTarget(), 1);
      });
    }
    seq.AppendInterval(d.fanLead);
    for (int32_t j = 0; j < d.fanCount; ++j) {
      seq.AppendCallback([e, &d, a = g + d.fanFrom + d.fanStep * static_cast<float>(j)] {
        AITree::Shot(e, d.fanBullet, AnchorAt(e, &BodyMask::RightWeapon), a);
      });
      seq.AppendInterval(d.fanGap);
    }
  }

 protected:
  void OnInitOnce() override { weight = Tuning<VolleyData>(*this).picker.Make(0); }
  void OnInit() override {
    const VolleyData& d = Tuning<VolleyData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    Append(*this, make_shared<AIMove1002>(e, d.walk.min, d.walk.max));
    const int32_t id = weight.GetRandom();
    if (id == kVolley) {
      const float clip = e != nullptr && e->m_AniCtrl != nullptr ? e->m_AniCtrl->GetAnimationTime("Skill") : 0.0f;
      Append(*this, AITree::If(t.Alive(), t.Seq({t.RotateToNearest(), t.Do("Volley", [this] { Volley(); }), t.Wait(static_cast<int32_t>(clip * 1000.0f))})));
      return;
    }
    const size_t strike = static_cast<size_t>(id < kVolley ? id : id - 1);
    if (id >= 0 && strike < d.strikes.size()) Append(*this, Strike(t, d.strikes[strike]));
  }
  void OnAIDeInit() override { mSeqPool.Clear(); }
};

// --- AI5056: corner summons, or a charge at a target out of reach (else a wait and a walk) ---
// reach: units
#define ReachCallerData_FIELDS(F, O) \
  F(PickerRecord, picker) F(CornerRecord, corner) F(int32_t, callcount) F(float, reach) F(AIRange, chase) F(AIRange, wait) F(AIRange, walk)
struct ReachCallerData {
  AI_RECORD(ReachCallerData_FIELDS)
};
class AI5056 : public AICornerCaller {
 public:
  WeightRandomCount mWeightRandom{0};
  int32_t callcount = 0;

  bool GetCanMoveToHatred() const {
    EntityBase* target = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr;
    return target != nullptr && (target->position() - m_Entity->position()).magnitude() > Tuning<ReachCallerData>(*this).reach;
  }

 protected:
  void OnInitOnce() override {
    const ReachCallerData& d = Tuning<ReachCallerData>(*this);
    mWeightRandom = d.picker.Make(0);
    callcount = d.callcount;
    InitCorners(d.corner);
  }
  void OnInit() override {
    const ReachCallerData& d = Tuning<ReachCallerData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    t.Pick(mWeightRandom, {[] {}, [&] { Append(*this, CornerCall(t, d.corner, callcount)); },
                           [&] {
                             Append(*this, t.Choose([this] { return GetCanMoveToHatred(); },
                                                t.Seq({make_shared<AIMove1047>(e), make_shared<AIMove1006>(e, d.chase.min, d.chase.max)}),
                                                t.Seq({t.WaitRandom(d.wait.min, d.wait.max), make_shared<AIMove1002>(e, d.walk.min, d.walk.max)})));
                           }});
  }
};

// --- AI5057, AI5058: an attack, one of two summons, (the floor shots); then a walk ---
#define CallerWalkerData_FIELDS(F, O)                                                                            \
  F(PickerRecord, picker) F(std::vector<CallRecord>, calls) F(int32_t, walk) O(std::vector<int32_t>, bulletID)   \
  O(AIRange, attackWait) O(int32_t, attack) O(int32_t, attackRest) O(int32_t, floorLead) O(boss::FloorShotsRecord, floor) \
  O(int32_t, floorRest) O(int32_t, rebound)
struct CallerWalkerData {
  AI_RECORD(CallerWalkerData_FIELDS)
};
class AI5057 : public AIBase {
 public:
  WeightRandomCount mWeightRandom{0};
  std::vector<CallData> calls;
  std::vector<int32_t> bulletID;
  int32_t callid = 0;

 protected:
  void OnInitOnce() override {
    const CallerWalkerData& d = Tuning<CallerWalkerData>(*this);
    mWeightRandom = d.picker.Make(0);
    for (const CallRecord& c : d.calls) calls.push_back(c.Data());
    for (const CallData& c : calls) InitCallData(c);
    bulletID = d.bulletID;
  }
  void OnInit() override {
    const CallerWalkerData& d = Tuning<CallerWalkerData>(*this);
    AITree t(*this);
    bLoopOnInit = true;
    t.Pick(mWeightRandom, {[] {},
                           [&] {
                             if (bulletID.empty()) return;
                             Append(*this, t.Attack(bulletID[static_cast<size_t>(AITree::R(0, static_cast<int32_t>(bulletID.size())))]));
                             Append(*this, t.WaitRandom(d.attackWait.min, d.attackWait.max));
                           },
                           [&] { Append(*this, CallOneOf(*this, t, calls, callid)); }});
    Append(*this, make_shared<AIMove1023>(m_Entity, d.walk));
  }
};
class AI5058 : public AIBase {
 public:
  static constexpr int32_t kBranches = 3;
  WeightRandomCount weight{0};
  std::vector<CallData> calls;
  int32_t callid = 0;

 protected:
  void OnInitOnce() override {
    const CallerWalkerData& d = Tuning<CallerWalkerData>(*this);
    weight = d.picker.Make(kBranches);
    IsDelayTime = false;
    if (m_Entity != nullptr && m_Entity->mAniCtrlBase != nullptr) m_Entity->mAniCtrlBase->SetDontPlayHittedAction();
    for (const CallRecord& c : d.calls) calls.push_back(c.Data());
    for (const CallData& c : calls) InitCallData(c);
    if (d.rebound != 0) boss::ReboundWalls(m_Entity);
  }
  void OnInit() override {
    const CallerWalkerData& d = Tuning<CallerWalkerData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    t.Pick(weight, {[&] { Append(*this, CallOneOf(*this, t, calls, callid)); },
                    [&] {
                      Append(*this, t.Attack(d.attack));
                      Append(*this, t.Wait(d.attackRest));
                    },
                    [&] {
                      Append(*this, t.Do("Ev Call", [e] { AITree::Ev(e, "Call"); }));
                      Append(*this, t.Wait(d.floorLead));
                      Append(*this, t.Do("Floor shots", [e, &d] { boss::FloorShots(e, d.floor); }));
                      Append(*this, t.Wait(d.floorRest));
                    }});
    Append(*this, make_shared<AIMove1023>(e, d.walk));
  }
};

// --- AI5059: one corner unit, or one of two shots; then a walk ---
#define OneCornerData_FIELDS(F, O) \
  F(PickerRecord, picker) F(CornerRecord, corner) F(int32_t, callcount) F(std::vector<WaitStrike>, strikes) F(int32_t, walk)
struct OneCornerData {
  AI_RECORD(OneCornerData_FIELDS)
};
class AI5059 : public AICornerCaller {
 public:
  WeightRandomCount mWeightRandom{0};

 protected:
  void OnInitOnce() override {
    const OneCornerData& d = Tuning<OneCornerData>(*this);
    mWeightRandom = d.picker.Make(0);
    InitCorners(d.corner);
  }
  void OnInit() override {
    const OneCornerData& d = Tuning<OneCornerData>(*this);
    AITree t(*this);
    bLoopOnInit = true;
    const int32_t id = mWeightRandom.GetRandom();
    if (id == 0) Append(*this, CornerCall(t, d.corner, d.callcount));
    if (id > 0 && static_cast<size_t>(id) <= d.strikes.size()) Append(*this, AttackWait(t, d.strikes[static_cast<size_t>(id - 1)]));
    Append(*this, make_shared<AIMove1023>(m_Entity, d.walk));
  }
};

// --- AI5060: the boss that turns evil below half HP: once a flight, then its evil attacks ---
// Clip state=clip.
#define ClipRecord_FIELDS(F, O) F(std::string, state) F(std::string, clip)
struct ClipRecord {
  AI_RECORD(ClipRecord_FIELDS)
};
// half: HP fraction; leap, burstRest: the flight's leap and the wait after its burst; clips: the evil set
#define EvilData_FIELDS(F, O)                                                                                     \
  F(int32_t, streak) F(int32_t, walk) F(float, half) F(WaitStrike, shot) F(float, moveMaxDis) F(int32_t, burrowRange) \
  F(int32_t, leap) F(int32_t, burstRest) F(std::string, blood) F(std::string, explode) F(std::vector<float>, hitArgs)   \
  F(std::vector<ClipRecord>, clips) F(int32_t, evil) F(int32_t, evilAlt) F(int32_t, chicken)
struct EvilData {
  AI_RECORD(EvilData_FIELDS)
};
class AI5060 : public AIBase {
 public:
  WeightRandomCount weight_1{0}, weight_2{0};
  bool triggerFly = false;
  float moveMaxDis = 0.0f;

  // The look and clips turn evil for the rest of the boss's life.
  void Change() {
    const EvilData& d = Tuning<EvilData>(*this);
    EntityBase* e = m_Entity;
    if (e == nullptr) return;
    engine::Transform* center = Anchor(e, &BodyMask::BodyCenter);
    if (engine::GameObject* fx = BattleLogic::EffectGet(d.blood)) GameTools::SetParentNormal(fx, center != nullptr ? center : e->transform());
    AITree::Ev(e, "Skill", true);
    for (const ClipRecord& c : d.clips) AITree::Clip(e, c.state, c.clip);
  }
  void Burst() {
    const EvilData& d = Tuning<EvilData>(*this);
    EntityBase* e = m_Entity;
    if (e == nullptr) return;
    AITree::Ev(e, "SkillEnd", true);
    if (engine::GameObject* o = AITree::Fx(d.explode, e->position())) {
      if (auto* hit = o->GetComponent<SkillAloneAttrGoodBase>()) hit->Init(e, d.hitArgs);
    }
  }

 protected:
  void OnInitOnce() override {
    const EvilData& d = Tuning<EvilData>(*this);
    weight_1 = WeightRandomCount(d.streak, 2);
    weight_2 = WeightRandomCount(d.streak, 3);
    moveMaxDis = d.moveMaxDis;
  }
  void OnInit() override {
    const EvilData& d = Tuning<EvilData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    const float h = e != nullptr && e->m_EntityData != nullptr ? e->m_EntityData->GetHPPercent() : 1.0f;
    Append(*this, make_shared<AIMove1029>(e, d.walk));
    if (h > d.half) {
      t.Pick(weight_1, {[&] {
                          Append(*this, AttackWait(t, d.shot));
                          Append(*this, AttackWait(t, d.shot));
                        },
                        [&] {
                          Append(*this, AttackWait(t, d.shot));
                          Append(*this, make_shared<AIMove1059>(e, moveMaxDis, d.burrowRange, true));
                          Append(*this, AttackWait(t, d.shot));
                        }});
      return;
    }
    if (!triggerFly) {
      triggerFly = true;
      AITree::Clip(e, "Skill", "SkillPrev");
      const float clip = e != nullptr && e->m_AniCtrl != nullptr ? e->m_AniCtrl->GetAnimationTime("Skill") : 0.0f;
      Append(*this, t.RotateToNearest());
      Append(*this, make_shared<AIMove1048>(e, d.leap));
      Append(*this, t.Do("Change", [this] { Change(); }));
      Append(*this, t.Wait(static_cast<int32_t>(clip * 1000.0f)));
      Append(*this, t.Do("Burst", [this] { Burst(); }));
      Append(*this, t.Wait(d.burstRest));
      return;
    }
    t.Pick(weight_2, {[&] {
                        Append(*this, t.Attack(d.evil));
                        Append(*this, t.Attack(d.evil));
                      },
                      [&] {
                        Append(*this, t.Attack(d.evil));
                        Append(*this, t.Attack(d.evilAlt));
                      },
                      [&] { Append(*this, t.Seq({t.RotateToHatred(), t.Attack(d.chicken)})); }});
  }
};

}  // namespace

void RegisterAI5041_5060(engine::ClassRegistry<AIBase>& registry) {
  AIBase::RegisterClass<AI5041>(registry, "AI5041");
  AIBase::RegisterClass<AI5042>(registry, "AI5042");
  AIBase::RegisterClass<AICornerSpinner>(registry, "AI5043");
  AIBase::RegisterClass<AI5044>(registry, "AI5044");
  AIBase::RegisterClass<AI5045>(registry, "AI5045");
  AIBase::RegisterClass<AI5046>(registry, "AI5046");
  AIBase::RegisterClass<AI5047>(registry, "AI5047");
  AIBase::RegisterClass<AICornerSpinner>(registry, "AI5048");
  AIBase::RegisterClass<AI5049>(registry, "AI5049");
  AIBase::RegisterClass<AI5050>(registry, "AI5050");
  AIBase::RegisterClass<AI5052>(registry, "AI5052");
  AIBase::RegisterClass<AI5053>(registry, "AI5053");
  AIBase::RegisterClass<AI5054>(registry, "AI5054");
  AIBase::RegisterClass<AI5056>(registry, "AI5056");
  AIBase::RegisterClass<AI5057>(registry, "AI5057");
  AIBase::RegisterClass<AI5058>(registry, "AI5058");
  AIBase::RegisterClass<AI5059>(registry, "AI5059");
  AIBase::RegisterClass<AI5060>(registry, "AI5060");
}

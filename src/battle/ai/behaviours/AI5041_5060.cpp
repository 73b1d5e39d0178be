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
#include "src/battle/ai/behaviours/AI5041_5060Parts.h"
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

namespace lastbosses {

using std::make_shared;

AI_FAMILY_FILE("settings/ai/AI5041_5060.json")

WeightRandomCount PickerRecord::Make(int32_t n) const {
  // Without weights the caller's n sets the number of branches and ids is not looked at. Callers
  // that pass 0 therefore count on their record having weights.
  if (weights.empty()) return WeightRandomCount(streak, n);
  WeightRandomCount w(streak);
  // An id left out falls back to the weight's index. Weights of 3 and 1 with ids of just {2} add
  // id 2 with weight 3 and id 1 with weight 1.
  for (size_t i = 0; i < weights.size(); ++i) w.Add(i < ids.size() ? ids[i] : static_cast<int32_t>(i), weights[i]);
  return w;
}

void Append(AIBase& ai, const Node& n) {
  // Lets callers pass on a node that may be null, as CallOneOf gives back when nothing can be
  // called; the cycle then goes without that step.
  if (n) ai.AddAction(n);
}
Node Strike(AITree& t, const WaitStrike& s) { return t.Seq({t.Attack(s.attack), t.WaitRandom(s.wait.min, s.wait.max)}); }
Node AttackWait(AITree& t, const WaitStrike& s) { return t.AttackWait(s.attack, s.wait.min, s.wait.max); }
// The pointer to member lets one function read any of the body's anchor points, such as
// &BodyMask::LeftBullet. Null comes back for a missing entity, a missing body or an empty
// reference.
engine::Transform* Anchor(EntityBase* e, engine::Ref<engine::Transform> BodyMask::*which) {
  return e != nullptr && e->m_Body != nullptr ? (e->m_Body->*which).get() : nullptr;
}
engine::Vector3 AnchorAt(EntityBase* e, engine::Ref<engine::Transform> BodyMask::*which) {
  engine::Transform* a = Anchor(e, which);
  // Falls back to the entity's own position, so e itself must not be null here; Blue and Red test
  // m_Entity before they call.
  return a != nullptr ? a->position() : e->position();
}
Node Drift(EntityBase* e, const DriftRecord& d) {
  // The value is drawn when the node is built, so a node that is run twice would use the same one.
  // Cycles differ because OnInit builds a new node.
  auto m = make_shared<AIMove1031>(e, AITree::F(d.min, d.max));
  m->peradd = d.peradd;
  return m;
}
// One dash for each entry in waits. With waits of 200 and 300 the order is chase, turn, first,
// dash, 200, turn, dash, 300, last.
Node Leaps(AITree& t, EntityBase* e, const LeapsRecord& d, const Node& first, const Node& last) {
  std::vector<Node> list{t.RemoveMove(), make_shared<AIMove1011>(e, d.chase.min, d.chase.max)};
  for (size_t i = 0; i < d.waits.size(); ++i) {
    list.push_back(t.RotateToNearest());
    // Goes in after the turn, so it runs with the boss already facing its target, and before the
    // first dash alone. With no waits it is not used at all.
    if (i == 0) list.push_back(first);
    list.push_back(make_shared<AIMove1048>(e, d.time));
    list.push_back(t.Wait(d.waits[i]));
  }
  list.push_back(last);
  return t.Seq(list);
}
Node CallOneOf(AIBase& ai, AITree& t, const std::vector<AIBase::CallData>& calls, int32_t& callid) {
  if (calls.empty()) return nullptr;
  // The id is written for the caller before the test, so it names the drawn call even when the
  // result is null. An empty list leaves it as it was.
  callid = calls[static_cast<size_t>(AITree::R(0, static_cast<int32_t>(calls.size())))].CallID;
  // Tested now, while the tree is built, and not when the node's turn comes.
  return ai.GetCanCall(callid) ? t.Call(callid) : nullptr;
}

void AICornerCaller::Place(int32_t n) {
  // The room left under the limit, held between 0 and n. With a limit of 4, 3 alive and n of 2,
  // one is placed; with 5 alive the difference is -1 and none is. The count is taken here because
  // it can change during the lead time.
  const int32_t k = MathQor::Clamp(maxcount - GetAliveCount(callid, false), 0, n);
  // After the shuffle the first k entries are k different places in the list, so one call does not
  // use the same entry twice.
  GameTools::RandomSort(list);
  for (int32_t i = 0; i < k && static_cast<size_t>(i) < list.size(); ++i) {
    // A summon that gives null is not counted, so failed tries do not use up the calls.
    if (CallOneInternal(callid, list[static_cast<size_t>(i)], true) != nullptr) AddCallCount(callid);
  }
}

void AICornerCaller::InitCorners(const CornerRecord& d) {
  callid = d.call.CallID;
  maxcount = d.call.MaxAliveCount;
  InitCallData(d.call.Data());
  // Emptied before the test for a room: without one the list holds no corners and Place summons
  // nothing.
  list.clear();
  MapCreator* map = MapCreator::Current();
  if (map == nullptr) return;
  const int32_t w = map->GetGrids().width(), h = map->GetGrids().height();
  // Cells count from 0, hence the minus one. A grid of 11 by 9 has its corners at (0, 0), (0, 8),
  // (10, 0) and (10, 8).
  const std::pair<int32_t, int32_t> corners[] = {{0, 0}, {0, h - 1}, {w - 1, 0}, {w - 1, h - 1}};
  for (const auto& [x, y] : corners) list.push_back(map->GetWorldPosition(x, y));
}

Node AICornerCaller::CornerCall(AITree& t, const CornerRecord& d, int32_t n) {
  EntityBase* e = m_Entity;
  // The condition covers the waits too, so when no call is allowed the boss does not stand through
  // an empty lead and rest. Entity and n are copied, as the callbacks run later.
  return AITree::If(t.CanCall(callid), t.Seq({t.Do("Ev Call", [e] { AITree::Ev(e, "Call"); }), t.Wait(d.lead),
                                              t.Do("Place " + std::to_string(n), [this, n] { Place(n); }), t.Wait(d.rest)}));
}

namespace {

// --- AI5041: the colour boss ---
// yellow: the thunder every period s; blue: shots shots step degrees apart, gap s, ahead units out;
// red: count shots round at once
#define ColourPhasesData_FIELDS(F, O)                                                                                   \
  F(PickerRecord, picker) F(std::string, effect) F(std::string, blueColour) F(std::string, redColour) F(float, period) \
  F(boss::ThunderChainRecord, yellow) F(int32_t, blueBullet) F(int32_t, blueShots) F(float, blueStep) F(float, blueGap)     \
  F(float, blueAhead) F(int32_t, redBullet) F(int32_t, red_count) F(int32_t, lead) F(int32_t, blueTimes)               \
  F(int32_t, blueWait) F(int32_t, redTimes) F(int32_t, redWait) F(int32_t, rest)
// Shots and times are different counts: blueShots is the length of one volley, blueTimes how many
// volleys a blue phase starts. With 10 and 3 the phase fires 30 shots.
struct ColourPhasesData {
  AI_RECORD(ColourPhasesData_FIELDS)
};
// Three things run side by side: the tree, which starts the phases; the blue volleys, which go on
// in sequences after their tree step; and the thunder, which keeps its own time whatever the
// phase.
class AI5041 : public AIBase {
 public:
  static constexpr int32_t kBranches = 2;
  WeightRandomCount mWeightRandom{0};
  // Gives out the sequences for the thunder's loop and for the blue volleys, so that one Clear
  // ends them together.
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
    // Without a body nothing is changed, so the old effect and textures stay in step with each
    // other.
    EntityBase* e = m_Entity;
    if (e == nullptr || e->m_Body == nullptr) return;
    // The old effect goes back to the cache before a new one is fetched, so the boss wears one at
    // a time.
    if (engine::GameObject* old = effect_color.get()) BattleLogic::EffectCache(old);
    effect_color = nullptr;
    // The colour is the ending of the effect's name as well as the texture's key, so the record's
    // colours must have an effect to match.
    engine::GameObject* fx = BattleLogic::EffectGet(Tuning<ColourPhasesData>(*this).effect + v);
    if (fx != nullptr && e->m_Body->Body.get() != nullptr) GameTools::SetParentNormal(fx, e->m_Body->Body.get());
    effect_color = fx;
    if (Entity3097BaseCtrl* base = mBaseCtrl.get()) base->SetTexture(v);
    e->m_Body->SetTexture(v);
  }
  // Sets the colour and a new start angle at once but only lines up the shots: they leave over the
  // next blueShots times blueGap seconds, while the tree moves on.
  void Blue() {
    const ColourPhasesData& d = Tuning<ColourPhasesData>(*this);
    Colour(d.blueColour);
    blue_startangle = AITree::F(0.0f, 360.0f);
    engine::Sequence seq = mSeqPool.Get();
    for (int32_t i = 0; i < d.blueShots; ++i) {
      seq.AppendCallback([this, &d] {
        // Tested in the callback because the shot is fired later, when the entity may no longer be
        // there.
        if (m_Entity == nullptr) return;
        // With a start of 30 and a step of 20, indices 0, 1 and 2 give 30, 50 and 70 degrees. The
        // anchor is read anew for each shot, so the volley follows a boss that moves.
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
    // The count is made a float before dividing, so the spacing is not cut to whole numbers. Eight
    // shots stand 45 degrees apart from the drawn start, and a count of 0 skips the loop and with
    // it the division.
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
      // The base hangs on the body's ZeroMask if there is one, otherwise on the entity itself.
      engine::GameObject* zero = m_Entity->m_Body->ZeroMask.get();
      mBaseCtrl = BattleResourceCreator::Instance().Get3097Base(zero != nullptr ? zero->transform() : m_Entity->transform());
    }
    // Comes after the base has been fetched, since Colour paints the base too and would pass it
    // over while mBaseCtrl is empty.
    Colour(d.blueColour);
    engine::Sequence thunder = mSeqPool.Get();
    // The interval comes first, so the boss starts without thunder: with a period of 5 it strikes
    // at 5, 10 and 15 seconds.
    thunder.AppendInterval(d.period);
    // The callback keeps a reference to the record and uses it for as long as the loop runs, so
    // the record must stay in place until OnAIDeInit.
    thunder.AppendCallback([this, &d] { boss::RestartThunderChain(receive, m_Entity, d.yellow); });
    thunder.SetLoops(-1);
  }
  void OnInit() override {
    const ColourPhasesData& d = Tuning<ColourPhasesData>(*this);
    AITree t(*this);
    bLoopOnInit = true;
    Append(*this, t.Wait(d.lead));
    // Waits stand between the passes and not before the first: three times with a wait of 500 is
    // do, 500, do, 500, do.
    auto phase = [&](const char* label, void (AI5041::*what)(), int32_t times, int32_t wait) {
      for (int32_t i = 0; i < times; ++i) {
        if (i > 0) Append(*this, t.Wait(wait));
        // The method pointer is copied into the callback. The wait after it does not include the
        // volley: 10 blue shots 0.1 s apart need a second, and a Blue started sooner would redraw
        // the angle the old volley still reads.
        Append(*this, t.Do(label, [this, what] { (this->*what)(); }));
      }
    };
    t.Pick(mWeightRandom, {[&] { phase("Blue", &AI5041::Blue, d.blueTimes, d.blueWait); }, [&] { phase("Red", &AI5041::Red, d.redTimes, d.redWait); }});
    Append(*this, t.Wait(d.rest));
  }
  void OnAIDeInit() override {
    // The chain and the loop that restarts it are separate, so both have to be ended.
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
// The waves run in the tree and the lines in a sequence of their own, so the two beats are
// independent and neither waits for the other.
class AI5042 : public AITowerCallBase {
 public:
  std::vector<int32_t> callids;
  int32_t calldelay1 = 0;
  int32_t calldelay2 = 0;
  SequencePool mSeqPool2;
  std::vector<engine::Ref<BulletRedLineCtrl>> mLines;
  // Doubles as the switch between the two sets of headings: 0 means axes, anything else angles.
  // The record's turned must therefore not be 0, or the angles would not come up.
  float startangle = 0.0f;

  std::vector<float> Headings() const {
    const WaveCrossData& d = Tuning<WaveCrossData>(*this);
    return startangle == 0.0f ? d.axes : d.angles;
  }
  // Gives each place in the wave its own id, which is how one wave mixes kinds. An index outside
  // the list falls back to callid, the first of them.
  int32_t CallIdAt(int32_t i) const override {
    return i >= 0 && static_cast<size_t>(i) < callids.size() ? callids[static_cast<size_t>(i)] : callid;
  }

 protected:
  void OnInitOnce() override {
    const WaveCrossData& d = Tuning<WaveCrossData>(*this);
    callids = d.callids;
    calldelay1 = d.calldelay1;
    calldelay2 = d.calldelay2;
    // The ids and counts are set before the base's OnInitOnce, so that it already finds them in
    // place.
    callid = callids.empty() ? 0 : callids.front();
    callcount = static_cast<int32_t>(callids.size());
    AITowerCallBase::OnInitOnce();
    engine::Sequence lines = mSeqPool2.Get();
    lines.AppendInterval(d.before);
    lines.AppendCallback([this, &d] {
      // Drawn once a beat, here. The next callback reads the same value, so the shots leave along
      // the very lines that were shown.
      startangle = MathQor::RandomBool() ? 0.0f : d.turned;
      ai::ShowLines(m_Entity, mLines, Headings(), true, d.line, d.lineWidth);
    });
    lines.AppendInterval(d.shown);
    lines.AppendCallback([this, &d] {
      // The lines are taken away first and the bullets follow in the same callback. With before at
      // 2 and shown at 1, lines appear at 2 s, shots leave at 3 s and the next lines come at 5 s.
      ai::ShowLines(m_Entity, mLines, Headings(), false, d.line, d.lineWidth);
      ai::FireLines(m_Entity, d.bullet, Headings());
    });
    lines.SetLoops(-1);
  }
  void OnInit() override {
    AITree t(*this);
    // The loop lives inside the tree, so bLoopOnInit is not set here. Delays of 1000 and 3000 put
    // the first wave after 1 s and 4 s of waiting between waves.
    t.Loop({t.Wait(calldelay1), t.Do("Wave", [this] { SummonWave(); }), t.Wait(calldelay2)});
  }
  void OnAIDeInit() override {
    // The beat is stopped before the lines are cleared, so no callback can put up new ones
    // afterwards.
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
    // The 0 is a stand-by count that matters only without weights; this class relies on the record
    // to give them.
    mWeightRandom = d.picker.Make(0);
    InitCorners(d.corner);
  }
  void OnInit() override {
    const SpinnerData& d = Tuning<SpinnerData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    auto turning = [&](int32_t sign) {
      // The change is added and later taken back with the opposite sign, so after a full spin the
      // attribute is where it was.
      const int32_t v = sign * d.spinSpeed;
      // The plus is written by hand because to_string supplies only a minus: 90000 reads "+90000"
      // and its return "-90000".
      return t.Do("RotateSpeed% " + std::string(v > 0 ? "+" : "") + std::to_string(v), [e, v] {
        if (e != nullptr && e->m_EntityData != nullptr) e->m_EntityData->ExcuteAttributes("RotateSpeed%", v);
      });
    };
    auto spin = [&](size_t i) {
      // Tested before anything is added, so a missing spin does not leave the speed change in the
      // cycle without its strike.
      if (i >= d.spins.size()) return;
      Append(*this, turning(1));
      Append(*this, t.Attack(d.spins[i]));
      Append(*this, turning(-1));
    };
    // The ids of the record must follow this order: 0 nothing, 1 the corner call, 2 and 3 the
    // spins. The empty branch is a choice of its own, a cycle of drifting alone.
    t.Pick(mWeightRandom, {[] {}, [&] { Append(*this, CornerCall(t, d.corner, d.callcount)); }, [&] { spin(0); }, [&] { spin(1); }});
    Append(*this, Drift(e, d.drift));
  }
  void OnDeadBefore() override {
    const SpinnerData& d = Tuning<SpinnerData>(*this);
    // An id of 0 stands for no split, which is how a boss without one shares this class.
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
    // The base's own set-up runs first, as it does in AI5045; leaving it out would skip what
    // AIGroundBase prepares.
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
                            // The upper end is left out, so a volley range of 2 to 5 gives 2, 3 or
                            // 4 strikes.
                            const int32_t n = AITree::R(d.volley.min, d.volley.max);
                            for (int32_t i = 0; i < n && !bulletids.empty(); ++i) {
                              // Drawn anew for each strike, so a kind may come up twice running.
                              // The loop's test for an empty list keeps this index valid.
                              const int32_t k = bulletids[static_cast<size_t>(AITree::R(0, static_cast<int32_t>(bulletids.size())))];
                              Append(*this, Strike(t, {k, d.volleyWait}));
                            }
                          },
                          [&] { Append(*this, make_shared<AIMove1026>(m_Entity, d.burrow)); },
                          [&] {
                            // Called twice on purpose: two nodes, each with its own random wait.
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
    // A count below 1 would make the spacing below a division by zero or a negative step, so
    // nothing is fired.
    if (m_Entity == nullptr || d.ringCount < 1) return;
    const float s = AITree::F(0.0f, 360.0f);
    const engine::Vector3 at = m_Entity->position() + engine::Vector3(0, d.height, 0);
    // With a ringCount of 6 the shots stand 60 degrees apart, starting from s.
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
                            // Both ends of the burrow call Ring, so one burrow fires two rings.
                            // Each draws its own start and reads the boss's position at that
                            // moment, so the second comes from where it surfaces.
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
    // One round of leaps with its closing rest. It is a lambda because the second branch may need
    // the round twice, with new moves each time.
    auto leaps = [&] {
      for (int32_t i = 0; i < movecount; ++i) {
        auto m = make_shared<AIMove1019>(m_Entity);
        // Set on the move after it is made, so that the strike at the landing comes from the
        // record.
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
                       // An even chance of a second round, decided while the cycle is built. With
                       // a movecount of 3 the branch makes 3 or 6 leaps, and againLead comes on
                       // top of the first round's leapsRest.
                       if (!MathQor::RandomBool()) return;
                       Append(*this, t.Wait(d.againLead));
                       leaps();
                     },
                     [&] {
                       // The burst's own wait follows each attack, and burstRest comes once after
                       // the last.
                       for (int32_t i = 0; i < d.bursts; ++i) Append(*this, AttackWait(t, d.burst));
                       Append(*this, t.Wait(d.burstRest));
                     }});
  }
};

}  // namespace
}  // namespace lastbosses

// Stands outside the namespace, so the using directive is kept inside the function, where it does
// not spread to the rest of the source.
void RegisterAI5041_5060(engine::ClassRegistry<AIBase>& registry) {
  using namespace lastbosses;
  AIBase::RegisterClass<AI5041>(registry, "AI5041");
  AIBase::RegisterClass<AI5042>(registry, "AI5042");
  AIBase::RegisterClass<AICornerSpinner>(registry, "AI5043");
  AIBase::RegisterClass<AI5044>(registry, "AI5044");
  AIBase::RegisterClass<AI5045>(registry, "AI5045");
  AIBase::RegisterClass<AI5046>(registry, "AI5046");
  AIBase::RegisterClass<AICornerSpinner>(registry, "AI5048");
  // The remaining bosses are registered by these two calls, so a caller needs this one function
  // for the whole range.
  RegisterAI5047_5053(registry);
  RegisterAI5054_5060(registry);
}

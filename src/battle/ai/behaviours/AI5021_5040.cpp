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
#include "src/battle/ai/behaviours/AI5021_5040Parts.h"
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

namespace secondbosses {

AI_FAMILY_FILE("settings/ai/AI5021_5040.json")

namespace {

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

}  // namespace
}  // namespace secondbosses


void RegisterAI5021_5040(engine::ClassRegistry<AIBase>& registry) {
  using namespace secondbosses;
  AIBase::RegisterClass<AI5021>(registry, "AI5021");
  AIBase::RegisterClass<AI5022>(registry, "AI5022");
  AIBase::RegisterClass<AI5023>(registry, "AI5023");
  AIBase::RegisterClass<AI5024>(registry, "AI5024");
  AIBase::RegisterClass<AI5025>(registry, "AI5025");
  AIBase::RegisterClass<AI5026>(registry, "AI5026");
  AIBase::RegisterClass<AI5027>(registry, "AI5027");
  RegisterAI5028_5034(registry);
  RegisterAI5035_5040(registry);
}

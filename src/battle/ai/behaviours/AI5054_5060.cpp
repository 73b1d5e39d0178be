// The last bosses' behaviours from 5054 on (5055 has none); the pieces they share with the other last
// bosses are in AI5041_5060Parts.h.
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

namespace {

// --- AI5054: the gunner: shots, or a volley of two aimed shots and a fan from the other hand ---
// aimed: the waits (s) before each aimed shot and the yaw it is turned by; fan: count shots step degrees
// apart from `from` off the facing, gap s apart, after fanLead s
#define VolleyData_FIELDS(F, O)                                                                                       \
  F(PickerRecord, picker) F(AIRange, walk) F(std::vector<WaitStrike>, strikes) F(int32_t, aimedBullet)              \
  F(std::vector<float>, aimedLeads) F(std::vector<float>, aimedYaws) F(float, fanLead) F(int32_t, fanBullet)          \
  F(int32_t, fanCount) F(float, fanFrom) F(float, fanStep) F(float, fanGap)
// These bosses build a cycle in OnInit from a walk and an attack drawn by a weighted picker, after
// OnInitOnce has set up pickers, summons and corners from the tuning record. Effects that need
// timing are split in two: the nodes fix the order and the waits, and callbacks such as Volley,
// Change and Burst act when the tree reaches them. Those callbacks hold the raw entity pointer and
// often a reference to the tuning record, so both must outlive the cycle. A summon that its limits
// forbid adds no node, and the cycle goes on with what is left.
struct VolleyData {
  AI_RECORD(VolleyData_FIELDS)
};
class AI5054 : public AIBase {
 public:
  // This id sits in the middle of the picker's range, so OnInit closes the gap when it turns the
  // later ids into strike indices.
  static constexpr int32_t kVolley = 2;  // the picker's id of the volley; the others are strikes in order
  WeightRandomCount weight{0};
  SequencePool mSeqPool;

  // Queues the shots on a tween sequence and returns at once; the wait after it in OnInit is what
  // holds the tree.
  void Volley() {
    const VolleyData& d = Tuning<VolleyData>(*this);
    EntityBase* e = m_Entity;
    if (e == nullptr) return;
    AITree::Ev(e, "Skill", true);
    // The facing is taken once for the fan, whose directions stay fixed from here on. The aimed
    // shots read the facing again as each is fired, so they follow a boss that turns.
    const float g = e->eulerAngles().y;
    engine::Sequence seq = mSeqPool.Get();
    // The leads and yaws are read in pairs, and a surplus entry in the longer list is ignored.
    for (size_t i = 0; i < d.aimedLeads.size() && i < d.aimedYaws.size(); ++i) {
      // The intervals add up: leads of 0.3 and 0.2 fire at 0.3 s and 0.5 s.
      seq.AppendInterval(d.aimedLeads[i]);
      seq.AppendCallback([e, &d, yaw = d.aimedYaws[i]] {
        BulletBase* b = AITree::Shot(e, d.aimedBullet, AnchorAt(e, &BodyMask::LeftWeapon), e->eulerAngles().y + yaw);
        // With no target the shot still flies along its yaw; it is just given nothing to aim at.
        if (b != nullptr && e->m_HatredTarget() != nullptr) b->SetTarget(e->m_HatredTarget(), 1);
      });
    }
    // Counted from the last aimed shot, not from the start of the volley.
    seq.AppendInterval(d.fanLead);
    for (int32_t j = 0; j < d.fanCount; ++j) {
      // The angle is worked out here and copied into the callback, as j has moved on by the time
      // it fires. With a facing of 90, fanFrom -30 and fanStep 15 the shots go at 60, 75, 90.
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
      // Length of the Skill clip in seconds, turned into ms for the wait below; 0 without a
      // controller.
      const float clip = e != nullptr && e->m_AniCtrl != nullptr ? e->m_AniCtrl->GetAnimationTime("Skill") : 0.0f;
      // Turn, volley and wait stand under one condition, so they run or are left out together.
      Append(*this, AITree::If(t.Alive(), t.Seq({t.RotateToNearest(), t.Do("Volley", [this] { Volley(); }), t.Wait(static_cast<int32_t>(clip * 1000.0f))})));
      return;
    }
    // Ids above the volley's move down by one: 0 and 1 stay, 3 becomes strike 2, 4 becomes strike
    // 3. A negative id turns into a huge index here, which the id >= 0 test on the next line keeps
    // out.
    const size_t strike = static_cast<size_t>(id < kVolley ? id : id - 1);
    if (id >= 0 && strike < d.strikes.size()) Append(*this, Strike(t, d.strikes[strike]));
  }
  // Shots still queued would call back with the entity pointer, so the pool is cleared when the
  // behaviour ends.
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

  // No target, or one exactly at the reach, gives false: with a reach of 3 the charge needs more
  // than 3 units.
  bool GetCanMoveToHatred() const {
    // A missing entity gives a null target, and that keeps the next line from using m_Entity.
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
    // Id 0 is an empty slot; 1 summons and 2 charges or walks.
    t.Pick(mWeightRandom, {[] {}, [&] { Append(*this, CornerCall(t, d.corner, callcount)); },
                           [&] {
                             // The distance is tested when the tree reaches this node, not when
                             // the cycle is built, so it goes by where the target stands at that
                             // moment.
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
// One record serves two bosses, which is why much of it may be left out: AI5057 reads bulletID and
// attackWait, while AI5058 reads attack, the floor fields and rebound.
struct CallerWalkerData {
  AI_RECORD(CallerWalkerData_FIELDS)
};
class AI5057 : public AIBase {
 public:
  WeightRandomCount mWeightRandom{0};
  std::vector<CallData> calls;
  std::vector<int32_t> bulletID;
  // CallOneOf takes this by reference, so it is a member that lives on after OnInit returns.
  int32_t callid = 0;

 protected:
  void OnInitOnce() override {
    const CallerWalkerData& d = Tuning<CallerWalkerData>(*this);
    mWeightRandom = d.picker.Make(0);
    // The records are turned into call data once and each is registered before CallOneOf draws
    // from them. The list is appended to, so a second run would double the summons.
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
                             // Guards the draw below, which needs at least one id to choose from.
                             if (bulletID.empty()) return;
                             // The upper end of R is left out, so three ids give an index of 0, 1
                             // or 2.
                             Append(*this, t.Attack(bulletID[static_cast<size_t>(AITree::R(0, static_cast<int32_t>(bulletID.size())))]));
                             Append(*this, t.WaitRandom(d.attackWait.min, d.attackWait.max));
                           },
                           [&] { Append(*this, CallOneOf(*this, t, calls, callid)); }});
    // Closes the cycle whatever was drawn, also after the empty slot 0 or a summon that is not
    // allowed.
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
    // Without weights in the record the ids 0 to 2 weigh alike, so the branches of this boss start
    // at 0, unlike those of AI5057.
    weight = d.picker.Make(kBranches);
    IsDelayTime = false;
    if (m_Entity != nullptr && m_Entity->mAniCtrlBase != nullptr) m_Entity->mAniCtrlBase->SetDontPlayHittedAction();
    for (const CallRecord& c : d.calls) calls.push_back(c.Data());
    for (const CallData& c : calls) InitCallData(c);
    // The number is a flag: any value but 0 turns it on, and a record without the field relies on
    // its default.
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
                      // The event opens the attack and the shots come floorLead ms later, so the
                      // two have to stay in this order with the wait between them.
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
    // The id is drawn by hand and not through Pick, because the number of strikes comes from the
    // tuning record.
    const int32_t id = mWeightRandom.GetRandom();
    if (id == 0) Append(*this, CornerCall(t, d.corner, d.callcount));
    // Id 0 is the summon, so strikes count from 1 and the bound is included: with two strikes, ids
    // 1 and 2 give strikes 0 and 1, and id 3 adds nothing but the walk.
    if (id > 0 && static_cast<size_t>(id) <= d.strikes.size()) Append(*this, AttackWait(t, d.strikes[static_cast<size_t>(id - 1)]));
    Append(*this, make_shared<AIMove1023>(m_Entity, d.walk));
  }
};

// --- AI5060: the boss that turns evil below half HP: once a flight, then its evil attacks ---
// Clip state=clip.
#define ClipRecord_FIELDS(F, O) F(std::string, state) F(std::string, clip)
// A pair naming an animation state and the clip to bind to it; Change goes through a list of
// these.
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
  // weight_1 serves the two branches above half HP, weight_2 the three evil ones; the counts in
  // OnInitOnce must match.
  WeightRandomCount weight_1{0}, weight_2{0};
  // Set as the flight is built and not cleared in this class, so the flight comes once even if HP
  // climbs above half and falls again.
  bool triggerFly = false;
  float moveMaxDis = 0.0f;

  // The look and clips turn evil for the rest of the boss's life.
  void Change() {
    const EvilData& d = Tuning<EvilData>(*this);
    EntityBase* e = m_Entity;
    if (e == nullptr) return;
    // The blood effect hangs on the body centre, or on the boss's own transform when there is no
    // such anchor.
    engine::Transform* center = Anchor(e, &BodyMask::BodyCenter);
    if (engine::GameObject* fx = BattleLogic::EffectGet(d.blood)) GameTools::SetParentNormal(fx, center != nullptr ? center : e->transform());
    // Raised before the loop rebinds the states, so the event goes out while Skill still has the
    // SkillPrev clip that OnInit bound for the flight.
    AITree::Ev(e, "Skill", true);
    for (const ClipRecord& c : d.clips) AITree::Clip(e, c.state, c.clip);
  }
  // Ends the skill and sets off the explosion where the boss stands at that moment, after the
  // leap. The hit is set up with the boss as its owner, and just when the effect carries that
  // component.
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
    // Exactly half already counts as evil. The test uses the HP at build time, so a cycle under
    // way is finished first.
    if (h > d.half) {
      t.Pick(weight_1, {[&] {
                          Append(*this, AttackWait(t, d.shot));
                          Append(*this, AttackWait(t, d.shot));
                        },
                        [&] {
                          Append(*this, AttackWait(t, d.shot));
                          // The burrow stands between two shots, where the other branch fires the
                          // two in a row.
                          Append(*this, make_shared<AIMove1059>(e, moveMaxDis, d.burrowRange, true));
                          Append(*this, AttackWait(t, d.shot));
                        }});
      return;
    }
    if (!triggerFly) {
      // Set now and not when the flight runs, so the next cycle goes on to the evil attacks.
      triggerFly = true;
      AITree::Clip(e, "Skill", "SkillPrev");
      // Measured after SkillPrev is bound, as the length is that of the clip in the Skill state;
      // Change may bind another one later.
      const float clip = e != nullptr && e->m_AniCtrl != nullptr ? e->m_AniCtrl->GetAnimationTime("Skill") : 0.0f;
      Append(*this, t.RotateToNearest());
      Append(*this, make_shared<AIMove1048>(e, d.leap));
      Append(*this, t.Do("Change", [this] { Change(); }));
      // Change raises the Skill event just before this, so the burst comes one clip length later:
      // 2 s of clip give a wait of 2000 ms.
      Append(*this, t.Wait(static_cast<int32_t>(clip * 1000.0f)));
      Append(*this, t.Do("Burst", [this] { Burst(); }));
      Append(*this, t.Wait(d.burstRest));
      // The flight fills its cycle alone, after the walk; no evil attack is drawn in it.
      return;
    }
    // These attacks follow one another without added waits. The third branch turns to its target
    // first, so turn and attack are kept together in one sequence.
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

// The way in for other files, since the classes are in an unnamed namespace; a new boss in this
// file needs its line here to be found by name.
void RegisterAI5054_5060(engine::ClassRegistry<AIBase>& registry) {
  AIBase::RegisterClass<AI5054>(registry, "AI5054");
  AIBase::RegisterClass<AI5056>(registry, "AI5056");
  AIBase::RegisterClass<AI5057>(registry, "AI5057");
  AIBase::RegisterClass<AI5058>(registry, "AI5058");
  AIBase::RegisterClass<AI5059>(registry, "AI5059");
  AIBase::RegisterClass<AI5060>(registry, "AI5060");
}

}  // namespace lastbosses

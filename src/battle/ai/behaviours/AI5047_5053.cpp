// The last bosses' behaviours from 5047 to 5053 (5048 is in AI5041_5060.cpp, 5051 has none); the pieces
// they share with the other last bosses are in AI5041_5060Parts.h.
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

// --- AI5047: the three-stage boss, its stage the HP fraction as the cycle is built ---
// stage1From: at or above, stage1; stage3Below: below, stage3; between, stage2
#define StagesData_FIELDS(F, O)                                                                                     \
  F(int32_t, streak) F(float, stage1From) F(float, stage3Below) F(boss::SpeedAttack, slash) F(float, chase)          \
  F(WaitStrike, shot) F(WaitStrike, spray) F(AIRange, leapWait) F(WaitStrike, burst)
// Each boss here draws its pickers and fixed settings from its tuning record in OnInitOnce, then
// builds one cycle of nodes in OnInit, which bLoopOnInit has run again for the next cycle. Two
// kinds of code mix in OnInit: the Pick branches run while the cycle is built and may capture
// locals by reference, while the callbacks given to Do run later, when the tree reaches them.
// Those callbacks copy the entity pointer but may refer to the tuning record, so the record must
// outlive the cycle. HP is read at build time, so a change of stage shows from the next cycle on.
struct StagesData {
  AI_RECORD(StagesData_FIELDS)
};
// The stage is worked out afresh for each cycle and not stored, so a boss that regains HP goes
// back to an earlier stage.
class AI5047 : public AIBase {
 public:
  // One picker per stage, because the stages have different numbers of branches and each picker
  // keeps its own run of repeated ids.
  WeightRandomCount stage1{0}, stage2{0}, stage3{0};

 protected:
  void OnInitOnce() override {
    const int32_t s = Tuning<StagesData>(*this).streak;
    // The second argument is the number of ids and must equal the number of branches given to Pick
    // for that stage in OnInit: 2, 3 and 4.
    stage1 = WeightRandomCount(s, 2);
    stage2 = WeightRandomCount(s, 3);
    stage3 = WeightRandomCount(s, 4);
  }
  void OnInit() override {
    const StagesData& d = Tuning<StagesData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    // Without an entity or its data the boss counts as being at full health.
    const float h = e != nullptr && e->m_EntityData != nullptr ? e->m_EntityData->GetHPPercent() : 1.0f;
    // The branches gather their nodes here because AddSpeedAttack writes to a vector; the loop at
    // the end hands them to the tree in the same order.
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
    // The lower bound belongs to the higher stage. With stage1From 0.7 and stage3Below 0.3, a
    // fraction of 0.7 is stage 1, 0.3 is still stage 2 and 0.29 is stage 3.
    if (h >= d.stage1From) {
      t.Pick(stage1, {slash, chaseShot});
    } else if (h >= d.stage3Below) {
      t.Pick(stage2, {slash, chaseShot, spray});
    } else {
      // The ids are numbered anew here: slash is id 0 in the first two stages but id 1 in this
      // one, and the chase with its shot is gone.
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
// The corner cells and the unit cap come from AICornerCaller; this class adds the choice between
// summon, leaps and jump.
class AI5049 : public AICornerCaller {
 public:
  WeightRandomCount mWeightRandom{0};

 protected:
  void OnInitOnce() override {
    const LeaperCallerData& d = Tuning<LeaperCallerData>(*this);
    // Make(0) offers no ids of its own, so the tuning record has to give the weights.
    mWeightRandom = d.picker.Make(0);
    InitCorners(d.corner);
  }
  void OnInit() override {
    const LeaperCallerData& d = Tuning<LeaperCallerData>(*this);
    AITree t(*this);
    bLoopOnInit = true;
    // Id 0 is an empty slot, so the record's ids count from 1: 1 summons, 2 leaps, 3 jumps. A
    // summon that is not allowed now gives no node, and Append then adds nothing.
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
  // Must equal the number of branches given to Pick in OnInit.
  static constexpr int32_t kBranches = 4;
  WeightRandomCount weight{0};
  // The running thunder chain and, below it, the rain's sequence. They are members because they
  // are started by a callback in one cycle and have to be within reach of OnAIDeInit.
  boss::ThunderChain receive;
  engine::Sequence seq;

 protected:
  void OnInitOnce() override { weight = WeightRandomCount(Tuning<StormData>(*this).streak, kBranches); }
  void OnInit() override {
    const StormData& d = Tuning<StormData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    // Binds the clip to the Skill state before raising the event, so that the event plays this
    // clip and not the one left by the last attack. The callbacks below copy this lambda, since
    // they run after OnInit has returned.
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
                        // One start is drawn for the whole fan and the shots step on from it: a
                        // start of 100 with a step of 30 gives 100, 130, 160. The draw is made
                        // when the node runs, not when the cycle is built.
                        const float s = AITree::F(0.0f, 360.0f);
                        for (int32_t i = 0; i < d.fanCount; ++i)
                          AITree::Shot(e, d.fanBullet, AnchorAt(e, &BodyMask::LeftBullet), s + d.fanStep * static_cast<float>(i));
                      }));
                      Append(*this, t.Wait(d.fanRest));
                    },
                    [&] {
                      Append(*this, t.Do("Clip Skill=Victory; Ev Skill", [skill] { skill("Victory"); }));
                      // The same receive serves each cycle, hence a restart and not a plain start.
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
  // The rain and the thunder are held outside the tree, so they are ended here together with the
  // behaviour. The sequence is replaced by an empty one, which leaves no handle to the killed one.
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
    // Without weights in the record the ids 0 and 1 weigh alike, which matches the two branches
    // below; there is no empty slot here.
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
                             // The skill goes on after the first turn, just before the first leap,
                             // and comes off through the closing node. Both callbacks copy the
                             // same id, so what is added is what is removed.
                             Append(*this, Leaps(t, e, d.leaps, t.Do("Add skill " + std::to_string(skill), [e, skill] {
                                               if (e != nullptr) e->AddSkill(skill);
                                             }),
                                             t.Do("Remove skill " + std::to_string(skill), [e, skill] {
                                               if (e != nullptr) e->RemoveSkill(skill);
                                             })));
                           }});
    // Stands outside the pick, so a cycle whose summon is not allowed still has the drift in it.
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
  // Cleared as the first shield is built into a cycle and not set again in this class.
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
    // Exactly half counts as hurt.
    const bool hurt = h <= d.half;
    // The first shield skips the draw altogether. Later the draw gives 0 to 99 and the bound is
    // included: with shieldBelow 30 the values 0 to 30 pass, 31 in 100.
    if (hurt && (firstShield || AITree::R(0, kPercent) <= d.shieldBelow)) Shield(t, d.buff);
    const std::vector<WaitStrike>& strikes = hurt ? d.hurt : d.healthy;
    const int32_t id = weight.GetRandom();
    // The shield does not replace the attack, which follows it in the same cycle. An id beyond the
    // list adds no attack, and the lists for healthy and hurt may differ in length.
    if (id >= 0 && static_cast<size_t>(id) < strikes.size()) Append(*this, AttackWait(t, strikes[static_cast<size_t>(id)]));
  }

 private:
  // Clips and length are settled while the cycle is built; the events and the buff come later, as
  // the tree reaches their nodes after the walk.
  void Shield(AITree& t, int32_t buff) {
    EntityBase* e = m_Entity;
    firstShield = false;
    AITree::Clip(e, "Skill", "CastShieldPrev");
    AITree::Clip(e, "Skill", "CastShieldEnd");
    // Read after the clips are bound, since the length asked for is that of the Skill state. It is
    // in seconds and the wait in ms: 1.5 becomes 1500. Without a controller the wait is 0.
    const float clip = e != nullptr && e->m_AniCtrl != nullptr ? e->m_AniCtrl->GetAnimationTime("Skill") : 0.0f;
    Append(*this, t.Do("Ev! Skill", [e] { AITree::Ev(e, "Skill", true); }));
    Append(*this, t.Wait(static_cast<int32_t>(clip * 1000.0f)));
    // The buff comes after the wait, so the shield takes hold when the opening clip has run its
    // length, and SkillEnd then leads out of it.
    Append(*this, t.Do("Buff " + std::to_string(buff) + "; Ev! SkillEnd", [e, buff] {
      if (e == nullptr) return;
      BattleLogic::SendBuff(e, buff, {});
      AITree::Ev(e, "SkillEnd", true);
    }));
  }
};

}  // namespace

// The classes above are in an unnamed namespace, so other files reach them through this function,
// by the names registered here.
void RegisterAI5047_5053(engine::ClassRegistry<AIBase>& registry) {
  AIBase::RegisterClass<AI5047>(registry, "AI5047");
  AIBase::RegisterClass<AI5049>(registry, "AI5049");
  AIBase::RegisterClass<AI5050>(registry, "AI5050");
  AIBase::RegisterClass<AI5052>(registry, "AI5052");
  AIBase::RegisterClass<AI5053>(registry, "AI5053");
}

}  // namespace lastbosses

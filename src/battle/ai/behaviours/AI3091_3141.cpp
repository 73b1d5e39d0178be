// The last monster family's behaviours: plain trees written with the tree builder, pass pickers that
// build their list again each pass, the runners that blow themselves up, the monsters that split or
// summon as they die, and the kinds that take over an earlier kind's tree whole. Times, weights, counts
// and ids are the kind's record in settings/ai/AI3091_3141.json; kinds that differ only in those numbers
// share one class registered under each name.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "src/battle/ai/behaviours/AI3091_3141.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/ai/AIBeeBase.h"
#include "src/battle/ai/AIBullets.h"
#include "src/battle/ai/AIData.h"
#include "src/battle/ai/AIGroundBase.h"
#include "src/battle/ai/AIHangBase.h"
#include "src/battle/ai/AITowerCallBase.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/ThunderContinueMgr.h"
#include "src/battle/ai/behaviours/AI3001_3040.h"
#include "src/battle/ai/behaviours/AI3091_3141Parts.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/ai/moves/AIMoveBomberman.h"
#include "src/battle/ai/moves/AIMoveBurrows.h"
#include "src/battle/ai/moves/AIMoveCasts.h"
#include "src/battle/ai/moves/AIMoveDashes.h"
#include "src/battle/ai/moves/AIMoveLeaps.h"
#include "src/battle/ai/moves/AIMovePaths.h"
#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/present/BattleResourceCreator.h"
#include "src/battle/present/EffectCtrls.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/core/GameTools.h"
#include "src/core/MathQor.h"
#include "src/core/SequencePool.h"
#include "src/core/WeightRandom.h"
#include "src/tables/models/EntityModels.h"

void ai::Turret3097Look(EntityBase* e, const std::string& colour) {
  if (e == nullptr || e->m_Body == nullptr) return;
  if (engine::Transform* body = e->m_Body->Body.get()) {
    if (engine::GameObject* look = BattleLogic::EffectGet("Effect/Monster/3097_" + colour)) GameTools::SetParentNormal(look, body);
  }
  engine::Transform* mask = e->m_Body->EffectMask.get();
  engine::Transform* under = mask != nullptr && mask->parent() != nullptr ? mask->parent() : e->transform();
  if (Entity3097BaseCtrl* base = BattleResourceCreator::Instance().Get3097Base(under)) base->SetTexture("3097_" + colour);
}

namespace lastfamily {

AI_FAMILY_FILE("settings/ai/AI3091_3141.json")

engine::Vector3 LeftBulletAt(EntityBase* e) {
  return e->m_Body != nullptr && e->m_Body->LeftBullet.get() != nullptr ? e->m_Body->LeftBullet->position() : e->position();
}

// count bullets from `at`, the first at startYaw and each next one 360/count on; each may take the hero
// as its target.
void Ring(EntityBase* e, int32_t bullet, int32_t count, float startYaw, const engine::Vector3& at, bool atHero) {
  if (e == nullptr || count < 1) return;
  for (int32_t i = 0; i < count; ++i) {
    BulletBase* b = ai::FireOne(e, bullet, at, startYaw + 360.0f / static_cast<float>(count) * static_cast<float>(i));
    if (b != nullptr && atHero) b->SetTarget(BattleLogic::Self(), 1);
  }
}

void SetUp(EntityBase* e, const SetUpData& d) {
  if (!Elite(e)) return;
  if (d.eliteSkill != 0) e->AddSkill(d.eliteSkill);
  if (!d.eliteAttribute.empty() && e->m_EntityData != nullptr) e->m_EntityData->ExcuteAttributes(d.eliteAttribute, d.eliteValue);
}

// Children made where a dying entity stands, of its split group, pushed apart (one alone stays); the
// dying entity stays in the registry for the death that follows.
void SplitAt(EntityBase* e, int32_t entityid, int32_t count, bool soldiers) {
  MapCreator* creator = MapCreator::Current();
  if (e == nullptr || creator == nullptr) return;
  const engine::Vector3 at = e->position();
  const std::string group = e->DivideID();
  float angle = -180.0f - 360.0f / static_cast<float>(count < 1 ? 1 : count);
  for (int32_t i = 0; i < (count < 2 ? 1 : count); ++i) {
    EntityBase* child = creator->CreateDivideEntity(e, entityid, at.x, at.z);
    if (child == nullptr) continue;
    child->DivideID(group);
    if (soldiers) child->SetEntityType(EntityType::Soldier);
    if (count < 2) continue;
    angle += 360.0f / static_cast<float>(count);
    child->DivideAction(MathQor::Cos(angle), MathQor::Sin(angle));
  }
}
}  // namespace lastfamily

using namespace lastfamily;

namespace {

// --- AI3091, AI3114, AI3136: a walk or a shot, as often ---
// moveWait: [elite, other] ms after the walk; attack: an elite's shot; rest, eliteRest: the wait after
// the shot, drawn with the bounds in the order given.
#define WalkShotData_FIELDS(F, O)                                                                                    \
  F(int32_t, walk) F(int32_t, moveWait) F(int32_t, eliteMoveWait) F(int32_t, eliteAttack) F(AIRange, rest) F(AIRange, eliteRest) \
  F(int32_t, GetActionMoveOne) F(int32_t, GetActionMoveTwo) O(SetUpData, setUp)
struct WalkShotData {
  AI_RECORD(WalkShotData_FIELDS)
};
class AIWalkShot : public AIBase {
 protected:
  void OnInit() override {
    const WalkShotData& d = Tuning<WalkShotData>(*this);
    AITree t(*this);
    const AIRange rest = t.Elite(d.eliteRest, d.rest);
    Node moveOne = t.Seq({make_shared<AIMove1002>(m_Entity, d.walk, -1), t.Wait(t.Elite(d.eliteMoveWait, d.moveWait))});
    Node moveTwo = t.Seq({t.Attack(t.Elite(d.eliteAttack, WeaponID(m_Entity))), t.WaitRandom(rest.min, rest.max)});
    t.Loop({AITree::If(t.Alive(), t.Random({{d.GetActionMoveOne, moveOne}, {d.GetActionMoveTwo, moveTwo}}))});
  }
};
// AI3136: AI3091's tree on a body that rebounds off the walls twice.
#define ReboundData_FIELDS(F, O) F(int32_t, ReboundWall) F(int32_t, ReboundWallMin) F(int32_t, ReboundWallMax)
struct ReboundData {
  AI_RECORD(ReboundData_FIELDS)
};
#define ReboundKindData_FIELDS(F, O) F(ReboundData, rebound)
struct ReboundKindData {
  AI_RECORD(ReboundKindData_FIELDS)
};
class AI3136 : public AIWalkShot {
 protected:
  // Without the base's set-up: the body only learns to rebound.
  void OnInitOnce() override {
    const ReboundData& d = Tuning<ReboundKindData>(*this).rebound;
    if (m_Entity == nullptr || m_Entity->m_EntityData == nullptr) return;
    EntityData& data = *m_Entity->m_EntityData;
    data.ExcuteAttributes("ReboundWall", d.ReboundWall);
    data.ExcuteAttributes("ReboundWallMin", d.ReboundWallMin);
    data.ExcuteAttributes("ReboundWallMax", d.ReboundWallMax);
  }
};

// --- AI3092, AI3140: a walk, or a volley of timed shots and a step aside ---
#define WalkVolleyData_FIELDS(F, O)                                                                                 \
  F(int32_t, walkCells) F(AIRange, walkRest) F(std::vector<int32_t>, waits) F(std::vector<int32_t>, eliteWaits) \
  F(int32_t, stepCells) F(int32_t, stepRest) F(int32_t, GetActionMoveOne) F(int32_t, GetActionAttackOne)
struct WalkVolleyData {
  AI_RECORD(WalkVolleyData_FIELDS)
};
class AIWalkVolley : public AIBase {
 protected:
  void OnInit() override {
    const WalkVolleyData& d = Tuning<WalkVolleyData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    std::vector<Node> attack;
    for (int32_t ms : t.Elite(d.eliteWaits, d.waits)) attack.push_back(t.AttackWait(WeaponID(e), ms, ms));
    attack.push_back(make_shared<AIMove1052>(e, d.stepCells));
    attack.push_back(t.Wait(d.stepRest));
    Node moveOne = t.Seq({make_shared<AIMove1052>(e, d.walkCells), t.WaitRandom(d.walkRest.min, d.walkRest.max)});
    t.Loop({AITree::If(t.Alive(), t.Random({{d.GetActionMoveOne, moveOne}, {d.GetActionAttackOne, t.Seq(attack)}}))});
  }
};

// --- AI3093: with a target, a cast and a walk ---
#define CastWalkData_FIELDS(F, O) \
  F(AIRange, before) F(float, redshowtime) F(float, delaytime) F(int32_t, cast) F(int32_t, walkCells) F(AIRange, after)
struct CastWalkData {
  AI_RECORD(CastWalkData_FIELDS)
};
class AI3093 : public AIBase {
 public:
  Node GetActionAttack() {
    const CastWalkData& d = Tuning<CastWalkData>(*this);
    AITree t(*this);
    return AITree::If(t.Target(), t.Seq({t.WaitRandom(d.before.min, d.before.max), make_shared<AIMove1051>(m_Entity, d.redshowtime, d.delaytime),
                                            t.Wait(d.cast), make_shared<AIMove1052>(m_Entity, d.walkCells), t.WaitRandom(d.after.min, d.after.max)}));
  }

 protected:
  void OnInit() override {
    AITree t(*this);
    t.Loop({GetActionAttack()});
  }
};

// --- AI3094: moves against shots about 3 to 2, never three alike in a row ---
#define PickedPassData_FIELDS(F, O) \
  F(int32_t, maxcontinuecount) F(std::vector<int32_t>, weights) F(int32_t, walkCells) F(AIRange, rest)
struct PickedPassData {
  AI_RECORD(PickedPassData_FIELDS)
};
class AI3094 : public AIBase {
 public:
  AI3094() : weight(Family().Get<PickedPassData>("AI3094").maxcontinuecount) {}
  WeightRandomCount weight;

 protected:
  void OnInitOnce() override {
    AIBase::OnInitOnce();
    const PickedPassData& d = Tuning<PickedPassData>(*this);
    for (size_t id = 0; id < d.weights.size(); ++id) weight.Add(static_cast<int32_t>(id), d.weights[id]);
  }
  void OnInit() override {
    const PickedPassData& d = Tuning<PickedPassData>(*this);
    AITree t(*this);
    t.LoopRebuilt({t.Pick(weight, {t.Seq({make_shared<AIMove1052>(m_Entity, d.walkCells)}),
                                    AITree::If(t.Target(), t.Seq({t.Attack(WeaponID(m_Entity)), t.WaitRandom(d.rest.min, d.rest.max)}))})});
  }
};

// --- AI3095, AI3111, AI3096: a walk or a shot (an elite's own); AI3096's elite also a heavy shot ---
#define WalkOrShotData_FIELDS(F, O) \
  F(int32_t, walkCells) F(AIRange, rest) F(int32_t, shots) F(int32_t, GetActionMoveOne) F(int32_t, GetActionMoveTwo) \
  O(int32_t, eliteAttack) O(int32_t, eliteHeavy) O(int32_t, eliteHeavyWait) O(int32_t, eliteHeavyWeight)
struct WalkOrShotData {
  AI_RECORD(WalkOrShotData_FIELDS)
};
class AIWalkOrShot : public AIBase {
 protected:
  void OnInit() override {
    const WalkOrShotData& d = Tuning<WalkOrShotData>(*this);
    AITree t(*this);
    const int32_t w = Elite(m_Entity) && d.eliteAttack != 0 ? d.eliteAttack : WeaponID(m_Entity);
    std::vector<Node> shot;
    for (int32_t i = 0; i < d.shots; ++i) shot.push_back(t.Attack(w, i == 0));
    shot.push_back(t.WaitRandom(d.rest.min, d.rest.max));
    std::vector<std::pair<int32_t, Node>> choices = {{d.GetActionMoveOne, t.Seq({make_shared<AIMove1052>(m_Entity, d.walkCells)})},
                                                     {d.GetActionMoveTwo, t.Seq(shot)}};
    if (Elite(m_Entity) && d.eliteHeavy != 0)
      choices.push_back({d.eliteHeavyWeight, t.Seq({t.Attack(d.eliteHeavy), t.WaitRandom(d.eliteHeavyWait, d.eliteHeavyWait)})});
    t.Loop({AITree::If(t.Alive(), t.Random(choices))});
  }
};

// --- AI3097: waits, a special shot, waits ---
#define SpecialBeatData_FIELDS(F, O) \
  F(AIRange, first) F(AIRange, eliteFirst) F(AIRange, rest) F(AIRange, eliteRest) F(AIRange, last) F(AIRange, eliteLast)
struct SpecialBeatData {
  AI_RECORD(SpecialBeatData_FIELDS)
};
class AI3097 : public AIBase {
 protected:
  void OnInit() override {
    const SpecialBeatData& d = Tuning<SpecialBeatData>(*this);
    AITree t(*this);
    const AIRange a = t.Elite(d.eliteFirst, d.first), b = t.Elite(d.eliteRest, d.rest), c = t.Elite(d.eliteLast, d.last);
    t.Loop({t.WaitRandom(a.min, a.max), t.AttackSpecial(WeaponID(m_Entity)), t.WaitRandom(b.min, b.max), t.WaitRandom(c.min, c.max)});
  }
};

// A kind registered under `name` that takes over the first-family kind `kind` whole.
template <typename Base>
void RegisterTreeOf(engine::ClassRegistry<AIBase>& registry, const std::string& name, const char* kind) {
  registry.Register(name, [name, kind] {
    auto ai = std::make_unique<AITreeOf<Base>>(kind);
    ai->SetClassName(name);
    return std::unique_ptr<AIBase>(std::move(ai));
  });
}

}  // namespace

void RegisterAI3091_3141(engine::ClassRegistry<AIBase>& registry) {
  AIBase::RegisterClass<AIWalkShot>(registry, "AI3091");
  AIBase::RegisterClass<AIWalkVolley>(registry, "AI3092");
  AIBase::RegisterClass<AI3093>(registry, "AI3093");
  AIBase::RegisterClass<AI3094>(registry, "AI3094");
  AIBase::RegisterClass<AIWalkOrShot>(registry, "AI3095");
  AIBase::RegisterClass<AIWalkOrShot>(registry, "AI3096");
  AIBase::RegisterClass<AI3097>(registry, "AI3097");
  RegisterTreeOf<AISlime>(registry, "AI3107", "AI3001");
  RegisterTreeOf<AI3005>(registry, "AI3109", "AI3005");
  AIBase::RegisterClass<AIWalkOrShot>(registry, "AI3111");
  RegisterTreeOf<AI3007>(registry, "AI3112", "AI3007");
  RegisterTreeOf<AI3032>(registry, "AI3113", "AI3032");
  AIBase::RegisterClass<AIWalkShot>(registry, "AI3114");
  AIBase::RegisterClass<AIHangBase>(registry, "AI3115");
  AIBase::RegisterClass<AIHangBase>(registry, "AI3116");
  AIBase::RegisterClass<AIHangBase>(registry, "AI3117");
  RegisterTreeOf<AISlime>(registry, "AI3118", "AI3018");
  RegisterTreeOf<AI3006>(registry, "AI3119", "AI3006");
  RegisterTreeOf<AI3007>(registry, "AI3120", "AI3007");
  RegisterTreeOf<AILeaper>(registry, "AI3121", "AI3013");
  RegisterTreeOf<AILeaper>(registry, "AI3122", "AI3022");
  RegisterTreeOf<AISlime>(registry, "AI3128", "AI3001");
  AIBase::RegisterClass<AI3136>(registry, "AI3136");
  AIBase::RegisterClass<AIWalkVolley>(registry, "AI3140");
  RegisterAI3098_3106(registry);
  RegisterAI3108_3141(registry);
}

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
#include "src/battle/ai/behaviours/AIFamily.h"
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

namespace {

using Node = AIBase::Node;
using std::make_shared;

AI_FAMILY("settings/ai/AI3091_3141.json")
using ai::WeaponID;
using ai::Elite;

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

// A skill every entity of the kind (or only its elites) takes at set-up, and an elite's own attribute
// change ("MoveSpeed%" 7000 is +70 %); none when left out.
#define SetUpData_FIELDS(F, O) O(int32_t, eliteSkill) O(std::string, eliteAttribute) O(int32_t, eliteValue)
struct SetUpData {
  AI_RECORD(SetUpData_FIELDS)
};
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

// --- AI3098, AI3099, AI3102: the coloured turrets ---
// blue: a stream of shots from tweens that turns a step each shot; red: a ring every few seconds; yellow:
// a thunder series every few seconds at a phase of its own.
#define TurretData_FIELDS(F, O)                                                                                \
  F(std::string, colour) O(int32_t, steps) O(float, step) O(float, firstMin) O(float, firstMax) O(float, beat) \
  O(float, ahead) O(int32_t, before) O(int32_t, after) O(int32_t, count) O(int32_t, eliteBullet) O(float, elitePrevScale) \
  O(int32_t, period) O(AIRange, phase) O(float, delay)
struct TurretData {
  AI_RECORD(TurretData_FIELDS)
};
class AI3098 : public AIBase {
 public:
  SequencePool mSeqPool;
  int32_t index = 0;
  float startangle = 0.0f;

  // One bullet at the stream's heading, from a little ahead of the bullet anchor along it.
  void Shot() {
    if (m_Entity == nullptr) return;
    const TurretData& d = Tuning<TurretData>(*this);
    const float a = startangle + d.step * static_cast<float>(index);
    ai::FireOne(m_Entity, WeaponID(m_Entity), LeftBulletAt(m_Entity) + engine::Vector3(d.ahead * MathQor::Sin(a), 0, d.ahead * MathQor::Cos(a)), a);
    ++index;
  }

 protected:
  // Without the base's set-up: the look and the stream, which no tree drives.
  void OnInitOnce() override {
    const TurretData& d = Tuning<TurretData>(*this);
    ai::Turret3097Look(m_Entity, d.colour);
    startangle = d.step * static_cast<float>(AITree::R(0, d.steps));
    mSeqPool.Clear();
    engine::Sequence first = mSeqPool.Get();
    first.AppendInterval(AITree::F(d.firstMin, d.firstMax));
    first.AppendCallback([this, beat = d.beat] {
      engine::Sequence stream = mSeqPool.Get();
      stream.AppendCallback([this] { Shot(); });
      stream.AppendInterval(beat);
      stream.SetLoops(-1);
    });
  }
  void OnInit() override {}
  void OnAIDeInit() override { mSeqPool.Clear(); }
};
class AI3099 : public AIBase {
 public:
  int32_t bulletid = 0;

 protected:
  void OnInitOnce() override {
    AIBase::OnInitOnce();
    const TurretData& d = Tuning<TurretData>(*this);
    ai::Turret3097Look(m_Entity, d.colour);
    bulletid = Elite(m_Entity) ? d.eliteBullet : WeaponID(m_Entity);
  }
  void OnInit() override {
    const TurretData& d = Tuning<TurretData>(*this);
    AITree t(*this);
    t.Loop({t.Wait(d.before), t.Do([this, count = d.count] {
              if (m_Entity != nullptr) Ring(m_Entity, bulletid, count, AITree::F(0.0f, 360.0f), LeftBulletAt(m_Entity), false);
            }),
            t.Wait(d.after)});
  }
};
class AI3102 : public AIBase {
 public:
  int32_t bulletid = 0;
  float prev_scale = 1.0f;
  int32_t count = 0;
  float delay = 0.0f;
  std::shared_ptr<ThunderContinueMgr::ThunderContinueReceive> receive;

 protected:
  void OnInitOnce() override {
    AIBase::OnInitOnce();
    const TurretData& d = Tuning<TurretData>(*this);
    ai::Turret3097Look(m_Entity, d.colour);
    bulletid = Elite(m_Entity) ? d.eliteBullet : WeaponID(m_Entity);
    prev_scale = Elite(m_Entity) ? d.elitePrevScale : 1.0f;
    count = d.count;
    delay = d.delay;
  }
  void OnInit() override {
    const TurretData& d = Tuning<TurretData>(*this);
    AITree t(*this);
    const int32_t phase = AITree::R(d.phase.min, d.phase.max);
    t.Loop({t.Wait(phase), t.Do([this] { Thunder(); }), t.Wait(d.period - phase)});
  }
  void Thunder() {
    if (receive != nullptr) receive.reset();
    ThunderContinueMgr::ThunderContinueData data;
    data.entity = m_Entity;
    data.bulletid = bulletid;
    data.count = count;
    data.delay = delay;
    data.prev_scale = prev_scale;
    receive = ThunderContinueMgr::GetThunderContinue(data);
  }
  void OnAIDeInit() override {
    if (receive != nullptr) receive->Deinit();
  }
};

// --- AI3100: walks, and about every second pass fires a summoning shot while its summons allow ---
#define BulletSummonData_FIELDS(F, O) \
  F(int32_t, callid) F(int32_t, alive) F(int32_t, per) F(AIRange, rings) F(int32_t, shot) F(AIRange, walks) F(AIRange, walk) F(int32_t, chance)
struct BulletSummonData {
  AI_RECORD(BulletSummonData_FIELDS)
};
class AI3100 : public AIBase {
 public:
  bool call = false;
  int32_t callid = 0;

 protected:
  void OnInitOnce() override {
    AIBase::OnInitOnce();
    const BulletSummonData& d = Tuning<BulletSummonData>(*this);
    callid = d.callid;
    InitCallData(callid, d.alive, std::numeric_limits<int32_t>::max(), d.per, d.rings.min, d.rings.max);
  }
  void OnInit() override {
    const BulletSummonData& d = Tuning<BulletSummonData>(*this);
    AITree t(*this);
    const int32_t n = AITree::R(d.walks.min, d.walks.max);
    for (int32_t i = 0; i < n; ++i) AddAction(make_shared<AIMove1002>(m_Entity, d.walk.min, d.walk.max));
    call = AITree::R(0, 100) < d.chance;
    if (call && GetCanCall(callid)) t.BulletCall(callid, d.shot);
    bLoopOnInit = true;
  }
};

// --- AI3101, AI3138: chases near, then a timed shot; an elite runs faster ---
#define ChaseShotData_FIELDS(F, O) \
  F(float, near) F(float, eliteNear) F(int32_t, wait) F(int32_t, eliteWait) O(SetUpData, setUp)
struct ChaseShotData {
  AI_RECORD(ChaseShotData_FIELDS)
};
class AIChaseShot : public AIFirstFamily {
 protected:
  void OnInitOnce() override {
    AIBase::OnInitOnce();
    SetUp(m_Entity, Family().Get<ChaseShotData>(RecordName()).setUp);
  }
  void OnInit() override {
    const ChaseShotData& d = Family().Get<ChaseShotData>(RecordName());
    AITree t(*this);
    const int32_t wait = t.Elite(d.eliteWait, d.wait);
    t.Loop({make_shared<AIMove1022>(m_Entity, t.Elite(d.eliteNear, d.near)), t.AttackWait(WeaponID(m_Entity), wait, wait)});
  }
};
class AI3138 : public AIChaseShot {
 public:
  AI3138() { treeOf = "AI3101"; }
};

// --- AI3103, AI3141: bounces for ever; AI3141 summons its small ones and bursts as it dies ---
#define DeathSummonData_FIELDS(F, O) F(int32_t, entity) F(int32_t, count) F(int32_t, bullet) F(int32_t, bullets) F(float, height)
struct DeathSummonData {
  AI_RECORD(DeathSummonData_FIELDS)
};
class AIBouncing : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    t.Loop({make_shared<AIMove1007>(m_Entity)});
  }
};
class AI3141 : public AIBouncing {
 public:
  // Makes count ordinary monsters of entityid where the entity stands, pushed apart.
  void DeathSummon(int32_t entityid, int32_t count) {
    if (m_Entity == nullptr) return;
    m_Entity->PlayEffect(3100009);
    SplitAt(m_Entity, entityid, count, true);
  }

 protected:
  void OnDeadBefore() override {
    const DeathSummonData& d = Tuning<DeathSummonData>(*this);
    DeathSummon(d.entity, d.count);
    AIBase::OnDeadBefore();
    if (m_Entity != nullptr) Ring(m_Entity, d.bullet, d.bullets, 0.0f, m_Entity->position() + engine::Vector3(0, d.height, 0), false);
  }
};

// --- AI3104: four hops and a rest; an elite takes its skill ---
#define HopsData_FIELDS(F, O) F(int32_t, hops) F(int32_t, rest) O(SetUpData, setUp)
struct HopsData {
  AI_RECORD(HopsData_FIELDS)
};
class AI3104 : public AIBase {
 protected:
  void OnInitOnce() override {
    AIBase::OnInitOnce();
    SetUp(m_Entity, Tuning<HopsData>(*this).setUp);
  }
  void OnInit() override {
    const HopsData& d = Tuning<HopsData>(*this);
    AITree t(*this);
    for (int32_t i = 0; i < d.hops; ++i) AddAction(make_shared<AIMove1034>(m_Entity));
    t.Loop({t.Wait(d.rest)});
  }
};

// --- AI3105: walk, shoot, walk, rest ---
#define WalkShootWalkData_FIELDS(F, O) F(AIRange, walk) F(AIRange, rest)
struct WalkShootWalkData {
  AI_RECORD(WalkShootWalkData_FIELDS)
};
class AI3105 : public AIBase {
 protected:
  void OnInit() override {
    const WalkShootWalkData& d = Tuning<WalkShootWalkData>(*this);
    AITree t(*this);
    t.Loop({make_shared<AIMove1002>(m_Entity, d.walk.min, d.walk.max), t.Attack(WeaponID(m_Entity)),
            make_shared<AIMove1002>(m_Entity, d.walk.min, d.walk.max), t.WaitRandom(d.rest.min, d.rest.max)});
  }
};

// --- AI3106: in the bomb-dodging mode, walks out of the blast lines and rests ---
#define BombDodgeData_FIELDS(F, O) F(int32_t, range) F(int32_t, rest)
struct BombDodgeData {
  AI_RECORD(BombDodgeData_FIELDS)
};
class AI3106 : public AIBase {
 protected:
  void OnInit() override {
    const BombDodgeData& d = Tuning<BombDodgeData>(*this);
    AITree t(*this);
    t.Loop({t.Seq({make_shared<AIMoveBomberman>(m_Entity, d.range), t.Wait(d.rest)})});
  }
};

// --- AI3108, AI3110: towers that call one monster a wave ---
using AITowerKind = AITowerOfKind<Family>;

// --- AI3123: never acts ---
class AI3123 : public AIBase {
 protected:
  void OnInit() override {}
};

// --- AI3126: a buzzing flyer that splits in two and fires a ring at the hero as it dies ---
#define SelfSplitData_FIELDS(F, O) F(float, flytime) F(int32_t, callid) F(int32_t, count) F(int32_t, bullet) F(int32_t, bullets)
struct SelfSplitData {
  AI_RECORD(SelfSplitData_FIELDS)
};
class AI3126 : public AIBeeBase {
 public:
  int32_t callid = 0;
  // Makes count entities of entityid where the entity stands, of its split group, pushed apart.
  void SelfDevide(int32_t entityid, int32_t count) {
    if (m_Entity == nullptr) return;
    const engine::Vector3 fx = m_Entity->m_Body != nullptr && m_Entity->m_Body->EffectMask.get() != nullptr
                                   ? m_Entity->m_Body->EffectMask->position()
                                   : m_Entity->position();
    m_Entity->PlayEffect(3100009, fx);
    SplitAt(m_Entity, entityid, count, false);
  }

 protected:
  void OnInitOnce() override {
    callid = Tuning<SelfSplitData>(*this).callid;
    AIBeeBase::OnInitOnce();
  }
  void OnInit() override {
    AITree t(*this);
    t.Loop({make_shared<AIMove1031>(m_Entity, Tuning<SelfSplitData>(*this).flytime)});
  }
  void OnDeadBefore() override {
    const SelfSplitData& d = Tuning<SelfSplitData>(*this);
    SelfDevide(callid, d.count);
    AIBeeBase::OnDeadBefore();
    if (m_Entity != nullptr) Ring(m_Entity, d.bullet, d.bullets, AITree::F(0.0f, 360.0f), LeftBulletAt(m_Entity), true);
  }
};

// --- AI3127: chases and attacks ---
class AI3127 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    t.Loop({make_shared<AIMove1044>(m_Entity), t.Attack(WeaponID(m_Entity))});
  }
};

// --- AI3134: three leaps of growing reach, then a ring ---
#define LeapStepData_FIELDS(F, O) F(float, reach) F(AIRange, rest)
struct LeapStepData {
  AI_RECORD(LeapStepData_FIELDS)
};
#define LeapsRingData_FIELDS(F, O) F(std::vector<LeapStepData>, leaps) F(int32_t, count)
struct LeapsRingData {
  AI_RECORD(LeapsRingData_FIELDS)
};
class AI3134 : public AIBase {
 public:
  void CreateBullets() {
    if (m_Entity != nullptr) Ring(m_Entity, WeaponID(m_Entity), Tuning<LeapsRingData>(*this).count, 0.0f, LeftBulletAt(m_Entity), false);
  }

 protected:
  void OnInit() override {
    const LeapsRingData& d = Tuning<LeapsRingData>(*this);
    AITree t(*this);
    std::vector<Node> leaps;
    for (const LeapStepData& l : d.leaps) {
      leaps.push_back(make_shared<AIMove1045>(m_Entity, l.reach));
      leaps.push_back(t.WaitRandom(l.rest.min, l.rest.max));
    }
    t.Loop({t.Seq(leaps), t.Do([this] { CreateBullets(); })});
  }
};

// --- AI3135, AI3139: runners that blow themselves up, dropping a bullet on the hero ---
#define BoomData_FIELDS(F, O) F(float, near) O(float, leap) O(float, blastRange) F(float, height)
struct BoomData {
  AI_RECORD(BoomData_FIELDS)
};
class AISelfDestruct : public AIBase {
 public:
  // Appends the end: the list cleared, then the entity killed by itself through the ordinary death.
  void DoSelfDestruction() {
    AITree t(*this);
    AddAction(t.Seq({t.Do([this] {
      ActionClear();
      if (m_Entity != nullptr) m_Entity->ChangeHPMust(m_Entity, -9999999);
    })}));
  }
  // One bullet a little above `at` that takes the hero as its target.
  void CreateBoom(const engine::Vector3& at) {
    const BoomData& d = Tuning<BoomData>(*this);
    BulletBase* b = ai::FireOne(m_Entity, WeaponID(m_Entity), at + engine::Vector3(0, d.height, 0), 0.0f);
    if (b == nullptr) return;
    b->transform()->SetRotation(engine::Quaternion::identity());
    b->SetTarget(BattleLogic::Self(), 1);
  }

 protected:
  void OnDeadBefore() override {
    AIBase::OnDeadBefore();
    if (m_Entity != nullptr) CreateBoom(m_Entity->position());
  }
};
class AI3135 : public AISelfDestruct {
 protected:
  void OnInit() override {
    AITree t(*this);
    t.Loop({t.Seq({make_shared<AIMove1022>(m_Entity, Tuning<BoomData>(*this).near)})});
    DoSelfDestruction();
  }
};
class AI3139 : public AISelfDestruct {
 protected:
  void OnInit() override {
    const BoomData& d = Tuning<BoomData>(*this);
    AITree t(*this);
    t.Loop({make_shared<AIMove1022>(m_Entity, d.near), make_shared<AIMove1045>(m_Entity, d.leap)});
  }
  // The hero's distance is measured every tick, also while the tree stands; without a hero there is
  // nothing to measure and the run goes on.
  void OnUpdate(float delta) override {
    const std::weak_ptr<int> alive = Life();
    AIBase::OnUpdate(delta);
    if (alive.expired() || armed_ || m_Entity == nullptr) return;
    EntityHero* hero = BattleLogic::Self();
    if (hero == nullptr) return;
    if ((static_cast<EntityBase*>(hero)->position() - m_Entity->position()).magnitude() >= Tuning<BoomData>(*this).blastRange) return;
    armed_ = true;
    ActionClear();
    DoSelfDestruction();
  }

 private:
  bool armed_ = false;
};

// --- AI3137: burrows with a ring as it goes down and as it comes up, or shoots, by turns ---
#define BurrowRingData_FIELDS(F, O) F(int32_t, burrowCells) F(AIRange, rest) F(int32_t, count) F(float, height)
struct BurrowRingData {
  AI_RECORD(BurrowRingData_FIELDS)
};
class AI3137 : public AIGroundBase {
 public:
  int32_t ran = 0;
  WeightRandomCount weight{1};
  void onCreateBullets() {
    const BurrowRingData& d = Tuning<BurrowRingData>(*this);
    if (m_Entity != nullptr)
      Ring(m_Entity, WeaponID(m_Entity), d.count, AITree::F(0.0f, 360.0f), m_Entity->position() + engine::Vector3(0, d.height, 0), false);
  }

 protected:
  void OnInitOnce() override {
    AIGroundBase::OnInitOnce();
    weight.Add(0, 10);
    weight.Add(1, 10);
  }
  void OnInit() override {
    const BurrowRingData& d = Tuning<BurrowRingData>(*this);
    AITree t(*this);
    auto burrow = make_shared<AIMove1026>(m_Entity, d.burrowCells);
    burrow->onDown = [this] { onCreateBullets(); };
    burrow->onUp = [this] { onCreateBullets(); };
    ran = t.Pick(weight, {[&] { AddAction(t.Seq({t.Attack(WeaponID(m_Entity)), t.WaitRandom(d.rest.min, d.rest.max)})); },
                          [&] { AddAction(burrow); }});
    bLoopOnInit = true;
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
  AIBase::RegisterClass<AI3098>(registry, "AI3098");
  AIBase::RegisterClass<AI3099>(registry, "AI3099");
  AIBase::RegisterClass<AI3100>(registry, "AI3100");
  AIBase::RegisterClass<AIChaseShot>(registry, "AI3101");
  AIBase::RegisterClass<AI3102>(registry, "AI3102");
  AIBase::RegisterClass<AIBouncing>(registry, "AI3103");
  AIBase::RegisterClass<AI3104>(registry, "AI3104");
  AIBase::RegisterClass<AI3105>(registry, "AI3105");
  AIBase::RegisterClass<AI3106>(registry, "AI3106");
  RegisterTreeOf<AISlime>(registry, "AI3107", "AI3001");
  AIBase::RegisterClass<AITowerKind>(registry, "AI3108");
  RegisterTreeOf<AI3005>(registry, "AI3109", "AI3005");
  AIBase::RegisterClass<AITowerKind>(registry, "AI3110");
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
  AIBase::RegisterClass<AI3123>(registry, "AI3123");
  AIBase::RegisterClass<AI3126>(registry, "AI3126");
  AIBase::RegisterClass<AI3127>(registry, "AI3127");
  RegisterTreeOf<AISlime>(registry, "AI3128", "AI3001");
  AIBase::RegisterClass<AI3134>(registry, "AI3134");
  AIBase::RegisterClass<AI3135>(registry, "AI3135");
  AIBase::RegisterClass<AI3136>(registry, "AI3136");
  AIBase::RegisterClass<AI3137>(registry, "AI3137");
  AIBase::RegisterClass<AI3138>(registry, "AI3138");
  AIBase::RegisterClass<AI3139>(registry, "AI3139");
  AIBase::RegisterClass<AIWalkVolley>(registry, "AI3140");
  AIBase::RegisterClass<AI3141>(registry, "AI3141");
}

// The last family's turrets, chasers, bouncers and walkers from AI3098 to AI3106; the pieces they share
// with the rest of the family are in AI3091_3141Parts.h.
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

using namespace lastfamily;

namespace {

// --- AI3098, AI3099, AI3102: the coloured turrets ---
// blue: a stream of shots from tweens that turns a step each shot; red: a ring every few seconds; yellow:
// a thunder series every few seconds at a phase of its own.
#define TurretData_FIELDS(F, O)                                                                                \
  F(std::string, colour) O(int32_t, steps) O(float, step) O(float, firstMin) O(float, firstMax) O(float, beat) \
  O(float, ahead) O(int32_t, before) O(int32_t, after) O(int32_t, count) O(int32_t, eliteBullet) O(float, elitePrevScale) \
  O(int32_t, period) O(AIRange, phase) O(float, delay)
// Builds the behaviours of turrets, chasers, bouncers and walkers from the family's tuning
// records. OnInitOnce gives an entity its look, skills or summon limits, and OnInit then lays out
// the pass that repeats. AI3098 is the exception: its shots come from tweens and its OnInit is
// empty. The tweens and the thunder series run beside the action list, so their owners end them in
// OnAIDeInit. The death kind works from OnDeadBefore, using the family's shared split and ring.
struct TurretData {
  AI_RECORD(TurretData_FIELDS)
};
class AI3098 : public AIBase {
 public:
  // Holds both the first delay and the endless stream. Their callbacks capture this, so the pool
  // must be cleared before the behaviour goes away.
  SequencePool mSeqPool;
  // Shots fired so far; it only grows, and the heading grows with it without being wrapped at 360.
  int32_t index = 0;
  float startangle = 0.0f;

  // One bullet at the stream's heading, from a little ahead of the bullet anchor along it.
  void Shot() {
    if (m_Entity == nullptr) return;
    const TurretData& d = Tuning<TurretData>(*this);
    // Each shot turns one step further: with startangle 45 and step 15, the shots leave at 45, 60,
    // 75 degrees and so on.
    const float a = startangle + d.step * static_cast<float>(index);
    // Yaw 0 points along +z, hence sine for x and cosine for z. The start point moves round with
    // the heading, always ahead units from the anchor.
    ai::FireOne(m_Entity, WeaponID(m_Entity), LeftBulletAt(m_Entity) + engine::Vector3(d.ahead * MathQor::Sin(a), 0, d.ahead * MathQor::Cos(a)), a);
    ++index;
  }

 protected:
  // Without the base's set-up: the look and the stream, which no tree drives.
  void OnInitOnce() override {
    const TurretData& d = Tuning<TurretData>(*this);
    ai::Turret3097Look(m_Entity, d.colour);
    // The start is a whole number of steps, so turrets of the kind differ in where they begin but
    // share the same set of headings: a draw of 3 with step 15 gives 45 degrees.
    startangle = d.step * static_cast<float>(AITree::R(0, d.steps));
    mSeqPool.Clear();
    engine::Sequence first = mSeqPool.Get();
    // The drawn delay keeps turrets that appear together from firing in time with each other.
    first.AppendInterval(AITree::F(d.firstMin, d.firstMax));
    // The stream is a second sequence made only when the delay is over, because looping the first
    // one would repeat the delay too. beat is copied into the callback, which runs long after this
    // method has returned.
    first.AppendCallback([this, beat = d.beat] {
      engine::Sequence stream = mSeqPool.Get();
      // The shot stands before the interval, so the first one leaves as soon as the stream starts
      // and the next ones follow a beat apart.
      stream.AppendCallback([this] { Shot(); });
      stream.AppendInterval(beat);
      // -1 loops without end; only clearing the pool stops the stream.
      stream.SetLoops(-1);
    });
  }
  // Left empty on purpose of the design above: the stream needs no actions, and a tree here would
  // run beside it.
  void OnInit() override {}
  // Stops the stream; otherwise its callbacks would go on calling Shot on a behaviour that has
  // ended.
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
    // Chosen once at set-up, so each later ring uses the same bullet.
    bulletid = Elite(m_Entity) ? d.eliteBullet : WeaponID(m_Entity);
  }
  void OnInit() override {
    const TurretData& d = Tuning<TurretData>(*this);
    AITree t(*this);
    // The start yaw is drawn inside the callback, so each ring is turned differently: with a count
    // of 8 and a draw of 20, the bullets leave at 20, 65, 110 degrees and so on. Ring fires
    // nothing for a count below 1.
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
  // The newest thunder series, kept so that OnAIDeInit can end it; null until the first one
  // starts.
  std::shared_ptr<ThunderContinueMgr::ThunderContinueReceive> receive;

 protected:
  void OnInitOnce() override {
    AIBase::OnInitOnce();
    const TurretData& d = Tuning<TurretData>(*this);
    ai::Turret3097Look(m_Entity, d.colour);
    bulletid = Elite(m_Entity) ? d.eliteBullet : WeaponID(m_Entity);
    // Only elites take the scale from the record; others keep 1.
    prev_scale = Elite(m_Entity) ? d.elitePrevScale : 1.0f;
    count = d.count;
    delay = d.delay;
  }
  void OnInit() override {
    const TurretData& d = Tuning<TurretData>(*this);
    AITree t(*this);
    const int32_t phase = AITree::R(d.phase.min, d.phase.max);
    // The two waits add up to period whatever the phase: with period 3000 and phase 800, the
    // thunder comes after 800 and the pass ends 2200 later. Turrets thus keep the same beat but
    // strike at different moments. phase.max must not exceed period, or the second wait would turn
    // negative.
    t.Loop({t.Wait(phase), t.Do([this] { Thunder(); }), t.Wait(d.period - phase)});
  }
  void Thunder() {
    if (receive != nullptr) receive.reset();
    // The series gets its own copy of the values chosen in OnInitOnce, so that step must have run
    // before the first Thunder.
    ThunderContinueMgr::ThunderContinueData data;
    data.entity = m_Entity;
    data.bulletid = bulletid;
    data.count = count;
    data.delay = delay;
    data.prev_scale = prev_scale;
    receive = ThunderContinueMgr::GetThunderContinue(data);
  }
  void OnAIDeInit() override {
    // The entity may go before its first thunder, when there is no series to end.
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
  // Whether this pass drew a summon; it stays true even when GetCanCall then refuses it.
  bool call = false;
  int32_t callid = 0;

 protected:
  void OnInitOnce() override {
    AIBase::OnInitOnce();
    const BulletSummonData& d = Tuning<BulletSummonData>(*this);
    callid = d.callid;
    // Must come before OnInit, which asks GetCanCall about the same callid. The largest int32_t in
    // third place is in effect no limit, which leaves alive and per as the bounds that count.
    InitCallData(callid, d.alive, std::numeric_limits<int32_t>::max(), d.per, d.rings.min, d.rings.max);
  }
  void OnInit() override {
    const BulletSummonData& d = Tuning<BulletSummonData>(*this);
    AITree t(*this);
    const int32_t n = AITree::R(d.walks.min, d.walks.max);
    for (int32_t i = 0; i < n; ++i) AddAction(make_shared<AIMove1002>(m_Entity, d.walk.min, d.walk.max));
    // With a chance of 50, a draw of 49 summons and a draw of 50 does not; a chance of 0 never
    // does.
    call = AITree::R(0, 100) < d.chance;
    // The summoning shot joins the list behind the walks. When the draw or the limit says no, the
    // pass is walks alone.
    if (call && GetCanCall(callid)) t.BulletCall(callid, d.shot);
    // Runs OnInit again after the list, so the number of walks, the draw and the summon limit are
    // looked at afresh each pass.
    bLoopOnInit = true;
  }
};

// --- AI3101, AI3138: chases near, then a timed shot; an elite runs faster ---
#define ChaseShotData_FIELDS(F, O) \
  F(float, near) F(float, eliteNear) F(int32_t, wait) F(int32_t, eliteWait) O(SetUpData, setUp)
struct ChaseShotData {
  AI_RECORD(ChaseShotData_FIELDS)
};
// Reads its record through RecordName() and not through Tuning, which lets AI3138 reuse the class
// with another kind's tree.
class AIChaseShot : public AIFirstFamily {
 protected:
  void OnInitOnce() override {
    AIBase::OnInitOnce();
    // SetUp returns at once for an ordinary entity, so only elites gain the skill or attribute
    // change.
    SetUp(m_Entity, Family().Get<ChaseShotData>(RecordName()).setUp);
  }
  void OnInit() override {
    const ChaseShotData& d = Family().Get<ChaseShotData>(RecordName());
    AITree t(*this);
    const int32_t wait = t.Elite(d.eliteWait, d.wait);
    // The chase has to finish before the timed shot starts. An elite has its own distance and
    // wait, both picked while the tree is built.
    t.Loop({make_shared<AIMove1022>(m_Entity, t.Elite(d.eliteNear, d.near)), t.AttackWait(WeaponID(m_Entity), wait, wait)});
  }
};
class AI3138 : public AIChaseShot {
 public:
  // Names AI3101 as the kind whose tree is taken over; it is set in the constructor so that it is
  // in place before either set-up method asks for the record.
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
    // The children are marked as soldiers. SplitAt makes one child even for a count of 0 or 1 and
    // leaves it unpushed; a count of 4 pushes them apart at 90 degree steps.
    SplitAt(m_Entity, entityid, count, true);
  }

 protected:
  void OnDeadBefore() override {
    const DeathSummonData& d = Tuning<DeathSummonData>(*this);
    // The children are made before the base's death step, while the entity still gives its
    // position and split group.
    DeathSummon(d.entity, d.count);
    AIBase::OnDeadBefore();
    // The entity is checked again after the base's step. The burst starts at yaw 0, raised by
    // height, and does not aim at the hero: 6 bullets leave 60 degrees apart.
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
    // The hops are queued ahead of the rest that Loop adds, so 4 hops give four moves and then one
    // wait. The order of these two lines is the order of the pass.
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
    // The two walks are separate nodes with the same bounds, so neither shares its state with the
    // other.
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
    // The move and its rest form one sequence, so the rest follows each walk out of the lines
    // before the next is looked for.
    t.Loop({t.Seq({make_shared<AIMoveBomberman>(m_Entity, d.range), t.Wait(d.rest)})});
  }
};

}  // namespace

// Called by RegisterAI3091_3141. AI3138 and AI3141 are registered here, out of number order,
// because they derive from AIChaseShot and AIBouncing, which are visible only inside this unnamed
// namespace.
void lastfamily::RegisterAI3098_3106(engine::ClassRegistry<AIBase>& registry) {
  AIBase::RegisterClass<AI3098>(registry, "AI3098");
  AIBase::RegisterClass<AI3099>(registry, "AI3099");
  AIBase::RegisterClass<AI3100>(registry, "AI3100");
  AIBase::RegisterClass<AIChaseShot>(registry, "AI3101");
  AIBase::RegisterClass<AI3102>(registry, "AI3102");
  AIBase::RegisterClass<AIBouncing>(registry, "AI3103");
  AIBase::RegisterClass<AI3104>(registry, "AI3104");
  AIBase::RegisterClass<AI3105>(registry, "AI3105");
  AIBase::RegisterClass<AI3106>(registry, "AI3106");
  AIBase::RegisterClass<AI3138>(registry, "AI3138");
  AIBase::RegisterClass<AI3141>(registry, "AI3141");
}

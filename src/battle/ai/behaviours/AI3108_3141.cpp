// The last family's towers, flyers, leapers, runners that blow themselves up and the burrower, from AI3108
// to AI3141; the pieces they share with the rest of the family are in AI3091_3141Parts.h.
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
}  // namespace

void lastfamily::RegisterAI3108_3141(engine::ClassRegistry<AIBase>& registry) {
  AIBase::RegisterClass<AITowerKind>(registry, "AI3108");
  AIBase::RegisterClass<AITowerKind>(registry, "AI3110");
  AIBase::RegisterClass<AI3123>(registry, "AI3123");
  AIBase::RegisterClass<AI3126>(registry, "AI3126");
  AIBase::RegisterClass<AI3127>(registry, "AI3127");
  AIBase::RegisterClass<AI3134>(registry, "AI3134");
  AIBase::RegisterClass<AI3135>(registry, "AI3135");
  AIBase::RegisterClass<AI3137>(registry, "AI3137");
  AIBase::RegisterClass<AI3139>(registry, "AI3139");
}

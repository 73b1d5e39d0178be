// The first monster family's behaviours, one class a kind: each OnInit writes its kind's behaviour
// tree with the tree builder. Kinds whose moves are not built yet have no class here and stand.
#include <memory>

#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/behaviours/AILinks.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/ai/moves/AIMoveDashes.h"
#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/battle/entity/EntityBase.h"
#include "src/tables/models/EntityModels.h"

namespace {

int32_t WeaponID(EntityBase* e) { return e != nullptr && e->m_Data != nullptr ? e->m_Data->WeaponID : 0; }

// A slime: charges a target that is farther than it can touch, else waits and wanders.
class AI3001 : public AIBase {
 public:
  // Whether the hatred target stands farther than 0.5 units (3D).
  bool GetCanMoveToHatred() const {
    EntityBase* target = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr;
    if (target == nullptr) return false;
    return (target->position() - m_Entity->position()).magnitude() > 0.5f;
  }

 protected:
  void OnInit() override { Build(1800, 2500, 300, 600, 800, 1000); }
  // The chase's time, the wait and the wander's time, in ms.
  void Build(int32_t chaseMin, int32_t chaseMax, int32_t waitMin, int32_t waitMax, int32_t walkMin, int32_t walkMax) {
    AITree t(*this);
    EntityBase* e = m_Entity;
    AIBase::Node charge = t.IsElite() ? t.Random({{10, std::make_shared<AIMove1009>(e)}, {10, std::make_shared<AIMove1057>(e)}})
                                      : AIBase::Node(std::make_shared<AIMove1009>(e));
    t.Loop({t.Seq({t.Choose([this] { return GetCanMoveToHatred(); },
                            t.Seq({charge, std::make_shared<AIMove1006>(e, chaseMin, chaseMax)}),
                            t.Seq({t.WaitRandom(waitMin, waitMax), std::make_shared<AIMove1002>(e, walkMin, walkMax)}))})});
  }
};

// A quicker slime: the same tree with shorter chases and waits.
class AI3018 : public AI3001 {
 protected:
  void OnInit() override { Build(1000, 1600, 100, 300, 600, 800); }
};

// A bat: waits, then darts a straight run in a random heading.
class AI3002 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    t.Loop({t.Seq({t.WaitRandom(500, 800), AITree::If(t.Alive(), t.Seq({std::make_shared<AIMove1004>(m_Entity)}))})});
  }
};

// An archer in place: waits and shoots; the elite skips the second wait and rests less after a shot.
class AI3003 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    t.Loop({t.WaitRandom(600, 1000), t.Elite<AIBase::Node>(nullptr, t.WaitRandom(300, 700)), t.Attack(WeaponID(m_Entity)),
            t.Elite(t.WaitRandom(200, 400), t.WaitRandom(400, 600))});
  }
};

// A flower in place: shoots as AI3003 does, but only when it grew while the tutorial let flowers attack;
// that reading holds for its whole life.
class AI3004 : public AIBase {
 protected:
  void OnElite() override {}
  void OnInit() override {
    if (!AILinks::Get().GetFlowerAttack()) return;
    AITree t(*this);
    t.Loop({t.Elite<AIBase::Node>(nullptr, t.WaitRandom(300, 600)), t.Elite(t.WaitRandom(200, 400), t.WaitRandom(300, 600)),
            t.Attack(WeaponID(m_Entity)), t.Elite(t.WaitRandom(100, 300), t.WaitRandom(100, 500))});
  }
};

// Never acts: its list stays empty.
class AI3016 : public AIBase {};

// Wanders often and shoots now and then.
class AI3037 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    AIBase::Node moveOne = t.Seq({std::make_shared<AIMove1002>(m_Entity, 600, -1), t.Wait(400)});
    AIBase::Node moveTwo = t.Seq({t.Attack(WeaponID(m_Entity)), t.WaitRandom(400, 600)});
    t.Loop({AITree::If(t.Alive(), t.Random({{30, moveOne}, {10, moveTwo}}))});
  }
};

}  // namespace

void RegisterAI3001_3040(engine::ClassRegistry<AIBase>& registry) {
  AIBase::RegisterClass<AI3001>(registry, "AI3001");
  AIBase::RegisterClass<AI3002>(registry, "AI3002");
  AIBase::RegisterClass<AI3003>(registry, "AI3003");
  AIBase::RegisterClass<AI3004>(registry, "AI3004");
  AIBase::RegisterClass<AI3016>(registry, "AI3016");
  AIBase::RegisterClass<AI3018>(registry, "AI3018");
  AIBase::RegisterClass<AI3037>(registry, "AI3037");
}

void RegisterAIBehaviours() {
  RegisterAI3001_3040(AIBase::Registry());
  RegisterAI8001_8005(AIBase::Registry());  // --- lead: the rooms' mechanisms --- end lead ---
}

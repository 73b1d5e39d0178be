// The entities on the hero's side. Part bodies, which a skill raises where an enemy died: most fight from
// where they stand (the hero's own part bodies take the plain kind's tree), one keeps to its orbit slot
// around its owner until it has a target and then charges, one chases and sprints. Pets: most only take
// the pet base's tree; the ground pets walk to their own slot beside the owner, one carries a skill of
// its own, one shoots through enemies. Times, slots and ids are the class's record in
// settings/ai/AI1801_2012.json.
#include <memory>
#include <string>

#include "src/battle/ai/AIBabyBase.h"
#include "src/battle/ai/AIBabyGroundBase.h"
#include "src/battle/ai/AIData.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/behaviours/AIFamily.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/ai/moves/AIMoveDashes.h"
#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/monster/EntityCallBase.h"
#include "src/tables/models/EntityModels.h"

namespace {

using Node = AIBase::Node;
using std::make_shared;

AI_FAMILY_FILE("settings/ai/AI1801_2012.json")
using ai::WeaponID;
template <typename T>
const T& Tuning(const std::string& record) {
  return Family().Get<T>(record);
}

// rest: ms after each attack (or in place of it without a target).
#define RestData_FIELDS(F, O) F(AIRange, rest)
struct RestData {
  AI_RECORD(RestData_FIELDS)
};

// Fights from where it stands through its weapon's own attack controller. The hero's part bodies
// (registered under their own names) take this tree and this record.
class AI1801 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    const AIRange& rest = Tuning<RestData>("AI1801").rest;
    t.Loop({t.Seq({AITree::If(t.Target(), t.AttackSpecial(WeaponID(m_Entity))), t.WaitRandom(rest.min, rest.max)})});
  }
};

// Keeps to its orbit slot around its owner until it has a target, then backs off and charges at it.
class AI1802 : public AIBase {
 public:
  EntityCallBase* callentity = nullptr;

 protected:
  void OnInit() override {
    callentity = dynamic_cast<EntityCallBase*>(m_Entity);
    if (callentity == nullptr) return;
    AITree t(*this);
    t.Loop({make_shared<AIMove1003>(callentity), make_shared<AIMove1005>(callentity)});
  }
};

// firstWait: ms before the colliders come on, in the first pass only; chase: ms of the chase.
#define ChaserData_FIELDS(F, O) F(int32_t, firstWait) F(AIRange, chase)
struct ChaserData {
  AI_RECORD(ChaserData_FIELDS)
};

// Chases its target and sprints at it, the list built again each pass; the first pass waits, then
// switches its hit colliders on for good.
class AI1803 : public AIBase {
 public:
  EntityCallBase* callentity = nullptr;
  int32_t rerandomcount = 0;

 protected:
  void OnInit() override {
    callentity = dynamic_cast<EntityCallBase*>(m_Entity);
    AITree t(*this);
    const ChaserData& d = Tuning<ChaserData>("AI1803");
    Node wait, collidersOn;
    if (rerandomcount == 0) {
      wait = t.Wait(d.firstWait);
      collidersOn = t.Do([this] { CollidersOn(); });
    }
    ++rerandomcount;
    t.LoopRebuilt({wait, collidersOn, make_shared<AIMove1017>(m_Entity, d.chase.min, d.chase.max), make_shared<AIMove1012>(m_Entity)});
  }
  void OnAIDeInit() override {
    if (!collidersOn_ || m_Entity == nullptr) return;
    collidersOn_ = false;
    m_Entity->SetCollider(false);
  }

 private:
  void CollidersOn() {
    if (collidersOn_ || m_Entity == nullptr) return;
    collidersOn_ = true;
    m_Entity->SetCollider(true);
  }
  bool collidersOn_ = false;  // taken back at the AI's end
};

// Shoots with its weapon whenever it has a target.
class AI1804 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    const AIRange& rest = Tuning<RestData>(ClassName()).rest;
    t.Loop({t.Seq({AITree::If(t.Target(), t.Attack(WeaponID(m_Entity))), t.WaitRandom(rest.min, rest.max)})});
  }
};

// Skips its whole attack sequence without a target; the three kinds differ only in their record.
class AI1805 : public AIBase {
 public:
  Node GetActionMoveTwo() {
    AITree t(*this);
    return AITree::If(t.Target(), t.Seq({t.Attack(WeaponID(m_Entity))}));
  }

 protected:
  void OnInit() override {
    AITree t(*this);
    const AIRange& rest = Tuning<RestData>(ClassName()).rest;
    t.Loop({GetActionMoveTwo(), t.WaitRandom(rest.min, rest.max)});
  }
};

// groundIndex: the owner's ground slot the pet walks to.
#define GroundSlotData_FIELDS(F, O) F(int32_t, groundIndex)
struct GroundSlotData {
  AI_RECORD(GroundSlotData_FIELDS)
};

class AIBabyGroundSlot : public AIBabyGroundBase {
 protected:
  void OnInit() override {
    groundIndex = Tuning<GroundSlotData>(ClassName()).groundIndex;
    AIBabyGroundBase::OnInit();
  }
};

// skill: the skill the pet carries on its own entity.
#define PetSkillData_FIELDS(F, O) F(int32_t, skill)
struct PetSkillData {
  AI_RECORD(PetSkillData_FIELDS)
};

class AI2005 : public AIBabyBase {
 protected:
  void OnInit() override {
    if (m_Entity != nullptr) m_Entity->AddSkill(Tuning<PetSkillData>(ClassName()).skill);
    AIBabyBase::OnInit();
  }
};

// throughCount, throughRatio: the pass-through-enemies sources the pet's bullets gain and their damage ratio.
#define ThroughData_FIELDS(F, O) F(int32_t, throughCount) F(float, throughRatio)
struct ThroughData {
  AI_RECORD(ThroughData_FIELDS)
};

// Its bullets pass through enemies: the weapon is installed again after the change so that it takes it.
class AI2008 : public AIBabyBase {
 protected:
  void OnInit() override {
    if (m_Entity != nullptr && m_Entity->m_EntityData != nullptr && added_ == 0) {
      const ThroughData& d = Tuning<ThroughData>(ClassName());
      m_Entity->m_EntityData->Modify_ThroughEnemy(d.throughCount, d.throughRatio);
      added_ = d.throughCount;
      ratio_ = d.throughRatio;
      m_Entity->ChangeWeapon(AttackID);
    }
    AIBabyBase::OnInit();
  }
  void OnAIDeInit() override {
    if (added_ != 0 && m_Entity != nullptr && m_Entity->m_EntityData != nullptr)
      m_Entity->m_EntityData->Modify_ThroughEnemy(-added_, ratio_);
    added_ = 0;
    AIBabyBase::OnAIDeInit();
  }

 private:
  int32_t added_ = 0;  // taken back at the AI's end
  float ratio_ = 1.0f;
};

}  // namespace

void RegisterAI1801_2012(engine::ClassRegistry<AIBase>& registry) {
  AIBase::RegisterClass<AI1801>(registry, "AI1801");
  for (int32_t hero = 10010; hero <= 10120; hero += 10) AIBase::RegisterClass<AI1801>(registry, "AI" + std::to_string(hero));
  AIBase::RegisterClass<AI1802>(registry, "AI1802");
  AIBase::RegisterClass<AI1803>(registry, "AI1803");
  AIBase::RegisterClass<AI1804>(registry, "AI1804");
  AIBase::RegisterClass<AI1805>(registry, "AI1805");
  AIBase::RegisterClass<AI1805>(registry, "AI1806");
  AIBase::RegisterClass<AI1805>(registry, "AI1807");
  for (const char* name : {"AI2001", "AI2002", "AI2003", "AI2006", "AI2009", "AI2010", "AI2011", "AI2012"})
    AIBase::RegisterClass<AIBabyBase>(registry, name);
  AIBase::RegisterClass<AIBabyGroundSlot>(registry, "AI2004");
  AIBase::RegisterClass<AI2005>(registry, "AI2005");
  AIBase::RegisterClass<AIBabyGroundSlot>(registry, "AI2007");
  AIBase::RegisterClass<AI2008>(registry, "AI2008");
}

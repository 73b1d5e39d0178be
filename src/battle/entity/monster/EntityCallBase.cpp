#include "src/battle/entity/monster/EntityCallBase.h"

#include "engine/base/ClassRegistry.h"
#include "src/battle/ai/AIBase.h"
#include "src/battle/entity/monster/EntityMonsterBase.h"

EntityCallBase::EntityCallBase() = default;
EntityCallBase::EntityCallBase(const EntityCallBase& other) : EntityBase(other) {}
EntityCallBase::~EntityCallBase() = default;

void EntityCallBase::OnCreateModel() {
  m_AIBase = AIBase::CreateFor(ClassID);  // the AI reports its registered name
  if (m_AIBase == nullptr) return;  // a kind without behaviour stands where it was placed
  m_AIBase->SetEntity(this);
  m_AIBase->Init(false);
}

void EntityCallBase::OnDeadBefore() {
  EntityBase::OnDeadBefore();
  SetCollider(false);
  if (m_AIBase != nullptr) m_AIBase->DeadBefore();
}

void EntityCallBase::RemoveMove() {
  if (m_AIBase != nullptr) m_AIBase->RemoveMove();
}

void EntityCallBase::OnDeInitLogic() {
  // Only a monster's behaviour keeps count of its summons.
  if (auto* parent = dynamic_cast<EntityMonsterBase*>(m_Parent.get()); parent != nullptr && parent->GetAI() != nullptr) {
    AIBase::RemoveCallData data;
    data.entityId = ClassID;
    data.deadpos = position();
    parent->GetAI()->RemoveCall(data);
  }
  if (m_AIBase != nullptr) {
    m_AIBase->DeInit();
    m_AIBase.reset();
  }
}

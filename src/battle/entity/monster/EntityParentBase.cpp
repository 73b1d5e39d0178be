/*
 * Keeps the owner as a plain behaviour reference and casts it back to an entity when asked.
 */
#include "src/battle/entity/monster/EntityParentBase.h"

#include "src/battle/entity/EntityBase.h"

void EntityParentBase::SetEntityParent(EntityBase* entity) { m_Entity = entity; }

EntityBase* EntityParentBase::GetEntityParent() const { return static_cast<EntityBase*>(m_Entity.get()); }

// A mark without an owner matches nothing, not even a null entity.
bool EntityParentBase::IsSelf(const EntityBase* entity) const {
  return m_Entity && static_cast<const EntityBase*>(m_Entity.get()) == entity;
}

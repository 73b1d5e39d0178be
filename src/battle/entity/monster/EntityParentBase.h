// Marks a scene object as belonging to an entity (the pieces of the hero's rotating shield), so that a
// bullet meeting it can tell its own shooter's pieces from the others.
#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class EntityBase;

class EntityParentBase : public engine::Behaviour {
 public:
  void SetEntityParent(EntityBase* entity);
  EntityBase* GetEntityParent() const;
  // True when the owner still exists and is entity.
  bool IsSelf(const EntityBase* entity) const;

 private:
  engine::Ref<engine::Behaviour> m_Entity;  // an EntityBase
};

// An entity with an owner and a behaviour: the base of monsters, bosses, towers, part bodies and the
// hero's pets. The behaviour is the class "AI" + the entity's ClassID when one is registered; without
// one the entity stands. Teardown tells the owner's behaviour that this child is gone.
#pragma once
#include <memory>

#include "engine/scene/Ref.h"
#include "src/battle/entity/EntityBase.h"

class AIBase;

class EntityCallBase : public EntityBase {
 public:
  EntityCallBase();
  // A clone from a template starts without owner or behaviour.
  EntityCallBase(const EntityCallBase& other);
  ~EntityCallBase() override;

  void SetParent(EntityBase* parent) { m_Parent = parent; }
  EntityBase* GetParent() const { return m_Parent.get(); }
  const EntityBase* GetParentEntity() const override { return m_Parent.get(); }
  AIBase* GetAI() const { return m_AIBase.get(); }

 protected:
  void OnDeInitLogic() override;
  void RemoveMove() override;
  void OnDeadBefore() override;
  void OnCreateModel() override;

  engine::Ref<EntityBase> m_Parent;
  std::unique_ptr<AIBase> m_AIBase;
};

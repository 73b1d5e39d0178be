// A monster's behaviour: an action queue bound to one entity, chosen by the class name "AI" + the
// entity's ClassID. This is the thin form the entities need until the monster AI is built: it binds,
// starts and ends, and answers the room's calls with nothing.
#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"
#include "src/core/ActionBasic.h"

class EntityBase;

class AIBase : public ActionBasic {
 public:
  // A summoned child of this behaviour is gone.
  struct RemoveCallData {
    int32_t entityId = 0;
    engine::Vector3 deadpos;
  };

  virtual void SetEntity(EntityBase* entity) { m_Entity = entity; }
  EntityBase* GetEntity() const { return m_Entity; }
  virtual void DeadBefore() {}
  virtual void RemoveMove() {}
  virtual void RemoveCall(const RemoveCallData&) {}

 protected:
  EntityBase* m_Entity = nullptr;
};

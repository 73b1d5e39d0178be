// What the entity root asks of the part-body kind when it spawns one: the body's own set-up once it
// stands under the battle (its parent, Init with its id, its life time, the callback that counts it out
// again when it is removed). The neutral answer builds the template's root behaviour with Init and hears
// the removal at the body's teardown (Event_DeInit); it gives no life time. The part-body kind fills it.
#pragma once
#include <cstdint>
#include <functional>

class EntityBase;

struct EntityAttachLinks {
  std::function<void(EntityBase* body, EntityBase* parent, int32_t partbodyid, float time, std::function<void()> onRemove)>
      InitPartBody;

  static EntityAttachLinks& Get();
  static void Reset();
};

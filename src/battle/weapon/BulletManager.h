// The bullets' pool of one side, in the thin form the app core needs until the weapons are built.
// Owned by ReleaseManager.
#pragma once
#include <cstdint>

#include "src/battle/room/StandInPool.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Bullets of one side, pooled by bullet id under the pool's parent; at most 99 idle per id.
class BulletManager {
 public:
  explicit BulletManager(engine::Transform* (*parent)()) : parent_(parent) {}
  engine::GameObject* Get(int32_t bulletID);
  void Cache(int32_t bulletID, engine::GameObject* o);
  int IdleCount(int32_t bulletID) const;

 private:
  engine::Transform* (*parent_)();
  StandInPool pool_;
};

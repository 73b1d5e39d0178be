// Idle scene objects queued by key: what the battle's pool stand-ins (bullets, effects, map effects,
// entity models) share until the battle builds its real pools. A new object is an empty one named after
// its key (the asset store has no prefabs for them yet).
#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class StandInPool {
 public:
  // An idle object of the key (activated), or a new one.
  engine::GameObject* Get(const std::string& key);
  // Deactivates o under parent and queues it; an object already queued is ignored; with maxcount queued
  // it is destroyed instead (maxcount <= 0: no limit).
  void Cache(const std::string& key, engine::GameObject* o, engine::Transform* parent, int maxcount);
  int IdleCount(const std::string& key) const;
  // Whether o was handed out by this pool and is not back yet.
  bool InUse(const engine::GameObject* o) const;

 private:
  std::map<std::string, std::deque<engine::Ref<engine::GameObject>>> idle_;
  std::vector<engine::Ref<engine::GameObject>> used_;
};

// The battle's pool of goods created while a room runs ("Game/Goods/GoodsCreate" + id), and the base of
// their components. One per battle (ReleaseManager.GoodsCreate); released with it.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

class GoodsCreateBase : public engine::Behaviour {
 public:
  void Init() { OnInit(); }
  // Back to the battle's pool.
  void Cache();

 protected:
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnInit() {}
  virtual void OnUpdate() {}
  virtual void TriggerEnter(engine::Collider* /*other*/) {}

  void Awake() final { OnAwake(); }
  void Start() final { OnStart(); }
  void Update() final { OnUpdate(); }
  void OnTriggerEnter(engine::Collider* other) final { TriggerEnter(other); }
};

class GoodsCreateManager {
 public:
  // The battle's pool (the per-battle registry's GoodsCreate); none outside a battle. Filled in by the
  // per-battle registry at start-up.
  static inline GoodsCreateManager* (*Current)() = [] { return static_cast<GoodsCreateManager*>(nullptr); };

  engine::GameObject* Get(int32_t id);
  void Cache(engine::GameObject* o);
  void Release();

  std::map<int32_t, std::deque<engine::Ref<engine::GameObject>>> mList;
  std::vector<engine::Ref<engine::GameObject>> mUseList;
};

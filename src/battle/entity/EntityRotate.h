// The objects that circle an entity: the cap of live part bodies per part-body id, the rings that space
// entities orbiting a parent, and the spinners that turn attached balls, shields and swords around
// their owner. Rings and spinners turn by a fixed angle per frame, not per second. The entity base owns
// one per use; skills create the orbiting objects.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "src/battle/entity/EntityBase.h"

namespace engine {
class Transform;
}

struct EntityBase::PartBodyData {
  int32_t ID = 0;
  int32_t alivecount = 0;
  int32_t maxcount = 0;
  bool CanAdd() const { return alivecount < maxcount; }
  void Add() { ++alivecount; }
  void Remove() { --alivecount; }
};

class EntityBase::RotateFollowData {
 public:
  explicit RotateFollowData(int32_t key) : name(key) {}
  ~RotateFollowData() { DeInit(); }
  RotateFollowData(const RotateFollowData&) = delete;
  RotateFollowData& operator=(const RotateFollowData&) = delete;
  void Init(EntityBase* owner, float rotateDegrees, float radius);
  void DeInit();
  void Add(EntityBase* entity);
  void Remove(EntityBase* entity);
  void OnUpdate(float delta);
  // The slot of entity on the ring; the parent's own position when the ring is empty.
  engine::Vector3 GetPosition(EntityBase* entity) const;
  int32_t Count() const { return static_cast<int32_t>(mList.size()); }

  int32_t name = 0;
  EntityBase* parent = nullptr;
  float rotate = 0.0f;         // degrees per frame
  float currentrotate = 0.0f;  // [0, 360)
  float range = 0.0f;
  std::vector<engine::Ref<EntityBase>> mList;

 private:
  void UpdateEntities();
  bool registered_ = false;
};

class EntityBase::RotateClass {
 public:
  virtual ~RotateClass() { DeInit(); }
  RotateClass() = default;
  RotateClass(const RotateClass&) = delete;
  RotateClass& operator=(const RotateClass&) = delete;
  void Init(EntityBase* owner, const std::string& pivotName, float rotateDegrees, float allAngle);
  void DeInit();
  void AddNewRotateAttribute(engine::GameObject* o);
  void Remove(engine::GameObject* o);
  void OnRotateAttributeUpdate(float delta);
  void RotateAttributeUpdatePosition();
  int32_t Count() const { return static_cast<int32_t>(mRotateAttrList.size()); }

  EntityBase* parent = nullptr;
  std::string name;
  float rotate = 0.0f;  // degrees per frame
  float allangle = 0.0f;
  float time = 0.0f;
  engine::Ref<engine::Transform> RotateAttribute;
  std::vector<engine::Ref<engine::Transform>> mRotateAttrList;

 protected:
  virtual void OnAddorMove() {}

 private:
  bool registered_ = false;
};

class EntityBase::RotateBallClass : public EntityBase::RotateClass {
 public:
  void SetRadius(float r) { radius = r; }
  // Ball index ("0", "1") of an attached object, remembered in the order found.
  engine::Transform* GetOne(engine::Transform* t, int32_t index);
  float radius = 0.0f;

 protected:
  void OnAddorMove() override;

 private:
  std::map<const engine::Transform*, std::vector<engine::Ref<engine::Transform>>> mList;
};

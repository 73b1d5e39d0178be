// The colliders of one entity: the body colliders on the entity's own object, which bullets and
// contacts meet, and three ground-level copies ("Entity2MapOutWall", "Entity2Stone", "Entity2Water",
// each on the layer of its name) that keep the entity out of walls, stones and water. Owned by the
// entity root (EntityBase::mHitCtrl).
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"

class EntityBase;

class EntityHitCtrl {
 public:
  static constexpr const char* Entity2MapOutWall = "Entity2MapOutWall";
  static constexpr const char* Entity2Stone = "Entity2Stone";
  static constexpr const char* Entity2Water = "Entity2Water";

  void Init(EntityBase* entity);
  void InitCollider();
  void CreateCollider(const std::string& name, int32_t layer);
  // All body colliders and ground-level copies on or off.
  void SetCollider(bool enable);
  bool GetColliderEnable() const { return bEnable; }
  // Each factor multiplies with every earlier one.
  void SetBodyScale(float scale);
  // The body colliders as SetBodyScale; the ground copies' objects take the factor itself.
  void SetCollidersScale(float scale);
  // Counted: the body colliders are triggers while the count is above 0.
  void SetTrigger(bool value);
  bool GetTrigger() const;
  bool GetColliderTrigger() const;
  float GetColliderHeight() const;
  float GetCollidersSize() const;
  // The ground copy of that name off while flying over what it keeps out.
  void SetFlyOne(const std::string& name, bool fly);
  // Destroys the ground copies (entity teardown).
  void RemoveColliders();

  EntityBase* m_Entity = nullptr;
  engine::Ref<engine::BoxCollider> m_BoxCollider;
  engine::Ref<engine::SphereCollider> m_SphereCollider;
  engine::Ref<engine::CapsuleCollider> m_CapsuleCollider;
  bool bEnable = true;
  engine::Vector3 box_scale;
  float sphere_scale = 0.0f;
  float capsule_scale = 0.0f;
  std::vector<float> scales;
  std::map<std::string, engine::Ref<engine::BoxCollider>> m_ChildsBoxCollider;
  std::map<std::string, engine::Ref<engine::SphereCollider>> m_ChildsSphereCollider;
  std::map<std::string, engine::Ref<engine::CapsuleCollider>> m_ChildsCapsuleCollider;
  int32_t triggerCount = 0;

 private:
  void ApplyScale();
  std::vector<engine::Collider*> BodyColliders() const;
  std::vector<engine::Collider*> ChildColliders() const;
};

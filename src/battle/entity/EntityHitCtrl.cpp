/*
 * Surrounds an entity with three child colliders, copied from the collider on its own object but
 * set at ground height, each on a layer of its own. Init must come first: it finds the body
 * colliders, records their sizes and builds the children. Later calls switch, scale or remove
 * these parts, with scaling always worked out from the recorded sizes. SetFlyOne turns off a
 * single child by name, while SetCollider acts on body and children together.
 */
#include "src/battle/entity/EntityHitCtrl.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/EntityBase.h"
#include "src/core/LayerManager.h"

void EntityHitCtrl::Init(EntityBase* entity) {
  // The entity must not be null and must already have its game object and colliders; a collider
  // added later is not picked up.
  m_Entity = entity;
  engine::GameObject* o = entity->gameObject();
  m_BoxCollider = o->GetComponent<engine::BoxCollider>();
  m_SphereCollider = o->GetComponent<engine::SphereCollider>();
  m_CapsuleCollider = o->GetComponent<engine::CapsuleCollider>();
  if (m_BoxCollider) box_scale = m_BoxCollider->size();
  if (m_SphereCollider) sphere_scale = m_SphereCollider->radius();
  if (m_CapsuleCollider) capsule_scale = m_CapsuleCollider->radius();
  InitCollider();
}

void EntityHitCtrl::InitCollider() {
  CreateCollider(Entity2MapOutWall, LayerManager::Entity2MapOutWall);
  CreateCollider(Entity2Stone, LayerManager::Entity2Stone);
  CreateCollider(Entity2Water, LayerManager::Entity2Water);
}

void EntityHitCtrl::CreateCollider(const std::string& name, int32_t layer) {
  // Without a body collider there is no shape to copy, so no child is made and later calls by name
  // find nothing.
  if (!m_BoxCollider && !m_SphereCollider && !m_CapsuleCollider) return;
  engine::GameObject* o = engine::GameObject::Create(name, m_Entity->transform());
  o->transform()->SetLocalPosition(engine::Vector3());
  o->transform()->SetLocalScale(engine::Vector3::one());
  o->transform()->SetLocalRotation(engine::Quaternion::identity());
  o->SetLayer(layer);
  // Drops the height only: a body centre of (0, 1.2, 0.3) becomes (0, 0, 0.3).
  auto ground = [](engine::Vector3 c) { return engine::Vector3(c.x, 0.0f, c.z); };
  // Each child gets one shape, with box chosen before sphere and sphere before capsule if the
  // object has several.
  if (m_BoxCollider) {
    auto* c = o->AddComponent<engine::BoxCollider>();
    c->SetSize(m_BoxCollider->size());
    c->SetCenter(ground(m_BoxCollider->center()));
    m_ChildsBoxCollider[name] = c;
  } else if (m_SphereCollider) {
    auto* c = o->AddComponent<engine::SphereCollider>();
    c->SetRadius(m_SphereCollider->radius());
    c->SetCenter(ground(m_SphereCollider->center()));
    m_ChildsSphereCollider[name] = c;
  } else {
    auto* c = o->AddComponent<engine::CapsuleCollider>();
    c->SetRadius(m_CapsuleCollider->radius());
    c->SetHeight(m_CapsuleCollider->height());
    c->SetDirection(m_CapsuleCollider->direction());
    c->SetCenter(ground(m_CapsuleCollider->center()));
    m_ChildsCapsuleCollider[name] = c;
  }
}

std::vector<engine::Collider*> EntityHitCtrl::BodyColliders() const {
  std::vector<engine::Collider*> out;
  if (m_BoxCollider) out.push_back(m_BoxCollider.get());
  if (m_SphereCollider) out.push_back(m_SphereCollider.get());
  if (m_CapsuleCollider) out.push_back(m_CapsuleCollider.get());
  return out;
}

std::vector<engine::Collider*> EntityHitCtrl::ChildColliders() const {
  std::vector<engine::Collider*> out;
  // Entries whose collider no longer exists are skipped, so callers need no null check.
  for (const auto& [name, c] : m_ChildsBoxCollider)
    if (c) out.push_back(c.get());
  for (const auto& [name, c] : m_ChildsSphereCollider)
    if (c) out.push_back(c.get());
  for (const auto& [name, c] : m_ChildsCapsuleCollider)
    if (c) out.push_back(c.get());
  return out;
}

void EntityHitCtrl::SetCollider(bool enable) {
  bEnable = enable;
  for (engine::Collider* c : BodyColliders()) c->SetEnabled(enable);
  // This reaches all the children, so enabling also turns back on one that SetFlyOne had switched
  // off.
  for (engine::Collider* c : ChildColliders()) c->SetEnabled(enable);
}

void EntityHitCtrl::ApplyScale() {
  float f = 1.0f;
  // Factors add up by multiplication and are not removed: 1.5 and then 0.5 gives 0.75 of the
  // recorded size. To undo a factor of 2, pass 0.5. Starting from the current size instead would
  // apply earlier factors again at every call.
  for (float s : scales) f *= s;
  if (m_BoxCollider) m_BoxCollider->SetSize(box_scale * f);
  if (m_SphereCollider) m_SphereCollider->SetRadius(sphere_scale * f);
  // A capsule changes in radius only; its height stays as it was.
  if (m_CapsuleCollider) m_CapsuleCollider->SetRadius(capsule_scale * f);
}

void EntityHitCtrl::SetBodyScale(float scale) {
  scales.push_back(scale);
  ApplyScale();
}

void EntityHitCtrl::SetCollidersScale(float scale) {
  scales.push_back(scale);
  ApplyScale();
  for (engine::Collider* c : ChildColliders()) c->transform()->SetLocalScale(engine::Vector3::one() * scale);
}

void EntityHitCtrl::SetTrigger(bool value) {
  // Requests are counted, so after two calls with true, one with false leaves the body a trigger.
  // The children are not touched.
  triggerCount += value ? 1 : -1;
  for (engine::Collider* c : BodyColliders()) c->SetIsTrigger(triggerCount > 0);
}

bool EntityHitCtrl::GetTrigger() const {
  if (m_BoxCollider) return m_BoxCollider->isTrigger();
  if (m_CapsuleCollider) return m_CapsuleCollider->isTrigger();
  if (m_SphereCollider) return m_SphereCollider->isTrigger();
  // An entity without a body collider reports itself as a trigger.
  return true;
}

bool EntityHitCtrl::GetColliderTrigger() const { return m_CapsuleCollider ? m_CapsuleCollider->isTrigger() : false; }
float EntityHitCtrl::GetColliderHeight() const { return m_CapsuleCollider ? m_CapsuleCollider->height() : 0.0f; }
// The current radius, with scaling included; like the two getters above it reads the capsule only,
// so box and sphere bodies give 0.
float EntityHitCtrl::GetCollidersSize() const { return m_CapsuleCollider ? m_CapsuleCollider->radius() : 0.0f; }

// Flying disables the named child and landing enables it again. A name that no map holds changes
// nothing.
void EntityHitCtrl::SetFlyOne(const std::string& name, bool fly) {
  if (auto it = m_ChildsBoxCollider.find(name); it != m_ChildsBoxCollider.end() && it->second) it->second->SetEnabled(!fly);
  if (auto it = m_ChildsSphereCollider.find(name); it != m_ChildsSphereCollider.end() && it->second)
    it->second->SetEnabled(!fly);
  if (auto it = m_ChildsCapsuleCollider.find(name); it != m_ChildsCapsuleCollider.end() && it->second)
    it->second->SetEnabled(!fly);
}

void EntityHitCtrl::RemoveColliders() {
  // Each child object was made just to carry its collider, so the whole object goes. The body
  // colliders remain, and clearing the maps keeps later calls away from the destroyed children.
  for (engine::Collider* c : ChildColliders()) engine::Object::Destroy(c->gameObject());
  m_ChildsBoxCollider.clear();
  m_ChildsSphereCollider.clear();
  m_ChildsCapsuleCollider.clear();
}

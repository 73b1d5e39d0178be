/*
 * Drives the small battle effects, mostly by rewriting transforms each frame. The lightning line
 * is re-stretched between two bodies, the wave grows until it destroys itself, and the marker's
 * rotation is undone late in the frame. The aura and the monster base are instead set up on
 * request by their callers. Child nodes are looked up by name in Awake or Start, and a missing one
 * is tolerated.
 */
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/Material.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/present/EffectCtrls.h"
#include "src/battle/present/ThunderLineCtrl.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"

// --- ThunderLineCtrl ---

void ThunderLineCtrl::Awake() {
  child = transform()->Find("line");
  meshes.clear();
  if (!child) return;
  // The true argument takes in inactive renderers too, so parts switched on later already have the
  // right sorting layer.
  for (engine::BodyRenderer* r : child->gameObject()->GetComponentsInChildren<engine::BodyRenderer>(true)) {
    r->SetSortingLayerName("BulletEffect");
    meshes.emplace_back(r);
  }
}

void ThunderLineCtrl::UpdateEntity(EntityBase* from_, EntityBase* to_) {
  from = from_;
  to = to_;
  // Placed at once, so a pooled line does not show its previous position until the next Update. If
  // Awake has not yet found the child, Follow does nothing and Update catches up.
  Follow();
}

void ThunderLineCtrl::Update() { Follow(); }

void ThunderLineCtrl::Follow() {
  EntityBase* a = from.get();
  EntityBase* b = to.get();
  if (a == nullptr || b == nullptr || a->m_Body == nullptr || b->m_Body == nullptr || !child) return;
  engine::Transform* fromNode = a->m_Body->DeadNode();
  engine::Transform* toNode = b->m_Body->DeadNode();
  if (fromNode == nullptr || toNode == nullptr) return;
  frompos = fromNode->position();
  topos = toNode->position();
  transform()->SetEulerAngles(engine::Vector3(0.0f, Utils::getAngle(frompos - topos), 0.0f));
  transform()->SetPosition(frompos);
  // Aims from the current position, so it must come after SetPosition.
  transform()->LookAt(topos);
  const float length = engine::Vector3::Distance(frompos, topos);
  const engine::Vector3 scale = child->localScale();
  child->SetLocalScale(engine::Vector3(scale.x, length, scale.z));
  // The child is stretched to the full distance and its centre put halfway along the line of
  // sight: for bodies 4 units apart, y scale 4 and local z 2.
  child->SetLocalPosition(engine::Vector3(0.0f, 0.0f, length * 0.5f));
}

// --- StrenghEffectCtrl ---

void StrenghEffectCtrl::InitMesh(EntityBase* entity) {
  if (entity == nullptr || entity->m_Body == nullptr) return;
  engine::Transform* body = entity->m_Body->Body.get();
  // Assigned before the check, so mesh is replaced even when the effect has no particle system.
  mesh = body ? body->gameObject()->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
  if (!particle || !mesh) return;
  particle->shape = engine::ParticleSystem::ShapeKind::RendererEdge;
  particle->edgeRenderer = mesh;
}

// --- WaveControl ---

void WaveControl::Start() { child = transform()->Find("Plane"); }

void WaveControl::Update() {
  currenttime += Updater::delta();
  // Width follows total time, not the frame rate: with speed 5 and wavetime 2 the scale is 5 after
  // one second and about 10 at the end. currenttime is never reset, so an instance serves for one
  // wave.
  const float s = currenttime * speed;
  if (child) child->SetLocalScale(engine::Vector3(s, 1.0f, s));
  if (currenttime >= wavetime) engine::Object::Destroy(gameObject());
}

// --- TargetRedCtrl ---

void TargetRedCtrl::Awake() { child = transform()->Find("child"); }

// After every other turn of the frame, so the marker is drawn unturned.
void TargetRedCtrl::LateUpdate() { transform()->SetRotation(engine::Quaternion::identity()); }

// --- Entity3097BaseCtrl ---

void Entity3097BaseCtrl::SetTexture(const std::string& name) {
  if (!mesh) return;
  engine::Texture texture = engine::Texture::Load("Game/ModelsTexture/" + name);
  // A name without a texture leaves the previous one on the material.
  if (texture) mesh->material()->SetMainTexture(texture);
}

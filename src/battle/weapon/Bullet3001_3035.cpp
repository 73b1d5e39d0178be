// Bullet classes of the skill and challenge bullets (the 3000 range).
#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/weapon/Bullet3035.h"
#include "src/battle/weapon/BulletBombDodge_effect.h"
#include "src/battle/weapon/WeaponClassNames.h"
#include "src/core/LayerManager.h"
#include "src/core/MathQor.h"
#include "src/tables/models/EntityModels.h"

// The wall distance is measured once per flight, here, and the rest follows from that one length:
// the effect child and its controller are scaled to it, and the first box is stretched to it.
// LengthCheck casts with layerMask, so the mask has to be set before the call. OnDeInit hides the
// effect that OnInit showed.
void Bullet3035::OnInit() {
  BulletBase::OnInit();
  engine::Transform* model = mBulletModel ? mBulletModel->transform() : nullptr;
  effect = nullptr;
  effectctrl = nullptr;
  if (model != nullptr) {
    if (engine::Transform* e = model->Find("effect")) effect = e->gameObject();
    effectctrl = model->gameObject()->GetComponentInChildren<BulletBombDodge_effect>(true);
  }
  const int32_t outer = 1 << LayerManager::MapOutWall;
  layerMask = m_Data->bThroughInsideWall() ? outer : outer | (1 << LayerManager::Bullet2Map);
  length = LengthCheck();
  // The art is 13 units long at scale 1, so a wall 26 units away gives a scale of 2.
  const float scale = length / width;
  if (effect) {
    effect->transform()->SetLocalScale(engine::Vector3(scale, 1.0f, 1.0f));
    effect->SetActive(true);
  }
  if (effectctrl != nullptr) effectctrl->SetScale(scale);
  if (!boxList.empty()) {
    engine::BoxCollider* box = boxList.front();
    engine::Vector3 centre = box->center();
    engine::Vector3 size = box->size();
    // A box grows both ways from its centre, so half the length keeps its near end at z 0: length
    // 20 puts the centre at 10.
    centre.z = length / 2.0f;
    size.z = length;
    box->SetCenter(centre);
    box->SetSize(size);
  }
}

// The nearest wall the beam counts along its heading; the room's far side when there is none.
float Bullet3035::LengthCheck() const {
  const engine::Vector3 from = transform()->position();
  const float yaw = transform()->eulerAngles().y;
  // Only yaw counts, so the ray stays level even if the bullet is tilted.
  const engine::Vector3 dir(MathQor::Sin(yaw), 0.0f, MathQor::Cos(yaw));
  engine::Physics::SyncTransforms();
  // Stays the result when no hit counts; the minimum below makes the order of the hits irrelevant.
  float best = kLength;
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(from, dir, kLength, layerMask)) {
    if (hit.collider == nullptr) continue;
    const int32_t layer = hit.collider->gameObject()->layer();
    const bool counts = layer == LayerManager::MapOutWall || (layer == LayerManager::Bullet2Map && !m_Data->bThroughInsideWall());
    if (counts) best = std::min(best, hit.distance);
  }
  return best;
}

void Bullet3035::OnDeInit() {
  BulletBase::OnDeInit();
  if (effect) effect->SetActive(false);
}

void RegisterBullet3001_3035() { RegisterBulletClass<Bullet3035, kBullet3035>(); }

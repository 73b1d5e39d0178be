/*
 * Draws warning lines whose sprites stretch along their heading, and a fan of them that grows out
 * to the walls. For one segment, SetLine picks the piece and stretches it, FreeLength casts rays
 * for the room ahead, and UpdateLine feeds the second into the first. The fan's Init makes its
 * lines under the entity's body, measures each one's full length once, and registers an update
 * that scales the lengths with time. Its list and mindiss run in parallel by index, and Deinit
 * ends the updates before it destroys the lines.
 */
#include "src/battle/weapon/BulletRedLineCtrl.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/SpriteRenderer.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/core/MathQor.h"
#include "src/core/RayCastManager.h"
#include "src/core/Updater.h"

namespace {

constexpr const char* kFanLine = "Game/Bullet/Bullet1066_RedLine";

// The sprite drawn `length` ahead of the segment's object: its picture runs along the heading, centred.
void Stretch(engine::SpriteRenderer* sprite, float across, float length) {
  sprite->SetSize(engine::Vector2(across, length));
  engine::Vector3 p = sprite->transform()->localPosition();
  // A centred sprite must move half its length ahead for its near edge to stay at the object:
  // length 6 puts it at z 3, covering 0 to 6.
  p.z = length * 0.5f;
  sprite->transform()->SetLocalPosition(p);
}

}  // namespace

// SetLine passes these widths back on every stretch, so only the length along the heading changes.
void BulletRedLineCtrl::Awake() {
  if (line1) line1height = line1->size().x;
  if (line2) line2height = line2->size().x;
}

void BulletRedLineCtrl::SetLine(bool islast, float length) {
  engine::SpriteRenderer* shown = islast ? line1.get() : line2.get();
  engine::SpriteRenderer* hidden = islast ? line2.get() : line1.get();
  if (hidden != nullptr) hidden->gameObject()->SetActive(false);
  if (shown != nullptr) {
    shown->gameObject()->SetActive(true);
    Stretch(shown, islast ? line1height : line2height, length);
  }
}

// Yaw is in degrees, with sine on x and cosine on z. At yaw 90 the rays run along (1, 0, 0) and
// start half the width to either side on z.
float BulletRedLineCtrl::FreeLength(bool throughinsidewall, float width) const {
  const float yaw = transform()->eulerAngles().y;
  const engine::Vector3 side(MathQor::Sin(yaw + 90.0f), 0.0f, MathQor::Cos(yaw + 90.0f));
  const engine::Vector3 ahead(MathQor::Sin(yaw), 0.0f, MathQor::Cos(yaw));
  const engine::Vector3 p = transform()->position();
  // Both start at the longest distance, which stands if a cast writes nothing.
  float left = RayCastManager::MaxDistance, right = RayCastManager::MaxDistance;
  RayCastManager::CastMinDistance(p + side * (width / 2.0f), ahead, throughinsidewall, left);
  RayCastManager::CastMinDistance(p - side * (width / 2.0f), ahead, throughinsidewall, right);
  // The shorter ray decides, so neither edge of the line reaches through a wall.
  return std::min(left, right);
}

void BulletRedLineCtrl::UpdateLine(bool throughinsidewall, float width) { SetLine(true, FreeLength(throughinsidewall, width)); }

void BulletRedLineCtrl::PlayLineWidth(float start, float end, float time) {
  // Both pieces are animated, the hidden one too, so a later switch by SetLine shows the same
  // width. Only the x scale moves; the length stays with SetLine.
  for (engine::SpriteRenderer* sprite : {line1.get(), line2.get()}) {
    if (sprite == nullptr) continue;
    engine::Transform* t = sprite->transform();
    t->SetLocalScale(engine::Vector3(start, 1.0f, 1.0f));
    engine::TransformTweens::ScaleX(t, end, time).SetEase(engine::Ease::Linear);
  }
}

// --- The fan ---

BulletRedLineCtrls::BulletRedLineCtrls() = default;
BulletRedLineCtrls::~BulletRedLineCtrls() { Deinit(); }

// Deinit first, so a repeated call replaces the fan instead of adding to it. A null entity leaves
// no lines and no update; a count above the number of angles is cut to that number.
void BulletRedLineCtrls::Init(EntityBase* entity, int32_t count, const std::vector<float>& angles) {
  Deinit();
  time = 0.0f;
  if (entity == nullptr) return;
  engine::Transform* body = entity->m_Body != nullptr ? entity->m_Body->transform() : entity->transform();
  for (int32_t i = 0; i < count && i < static_cast<int32_t>(angles.size()); ++i) {
    engine::GameObject* o = engine::Resources::Instantiate(kFanLine);
    if (o == nullptr) continue;
    engine::Transform* t = o->transform();
    t->SetParent(body, false);
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalScale(engine::Vector3::one());
    // The yaw is local to the body, so the lines turn with it.
    t->SetLocalRotation(engine::Quaternion::Euler(0.0f, angles[static_cast<size_t>(i)], 0.0f));
    BulletRedLineCtrl* line = o->GetComponent<BulletRedLineCtrl>();
    if (line == nullptr) {
      engine::Object::Destroy(o);
      continue;
    }
    line->SetLine(true, 0.0f);
    // Measured after parenting and turning, since FreeLength reads the world position and heading.
    // It is pushed together with the list entry to keep the indices matched.
    mindiss.push_back(line->FreeLength(false, 1.0f));
    list.emplace_back(line);
  }
  mUpdate = std::make_unique<UpdaterRegistration>("Weapon1066", [this](float delta) { OnUpdate(delta); });
  mUpdate->Add(false);
}

void BulletRedLineCtrls::OnUpdate(float delta) {
  // With 0.5 s to grow, a line of full length 10 is 2 long at 0.1 s. The clamp holds it at full
  // length from then on.
  time = std::clamp(time + delta, 0.0f, alltime);
  for (size_t i = 0; i < list.size(); ++i)
    if (BulletRedLineCtrl* line = list[i].get()) line->SetLine(true, alltime > 0.0f ? mindiss[i] * time / alltime : mindiss[i]);
}

void BulletRedLineCtrls::Deinit() {
  // The registration's callback captures this, so it goes first; the destructor comes through here
  // too.
  mUpdate.reset();
  for (const auto& line : list)
    if (line) engine::Object::Destroy(line->gameObject());
  list.clear();
  mindiss.clear();
}

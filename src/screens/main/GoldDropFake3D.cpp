/*
 * Throws a coin in a random direction and advances its hop once per FixedUpdate, while a delayed
 * tween takes it to its target and hides it. SpawnGold sets the starting speeds, and Step works on
 * them until all three are zero.
 */
#include "src/screens/main/GoldDropFake3D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "src/core/GameLogic.h"

namespace {
constexpr float kBounceFactor = -0.6f;
constexpr float kBounceLoss = 0.7f;
constexpr float kRestSpeed = -5.0f;  // a bounce weaker than this ends the hop
}  // namespace

void GoldDropFake3D::SpawnGold(engine::Vector3 startPos, engine::Vector3 endPos, float delayCollect, float moveTime) {
  transform()->SetPosition(startPos);
  const int32_t a = GameLogic::Random(0, 10);
  const int32_t b = GameLogic::Random(0, 10);
  // Each unit of a turns the direction by 36 degrees, and each unit of b adds 0.2 to a base speed
  // of 5.
  const float angle = static_cast<float>(a) * 0.2f * std::numbers::pi_v<float>;
  const float speed = static_cast<float>(b) * 0.2f + 5.0f;
  xspeed = std::cos(angle) * speed;
  yspeed = std::sin(angle) * speed;
  zspeed = -5.0f;
  z = 0.0f;
  engine::Ref<engine::GameObject> self = gameObject();
  engine::TransformTweens::Move(transform(), endPos, moveTime).SetDelay(delayCollect).OnComplete([self] {
    if (self) self->SetActive(false);
  });
}

void GoldDropFake3D::Step() {
  if (xspeed == 0.0f && yspeed == 0.0f && zspeed == 0.0f) return;
  const float x0 = xspeed;
  const float y0 = yspeed;
  const float s = std::sqrt(xspeed * xspeed + yspeed * yspeed);
  if (s > 0.0f) {
    // Shortens the speed by friction without turning it, 5.0 to 4.7 by default; the floor of 0
    // stops the coin exactly, which the early return relies on.
    const float k = std::max(s - friction, 0.0f) / s;
    xspeed *= k;
    yspeed *= k;
  }
  const float before = z;
  if (z < 0.0f) zspeed += gravity;
  z += zspeed;
  if ((before < 0.0f && z >= 0.0f) || (before <= 0.0f && z > 0.0f)) {
    const bool falling = zspeed > 0.0f;
    const float d = falling ? kBounceFactor * zspeed - kBounceLoss : zspeed;
    // Landing at speed 5 gives -0.6 * 5 - 0.7 = -3.7, too weak, so the coin rests; landing at 8
    // gives -5.5 and it bounces.
    if (d > kRestSpeed) {
      z = 0.0f;
      zspeed = 0.0f;
    } else {
      z = -z;
      if (falling) zspeed = d;
    }
  }
  engine::Vector3 p = transform()->localPosition();
  p.x += x0;
  p.y += y0;
  p.z = z;
  transform()->SetLocalPosition(p);
  if (objShadow) objShadow->SetLocalPosition({0.0f, 0.0f, -z});
}

/*
 * Works out a sprite's world size and passes it with the position and heading to DrawWorldSprite;
 * the footprint is taken from the same size.
 */
#include "engine/world/SpriteRenderer.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/world/MeshRenderer.h"

namespace engine {

Vector2 SpriteRenderer::DrawnSize() const {
  Vector2 size = size_;
  if ((size.x == 0.0f || size.y == 0.0f) && sprite_) size = sprite_->size() / 100.0f;
  Vector3 s = transform()->lossyScale();
  return {size.x * s.x, size.y * (standing_ ? s.y : s.z)};
}

Vector2 SpriteRenderer::footprint() const {
  Vector2 size = DrawnSize();
  // A standing picture 2 wide and 3 tall reports 2 by 2.
  return {std::fabs(size.x), std::fabs(standing_ ? size.x : size.y)};
}

void SpriteRenderer::Draw(WorldView& view) {
  if (!sprite_) return;
  const Transform* t = transform();
  DrawWorldSprite(view, *sprite_, t->position(), t->eulerAngles().y, DrawnSize(), color_, look(), standing_, flipX_, flipY_);
}

}  // namespace engine

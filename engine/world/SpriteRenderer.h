// A picture in the world: a sprite from an atlas (or a loose image) flat on the ground, turned with
// the object's heading (floor marks, bullets, pick-ups), or standing up facing the viewer. Drawn
// stretched to its size in world units (0: the sprite's own size at 100 pixels a unit), times the
// transform's scale, tinted by its colour and its material's look.
#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/sprite/Sprite.h"
#include "engine/world/WorldRenderer.h"

namespace engine {

class SpriteRenderer : public WorldRenderer {
 public:
  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }
  bool standing() const { return standing_; }
  void SetStanding(bool standing) { standing_ = standing; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }

  void Draw(WorldView& view) override;
  Vector2 footprint() const override;

 private:
  Vector2 DrawnSize() const;

  SpritePtr sprite_;
  Color color_ = Color::white();
  Vector2 size_;
  bool standing_ = false;
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine

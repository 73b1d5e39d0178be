// The drawn body of a battle object: what stands in for a model's mesh. A body is a shape on the
// ground plane (circle, capsule, box or convex polygon, in the object's local x and z, turned and
// scaled with its transform and lifted by its height) or a sprite. Entities, walls, stones, water
// and pick-ups carry one; MeshRenderer and SkinnedMeshRenderer are the two kinds the game's body
// code asks for (a skinned one is an animated model's body), drawn alike.
#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/sprite/Sprite.h"
#include "engine/world/WorldRenderer.h"

namespace engine {

struct DrawnBody {
  enum class Shape { Circle, Capsule, Box, Polygon, Sprite };
  Shape shape = Shape::Circle;
  // World units before the transform's scale: circle diameter (x across, y deep), capsule width and
  // length along local z, box width and depth, sprite width and height (0: the sprite's own size at
  // 100 pixels a unit).
  Vector2 size{1.0f, 1.0f};
  // The shape's centre in local x, z.
  Vector2 offset;
  // Polygon corners in local x, z, in order around it.
  std::vector<Vector2> points;
  Color color = Color::white();
  SpritePtr sprite;
  // Sprites only: upright facing the viewer (a standing figure) rather than flat on the ground.
  bool standing = false;
};

class BodyRenderer : public WorldRenderer {
 public:
  DrawnBody body;

  void Draw(WorldView& view) override;
  Vector2 footprint() const override;
  // The body's outline in world points (for particles emitted from its edge): n points around it.
  void OutlinePoints(int32_t n, std::vector<Vector3>& out) const;

 private:
  bool DrawStraightBox(WorldView& view, const class Transform& t, const struct MaterialLook& look) const;
};

class MeshRenderer : public BodyRenderer {};
class SkinnedMeshRenderer : public BodyRenderer {};

// Draws a sprite at a transform: flat on the ground (turned with the object's heading) or standing
// up facing the viewer (its pivot on the object's point). size in world units, already scaled.
void DrawWorldSprite(WorldView& view, const Sprite& sprite, Vector3 position, float headingDegrees, Vector2 size,
                     Color color, const struct MaterialLook& look, bool standing, bool flipX = false, bool flipY = false);

}  // namespace engine

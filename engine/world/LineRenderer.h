// Lines and trails in the world: a strip through world points, its width and colour running from
// the start to the end, optionally textured (the texture repeats along the line every 1 / scale.x
// world units, moved by the offset; aim lines scroll it). LineRenderer draws the points it is given
// (in world space, or local to its object); TrailRenderer records where its object has been over its
// last `time` seconds and draws that, newest point first.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Texture.h"
#include "engine/world/WorldRenderer.h"

namespace engine {

// How a strip looks along its length (t from 0 at the start to 1 at the end).
struct StripStyle {
  float startWidth = 0.1f;  // world units
  float endWidth = 0.1f;
  Color startColor = Color::white();
  Color endColor = Color::white();
  Vector2 textureScale{1.0f, 1.0f};
  Vector2 textureOffset;
};

class LineRenderer : public WorldRenderer {
 public:
  StripStyle style;
  // Points are world points; when false they are local to the object.
  bool useWorldSpace = true;
  // Joins the last point back to the first.
  bool loop = false;

  int32_t positionCount() const { return static_cast<int32_t>(positions_.size()); }
  // Grows with copies of the last point, or shrinks.
  void SetPositionCount(int32_t count);
  Vector3 GetPosition(int32_t index) const;
  // An index out of range is ignored with an error line.
  void SetPosition(int32_t index, Vector3 position);
  void SetPositions(std::span<const Vector3> positions);
  const std::vector<Vector3>& positions() const { return positions_; }
  // The texture drawn along the line (the material's main texture when empty).
  Texture texture;

  void Draw(WorldView& view) override;
  Vector3 sortPoint() const override;
  Vector2 footprint() const override;

 private:
  std::vector<Vector3> positions_;
};

class TrailRenderer : public WorldRenderer {
 public:
  StripStyle style;
  // Seconds a point stays.
  float time = 0.3f;
  // A new point is recorded once the object moved this far from the last (world units).
  float minVertexDistance = 0.1f;
  // Records points while true; the trail already drawn fades out as usual.
  bool emitting = true;
  // The trail keeps at most this many points (the oldest go first); set before it first records.
  int32_t maxPoints = 64;
  bool useUnscaledTime = false;
  Texture texture;

  // Forgets the recorded points (a pooled bullet reused elsewhere).
  void Clear();
  int32_t pointCount() const { return count_; }

  void Draw(WorldView& view) override;
  Vector2 footprint() const override { return {style.startWidth, style.startWidth}; }

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct Point {
    Vector3 position;
    float time;
  };
  float Now() const;
  void DropOld(float now);
  const Point& At(int32_t i) const;  // 0 = oldest

  std::vector<Point> ring_;
  int32_t head_ = 0;  // slot of the oldest
  int32_t count_ = 0;
};

class WorldView;
// Draws a strip through world points with the style; reuses the view's scratch. widths scale the
// style's (a trail narrows as its points age). Textured strips repeat the texture along the length.
void DrawWorldStrip(WorldView& view, std::span<const Vector3> points, const StripStyle& style, const Texture& texture,
                    const struct MaterialLook& look);

}  // namespace engine

// Draws into a render target in design pixels: origin at the top left, x right, y down. Every UI
// widget, the battle view and debug overlays draw through it. A painter belongs to its RenderTarget
// and lives as long as it; clip rectangles and alpha are stacks that layers push and pop in pairs.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/PaintTypes.h"
#include "engine/render/Texture.h"

namespace engine {

struct TextSettings;
struct TextStyle;
class TextLayout;

class Painter {
 public:
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  ~Painter();

  // The target's size in design pixels.
  int32_t width() const;
  int32_t height() const;
  // Target pixels per design pixel (1 unless the frame is drawn at a dense screen's own pixel size).
  // Everything is given in design pixels and placed at this scale; text is rendered at it, so it stays
  // sharp. Setting it empties the clip and alpha stacks.
  void SetPixelScale(float pixelsPerDesignPixel);
  float pixelScale() const;

  // Shapes. Colours are blended by their alpha times the global alpha. Circles, rings, ellipses and
  // convex polygons are the pixels whose centres they hold, in rows of spans; their edges are
  // half-open, so shapes sharing an edge meet without a seam or a doubled pixel.
  void FillRect(const Rect& rect, Color color);
  void DrawRectOutline(const Rect& rect, Color color, float width = 1.0f);
  void FillRoundedRect(const Rect& rect, float radius, Color color);
  void DrawLine(Vector2 from, Vector2 to, Color color, float width = 1.0f);
  // Consecutive points joined by segments of the given width (line and trail renderers).
  void DrawPolyline(std::span<const Vector2> points, Color color, float width = 1.0f);
  void FillCircle(Vector2 center, float radius, Color color);
  // The ellipse inside the box (shadows under entities).
  void FillEllipse(const Rect& box, Color color);
  // The axis-aligned ellipse of the given radii about its centre (bodies, shadows, particles).
  void FillEllipse(Vector2 center, Vector2 radii, Color color, Blend blend = Blend::Normal);
  // A ring between radius - thickness and radius.
  void DrawRing(Vector2 center, float radius, float thickness, Color color);
  void FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color color);
  // Points in order around a convex polygon (either direction).
  void FillConvexPolygon(std::span<const Vector2> points, Color color, Blend blend = Blend::Normal);
  // Four-sided pieces filled one after another, each in its own colour (the pieces of a line or a
  // trail): corners four to a piece, in order around it; one colour per piece. Each piece covers the
  // pixels FillConvexPolygon would give it, drawn in the order given, in one call.
  void FillQuads(std::span<const Vector2> corners, std::span<const Color> colors, Blend blend = Blend::Normal);
  // A triangle list; texture may be empty (plain colours) and indices empty (vertices taken in threes).
  void DrawGeometry(const Texture& texture, std::span<const Vertex> vertices, std::span<const int32_t> indices = {},
                    bool gray = false);

  // Images.
  void DrawTexture(const Texture& texture, const Rect& dest, const TextureDraw& draw = {});
  // The texture mapped onto four corners in order top left, top right, bottom right, bottom left
  // (any transform of the UI: rotation, scale, skew).
  void DrawTextureQuad(const Texture& texture, const Vector2 corners[4], const TextureDraw& draw = {});
  // Only the filled part of the image (rotation is not applied to filled images).
  void DrawTextureFilled(const Texture& texture, const Rect& dest, const ImageFill& fill, const TextureDraw& draw = {});
  // Corners keep their size times borderScale, edges and centre stretch (rotation is not applied).
  void DrawNineSlice(const Texture& texture, const Rect& dest, const SliceBorder& border, const TextureDraw& draw = {},
                     bool fillCenter = true, float borderScale = 1.0f);

  // Text laid out in a box (cached: drawing the same text again costs a few copies).
  void DrawText(std::string_view text, const TextSettings& settings, const Rect& box, const TextStyle& style);
  void DrawTextLayout(const TextLayout& layout, const Rect& box, const TextStyle& style);

  // Clipping: each push intersects with the current clip; nothing outside it is drawn.
  void PushClip(const Rect& rect);
  void PopClip();
  // The current clip (the whole target when none is pushed).
  Rect clip() const;

  // Global alpha: each push multiplies the current alpha (canvas groups fading a whole panel).
  void PushAlpha(float alpha);
  void PopAlpha();
  float alpha() const;

  // Rendered text pieces kept for reuse (for tests and benchmarks of the text cache).
  size_t cachedTextCount() const;

  // The internal state is engine/render's business.
  struct State;
  State& state() { return *state_; }

 private:
  friend class RenderTarget;
  explicit Painter(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace engine

// Convex fills written straight into the target's pixels, for the battle world's many small shapes
// (bodies, shadows, trail pieces, particles): rows of pixels filled by the painter's own kernels
// instead of SDL's triangles, which blend through a temporary surface per triangle. Normal fills
// blend as the painter's rectangles do; additive ones (glows, sparks, additive particle shaders)
// add their light to what is there. Pixels whose centres lie inside are filled, edges half-open, so
// shapes sharing an edge meet without a seam or a doubled row. Free functions over the painter.
#pragma once
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Painter.h"

namespace engine {

// Points in order around a convex polygon (either direction), design pixels; honours the clip and
// the painter's alpha.
void FillConvexPolygonDirect(Painter& painter, std::span<const Vector2> points, Color color);
// The same, the colour (times its alpha) added onto the target.
void FillConvexPolygonAdditive(Painter& painter, std::span<const Vector2> points, Color color);
// An axis-aligned ellipse of the given radii (circles, shadows, particles), normal or additive.
void FillEllipseDirect(Painter& painter, Vector2 center, Vector2 radii, Color color, bool additive = false);
// A triangle list (vertices in threes), each triangle in the mean of its corners' colours, added
// onto the target. Textured geometry blends normally through Painter::DrawGeometry.
void DrawGeometryAdditive(Painter& painter, const Texture& texture, std::span<const Vertex> vertices);

}  // namespace engine

// Additive drawing for glows (muzzle flashes, sparks, additive particle shaders): colours are added
// to what is already in the target instead of covering it, so light effects brighten a dark floor.
// Kept beside the painter as free functions over its public state. Textured geometry blends normally.
#pragma once
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Painter.h"

namespace engine {

// Points in order around a convex polygon, design pixels; the colour's alpha scales what is added.
void FillConvexPolygonAdditive(Painter& painter, std::span<const Vector2> points, Color color);
// A triangle list (vertices in threes) added onto the target; texture may be empty.
void DrawGeometryAdditive(Painter& painter, const Texture& texture, std::span<const Vertex> vertices);

}  // namespace engine

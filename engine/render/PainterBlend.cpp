#include "engine/render/PainterBlend.h"

#include "engine/render/internal/RenderState.h"

namespace engine {
namespace {

SDL_Vertex Sdl(Vector2 p, SDL_Color c, float u = 0.0f, float v = 0.0f) {
  return SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{u, v}};
}

}  // namespace

void FillConvexPolygonAdditive(Painter& painter, std::span<const Vector2> points, Color color) {
  Painter::State& s = painter.state();
  SDL_Color c = ToSdl(color, s.Alpha());
  if (s.clipEmpty || c.a == 0 || points.size() < 3) return;
  s.scratch.clear();
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    s.scratch.push_back(Sdl(points[0], c));
    s.scratch.push_back(Sdl(points[i], c));
    s.scratch.push_back(Sdl(points[i + 1], c));
  }
  SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_ADD);
  SDL_RenderGeometry(s.renderer, nullptr, s.scratch.data(), static_cast<int>(s.scratch.size()), nullptr, 0);
  SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
}

void DrawGeometryAdditive(Painter& painter, const Texture& texture, std::span<const Vertex> vertices) {
  Painter::State& s = painter.state();
  if (s.clipEmpty || vertices.size() < 3) return;
  SDL_Texture* t = texture.empty() ? nullptr : s.caches.TextureFor(texture.data(), false);
  if (!texture.empty() && !t) return;
  float alpha = s.Alpha();
  s.scratch.clear();
  for (const Vertex& v : vertices) s.scratch.push_back(Sdl(v.position, ToSdl(v.color, alpha), v.uv.x, v.uv.y));
  if (t) {
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_ADD);
  } else {
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_ADD);
  }
  SDL_RenderGeometry(s.renderer, t, s.scratch.data(), static_cast<int>(s.scratch.size() / 3 * 3), nullptr, 0);
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  else SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace engine

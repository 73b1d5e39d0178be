/*
 * Draws laid out text run by run, taking each run's pixels from the caches and tinting them.
 * DrawText fetches a cached layout for the box and hands it to DrawTextLayout, which can also be
 * called with a layout already at hand. An outline is the same runs drawn four times, shifted,
 * before the text itself. Gradient runs go out as coloured geometry, the others as plain copies.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"
#include "engine/render/TextLayout.h"
#include "engine/render/internal/RenderState.h"

namespace engine {

void Painter::DrawText(std::string_view text, const TextSettings& settings, const Rect& box, const TextStyle& style) {
  if (text.empty() || state_->clipEmpty) return;
  // A box may come with negative sides; the layout takes their lengths.
  auto layout = TextLayout::Cached(text, settings, Vector2(std::fabs(box.width), std::fabs(box.height)));
  DrawTextLayout(*layout, box, style);
}

void Painter::DrawTextLayout(const TextLayout& layout, const Rect& box, const TextStyle& style) {
  State& s = *state_;
  if (s.clipEmpty || layout.runs().empty()) return;
  float alpha = s.Alpha() * style.color.a;
  if (alpha <= 0.0f) return;
  // A layout with runs has at least one line, so front and back exist.
  const auto& lines = layout.lines();
  float textTop = lines.front().y;
  float textBottom = lines.back().y + lines.back().height;
  float span = std::max(1.0f, textBottom - textTop);
  // Laid out in design pixels, each run rendered and placed at the target's own pixel size.
  const float k = s.scale;
  // The box corner is rounded once, in target pixels, so the runs share one origin and keep their
  // spacing.
  float ox = std::round(box.xMin() * k), oy = std::round(box.yMin() * k);

  auto drawPass = [&](Vector2 offset, bool outlinePass) {
    for (const TextRun& run : layout.runs()) {
      bool blank = run.text.find_first_not_of(' ') == std::string::npos;
      if (blank) continue;
      // Runs are rendered at the scaled size instead of being stretched: 15 at k = 1.5 asks for
      // 23. The floor of 1 covers small scales.
      const std::shared_ptr<Texture::Data>* pixels = s.caches.RunPixels(run.text, run.face, k == 1.0f ? run.pixelSize : std::max(1, static_cast<int32_t>(std::lround(run.pixelSize * k))),
                               run.bold, run.italic);
      if (!pixels) continue;
      const SDL_Surface* image = (*pixels)->surface();
      // The size is the rendered image's own, so only the position is scaled here.
      SDL_FRect dst{ox + (run.x + offset.x) * k, oy + (run.y + offset.y) * k, static_cast<float>(image->w), static_cast<float>(image->h)};
      // A tag's colour replaces the style's, but still fades with the style's alpha.
      Color c = run.hasColor ? Color(run.color.r, run.color.g, run.color.b, run.color.a * style.color.a) : style.color;
      if (outlinePass) c = Color(style.outlineColor.r, style.outlineColor.g, style.outlineColor.b, style.outlineColor.a * c.a);
      if (!outlinePass && style.gradient) {
        // The run's own top and bottom take their colours from where they sit in the whole text.
        float t0 = (run.y - textTop) / span, t1 = (run.y + run.height - textTop) / span;
        // In a text 40 high, a run from 20 to 40 has t0 = 0.5 and t1 = 1, so it takes the lower
        // half of the gradient.
        SDL_Color top = ToSdl(c * Color::Lerp(style.gradientTop, style.gradientBottom, t0), s.Alpha());
        SDL_Color bottom = ToSdl(c * Color::Lerp(style.gradientTop, style.gradientBottom, t1), s.Alpha());
        SDL_Texture* t = s.caches.TextureFor(*pixels, false);
        if (!t) continue;
        // The texture comes from the caches and may carry another draw's tint; here the vertex
        // colours do all the tinting.
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        const SDL_Vertex v[4] = {{{dst.x, dst.y}, top, {0.0f, 0.0f}},
                                 {{dst.x + dst.w, dst.y}, top, {1.0f, 0.0f}},
                                 {{dst.x + dst.w, dst.y + dst.h}, bottom, {1.0f, 1.0f}},
                                 {{dst.x, dst.y + dst.h}, bottom, {0.0f, 1.0f}}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        s.Bind();
        SDL_RenderGeometry(s.renderer, t, v, 4, idx, 6);
        continue;
      }
      SDL_Color sc = ToSdl(c, s.Alpha());
      if (sc.a == 0) continue;
      // Runs are copied at their own size, where SDL would put them (corner truncated).
      SDL_Rect to = Truncated(dst.x, dst.y, dst.w, dst.h, 0);
      if (s.device()) {
        s.DeviceCopy(*pixels, false, SDL_Rect{0, 0, image->w, image->h}, to, sc);
      } else {
        s.CopyPixels(*pixels, false, SDL_Rect{0, 0, image->w, image->h}, to, sc);
      }
    }
  };

  if (style.outline) {
    // Signs do not matter, as all four diagonals are drawn. They come first so that the text
    // covers their middle.
    float dx = std::fabs(style.outlineDistance.x), dy = std::fabs(style.outlineDistance.y);
    for (Vector2 o : {Vector2(dx, dy), Vector2(-dx, dy), Vector2(dx, -dy), Vector2(-dx, -dy)}) drawPass(o, true);
  }
  drawPass(Vector2(0.0f, 0.0f), false);
}

}  // namespace engine

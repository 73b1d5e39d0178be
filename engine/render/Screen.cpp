/*
 * Keeps the device and render sizes in file-level variables and derives the design canvas, the
 * scales and the coordinate conversions from them on each call, so a new size takes effect at
 * once. The render size falls back to the device size until it is set. The setters drop a size
 * with a non-positive side, which keeps g_width and g_height fit to divide by.
 */
#include "engine/render/Screen.h"

#include <cmath>

namespace engine {
namespace {
int32_t g_width = 1080;
int32_t g_height = 1920;
int32_t g_renderWidth = 0;  // 0: the device size
int32_t g_renderHeight = 0;
}  // namespace

int32_t Screen::width() { return g_width; }
int32_t Screen::height() { return g_height; }

void Screen::SetSize(int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) return;
  g_width = width;
  g_height = height;
}

namespace {
// Narrower than 9:16 in height: the canvas keeps the design height instead of the design width.
bool Wide() { return static_cast<int64_t>(g_height) * Screen::kDesignWidth < static_cast<int64_t>(g_width) * Screen::kDesignHeight; }
}  // namespace

int32_t Screen::designWidth() {
  if (!Wide()) return kDesignWidth;
  // A 1536 x 2048 tablet gives 1280 * 1536 / 2048 = 960.
  long w = std::lround(static_cast<double>(kDesignHeight) * g_width / g_height);
  return w < 1 ? 1 : static_cast<int32_t>(w);
}

int32_t Screen::designHeight() {
  if (Wide()) return kDesignHeight;
  long h = std::lround(static_cast<double>(kDesignWidth) * g_height / g_width);
  return h < 1 ? 1 : static_cast<int32_t>(h);
}

void Screen::SetRenderSize(int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) return;
  g_renderWidth = width;
  g_renderHeight = height;
}

int32_t Screen::renderWidth() { return g_renderWidth > 0 ? g_renderWidth : g_width; }
int32_t Screen::renderHeight() { return g_renderHeight > 0 ? g_renderHeight : g_height; }

float Screen::renderScale() {
  const float scale = static_cast<float>(renderWidth()) / static_cast<float>(g_width);
  return scale > 1.0f ? 1.0f : scale;
}

float Screen::designScale() { return static_cast<float>(designWidth()) / static_cast<float>(g_width); }

Vector2 Screen::ScreenToDesign(Vector2 p) {
  float k = designScale();
  // The y axis flips about the canvas height: on 1080 x 1920, k is 2/3 and the top middle (540,
  // 1920) becomes (360, 0).
  return {p.x * k, designHeight() - p.y * k};
}

Vector2 Screen::DesignToScreen(Vector2 p) {
  float k = designScale();
  return {p.x / k, (designHeight() - p.y) / k};
}

}  // namespace engine

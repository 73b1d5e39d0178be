// The device screen as the game's metrics see it (width and height in device pixels, default a
// 1080 x 1920 portrait phone) and the design canvas everything is drawn and touched in, origin at the
// top left, y down: at least 720 x 1280, the screen's shape kept. A phone as tall as 9:16 or taller is
// 720 wide (720 * height / width tall); a wider screen, a tablet, is 1280 tall (1280 * width / height
// wide), so a layout made for 720 x 1280 always fits whole. The app host sets the size.
#pragma once
#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

class Screen {
 public:
  static constexpr int32_t kDesignWidth = 720;
  static constexpr int32_t kDesignHeight = 1280;

  // Device pixels.
  static int32_t width();
  static int32_t height();
  // Sets the device size; non-positive sizes are ignored (the old size stays).
  static void SetSize(int32_t width, int32_t height);

  // The design canvas: 720 wide and 720 * height / width tall (rounded) on a screen of 9:16 or taller;
  // 1280 tall and 1280 * width / height wide (rounded) on a wider one. Never below 1.
  static int32_t designWidth();
  static int32_t designHeight();
  // Design pixels per device pixel (design width / width).
  static float designScale();

  // The render resolution the quality setting asks for, in device pixels (the device size until set;
  // non-positive sizes are ignored). The world view is drawn at this size and stretched to the window.
  static void SetRenderSize(int32_t width, int32_t height);
  static int32_t renderWidth();
  static int32_t renderHeight();
  // Render pixels per device pixel: render width / width, in (0, 1]; a render size above the device's
  // draws at the device's.
  static float renderScale();

  // Conversions between device pixels (bottom-left origin, y up, as the device reports touches)
  // and design pixels (top-left origin, y down, as the painter and input use).
  static Vector2 ScreenToDesign(Vector2 screenPixels);
  static Vector2 DesignToScreen(Vector2 designPixels);
};

}  // namespace engine

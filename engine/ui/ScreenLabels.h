// Labels drawn straight over the screen, the immediate-mode way the developer tools show readings
// (the frame-rate counter): a label given during a frame is drawn over everything in that frame and
// gone when the next starts, so a reading that stays is given every frame. Static, main thread;
// rectangles and font sizes are device pixels from the screen's top left, as the platform counts them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Painter;

class ScreenLabels {
 public:
  // Above the UI canvases (Canvas::kRenderOrder).
  static constexpr int32_t kRenderOrder = 2000;

  static void Label(const Rect& screenRect, std::string text, int32_t fontSize, Color color,
                    TextAnchor alignment = TextAnchor::UpperLeft);
  // Labels given since the current frame started.
  static size_t count();
  // Draws them into a frame of the design size (the Renderer layer does it).
  static void DrawAll(Painter& painter);
  // Forgets them and the drawing layer (tests).
  static void Clear();
};

}  // namespace engine

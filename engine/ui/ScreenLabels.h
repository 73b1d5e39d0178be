// Labels drawn straight over the screen, the immediate-mode way the developer tools show their
// readings (the frame-rate counter): a label given during a frame is drawn over everything, canvases
// included, in that frame's drawing and is gone when the next frame starts, so a reading that stays
// is given again every frame. Rectangles and font sizes are device pixels from the screen's top left,
// as the platform's immediate GUI counts them. Static; main thread.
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

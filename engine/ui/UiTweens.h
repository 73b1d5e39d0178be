// Tween shortcuts on UI elements: anchored moves, size changes, fades of graphics and canvas groups,
// colours, fill amounts and slider values. Each tween targets its component (Tweens::Kill(component)
// stops it) and dies with its object.
#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Slider;

struct UiTweens {
  static Tween AnchorPos(RectTransform* rt, Vector2 to, float duration);
  static Tween AnchorPosX(RectTransform* rt, float to, float duration);
  static Tween AnchorPosY(RectTransform* rt, float to, float duration);
  static Tween SizeDelta(RectTransform* rt, Vector2 to, float duration);
  static Tween Fade(CanvasGroup* group, float to, float duration);
  static Tween Fade(Graphic* graphic, float to, float duration);
  static Tween ColorTo(Graphic* graphic, Color to, float duration);
  static Tween FillAmount(Image* image, float to, float duration);
  static Tween Value(Slider* slider, float to, float duration);
  static Tween NormalizedPosition(ScrollRect* scroll, Vector2 to, float duration);
};

}  // namespace engine

/*
 * Makes tweens out of a getter and a setter on one UI component. Each shortcut passes its
 * component to Bound along with a function that builds the tween; Bound wraps the component in a
 * Ref, has the tween built around it and ties the result to the component. The start value is not
 * a parameter: the tween gets it through the getter.
 */
#include "engine/ui/UiTweens.h"

#include "engine/scene/Ref.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

// Reads and writes go through a Ref, so a tween never touches a destroyed component; Bind makes the
// tween die with it.
template <typename T, typename Make>
Tween Bound(T* target, Make make) {
  // A null component yields a default Tween, and the building function is not called.
  if (target == nullptr) return Tween();
  Ref<T> ref(target);
  // Runs at once, which is why the callers' outer lambdas may capture the target value and
  // duration by reference. The getter and setter outlive this call, so they hold their own copies
  // of the Ref.
  Tween tween = make(ref);
  return TransformTweens::Bind(tween, target);
}

}  // namespace

Tween UiTweens::AnchorPos(RectTransform* rt, Vector2 to, float duration) {
  return Bound(rt, [&](Ref<RectTransform> r) {
    return Tweens::To([r] { return r->anchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, to, duration);
  });
}
// Takes and writes x alone, so it can run beside AnchorPosY, whereas AnchorPos writes both axes at
// every update.
Tween UiTweens::AnchorPosX(RectTransform* rt, float to, float duration) {
  return Bound(rt, [&](Ref<RectTransform> r) {
    return Tweens::To([r] { return r->anchoredPosition().x; }, [r](float v) { r->SetAnchoredPositionX(v); }, to, duration);
  });
}
Tween UiTweens::AnchorPosY(RectTransform* rt, float to, float duration) {
  return Bound(rt, [&](Ref<RectTransform> r) {
    return Tweens::To([r] { return r->anchoredPosition().y; }, [r](float v) { r->SetAnchoredPositionY(v); }, to, duration);
  });
}
Tween UiTweens::SizeDelta(RectTransform* rt, Vector2 to, float duration) {
  return Bound(rt, [&](Ref<RectTransform> r) {
    return Tweens::To([r] { return r->sizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, to, duration);
  });
}
Tween UiTweens::Fade(CanvasGroup* group, float to, float duration) {
  return Bound(group, [&](Ref<CanvasGroup> g) {
    return Tweens::To([g] { return g->alpha(); }, [g](float v) { g->SetAlpha(v); }, to, duration);
  });
}
// Chosen by the pointer's static type; a bare nullptr would be ambiguous between the two Fade
// overloads.
Tween UiTweens::Fade(Graphic* graphic, float to, float duration) {
  return Bound(graphic, [&](Ref<Graphic> g) {
    return Tweens::To([g] { return g->alpha(); }, [g](float v) { g->SetAlpha(v); }, to, duration);
  });
}
// The whole colour is tweened, alpha included, so a Fade on the same graphic at the same time
// would compete for alpha.
Tween UiTweens::ColorTo(Graphic* graphic, Color to, float duration) {
  return Bound(graphic, [&](Ref<Graphic> g) {
    return Tweens::To([g] { return g->color(); }, [g](Color v) { g->SetColor(v); }, to, duration);
  });
}
Tween UiTweens::FillAmount(Image* image, float to, float duration) {
  return Bound(image, [&](Ref<Image> i) {
    return Tweens::To([i] { return i->fillAmount(); }, [i](float v) { i->SetFillAmount(v); }, to, duration);
  });
}
Tween UiTweens::Value(Slider* slider, float to, float duration) {
  return Bound(slider, [&](Ref<Slider> s) {
    return Tweens::To([s] { return s->value(); }, [s](float v) { s->SetValue(v); }, to, duration);
  });
}
Tween UiTweens::NormalizedPosition(ScrollRect* scroll, Vector2 to, float duration) {
  return Bound(scroll, [&](Ref<ScrollRect> s) {
    return Tweens::To([s] { return s->normalizedPosition(); }, [s](Vector2 v) { s->SetNormalizedPosition(v); }, to,
                      duration);
  });
}

}  // namespace engine

/*
 * Keeps a number inside a range and mirrors it in the anchors of a fill and a handle. Later value
 * changes go through Set, which limits the value, moves the visuals and then tells the listeners;
 * pointer presses and drags reach it as a 0 to 1 fraction of the track. ReadFields writes the
 * fields directly, so OnEnable passes the loaded value through Set, without an event.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/FieldEnums.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

void Slider::OnEnable() {
  Selectable::OnEnable();
  Set(value_, false);
}

// Sorting the bounds first lets a range run backwards: 10 and 0 still clamp to 0..10. With whole
// numbers, halves round away from zero, so 2.5 becomes 3.
float Slider::ClampValue(float v) const {
  float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  v = Mathf::Clamp(v, lo, hi);
  if (wholeNumbers_) v = std::round(v);
  return v;
}

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
}
void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
}
void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
}
void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
  return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::SetFillRect(RectTransform* rect) {
  fillRect_ = rect;
  UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* rect) {
  handleRect_ = rect;
  UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
  float clamped = ClampValue(v);
  bool changed = value_ != clamped;
  value_ = clamped;
  // Runs even when the value stays, because the bounds may have moved: 5 in 0..10 shows at 0.5,
  // and at 0.25 once the maximum is 20, with no event.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  int a = axis();
  if (RectTransform* fill = fillRect_.get()) {
    Vector2 min = Vector2::zero(), max = Vector2::one();
    // At n = 0.25 a reversed fill spans 0.75 to 1 and a forward one 0 to 0.25; the other axis
    // stays stretched over 0 to 1.
    if (reversed()) min[a] = 1.0f - n;
    else max[a] = n;
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handleRect_.get()) {
    Vector2 min = Vector2::zero(), max = Vector2::one();
    min[a] = max[a] = reversed() ? 1.0f - n : n;
    handle->SetAnchors(min, max);
  }
}

void Slider::UpdateFromPointer(const PointerEventData& e) {
  // The track is the handle's parent when there is one, else the fill's parent, else the slider.
  RectTransform* track = nullptr;
  if (RectTransform* h = handleRect_.get()) track = dynamic_cast<RectTransform*>(h->parent());
  if (track == nullptr) {
    if (RectTransform* f = fillRect_.get()) track = dynamic_cast<RectTransform*>(f->parent());
  }
  if (track == nullptr) track = dynamic_cast<RectTransform*>(transform());
  if (track == nullptr) return;
  Vector2 local = track->WorldToLocal(e.position);
  Rect r = track->rect();
  int a = axis();
  float size = r.size()[a];
  if (size <= 0.0f) return;
  // On a track that starts at -100 and is 400 long, a pointer at local 50 gives 150 / 400 = 0.375,
  // or 0.625 when reversed.
  float t = Mathf::Clamp01((local[a] - r.position()[a]) / size);
  SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  UpdateFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  UpdateFromPointer(e);
}

void Slider::ReadFields(Slider& s, const FieldReader& f) {
  Selectable::ReadFields(s, f);
  s.minValue_ = f.Float("minValue", s.minValue_);
  s.maxValue_ = f.Float("maxValue", s.maxValue_);
  s.wholeNumbers_ = f.Bool("wholeNumbers", s.wholeNumbers_);
  s.value_ = f.Float("value", s.value_);
  static const std::pair<std::string_view, Slider::Direction> kDirections[] = {
      {"LeftToRight", Slider::Direction::LeftToRight}, {"RightToLeft", Slider::Direction::RightToLeft},
      {"BottomToTop", Slider::Direction::BottomToTop}, {"TopToBottom", Slider::Direction::TopToBottom}};
  s.direction_ = EnumField(f, "direction", kDirections, s.direction_);
  f.Ref("fillRect", s.fillRect_);
  f.Ref("handleRect", s.handleRect_);
}

}  // namespace engine

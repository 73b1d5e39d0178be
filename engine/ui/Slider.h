// A value between a minimum and a maximum shown as a fill and a handle: progress bars, volume
// controls. Dragging or pressing on it sets the value from the pointer while interactable.
#pragma once
#include "engine/base/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiComponents.h"

namespace engine {

class FieldReader;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(Slider& s, const FieldReader& f);
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider() = default;
  // A copy starts without the original's listeners.
  Slider(const Slider& o)
      : Selectable(o), minValue_(o.minValue_), maxValue_(o.maxValue_), wholeNumbers_(o.wholeNumbers_),
        value_(o.value_), direction_(o.direction_), fillRect_(o.fillRect_), handleRect_(o.handleRect_) {}

  Event<float> onValueChanged;

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool v);
  Direction direction() const { return direction_; }
  void SetDirection(Direction d);
  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float v);
  // The fill's rectangle is stretched to the value (anchor max); the handle sits at the value.
  RectTransform* fillRect() const { return fillRect_.get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* handleRect() const { return handleRect_.get(); }
  void SetHandleRect(RectTransform* rect);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

 protected:
  void OnEnable() override;

 private:
  void Set(float v, bool notify);
  float ClampValue(float v) const;
  void UpdateVisuals();
  void UpdateFromPointer(const PointerEventData& e);
  int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
  bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
};

}  // namespace engine

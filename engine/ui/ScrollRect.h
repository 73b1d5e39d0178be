// A scroll view: a content rectangle moved inside a viewport by dragging, horizontally and/or
// vertically, with elastic or clamped edges and inertia after release, a normalized position (0 at
// the left or bottom, 1 at the right or top) and an event on every change. The drag handlers are
// virtual so that the game's paged and nested scroll views can take them over.
#pragma once
#include "engine/base/Event.h"
#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class FieldReader;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(ScrollRect& s, const FieldReader& f);
  enum class MovementType { Unrestricted, Elastic, Clamped };

  ScrollRect() = default;
  // A copy keeps the settings and references, not the listeners or the motion.
  ScrollRect(const ScrollRect& o)
      : Behaviour(o), horizontal(o.horizontal), vertical(o.vertical), movementType(o.movementType),
        elasticity(o.elasticity), inertia(o.inertia), decelerationRate(o.decelerationRate),
        scrollSensitivity(o.scrollSensitivity), content_(o.content_), viewport_(o.viewport_) {}

  // Told the normalized position after each change of the content's place or size.
  Event<Vector2> onValueChanged;

  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  // The visible area; the scroll view's own rectangle when none is set.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;        // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept per second
  float scrollSensitivity = 1.0f;

  // Design pixels per second.
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = Vector2::zero(); }
  bool dragging() const { return dragging_; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 v);
  float horizontalNormalizedPosition() const;
  float verticalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 1); }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

 protected:
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual void SetContentAnchoredPosition(Vector2 position);
  void UpdateBounds() const;
  // How far the content must move (on each axis) to be back inside its limits after moving by delta.
  Vector2 CalculateOffset(Vector2 delta) const;
  // Tells onValueChanged when the view, the content or its place changed since the last time.
  void UpdatePrevData();

 private:
  void SetNormalizedPositionAxis(float value, int axis);
  // UpdatePrevData with the bounds as they were last measured.
  void RecordPrevData();
  static float RubberDelta(float overStretching, float viewSize);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStartLocal_;
  Vector2 contentStartPosition_;
  Vector2 prevPosition_;
  Rect prevViewBounds_;
  Rect prevContentBounds_;
  bool hasPrev_ = false;
  mutable Rect viewBounds_;
  mutable Rect contentBounds_;
};

}  // namespace engine

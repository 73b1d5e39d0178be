/*
 * Moves a content rectangle inside a viewport in response to drags, the wheel, velocity and direct
 * position requests. Input handlers place the content through SetContentAnchoredPosition, and
 * LateUpdate then applies spring-back or inertia and reports changes through RecordPrevData.
 * UpdateBounds caches both rectangles in the viewport's space, and CalculateOffset and
 * RecordPrevData read that cache, so it must be measured again after the content or viewport
 * moves.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/FieldEnums.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// The critically damped spring the phone engine uses for smoothing (its SmoothDamp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates e^-x without calling exp. With smoothTime 0.1 and deltaTime 0.016, x is 0.32 and
  // the result about 0.726, so from rest at 0 towards 10 the first step reaches about 0.41.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // If the step passed the target, it lands exactly on it and the velocity becomes 0. deltaTime
  // must be above 0 for this division, which LateUpdate checks before calling.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    velocity = (output - originalTo) / deltaTime;
  }
  return output;
}

bool SameRect(const Rect& a, const Rect& b) {
  // The tolerance keeps rounding noise in the corner transforms from counting as a change and
  // raising the event.
  return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f && std::fabs(a.width - b.width) < 1e-3f &&
         std::fabs(a.height - b.height) < 1e-3f;
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

// Forgetting the previous state makes the next RecordPrevData take a new baseline without raising
// onValueChanged.
void ScrollRect::OnEnable() { hasPrev_ = false; }

void ScrollRect::OnDisable() {
  // A drag cut off by disabling does not resume: OnDrag ignores events until another OnBeginDrag.
  dragging_ = false;
  velocity_ = Vector2::zero();
}

void ScrollRect::UpdateBounds() const {
  RectTransform* view = viewport();
  RectTransform* c = content_.get();
  if (view == nullptr) return;
  Rect vr = view->rect();
  viewBounds_ = vr;
  if (c == nullptr) {
    contentBounds_ = Rect();
    return;
  }
  // The content's corners in the viewport's space.
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  for (Vector3& p : corners) p = view->InverseTransformPoint(p);
  Rect cb = RectTransform::BoundsOf(corners);
  // Content smaller than the view is treated as the view's size, placed by the content's pivot.
  Vector2 excess = vr.size() - cb.size();
  Vector2 pos = cb.position();
  Vector2 size = cb.size();
  if (excess.x > 0.0f) {
    // For content 200 high in a view of 500 with pivot y 1, the bottom drops by 300 and the top
    // edge stays, so short lists rest at the top.
    pos.x -= excess.x * c->pivot().x;
    size.x = vr.width;
  }
  if (excess.y > 0.0f) {
    pos.y -= excess.y * c->pivot().y;
    size.y = vr.height;
  }
  contentBounds_ = Rect(pos, size);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vector2 min = contentBounds_.min(), max = contentBounds_.max();
  if (horizontal) {
    min.x += delta.x;
    max.x += delta.x;
    // With the view at 0 to 300 and content at 0 to 500, a delta of 40 leaves a gap on the left
    // and returns -40, while -250 leaves one on the right and returns 50.
    float maxOffset = viewBounds_.xMax() - max.x;
    float minOffset = viewBounds_.xMin() - min.x;
    if (minOffset < -0.001f) offset.x = minOffset;
    else if (maxOffset > 0.001f) offset.x = maxOffset;
  }
  if (vertical) {
    min.y += delta.y;
    max.y += delta.y;
    float maxOffset = viewBounds_.yMax() - max.y;
    float minOffset = viewBounds_.yMin() - min.y;
    if (maxOffset > 0.001f) offset.y = maxOffset;
    else if (minOffset < -0.001f) offset.y = minOffset;
  }
  return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  // The visible overstretch grows ever more slowly and stays below viewSize: 100 past the edge of
  // a 500 view shows as about 49.5. The sign follows overStretching.
  return (1.0f - (1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize * Mathf::Sign(overStretching);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content_.get();
  if (c == nullptr) return;
  Vector2 current = c->anchoredPosition();
  // An axis that is switched off keeps its current place, whatever the caller asked for.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position.x != current.x || position.y != current.y) {
    c->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  // Pressing on a gliding list stops it, even if no drag follows.
  velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || content_.get() == nullptr) return;
  UpdateBounds();
  // Measured in the viewport's space, which does not move with the content, so OnDrag can compare
  // later pointer positions with this one.
  pointerStartLocal_ = viewport()->WorldToLocal(e.position);
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled()) return;
  RectTransform* c = content_.get();
  if (c == nullptr) return;
  Vector2 local = viewport()->WorldToLocal(e.position);
  UpdateBounds();
  // Built from the start of the drag, not from the last event, so the rubber effect is not applied
  // on top of itself.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
  Vector2 offset = CalculateOffset(position - c->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    // position now sits at the edge, and subtracting the damped offset lets it go part of the way
    // past. Pulled 100 too far in a 500 view, offset is -100 and the content ends 49.5 beyond the
    // edge.
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.width);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!isActiveAndEnabled() || content_.get() == nullptr) return;
  UpdateBounds();
  Vector2 delta = e.scrollDelta;
  delta.y *= -1.0f;
  if (vertical && !horizontal) {
    // A view that scrolls one way takes the stronger wheel axis, so a sideways wheel also moves a
    // vertical list.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity * 20.0f;
  // Only Clamped stops at the edge here. An Elastic view may overshoot, and LateUpdate springs it
  // back.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.get();
  if (c == nullptr) return;
  UpdateBounds();
  // UI scrolling runs on unscaled time: lists move while the game is paused.
  float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset(Vector2::zero());
  bool moved = false;  // the content was placed (or its place read) after the bounds: measured again below
  if (dt > 0.0f) {
    if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
      Vector2 position = c->anchoredPosition();
      for (int axis = 0; axis < 2; ++axis) {
        if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
          float speed = velocity_[axis];
          position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
          // Small speeds are cut to 0 so that the motion ends instead of creeping on for many
          // frames.
          if (std::fabs(speed) < 1.0f) speed = 0.0f;
          velocity_[axis] = speed;
        } else if (inertia) {
          // The power makes the slowdown independent of the frame rate: at 0.135, a speed of 1000
          // falls to 135 after one second, however many frames that took.
          velocity_[axis] *= std::pow(decelerationRate, dt);
          if (std::fabs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
          position[axis] += velocity_[axis] * dt;
        } else {
          velocity_[axis] = 0.0f;
        }
      }
      if (movementType == MovementType::Clamped) {
        offset = CalculateOffset(position - c->anchoredPosition());
        position += offset;
      }
      SetContentAnchoredPosition(position);
      moved = true;
    }
    if (dragging_ && inertia) {
      Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
      // Blends the speed of the drag over several frames, so one jerky frame does not decide the
      // throw after release. A frame of 0.016 s counts for 16%, one of 0.1 s or longer replaces
      // the old value. prevPosition_ must still be last frame's here, so RecordPrevData runs
      // later.
      velocity_ = Vector2::LerpUnclamped(velocity_, newVelocity, std::min(1.0f, dt * 10.0f));
      moved = true;  // the content's place was read (and brought up to date) after the bounds
    }
  }
  // A list at rest (most frames) keeps the bounds just measured.
  if (moved) UpdateBounds();
  RecordPrevData();
}

void ScrollRect::UpdatePrevData() {
  if (content_.get() == nullptr) return;
  UpdateBounds();
  RecordPrevData();
}

void ScrollRect::RecordPrevData() {
  RectTransform* c = content_.get();
  if (c == nullptr) return;
  Vector2 pos = c->anchoredPosition();
  bool changed = !hasPrev_ || !SameRect(viewBounds_, prevViewBounds_) || !SameRect(contentBounds_, prevContentBounds_) ||
                 pos.x != prevPosition_.x || pos.y != prevPosition_.y;
  if (!changed) return;
  bool first = !hasPrev_;
  hasPrev_ = true;
  // Stored before the event goes out, so a listener that leads back here compares with the new
  // state and does not raise the same change again.
  prevPosition_ = pos;
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  if (!first) onValueChanged.Invoke(normalizedPosition());
}

float ScrollRect::horizontalNormalizedPosition() const {
  UpdateBounds();
  // Content that fits has nothing to scroll, and the division below would be by zero or less, so
  // the answer is just one end or the other.
  if (contentBounds_.width <= viewBounds_.width || Mathf::Approximately(contentBounds_.width, viewBounds_.width)) {
    return viewBounds_.xMin() > contentBounds_.xMin() ? 1.0f : 0.0f;
  }
  // With the view at 0 to 300 and content at -50 to 450, this is 50 / 200 = 0.25. Overstretched
  // content gives values outside 0 to 1.
  return (viewBounds_.xMin() - contentBounds_.xMin()) / (contentBounds_.width - viewBounds_.width);
}

float ScrollRect::verticalNormalizedPosition() const {
  UpdateBounds();
  if (contentBounds_.height <= viewBounds_.height || Mathf::Approximately(contentBounds_.height, viewBounds_.height)) {
    return viewBounds_.yMin() > contentBounds_.yMin() ? 1.0f : 0.0f;
  }
  return (viewBounds_.yMin() - contentBounds_.yMin()) / (contentBounds_.height - viewBounds_.height);
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
  SetNormalizedPositionAxis(v.x, 0);
  SetNormalizedPositionAxis(v.y, 1);
}

void ScrollRect::SetNormalizedPositionAxis(float value, int axis) {
  RectTransform* c = content_.get();
  if (c == nullptr) return;
  UpdateBounds();
  float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  // value is not clamped. With 200 hidden and the view starting at 0, a value of 0.25 puts the
  // content's start at -50. Content that fits has hidden 0, so any value gives the same place.
  float contentMin = viewBounds_.min()[axis] - value * hidden;
  // Content and viewport are measured in the viewport's space; the content moves in its parent's.
  Vector3 local = c->localPosition();
  float newLocal = local[axis] - contentBounds_.min()[axis] + contentMin;
  if (std::fabs(local[axis] - newLocal) > 0.01f) {
    Vector2 ap = c->anchoredPosition();
    ap[axis] += newLocal - local[axis];
    // Sets the position directly, so this works on a switched-off axis too and bypasses overrides
    // of SetContentAnchoredPosition. LateUpdate raises the event later.
    c->SetAnchoredPosition(ap);
    velocity_[axis] = 0.0f;
    UpdateBounds();
  }
}

void ScrollRect::ReadFields(ScrollRect& s, const FieldReader& f) {
  f.Ref("content", s.content_);
  f.Ref("viewport", s.viewport_);
  s.horizontal = f.Bool("horizontal", s.horizontal);
  s.vertical = f.Bool("vertical", s.vertical);
  // Prefabs name the movement type as text, so a new MovementType needs a row here to be readable.
  static const std::pair<std::string_view, ScrollRect::MovementType> kMoves[] = {
      {"Unrestricted", ScrollRect::MovementType::Unrestricted},
      {"Elastic", ScrollRect::MovementType::Elastic},
      {"Clamped", ScrollRect::MovementType::Clamped}};
  s.movementType = EnumField(f, "movementType", kMoves, s.movementType);
  s.elasticity = f.Float("elasticity", s.elasticity);
  s.inertia = f.Bool("inertia", s.inertia);
  s.decelerationRate = f.Float("decelerationRate", s.decelerationRate);
  s.scrollSensitivity = f.Float("scrollSensitivity", s.scrollSensitivity);
}

}  // namespace engine

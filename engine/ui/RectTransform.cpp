/*
 * Keeps each rectangle's anchored values and the local position of its Transform in step, and
 * marks the layout when a size changes. A setter first takes over a local position changed from
 * outside (SyncFromLocal), then writes its fields, then calls Apply, which moves the Transform
 * and, for size changes, passes the news down to the child rectangles. Sizes are worked out from
 * the parent's rectangle on demand and kept in rectMemo_. The two counters below are shared by all
 * rectangles.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/FieldEnums.h"

#include <algorithm>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectCast.h"

namespace engine {
namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
// Exactly equal (Vector2's == allows a small difference; a setter that skips must skip only no change).
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
// A count rather than a flag, so that holds can nest; marks asked for while it is above zero are
// dropped, not kept for later.
int32_t layoutMarksHeld = 0;
// Raising it makes every kept rect() answer stale at once. The defaulted copy constructor does not
// raise it.
uint64_t rectanglesMade = 0;

using detail::AsRect;

// A layout group here sets its children's places and sizes from their size wishes.
bool PlacesChildren(const RectTransform* rt) {
  for (LayoutGroup* group : KindsOf(rt->gameObject()).layoutGroups) {
    if (group->isActiveAndEnabled()) return true;
  }
  return false;
}

}  // namespace

RectTransform::RectTransform() { ++rectanglesMade; }

// Each call with true needs a matching call with false, or marking stays off for every rectangle.
void RectTransform::HoldLayoutMarks(bool hold) { layoutMarksHeld += hold ? 1 : -1; }

void RectTransform::MarkLayoutDirty() {
  if (layoutMarksHeld > 0) return;
  RectTransform* root = this;
  // Climbs only through an unbroken chain of active groups: for a text in a vertical group in a
  // horizontal group on a plain panel, the root becomes the horizontal group.
  for (auto* p = AsRect(parent()); p != nullptr && PlacesChildren(p);
       p = AsRect(p->parent())) {
    root = p;
  }
  root->layoutRoot_ = true;
  // Always up to the root: a rectangle cleared above an inactive, still marked one must hear of it.
  for (Transform* t = this; t != nullptr; t = t->parent()) {
    if (auto* rt = AsRect(t)) rt->layoutDirty_ = true;
  }
}

void RectTransform::ClearLayoutDirtySubtree() {
  layoutDirty_ = layoutRoot_ = false;
  for (Transform* child : children()) {
    auto* rt = AsRect(child);
    // Inactive children keep their marks, and so does everything below them.
    if (rt && rt->gameObject()->activeInHierarchy()) rt->ClearLayoutDirtySubtree();
  }
}

Rect RectTransform::ParentRect() const {
  auto* p = AsRect(parent());
  return p ? p->rect() : Rect();
}

Vector2 RectTransform::AnchorReference() const {
  Rect pr = ParentRect();
  // The pivot picks the point between the anchors: with anchors 0 and 1, pivot 0.25 and a parent
  // spanning -100 to 100, the reference is -100 + 200 * 0.25 = -50.
  Vector2 a = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
  return pr.position() + Mul(pr.size(), a);
}

void RectTransform::SyncFromLocal() const {
  Vector3 local = localPosition();
  if (parent() != appliedParent_) {
    // Attached under a new parent without OnParentChanged (a clone being placed): keep the anchored
    // values when the local position was kept, as parenting without world position does.
    if (local == appliedLocal_) {
      // Apply records the new parent and the position itself, so nothing is left to take over
      // afterwards.
      const_cast<RectTransform*>(this)->Apply(true);
      return;
    }
    appliedParent_ = parent();
  }
  if (!(local == appliedLocal_)) {
    // The inverse of what Apply computes, so a later Apply puts the rectangle back at this same
    // place.
    anchored_ = Vector2(local.x, local.y) - AnchorReference();
    appliedLocal_ = local;
  }
}

void RectTransform::Apply(bool sizeChanged) {
  // Must come before the children are told, because they read this rectangle's rect() to place
  // themselves.
  if (sizeChanged) rectMemo_.known = false;
  Vector2 ref = AnchorReference();
  Vector3 local = localPosition();
  Vector3 wanted(ref.x + anchored_.x, ref.y + anchored_.y, local.z);
  appliedLocal_ = wanted;
  appliedParent_ = parent();
  if (local.x != wanted.x || local.y != wanted.y) SetLocalPosition(wanted);
  // A mere move ends here: children are placed relative to this pivot, and rect() does not depend
  // on the position.
  if (!sizeChanged) return;
  MarkLayoutDirty();
  for (Transform* child : children()) {
    // Each child runs Apply(true) in turn, so the change travels down until it meets a transform
    // that is no rectangle.
    if (auto* rt = AsRect(child)) rt->ParentRectChanged();
  }
}

void RectTransform::ParentRectChanged() {
  Vector3 local = localPosition();
  if (parent() == appliedParent_ && !(local == appliedLocal_)) {
    // Moved through the Transform interface since: that placement is relative to the old rectangle.
    anchored_ = Vector2(local.x, local.y) - AnchorReference();
  }
  Apply(true);
}

void RectTransform::OnParentChanged() {
  Vector3 local = localPosition();
  // A position differing from the last applied one becomes the anchored position under the present
  // parent; an unchanged one keeps the anchored values, and Apply moves the rectangle to suit.
  if (!(local == appliedLocal_)) anchored_ = Vector2(local.x, local.y) - AnchorReference();
  Apply(true);
}

Vector2 RectTransform::anchoredPosition() const {
  SyncFromLocal();
  return anchored_;
}

void RectTransform::SetAnchorMin(Vector2 value) {
  // Has to run before the anchor changes: an outside move is converted with AnchorReference, which
  // reads the anchors.
  SyncFromLocal();
  if (Same(value, anchorMin_)) return;
  anchorMin_ = value;
  Apply(true);
}
void RectTransform::SetAnchorMax(Vector2 value) {
  SyncFromLocal();
  if (Same(value, anchorMax_)) return;
  anchorMax_ = value;
  Apply(true);
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  SyncFromLocal();
  if (Same(min, anchorMin_) && Same(max, anchorMax_)) return;
  anchorMin_ = min;
  anchorMax_ = max;
  Apply(true);
}
void RectTransform::SetPivot(Vector2 value) {
  SyncFromLocal();
  if (Same(value, pivot_)) return;
  // The anchored position stays, so with equal anchors the rectangle slides around its pivot
  // point: at width 100, going from 0.5 to 0 turns a span of -50 to 50 into 0 to 100.
  pivot_ = value;
  Apply(true);
}
void RectTransform::SetAnchoredPosition(Vector2 value) {
  SyncFromLocal();
  anchored_ = value;
  Apply(false);
}
void RectTransform::SetSizeDelta(Vector2 value) {
  SyncFromLocal();
  if (Same(value, sizeDelta_)) return;
  sizeDelta_ = value;
  Apply(true);
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vector2(1, 1) - pivot_); }

void RectTransform::SetOffsetMin(Vector2 value) {
  SyncFromLocal();
  // Moves the lower-left corner and leaves the upper-right one. With size 100, pivot 0.5 and
  // position 0, a value of -30 gives offset 20, size 80 and position 10, so the corners are at -30
  // and 50.
  Vector2 offset = value - (anchored_ - Mul(sizeDelta_, pivot_));
  sizeDelta_ -= offset;
  anchored_ += Mul(offset, Vector2(1, 1) - pivot_);
  Apply(true);
}

void RectTransform::SetOffsetMax(Vector2 value) {
  SyncFromLocal();
  Vector2 offset = value - (anchored_ + Mul(sizeDelta_, Vector2(1, 1) - pivot_));
  sizeDelta_ += offset;
  anchored_ += Mul(offset, pivot_);
  Apply(true);
}

Rect RectTransform::rect() const {
  if (rectMemo_.known && rectMemo_.parent == parent() && rectMemo_.made == rectanglesMade) return rectMemo_.rect;
  Rect pr = ParentRect();
  // The anchors' share of the parent plus sizeDelta: a parent 400 wide with anchors 0.25 and 0.75
  // and a delta of 20 gives 220.
  Vector2 size = Mul(pr.size(), anchorMax_ - anchorMin_) + sizeDelta_;
  rectMemo_.rect = Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
  rectMemo_.parent = parent();
  rectMemo_.made = rectanglesMade;
  rectMemo_.known = true;
  return rectMemo_.rect;
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  Rect r = rect();
  corners[0] = Vector3(r.x, r.y, 0.0f);
  corners[1] = Vector3(r.x, r.y + r.height, 0.0f);
  corners[2] = Vector3(r.x + r.width, r.y + r.height, 0.0f);
  corners[3] = Vector3(r.x + r.width, r.y, 0.0f);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  // The sync may rewrite the local position of a freshly attached clone, which TransformPoint
  // depends on.
  SyncFromLocal();
  GetLocalCorners(corners);
  for (int i = 0; i < 4; ++i) corners[i] = TransformPoint(corners[i]);
}

Rect RectTransform::worldRect() const {
  Vector3 c[4];
  GetWorldCorners(c);
  return BoundsOf(c);
}

Rect RectTransform::BoundsOf(const Vector3 c[4]) {
  float xMin = c[0].x, xMax = c[0].x, yMin = c[0].y, yMax = c[0].y;
  for (int i = 1; i < 4; ++i) {
    xMin = std::min(xMin, c[i].x);
    xMax = std::max(xMax, c[i].x);
    yMin = std::min(yMin, c[i].y);
    yMax = std::max(yMax, c[i].y);
  }
  return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = axis == Axis::Horizontal ? 0 : 1;
  Rect pr = ParentRect();
  Vector2 delta = sizeDelta_;
  // Solves rect()'s size formula for the delta: size 300 in a parent 400 wide with anchors 0 and 1
  // needs -100.
  delta[i] = size - pr.size()[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  SyncFromLocal();
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  float anchor = end ? 1.0f : 0.0f;
  // Distance from the edge to the pivot, negative from the top or right: inset 10, size 100 and
  // pivot 0.5 give 60 from the left and -60 from the right.
  const float anchored = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
  // The layout sets every child this way each time it runs: a child already in place moves nothing.
  const bool resized = anchorMin_[axis] != anchor || anchorMax_[axis] != anchor || sizeDelta_[axis] != size;
  if (!resized && anchored_[axis] == anchored) return;
  anchorMin_[axis] = anchor;
  anchorMax_[axis] = anchor;
  sizeDelta_[axis] = size;
  anchored_[axis] = anchored;
  // A child that only moved neither marks the layout nor disturbs its own children.
  Apply(resized);
}

Vector2 RectTransform::WorldToLocal(Vector2 worldPoint) const {
  SyncFromLocal();
  Vector3 p = InverseTransformPoint(Vector3(worldPoint.x, worldPoint.y, position().z));
  return {p.x, p.y};
}

bool RectTransform::ContainsWorldPoint(Vector2 worldPoint) const {
  Vector2 local = WorldToLocal(worldPoint);
  Rect r = rect();
  // All four edges count as inside, so a point on the shared edge of two touching rectangles is in
  // both.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void RectTransform::ReadFields(RectTransform& rt, const FieldReader& f) {
  rt.SetPivot(f.Vec2("pivot", rt.pivot()));
  rt.SetAnchors(f.Vec2("anchorMin", rt.anchorMin()), f.Vec2("anchorMax", rt.anchorMax()));
  rt.SetSizeDelta(f.Vec2("sizeDelta", rt.sizeDelta()));
  rt.SetAnchoredPosition(f.Vec2("anchoredPosition", rt.anchoredPosition()));
  // The offsets come after size and position because they adjust both, and so override them where
  // a prefab gives them too.
  if (f.Has("offsetMin")) rt.SetOffsetMin(f.Vec2("offsetMin"));
  if (f.Has("offsetMax")) rt.SetOffsetMax(f.Vec2("offsetMax"));
  if (f.Has("scale")) rt.SetLocalScale(f.Vec3("scale", Vector3::one()));
  if (f.Has("rotation")) rt.SetLocalEulerAngles(Vector3(0, 0, f.Float("rotation")));
}

}  // namespace engine

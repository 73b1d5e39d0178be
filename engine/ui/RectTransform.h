// The placement of a UI element: a rectangle anchored to its parent's rectangle (anchor min and max,
// pivot, anchored position, size delta, edge offsets). It replaces the Transform of every UI object;
// local and world positions stay those of a Transform, in design pixels with y up. The anchored
// position is the truth: when the parent's rectangle changes, children keep their anchored values.
#pragma once
#include <cstdint>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ComponentKinds.h"

namespace engine {

class FieldReader;

class RectTransform : public Transform {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(RectTransform& rt, const FieldReader& f);
  enum class Edge { Left, Right, Top, Bottom };
  enum class Axis { Horizontal, Vertical };

  // Counts the rectangles made: one made for an object that has children takes over their parent's
  // place without telling them, so rect() answers kept below it must be worked out again.
  RectTransform();
  // Copies placement (cloning an object keeps its anchors and sizes).
  RectTransform(const RectTransform& other) = default;

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const;
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vector2 value);
  void SetAnchorMax(Vector2 value);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 value);
  void SetAnchoredPosition(Vector2 value);
  void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
  void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }
  void SetSizeDelta(Vector2 value);
  // Lower-left and upper-right corners relative to their anchors.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 value);
  void SetOffsetMax(Vector2 value);

  // The rectangle in local space (relative to the pivot).
  Rect rect() const;
  // Bottom left, top left, top right, bottom right.
  void GetLocalCorners(Vector3 corners[4]) const;
  void GetWorldCorners(Vector3 corners[4]) const;
  // The world rectangle's bounds (exact for unrotated elements).
  Rect worldRect() const;
  // The bounds of four corners.
  static Rect BoundsOf(const Vector3 corners[4]);

  // The size along one axis, changing sizeDelta so that anchors stay.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors both ends of an axis to one parent edge, inset from it, with the given size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // A world point (design pixels, y up) inside the rectangle (the lower and left edges included).
  bool ContainsWorldPoint(Vector2 worldPoint) const;
  // A world point in this element's local space (z dropped).
  Vector2 WorldToLocal(Vector2 worldPoint) const;

  // Called by the parent when its rectangle changed; children keep their anchored values.
  void ParentRectChanged();

  // Automatic layout runs only below rectangles marked as changed since it last ran: a size,
  // anchors or parent changing marks a rectangle, as do texts, images and layout components when
  // what they report changes. Marking also marks every rectangle above, so the layout finds it.
  bool layoutDirty() const { return layoutDirty_; }
  // Where the layout must run again for a marked change: the marked rectangle, or the highest of the
  // layout groups above it that place it and each other (a group reads its children's size wishes;
  // a rectangle without a group reads none). Changes in an unlaid-out corner rebuild nothing above.
  bool layoutRoot() const { return layoutRoot_; }
  void MarkLayoutDirty();
  // After the layout ran over this rectangle (and, for the subtree form, everything active below).
  void ClearLayoutDirty() { layoutDirty_ = layoutRoot_ = false; }
  void ClearLayoutDirtySubtree();
  // While held (the layout itself moving and sizing children), changes mark nothing.
  static void HoldLayoutMarks(bool hold);

 protected:
  void OnParentChanged() override;

 private:
  friend const ComponentKinds& KindsOf(const GameObject* go);
  friend ComponentKinds* KeptKinds(const Transform* transform);

  Rect ParentRect() const;
  // Where anchoredPosition (0, 0) puts the pivot in the parent's space.
  Vector2 AnchorReference() const;
  // Applies the anchored position to the local position and tells the children.
  void Apply(bool sizeChanged);
  // Takes over a local position changed through the Transform interface.
  void SyncFromLocal() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  mutable Vector2 anchored_;
  mutable Vector3 appliedLocal_;      // the local position this rectangle last wrote
  mutable const Transform* appliedParent_ = nullptr;
  bool layoutDirty_ = true;
  bool layoutRoot_ = true;
  // rect() as last worked out, and under which parent: it stays right until this rectangle's size,
  // anchors or pivot change (Apply with a size change, which a parent's change reaches through
  // ParentRectChanged), it finds itself under another parent, or a rectangle is made (a plain
  // transform above may have been taken over). A raycast or a layout asks it of a whole chain of
  // parents, and the health bars move every frame, so a key that counted changes anywhere in the
  // scene kept few answers. A copy works its own out anew.
  struct RectMemo {
    Rect rect;
    const Transform* parent = nullptr;
    uint64_t made = 0;  // the count of rectangles made
    bool known = false;
    RectMemo() = default;
    RectMemo(const RectMemo&) {}
    RectMemo& operator=(const RectMemo&) {
      known = false;
      return *this;
    }
  };
  mutable RectMemo rectMemo_;
  mutable ComponentKinds kinds_;  // the object's components by kind (a copy re-sorts: its components differ)
};

}  // namespace engine

// Where a game object is: position, rotation and scale relative to its parent, and its place among its
// siblings. Every game object has exactly one (a RectTransform for UI objects, which replaces it).
// World values are computed on demand and cached; a change invalidates the cache down the tree.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { World, Self };

class Transform;

namespace detail {
class SceneInternals;

// The transforms whose world place something outside the scene keeps a copy of (the physics world's
// bodies and shapes). While watched, a transform is listed once each time its world values change (its own
// or an ancestor's move, turn or scale, or its object's layer), until the list is cleared; whoever keeps
// the copies then reads only those again. The list holds nullptr where a listed transform was destroyed.
// Watches count: each keeper of a copy watches once and lets go once, when it drops its copy.
class MoveWatch {
 public:
  static void Watch(const Transform* transform);
  static void Unwatch(const Transform* transform);
  static const std::vector<Transform*>& Moved();
  static void Clear();
  // Lists a watched transform whose object changed in another way the copy depends on.
  static void Touch(const Transform* transform);
  // Lists a watched transform whose object was put on another layer, and counts it: queries that
  // answer from the copies by layer ask whether any layer was set since the list was last cleared.
  static void LayerSet(const Transform* transform);
  static bool LayersSet();
};

// A parent's children, or the scene's roots, in sibling order. Leaving the list needs neither a search
// nor a pass over the siblings behind it: each transform keeps a slot number that grows along the list,
// and its index is its slot less the slots freed below it since the list was last numbered (a bit per
// slot, with the count below each word of bits). The frame's deferred destroys leave holes; the list is
// closed up when it is next read, or at the end of that step, by moving the runs of pointers between the
// holes, and no transform is written then. The list numbers its transforms anew (a write to each) only
// once the freed slots reach half its length, so that numbering costs a few writes per object removed,
// however long the list is. Outside engine/scene only items() and size() are used.
class SiblingList {
 public:
  SiblingList() = default;
  SiblingList(const SiblingList&) = delete;
  SiblingList& operator=(const SiblingList&) = delete;

  // In sibling order, with no holes.
  const std::vector<Transform*>& items() const {
    if (holed()) Compact();
    return items_;
  }
  size_t size() const { return items_.size() - (freed_ ? freed_->open.size() : 0); }
  bool empty() const { return size() == 0; }
  bool holed() const { return freed_ && !freed_->open.empty(); }

  void Append(Transform* transform);
  // At index (clamped to the list's size).
  void Insert(Transform* transform, int32_t index);
  // Closes the list up behind it at once.
  void Erase(Transform* transform);
  // Leaves a hole where it was (closed up later).
  void Punch(Transform* transform);
  void Replace(Transform* old, Transform* fresh);
  int32_t IndexOf(const Transform* transform) const;
  // Takes every item of other (which ends empty), keeping their indices.
  void TakeFrom(SiblingList& other);
  // The last item out, for tearing a tree down (no renumbering needed).
  Transform* PopBack();
  void Compact() const;

 private:
  // The slots freed since the list was last numbered; made at the first removal from inside the list.
  struct Freed {
    // Per 64 slots, two words: how many closed slots are freed below them, then one bit per freed slot.
    std::vector<uint64_t> marks;
    std::vector<int32_t> open;  // the slots of the holes not closed up yet
    int64_t closed = 0;         // freed slots marked
  };
  // Closed freed slots below the slot.
  int64_t FreedBelow(int32_t slot) const;
  // Where the transform is in items_ (holes counted); -1 when it is not in this list.
  int32_t Locate(const Transform* transform) const;
  void Mark(int32_t slot) const;
  // The counts below every word from word on.
  void Recount(size_t word) const;
  // The last item, of that slot, has left: the slots from it on are free for the next appends.
  void DropTop(int32_t slot) const;
  // Every transform's slot becomes its index (those before from are so already when none is freed);
  // no slot is freed.
  void Number(size_t from = 0) const;
  void NumberWhenSparse() const;

  mutable std::vector<Transform*> items_;
  mutable std::unique_ptr<Freed> freed_;
  // The slot of the next append: nextSlot_ less the closed freed slots is items_.size().
  mutable int32_t nextSlot_ = 0;
};
}  // namespace detail

class Transform : public Component {
 public:
  Transform() = default;
  // Copies the local position, rotation and scale; the copy has no parent or children.
  Transform(const Transform& other);
  ~Transform() override;

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion rotation);
  // Degrees in [0, 360); reads back the angles last set when the rotation has not changed since.
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(Vector3 degrees);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale);

  Vector3 position() const;
  void SetPosition(Vector3 position);
  Quaternion rotation() const;
  void SetRotation(Quaternion rotation);
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // The world scale, product of the scales up the tree (exact without rotated non-uniform parents).
  Vector3 lossyScale() const;
  // A number the world position, rotation and scale keep for as long as they stay as they are: each
  // working-out of them gets a number no other one gets, and it reads 0 while a change waits to be
  // worked out. One who keeps a copy of the world values notes it, and while it reads the same the copy
  // is good, without reading them again.
  uint64_t worldStamp() const { return worldDirty_ ? 0 : worldStamp_; }

  // The object's own axes in world space.
  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }

  // Local point to world and back, with position, rotation and scale.
  Vector3 TransformPoint(Vector3 point) const;
  Vector3 InverseTransformPoint(Vector3 point) const;
  // Rotation only.
  Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
  Vector3 InverseTransformDirection(Vector3 direction) const;
  // Rotation and scale, no position.
  Vector3 TransformVector(Vector3 vector) const;
  Vector3 InverseTransformVector(Vector3 vector) const;

  // Turns forward toward the point; nothing when the point is the position.
  void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
  void LookAt(const Transform* target, Vector3 worldUp = Vector3::up());
  void Translate(Vector3 translation, Space relativeTo = Space::Self);
  void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);

  Transform* parent() const { return parent_; }
  // With worldPositionStays the world position, rotation and scale are kept; else the local ones.
  // nullptr moves the object to the scene's root. A parent inside this object's own subtree is refused.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int32_t childCount() const { return static_cast<int32_t>(children_.size()); }
  // nullptr (and an error line) for an index out of range.
  Transform* GetChild(int32_t index) const;
  const std::vector<Transform*>& children() const { return children_.items(); }
  // A descendant by a relative path of child names ("Body/Weapon"); the first child of that name at each
  // step; nullptr when missing. Inactive children are found too.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;  // true for itself too
  void DetachChildren();

  // Place among the parent's children (or the scene's roots); drawing and UI order follow it.
  int32_t GetSiblingIndex() const;
  void SetSiblingIndex(int32_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

 protected:
  // Called after the parent changed (RectTransform recomputes its placement).
  virtual void OnParentChanged() {}
  // Call after changing what world values derive from, so children see it.
  void InvalidateWorld() const;

 private:
  friend class detail::SceneInternals;
  friend class detail::SiblingList;
  friend class detail::MoveWatch;
  friend class GameObject;

  void UpdateWorld() const;
  // Turns this clean transform and its clean descendants dirty (it is out of its parent's clean list).
  void MarkDirty() const;
  // Out of the parent's clean list, before the parent changes; into it when clean, after.
  void LeaveCleanList() const;
  void JoinCleanList() const;

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  Vector3 eulerHint_;
  bool eulerHintValid_ = false;

  Transform* parent_ = nullptr;
  detail::SiblingList children_;
  int32_t siblingSlot_ = -1;  // in the parent's children or the roots (SiblingList); -1 when in neither

  // World cache. Invariant: a dirty transform has only dirty descendants, and a clean one is listed in
  // its parent's cleanChildren_ (at cleanSlot_). A change then walks only the children read since the
  // last one, not those whose cache is stale already: most of a moving object's parts are read only
  // when it is drawn.
  mutable bool worldDirty_ = true;
  // The world turn, scale and linear part are worked out again only when the local turn or scale
  // changed (linearDirty_) or the parent's were worked out again since (its linearStamp_, a number
  // no other working-out gets, is not linearFrom_; 0 for a root): a moving part whose ancestors only
  // move updates its world position alone.
  mutable bool linearDirty_ = true;
  mutable int32_t cleanSlot_ = -1;
  mutable std::vector<Transform*> cleanChildren_;
  // Under MoveWatch: a watched transform (watchers_ above 0) that turns dirty is listed (at movedIndex_)
  // until the list is cleared.
  mutable uint16_t watchers_ = 0;
  mutable int32_t movedIndex_ = -1;
  mutable uint64_t linearStamp_ = 0;
  mutable uint64_t worldStamp_ = 0;  // see worldStamp()
  mutable uint64_t linearFrom_ = 0;
  mutable Vector3 worldPosition_;
  mutable Quaternion worldRotation_;
  mutable Vector3 worldScale_ = Vector3::one();
  mutable float worldLinear_[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // rotation * scale, rows
};

}  // namespace engine

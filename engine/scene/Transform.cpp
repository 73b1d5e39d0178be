/*
 * Keeps local position, rotation and scale, works out world values from them on demand, and keeps
 * siblings in order. A setter changes a local value and calls InvalidateWorld(), which marks the
 * clean part of the subtree dirty and lists watched transforms for MoveWatch; the next world read
 * runs UpdateWorld(), which brings the ancestors up to date first. Stamps tell a child whether its
 * parent's rotation and scale were redone, and also key the shared inverses. SiblingList gets a
 * transform's index from its slot number without a search. The caches and lists are shared state
 * without locking.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/scene/internal/SceneInternals.h"

namespace engine {

namespace {

using Matrix3 = float[3][3];

// Expects a unit quaternion and fills rows for column vectors. A quarter turn about z has zz = wz
// = 0.5, so m[0][0] = 0 and m[1][0] = 1: the x axis lands on y.
void RotationMatrix(Quaternion q, Matrix3& m) {
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  m[0][0] = 1.0f - 2.0f * (yy + zz);
  m[0][1] = 2.0f * (xy - wz);
  m[0][2] = 2.0f * (xz + wy);
  m[1][0] = 2.0f * (xy + wz);
  m[1][1] = 1.0f - 2.0f * (xx + zz);
  m[1][2] = 2.0f * (yz - wx);
  m[2][0] = 2.0f * (xz - wy);
  m[2][1] = 2.0f * (yz + wx);
  m[2][2] = 1.0f - 2.0f * (xx + yy);
}

Vector3 Apply(const Matrix3& m, Vector3 v) {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// The inverse of m; false for a collapsed axis (scale 0), whose points all read as 0.
bool Invert(const Matrix3& m, Matrix3& i) {
  // Cofactors of the first row; they give the determinant and are used again as the first column
  // of the inverse.
  const float c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
  const float c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
  const float c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
  const float det = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
  // Leaves i unwritten, so callers must check the result first. A uniform scale of 1e-6
  // (determinant 1e-18) still inverts; 1e-7 (1e-21) does not.
  if (std::fabs(det) < 1e-20f) return false;
  const float inv = 1.0f / det;
  i[0][0] = c00 * inv;
  i[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * inv;
  i[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv;
  i[1][0] = c01 * inv;
  i[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv;
  i[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * inv;
  i[2][0] = c02 * inv;
  i[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * inv;
  i[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv;
  return true;
}

// Inverses of world linear parts, by the number of their working-out (Transform::linearStamp_, never
// given twice): the children of one parent placed by world position one after another (a pool's
// bullets, a room's monsters) share their parent's, worked out once while it keeps its turn and scale.
struct InverseMemo {
  uint64_t stamp = 0;  // 0: empty
  bool invertible = false;
  Matrix3 inverse = {};
};
// The stamp must not be 0, or an empty entry would pass for a match. Each stamp has one possible
// place, its low six bits: 5 and 69 both use entry 5 and push each other out, which costs only a
// new inversion. A failed inversion is remembered too. The reference holds its contents only until
// another stamp takes the entry.
InverseMemo& MemoFor(uint64_t stamp, const Matrix3& m) {
  static InverseMemo memos[64];
  InverseMemo& memo = memos[stamp & 63];
  if (memo.stamp != stamp) {
    memo.stamp = stamp;
    memo.invertible = Invert(m, memo.inverse);
  }
  return memo;
}

// Solves m * x = v; a collapsed axis (scale 0) reads as 0 on that axis.
Vector3 Solve(uint64_t stamp, const Matrix3& m, Vector3 v) {
  if (stamp == 0) {  // never worked out: the memo would not tell it from another
    Matrix3 inverse;
    return Invert(m, inverse) ? Apply(inverse, v) : Vector3::zero();
  }
  const InverseMemo& memo = MemoFor(stamp, m);
  return memo.invertible ? Apply(memo.inverse, v) : Vector3::zero();
}

// Compares bits, not values: 0 and -0 count as different, which costs one needless update, while a
// NaN with the same bits counts as unchanged.
bool SameBits(const Quaternion& a, const Quaternion& b) { return std::memcmp(&a, &b, sizeof(Quaternion)) == 0; }
bool SameBits(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; }

float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

Vector3 WrapEuler(Vector3 degrees) {
  auto wrap = [](float d) {
    // The remainder keeps the sign of d: -30 stays -30 and becomes 330, and 725 becomes 5.
    if (d >= 0.0f && d < 360.0f) return d;  // what the remainder gives back, without working it out
    float r = std::fmod(d, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // A tiny negative such as -1e-9 plus 360 rounds to exactly 360, which would fall outside the
    // range.
    return r >= 360.0f ? 0.0f : r;
  };
  return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

}  // namespace

// The world cache, watch count, list positions and sibling slot keep their defaults, so the copy
// starts dirty, unwatched and in no list, whatever state the other is in.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_),
      eulerHint_(other.eulerHint_),
      eulerHintValid_(other.eulerHintValid_) {}

namespace detail {

namespace {
// A listed transform's movedIndex_ is its position here, so entries must not be shifted while the
// list is in use.
std::vector<Transform*>& MovedList() {
  static std::vector<Transform*> moved;
  return moved;
}
bool g_layersSet = false;
}  // namespace

void MoveWatch::Watch(const Transform* transform) { ++transform->watchers_; }

void MoveWatch::Unwatch(const Transform* transform) {
  if (transform->watchers_ > 0) --transform->watchers_;
}

const std::vector<Transform*>& MoveWatch::Moved() { return MovedList(); }

// Resetting movedIndex_ lets a transform be listed again. A move lists only a transform that turns
// from clean to dirty, so whoever handles the list must also read the world values, or later moves
// of a still dirty transform go unlisted.
void MoveWatch::Clear() {
  std::vector<Transform*>& moved = MovedList();
  for (Transform* t : moved) {
    if (t != nullptr) t->movedIndex_ = -1;
  }
  moved.clear();
  g_layersSet = false;
}

void MoveWatch::LayerSet(const Transform* transform) {
  if (transform->watchers_ == 0) return;
  // Set before Touch(), which returns early for a transform already listed because it moved.
  g_layersSet = true;
  Touch(transform);
}

bool MoveWatch::LayersSet() { return g_layersSet; }

void MoveWatch::Touch(const Transform* transform) {
  if (transform->watchers_ == 0 || transform->movedIndex_ >= 0) return;
  std::vector<Transform*>& moved = MovedList();
  transform->movedIndex_ = static_cast<int32_t>(moved.size());
  moved.push_back(const_cast<Transform*>(transform));
}

}  // namespace detail

Transform::~Transform() {
  // The entry is emptied rather than removed, which keeps the movedIndex_ of the others right.
  if (movedIndex_ >= 0) detail::MovedList()[static_cast<size_t>(movedIndex_)] = nullptr;
  LeaveCleanList();
  // With cleanSlot_ at -1, a later LeaveCleanList() on the child returns before it reaches this
  // transform's list.
  for (Transform* child : cleanChildren_) child->cleanSlot_ = -1;
}

// Removes in constant time by moving the last entry into the gap: from [A, B, C], taking out A
// leaves [C, B] and gives C slot 0. The order of this list has no meaning.
void Transform::LeaveCleanList() const {
  if (cleanSlot_ < 0 || parent_ == nullptr) return;
  std::vector<Transform*>& listed = parent_->cleanChildren_;
  Transform* last = listed.back();
  listed[static_cast<size_t>(cleanSlot_)] = last;
  last->cleanSlot_ = cleanSlot_;
  listed.pop_back();
  // Must come last: when this transform is itself the last entry, the line that renumbers it has
  // just written its old slot back.
  cleanSlot_ = -1;
}

void Transform::JoinCleanList() const {
  if (worldDirty_ || cleanSlot_ >= 0 || parent_ == nullptr) return;
  cleanSlot_ = static_cast<int32_t>(parent_->cleanChildren_.size());
  parent_->cleanChildren_.push_back(const_cast<Transform*>(this));
}

namespace detail {

namespace {
// Freed slots kept at the least before a list numbers its transforms anew.
constexpr int64_t kFewFreed = 16;

// The set bits of a word, inline (std::popcount is a library call on processors without the
// instruction).
inline int CountBits(uint64_t x) {
#if defined(__POPCNT__)
  return std::popcount(x);
#else
  // Adds neighbouring bits into pairs, then fours, then bytes; the multiplication sums the bytes
  // into the top one. For 1011 the first step gives 0110 (counts 1 and 2), the second 3.
  x = x - ((x >> 1) & 0x5555555555555555ull);
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
  return static_cast<int>((x * 0x0101010101010101ull) >> 56);
#endif
}
}  // namespace

// For word w, marks[2w] counts the closed freed slots below slot 64w and marks[2w + 1] holds its
// bits. With slots 3 and 70 freed, slot 71 is in word 1: 1 below the word plus 1 bit below bit 7
// gives 2, so its index is 69.
int64_t SiblingList::FreedBelow(int32_t slot) const {
  if (!freed_) return 0;
  const std::vector<uint64_t>& marks = freed_->marks;
  const size_t word = static_cast<size_t>(slot) >> 6;
  // Past the last marked word, so all closed freed slots lie below.
  if (2 * word >= marks.size()) return freed_->closed;
  const uint64_t below = (uint64_t{1} << (static_cast<uint32_t>(slot) & 63)) - 1;
  return static_cast<int64_t>(marks[2 * word]) + CountBits(marks[2 * word + 1] & below);
}

int32_t SiblingList::Locate(const Transform* transform) const {
  const int32_t slot = transform->siblingSlot_;
  if (slot < 0) return -1;
  const int64_t at = slot - FreedBelow(slot);
  // Comparing the pointer catches a slot number that belongs to another list.
  if (at < 0 || static_cast<size_t>(at) >= items_.size() || items_[static_cast<size_t>(at)] != transform) return -1;
  return static_cast<int32_t>(at);
}

// Sets the bit but leaves the counts of existing higher words one short, so the caller must run
// Recount() after it. Compact() can thus mark many slots and recount once.
void SiblingList::Mark(int32_t slot) const {
  std::vector<uint64_t>& marks = freed_->marks;
  const size_t word = static_cast<size_t>(slot) >> 6;
  if (2 * word >= marks.size()) {
    // New words lie above the freed slots marked so far, so the running total is their count.
    const uint64_t total = static_cast<uint64_t>(freed_->closed);
    while (2 * word >= marks.size()) {
      marks.push_back(total);
      marks.push_back(0);
    }
  }
  marks[2 * word + 1] |= uint64_t{1} << (static_cast<uint32_t>(slot) & 63);
  ++freed_->closed;
}

void SiblingList::Recount(size_t word) const {
  std::vector<uint64_t>& marks = freed_->marks;
  // Word 0 is skipped because nothing lies below it; each later count is the previous count plus
  // the previous word's bits.
  for (size_t w = std::max<size_t>(word, 1); 2 * w < marks.size(); ++w) {
    marks[2 * w] = marks[2 * w - 2] + static_cast<uint64_t>(CountBits(marks[2 * w - 1]));
  }
}

// Forgets the marks at or above the slot, because the next appends hand those numbers out again
// and a stale mark would lower their index. With slot 4 freed and slot 5 leaving, mark 4 stays and
// the next append gets 5 - 1 = index 4. If slot 3 leaves next, mark 4 goes too.
void SiblingList::DropTop(int32_t slot) const {
  nextSlot_ = slot;
  if (!freed_ || freed_->closed == 0) return;
  // Closed slots from it on go; holes still open are all below it.
  std::vector<uint64_t>& marks = freed_->marks;
  const size_t word = static_cast<size_t>(slot) >> 6;
  if (2 * word >= marks.size()) return;
  marks.resize(2 * word + 2);
  marks[2 * word + 1] &= (uint64_t{1} << (static_cast<uint32_t>(slot) & 63)) - 1;
  freed_->closed = static_cast<int64_t>(marks[2 * word]) + CountBits(marks[2 * word + 1]);
}

// Needs a list without holes, since it writes through each pointer.
void SiblingList::Number(size_t from) const {
  if (freed_ && freed_->closed != 0) from = 0;  // the slots before it are not their indices yet
  for (size_t i = from; i < items_.size(); ++i) items_[i]->siblingSlot_ = static_cast<int32_t>(i);
  if (freed_) {
    freed_->marks.clear();
    freed_->closed = 0;
  }
  nextSlot_ = static_cast<int32_t>(items_.size());
}

void SiblingList::NumberWhenSparse() const {
  // With 17 freed, a list of 30 is renumbered (34 > 30) and a list of 100 is not.
  if (freed_->closed > kFewFreed && 2 * static_cast<size_t>(freed_->closed) > items_.size()) Number();
}

// Moves the runs between holes left, then turns the open slots into closed ones. For [a, _, b, c,
// _, d] with holes at slots 1 and 4, b and c move to 1 and 2 and d to 3; d keeps slot 5, less 2
// freed, which is 3.
void SiblingList::Compact() const {
  if (!holed()) return;
  std::vector<int32_t>& open = freed_->open;
  // Slots grow along the list: in slot order the holes are in list order.
  std::sort(open.begin(), open.end());
  size_t out = static_cast<size_t>(open.front() - FreedBelow(open.front()));
  for (size_t k = 0; k < open.size(); ++k) {
    const size_t from = static_cast<size_t>(open[k] - FreedBelow(open[k])) + 1;
    const size_t to = k + 1 < open.size() ? static_cast<size_t>(open[k + 1] - FreedBelow(open[k + 1])) : items_.size();
    if (to > from) std::copy(items_.begin() + static_cast<std::ptrdiff_t>(from), items_.begin() + static_cast<std::ptrdiff_t>(to),
                             items_.begin() + static_cast<std::ptrdiff_t>(out));
    out += to - from;
  }
  items_.resize(out);
  // Only now, because the positions above were worked out with holes still counted as places in
  // the list.
  for (int32_t slot : open) Mark(slot);
  Recount((static_cast<size_t>(open.front()) >> 6) + 1);
  open.clear();
  NumberWhenSparse();
}

void SiblingList::Append(Transform* transform) {
  ++SceneInternals::shapeChanges;
  // nextSlot_ is above every slot in use, so appending is right even with open holes and needs no
  // Compact().
  transform->siblingSlot_ = nextSlot_++;
  items_.push_back(transform);
}

void SiblingList::Insert(Transform* transform, int32_t index) {
  ++SceneInternals::shapeChanges;
  Compact();
  const size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int32_t>(items_.size())));
  if (at == items_.size()) {
    Append(transform);
    return;
  }
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), transform);
  // No free number need exist between two neighbours, so from here on slots are set to indices.
  Number(at);
}

void SiblingList::Erase(Transform* transform) {
  ++SceneInternals::shapeChanges;
  // Closes the earlier holes first, so that the position found equals the index and the slot can
  // be marked closed at once.
  Compact();
  const int32_t at = Locate(transform);
  if (at < 0) return;
  const int32_t slot = transform->siblingSlot_;
  transform->siblingSlot_ = -1;
  items_.erase(items_.begin() + at);
  // The list is one shorter now, so equality means the item was the last and nothing behind it
  // needs a lower index.
  if (static_cast<size_t>(at) == items_.size()) {
    DropTop(slot);
    return;
  }
  if (!freed_) freed_ = std::make_unique<Freed>();
  Mark(slot);
  Recount((static_cast<size_t>(slot) >> 6) + 1);
  NumberWhenSparse();
}

// Does not close earlier holes, so many removals in a row cost one pass in Compact(). Open holes
// are not marked, and Locate() therefore still counts them as places.
void SiblingList::Punch(Transform* transform) {
  ++SceneInternals::shapeChanges;
  const int32_t at = Locate(transform);
  if (at < 0) return;
  const int32_t slot = transform->siblingSlot_;
  transform->siblingSlot_ = -1;
  if (static_cast<size_t>(at) + 1 == items_.size()) {
    items_.pop_back();  // the last one leaves no hole
    DropTop(slot);
    return;
  }
  items_[static_cast<size_t>(at)] = nullptr;
  if (!freed_) freed_ = std::make_unique<Freed>();
  freed_->open.push_back(slot);
}

void SiblingList::Replace(Transform* old, Transform* fresh) {
  ++SceneInternals::shapeChanges;
  const int32_t at = Locate(old);
  if (at < 0) return;
  items_[static_cast<size_t>(at)] = fresh;
  // The slot passes over unchanged, so the index stays the same and no sibling is written.
  fresh->siblingSlot_ = old->siblingSlot_;
  old->siblingSlot_ = -1;
}

int32_t SiblingList::IndexOf(const Transform* transform) const {
  Compact();
  return Locate(transform);
}

// The moved transforms keep their slots, so the marks and nextSlot_ must come along with the
// items. Anything this list held before is replaced.
void SiblingList::TakeFrom(SiblingList& other) {
  ++SceneInternals::shapeChanges;
  other.Compact();
  items_ = std::move(other.items_);
  freed_ = std::move(other.freed_);
  nextSlot_ = other.nextSlot_;
  other.items_.clear();
  other.nextSlot_ = 0;
}

Transform* SiblingList::PopBack() {
  ++SceneInternals::shapeChanges;
  while (!items_.empty()) {
    Transform* t = items_.back();
    items_.pop_back();
    if (t == nullptr) {
      // The last hole: its slot is the highest of the open ones.
      std::vector<int32_t>& open = freed_->open;
      // Holes are recorded in the order they were punched, so the highest has to be searched for.
      const auto highest = std::max_element(open.begin(), open.end());
      const int32_t slot = *highest;
      open.erase(highest);
      DropTop(slot);
      continue;
    }
    const int32_t slot = t->siblingSlot_;
    t->siblingSlot_ = -1;
    DropTop(slot);
    return t;
  }
  return nullptr;
}

}  // namespace detail

// Leaves linearDirty_ alone, so a pure move redoes the world position without the matrix.
void Transform::SetLocalPosition(Vector3 position) {
  localPosition_ = position;
  InvalidateWorld();
}

// The world turn and scale are worked out again only when a local one really changed: an animation
// or a controller sets the same turn frame after frame.
void Transform::SetLocalRotation(Quaternion rotation) {
  const Quaternion normalized = rotation.normalized();
  if (!SameBits(normalized, localRotation_)) linearDirty_ = true;
  localRotation_ = normalized;
  // The remembered angles describe the old rotation, so later reads derive them from the
  // quaternion.
  eulerHintValid_ = false;
  InvalidateWorld();
}

Vector3 Transform::localEulerAngles() const {
  return eulerHintValid_ ? eulerHint_ : localRotation_.eulerAngles();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
  const Quaternion rotation = Quaternion::Euler(degrees);
  if (!SameBits(rotation, localRotation_)) linearDirty_ = true;
  localRotation_ = rotation;
  // Remembered because many angle triples give one rotation: setting 370 reads back as 10, and 190
  // as 190.
  eulerHint_ = WrapEuler(degrees);
  eulerHintValid_ = true;
  InvalidateWorld();
}

void Transform::SetLocalScale(Vector3 scale) {
  if (!SameBits(scale, localScale_)) linearDirty_ = true;
  localScale_ = scale;
  InvalidateWorld();
}

Vector3 Transform::position() const {
  UpdateWorld();
  return worldPosition_;
}

void Transform::SetPosition(Vector3 position) {
  // Under a parent whose scale has collapsed the inverse gives zero, and the local position
  // becomes zero.
  localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(position) : position;
  InvalidateWorld();
}

Quaternion Transform::rotation() const {
  UpdateWorld();
  return worldRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  SetLocalRotation(parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vector3 Transform::lossyScale() const {
  UpdateWorld();
  return worldScale_;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
  UpdateWorld();
  return worldPosition_ + Apply(worldLinear_, point);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
  UpdateWorld();
  return Solve(linearStamp_, worldLinear_, point - worldPosition_);
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
  return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const {
  UpdateWorld();
  return Apply(worldLinear_, vector);
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
  UpdateWorld();
  return Solve(linearStamp_, worldLinear_, vector);
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
  Vector3 direction = worldPosition - position();
  // The length is squared: closer than about 1e-6 there is no usable direction, and the rotation
  // stays.
  if (direction.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
  if (target != nullptr) LookAt(target->position(), worldUp);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
  // Self applies the rotation but no scale: 2 along forward moves 2 world units, even at scale 3.
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
  Quaternion turn = Quaternion::Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes; on the left, as below, about the
    // world's.
    SetLocalRotation(localRotation_ * turn);
  } else {
    SetRotation(turn * rotation());
  }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
  } else {
    SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
  }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  Quaternion turn = Quaternion::AngleAxis(degrees, axis);
  // Turns the offset from the point, then the object itself by the same amount. From (2, 0, 0)
  // around (1, 0, 0), a half turn about y takes the offset from 1 to -1 and ends at the origin.
  SetPosition(point + turn * (position() - point));
  SetRotation(turn * rotation());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  GameObject* object = gameObject();
  // A cycle would make the walks up parent_ in root(), IsChildOf() and UpdateWorld() run without
  // end.
  if (parent != nullptr && parent->IsChildOf(this)) {
    Log::Error("SetParent: '" + object->name() + "' cannot go under its own child '" + parent->name() + "'");
    return;
  }
  if (parent != nullptr && parent->gameObject()->isPrefabTemplate() != object->isPrefabTemplate()) {
    Log::Error("SetParent: '" + object->name() + "' and '" + parent->name() +
               "' are not both in the scene or both in one prefab");
    return;
  }
  if (parent == nullptr && object->isPrefabTemplate()) {
    Log::Error("SetParent: '" + object->name() + "' cannot leave its prefab");
    return;
  }
  // Read before the move, while the old parent still defines them.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  Transform* oldParent = parent_;
  auto& scene = detail::SceneInternals::Get();
  // Leaves a hole in the old parent's children, closed up when they are next read or at the end of the
  // frame: a pool's parent with thousands of children gives up many of them a frame, and closing the
  // list up behind each one would move the rest of it every time.
  scene.Unplace(object, true);
  scene.Place(object, parent);
  if (worldPositionStays) {
    if (parent != nullptr) {
      localPosition_ = parent->InverseTransformPoint(worldPosition);
      localRotation_ = (Quaternion::Inverse(parent->rotation()) * worldRotation).normalized();
      Vector3 parentScale = parent->lossyScale();
      // World scale 6 under a parent scale of 2 gives 3; a parent scale of 0 gives 0 instead of
      // infinity.
      localScale_ = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                     SafeDivide(worldScale.z, parentScale.z)};
    } else {
      localPosition_ = worldPosition;
      localRotation_ = worldRotation;
      localScale_ = worldScale;
    }
    eulerHintValid_ = false;
    linearDirty_ = true;
  }
  // When the local values are kept, the matrix is still redone: the new parent's stamp, or 0 at
  // the root, differs from linearFrom_ unless both are roots, which returned at the top.
  InvalidateWorld();
  // Sent after the parent and local values are settled, so a callback that reads this transform
  // sees its new place.
  OnParentChanged();
  detail::SceneInternals::NotifyParentChanged(object);
  if (oldParent != nullptr) detail::SceneInternals::NotifyChildrenChanged(oldParent->gameObject());
  if (parent != nullptr) detail::SceneInternals::NotifyChildrenChanged(parent->gameObject());
  scene.RefreshHierarchy(object);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int32_t index) const {
  if (index < 0 || index >= childCount()) {
    Log::Error("GetChild: index " + std::to_string(index) + " is outside the " + std::to_string(childCount()) +
               " children of '" + name() + "'");
    return nullptr;
  }
  // items() closes any holes first, which makes positions match the count checked above.
  return children_.items()[static_cast<size_t>(index)];
}

// An empty path gives this transform. A leading or doubled slash makes an empty segment and gives
// nullptr, while one trailing slash is accepted, since nothing is left to read after it.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (segment.empty()) return nullptr;
    const Transform* next = nullptr;
    for (Transform* child : at->children_.items()) {
      if (child->gameObject()->name() == segment) {
        next = child;
        break;
      }
    }
    if (next == nullptr) return nullptr;
    at = next;
  }
  return const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

void Transform::DetachChildren() {
  // A copy, because each SetParent() below changes the list being walked.
  std::vector<Transform*> children = children_.items();
  for (Transform* child : children) child->SetParent(nullptr, true);
}

int32_t Transform::GetSiblingIndex() const {
  if (parent_ == nullptr && gameObject()->isPrefabTemplate()) return 0;
  // A transform missing from its list gives -1, reported as 0.
  return std::max(0, detail::SceneInternals::Get().Siblings(this).IndexOf(this));
}

void Transform::SetSiblingIndex(int32_t index) {
  if (parent_ == nullptr && gameObject()->isPrefabTemplate()) return;
  auto& siblings = detail::SceneInternals::Get().Siblings(this);
  if (siblings.IndexOf(this) < 0) return;
  siblings.Erase(this);
  // The index counts with this transform already out: moving a to 2 in [a, b, c, d] gives [b, c,
  // a, d].
  siblings.Insert(this, index);
}

// The size is one past the end once this transform is taken out, and Insert() clamps it.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int32_t>(detail::SceneInternals::Get().Siblings(this).size())); }

void Transform::InvalidateWorld() const {
  if (worldDirty_) return;  // its descendants are dirty already
  // MarkDirty() does not touch the parent's list, so leaving it must happen here, or a dirty
  // transform would stay listed as clean.
  LeaveCleanList();
  MarkDirty();
}

void Transform::MarkDirty() const {
  worldDirty_ = true;
  if (watchers_ > 0) detail::MoveWatch::Touch(this);
  for (Transform* child : cleanChildren_) {
    // Cleared directly rather than through LeaveCleanList(), which would reorder the list during
    // this loop.
    child->cleanSlot_ = -1;
    child->MarkDirty();
  }
  cleanChildren_.clear();
}

void Transform::UpdateWorld() const {
  if (!worldDirty_) return;
  // The parent comes first, as its stamp, matrix and position are all read below; the climb stops
  // at the first clean ancestor.
  if (parent_ != nullptr) parent_->UpdateWorld();
  const uint64_t from = parent_ != nullptr ? parent_->linearStamp_ : 0;
  if (linearDirty_ || linearFrom_ != from) {
    // Numbers every working-out of a turn and scale, so that a child sees whether its parent's changed.
    static uint64_t lastStamp = 0;
    Matrix3 local;
    RotationMatrix(localRotation_, local);
    // Scaling the columns applies the scale before the rotation.
    for (int r = 0; r < 3; ++r) {
      local[r][0] *= localScale_.x;
      local[r][1] *= localScale_.y;
      local[r][2] *= localScale_.z;
    }
    if (parent_ != nullptr) {
      worldRotation_ = parent_->worldRotation_ * localRotation_;
      worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
      for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
          // The full product keeps the skew that a rotated child gets under an unevenly scaled
          // parent, which worldRotation_ and worldScale_ cannot express.
          worldLinear_[r][c] = parent_->worldLinear_[r][0] * local[0][c] + parent_->worldLinear_[r][1] * local[1][c] +
                               parent_->worldLinear_[r][2] * local[2][c];
        }
      }
    } else {
      worldRotation_ = localRotation_;
      worldScale_ = localScale_;
      for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) worldLinear_[r][c] = local[r][c];
      }
    }
    linearDirty_ = false;
    linearFrom_ = from;
    // Numbers start at 1, leaving 0 to mean no parent in linearFrom_ and an empty entry in the
    // inverse memo.
    linearStamp_ = ++lastStamp;
  }
  worldPosition_ = parent_ != nullptr ? parent_->worldPosition_ + Apply(parent_->worldLinear_, localPosition_) : localPosition_;
  static uint64_t lastWorldStamp = 0;
  // Taken on each update, even one that only moved the position, unlike linearStamp_.
  worldStamp_ = ++lastWorldStamp;
  worldDirty_ = false;
  // Must follow the clearing of worldDirty_, since a dirty transform is not listed. Without the
  // entry, the parent's next change would not reach this one.
  JoinCleanList();
}

}  // namespace engine

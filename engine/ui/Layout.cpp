/*
 * Computes sizes and positions for trees of UI rectangles, one axis at a time. A rebuild first
 * asks layout elements for their sizes from the leaves up, then lets size fitters and groups set
 * rectangles from the root down, with the x pass complete before the y pass. Groups store their
 * totals in the first step and read them in the second, so the order matters. LayoutUtility merges
 * the answers of several components on one object. Beside that, LayoutWatch compares a byte
 * snapshot of each watched component's settings with the last one and marks its rectangle dirty
 * when they differ, so fields can be written directly.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/FieldEnums.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/RectCast.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Visits children before their parent, so a group finds its children's sizes already computed. An
// inactive object ends the walk for its whole subtree.
template <typename F>
void PostOrder(GameObject* go, F& f) {
  if (!go->activeInHierarchy()) return;
  for (Transform* child : go->transform()->children()) PostOrder(child->gameObject(), f);
  f(go);
}

// Visits a parent before its children, since a child that is itself a group needs the size its
// parent gives it before it can place its own children.
template <typename F>
void PreOrder(GameObject* go, F& f) {
  if (!go->activeInHierarchy()) return;
  f(go);
  for (Transform* child : go->transform()->children()) PreOrder(child->gameObject(), f);
}

// Picks the highest-priority answer other than -1 (later components win ties, as the engine does
// not promise an order and the last one set in a template is usually the override).
float Query(const RectTransform* rect, int axis, float (ILayoutElement::*get)(int) const, float fallback) {
  if (rect == nullptr) return fallback;
  float best = fallback;
  int32_t bestPriority = INT32_MIN;
  for (const auto& part : KindsOf(rect->gameObject()).layoutElements) {
    ILayoutElement* element = part.part;
    if (!IsLive(part.behaviour)) continue;
    float v = (element->*get)(axis);
    // A negative value is no answer and leaves bestPriority alone, so a component of lower
    // priority can still supply the size.
    if (v < 0.0f) continue;
    if (element->layoutPriority() >= bestPriority) {
      bestPriority = element->layoutPriority();
      best = v;
    }
  }
  return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return Query(rect, axis, &ILayoutElement::GetMinSize, 0.0f);
}
float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  // Never below the minimum: a minimum of 120 with a preferred size of 80 gives 120.
  return std::max(GetMinSize(rect, axis), Query(rect, axis, &ILayoutElement::GetPreferredSize, 0.0f));
}
float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return Query(rect, axis, &ILayoutElement::GetFlexibleSize, 0.0f);
}
bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
  LayoutElement* e = KindsOf(rect->gameObject()).layoutElement;
  return e != nullptr && e->isActiveAndEnabled() && e->ignoreLayout;
}

namespace {

// Several plain values added to a key at once, the same bytes as one Add each: the watch writes every
// watched component's fields on each layout pass.
template <typename... T>
void AddPacked(LookKey& key, const T&... values) {
  static_assert((std::is_trivially_copyable_v<T> && ...), "keys hold plain values");
  // Exactly the sum of the sizes: the values lie back to back, so no stray gap bytes between them
  // can make two equal states look different.
  std::array<char, (sizeof(T) + ...)> bytes;
  char* at = bytes.data();
  ((std::memcpy(at, &values, sizeof values), at += sizeof values), ...);
  key.Add(bytes);
}

std::vector<LayoutWatch*>& Watched() {
  static std::vector<LayoutWatch*> watched;
  return watched;
}

}  // namespace

LayoutWatch::~LayoutWatch() {
  // Only forgotten: the object around it may be half taken apart.
  auto& watched = Watched();
  watched.erase(std::remove(watched.begin(), watched.end(), this), watched.end());
}

// A repeated call adds no second entry. The snapshot taken here is what CheckAll compares with,
// and the mark asks for a first layout, since no difference would show yet.
void LayoutWatch::StartWatching(Behaviour* self) {
  owner_ = self;
  auto& watched = Watched();
  if (std::find(watched.begin(), watched.end(), this) == watched.end()) watched.push_back(this);
  last_.Start('L');
  WriteLayoutState(last_);
  MarkOwner();
}

void LayoutWatch::StopWatching() {
  auto& watched = Watched();
  auto it = std::find(watched.begin(), watched.end(), this);
  if (it == watched.end()) return;
  watched.erase(it);
  MarkOwner();
}

void LayoutWatch::MarkOwner() const {
  if (owner_ == nullptr) return;
  if (auto* rt = detail::AsRect(owner_->transform())) rt->MarkLayoutDirty();
}

// now is written afresh for each component, so the swap can make it the new baseline and leave the
// old bytes to be overwritten. The watch list must not change during the loop, as its iterators
// would become invalid.
void LayoutWatch::CheckAll() {
  static LookKey now;
  for (LayoutWatch* w : Watched()) {
    now.Start('L');
    w->WriteLayoutState(now);
    if (now.bytes() == w->last_.bytes()) continue;
    std::swap(now, w->last_);
    w->MarkOwner();
  }
}

// Each field that affects the result has to be in the key: a direct write to one left out would
// not be noticed by CheckAll. The same holds for the other WriteLayoutState methods.
void LayoutElement::WriteLayoutState(LookKey& key) const {
  AddPacked(key, ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight,
            priority);
}

void LayoutGroup::WriteLayoutState(LookKey& key) const {
  AddPacked(key, padding.left, padding.right, padding.top, padding.bottom, childAlignment);
  WriteChildren(key);
}

// Children come, go, switch on and off, reorder, get or lose layout elements or start ignoring the
// layout without telling it. All but the last move the scene's shape or live versions; the
// ignoreLayout field is read every time.
void LayoutGroup::WriteChildren(LookKey& key) const {
  KeptChildren& kept = keptChildren_;
  const uint64_t version = 1 + Scene::shapeVersion() + Scene::liveVersion();
  if (kept.version != version) {
    kept.version = version;
    kept.list.clear();
    for (Transform* t : transform()->children()) {
      auto* rt = detail::AsRect(t);
      if (rt == nullptr || !rt->gameObject()->activeInHierarchy()) continue;
      const LayoutElement* e = KindsOf(rt->gameObject()).layoutElement;
      // A disabled element is kept as null, so that its ignoreLayout has no effect.
      kept.list.push_back({rt, e != nullptr && e->isActiveAndEnabled() ? e : nullptr});
    }
  }
  for (const KeptChild& child : kept.list) {
    if (child.element != nullptr && child.element->ignoreLayout) continue;  // as LayoutUtility::IgnoresLayout
    // Addresses in child order: a reordering changes the key, a child's new size does not.
    key.Add(static_cast<const void*>(child.rect));
  }
}

void HorizontalOrVerticalLayoutGroup::WriteLayoutState(LookKey& key) const {
  LayoutGroup::WriteLayoutState(key);
  AddPacked(key, spacing, childForceExpandWidth, childForceExpandHeight, childControlWidth, childControlHeight);
}

void GridLayoutGroup::WriteLayoutState(LookKey& key) const {
  LayoutGroup::WriteLayoutState(key);
  AddPacked(key, cellSize.x, cellSize.y, spacing.x, spacing.y, startCorner, startAxis, constraint, constraintCount);
}

void ContentSizeFitter::WriteLayoutState(LookKey& key) const {
  AddPacked(key, horizontalFit, verticalFit);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  if (rect != nullptr) rect->MarkLayoutDirty();
}

// Lays out an active subtree at once. x is finished before y because heights can depend on widths:
// a flexible grid counts its rows from the width it was given. Within an axis the inputs must be
// ready before placing starts, as fitters and groups read them.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (root == nullptr || !root->gameObject()->activeInHierarchy()) return;
  // The layout's own moving and sizing of children is not a change that asks for another layout.
  RectTransform::HoldLayoutMarks(true);
  for (int axis = 0; axis < 2; ++axis) {
    auto input = [axis](GameObject* go) {
      for (const auto& e : KindsOf(go).layoutElements) {
        if (IsLive(e.behaviour)) e.part->CalculateLayoutInput(axis);
      }
    };
    PostOrder(root->gameObject(), input);
    // Self-sizing first (size fitters), then placing children (groups), as the phone engine does.
    auto place = [axis](GameObject* go) {
      const ComponentKinds& kinds = KindsOf(go);
      for (const auto& ctl : kinds.selfControllers) {
        if (IsLive(ctl.behaviour)) ctl.part->SetLayout(axis);
      }
      for (LayoutGroup* group : kinds.layoutGroups) {
        if (group->isActiveAndEnabled()) group->SetLayout(axis);
      }
    };
    PreOrder(root->gameObject(), place);
  }
  // The only early return lies before the hold, so it cannot leave the marks held. The clearing
  // then drops marks that this rebuild has served.
  RectTransform::HoldLayoutMarks(false);
  root->ClearLayoutDirtySubtree();
}

RectTransform* LayoutGroup::rectTransform() const { return detail::AsRect(transform()); }

// Hierarchy order, which is also the order of placing. The conditions match those of
// WriteChildren; a rule changed in one place has to change in the other, or the watch misses it.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* t : transform()->children()) {
    auto* rt = detail::AsRect(t);
    if (rt == nullptr || !rt->gameObject()->activeInHierarchy() || LayoutUtility::IgnoresLayout(rt)) continue;
    out.push_back(rt);
  }
  return out;
}

void LayoutGroup::SetLayoutInput(float min, float preferred, float flexible, int axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

// The alignment values run row by row, three to a row: 5 gives 1.0 across (5 % 3 = 2) and 0.5 down
// (5 / 3 = 1).
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  int a = static_cast<int>(childAlignment);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Distance from the left or top edge to the content, padding included. Width 300, paddings of 10
// and content of 200 leave 80; centred, that starts at 10 + 40 = 50. Too much content makes the
// surplus negative, and a centred block then extends past the padded area on both sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
  float available = rectTransform()->rect().size()[axis];
  float surplus = available - required;
  return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

// Places without resizing. Both anchors go to the left or top edge, and the pivot's share of the
// size is added because anchoredPosition refers to the pivot. y grows upwards, so on axis 1 a pos
// of 20 with size 100 and pivot 0.5 gives -20 - 50 = -70.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
  Vector2 min = child->anchorMin();
  Vector2 max = child->anchorMax();
  min[axis] = max[axis] = axis == 0 ? 0.0f : 1.0f;
  child->SetAnchors(min, max);
  Vector2 ap = child->anchoredPosition();
  float size = child->sizeDelta()[axis];
  ap[axis] = axis == 0 ? pos + size * child->pivot()[axis] : -pos - size * (1.0f - child->pivot()[axis]);
  child->SetAnchoredPosition(ap);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool control, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
  // A child the group does not control keeps its size as both minimum and preferred. Force expand
  // can still give it a larger cell, in which the callers align it.
  if (!control) {
    min = child->sizeDelta()[axis];
    preferred = min;
    flexible = 0.0f;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  children_ = LayoutChildren();
  float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
  // True when the axis runs across the stacking direction: y for a horizontal group, x for a
  // vertical one.
  bool alongOtherAxis = isVertical ^ (axis == 1);
  for (RectTransform* child : children_) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, control, expand, min, preferred, flexible);
    // Across, the largest child decides; along, sizes add up. Children of 50 and 70 with spacing
    // 10 and a combined padding of 20 give 150, once the spacing after the last child is taken off
    // below.
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  if (!alongOtherAxis && !children_.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInput(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  // Gathered again: children may have come or gone since the sizes were computed.
  children_ = LayoutChildren();
  float size = rectTransform()->rect().size()[axis];
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float alignment = GetAlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical ^ (axis == 1);
  float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
  if (alongOtherAxis) {
    float innerSize = size - combinedPadding;
    for (RectTransform* child : children_) {
      float min, preferred, flexible;
      GetChildSizes(child, axis, control, expand, min, preferred, flexible);
      // A flexible child's cell fills the inner size, another stops at its preferred size: with
      // 180 inside, minimum 50 and preferred 100, they get 180 and 100.
      float required = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
      float start = GetStartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
        SetChildAlongAxis(child, axis, start + offsetInCell);
      }
    }
    return;
  }
  float pos = axis == 0 ? padding.left : padding.top;
  float itemFlexibleMultiplier = 0.0f;
  float surplus = size - totalPreferred_[axis];
  if (surplus > 0.0f) {
    // With nobody to take the surplus, the block as a whole is aligned; GetStartOffset adds the
    // padding itself, hence the subtraction. Otherwise the surplus is shared out: 400 wide, 300
    // preferred and a flexible total of 2 give 50 for each unit.
    if (totalFlexible_[axis] == 0.0f) pos = GetStartOffset(axis, totalPreferred_[axis] - combinedPadding);
    else if (totalFlexible_[axis] > 0.0f) itemFlexibleMultiplier = surplus / totalFlexible_[axis];
  }
  float minMaxLerp = 0.0f;
  // Between minimum and preferred the children grow in step: totals of 100 and 300 in a size of
  // 200 give 0.5, so each gets halfway. Equal totals are skipped, as they would divide by zero.
  if (totalMin_[axis] != totalPreferred_[axis]) {
    minMaxLerp = Mathf::Clamp01((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]));
  }
  for (RectTransform* child : children_) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, control, expand, min, preferred, flexible);
    float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
    if (control) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
      SetChildAlongAxis(child, axis, pos + offsetInCell);
    }
    // Advances by the cell, not by the child's own size, which may differ when it is not
    // controlled.
    pos += childSize + spacing;
  }
}

void HorizontalLayoutGroup::CalculateLayoutInput(int axis) { CalcAlongAxis(axis, false); }
void VerticalLayoutGroup::CalculateLayoutInput(int axis) { CalcAlongAxis(axis, true); }

// Works out the columns for x and the rows for y from the number of children. Flexible is given as
// -1, which Query reads as no answer.
void GridLayoutGroup::CalculateLayoutInput(int axis) {
  children_ = LayoutChildren();
  int n = static_cast<int>(children_.size());
  if (axis == 0) {
    int minColumns = 1, preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
      minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
      // The small subtraction keeps a quotient that is whole but for rounding from gaining a
      // column: 6 / 3 stays 2, while 7 / 3 gives 3.
      minColumns = preferredColumns = static_cast<int>(std::ceil(n / static_cast<float>(constraintCount) - 0.001f));
    } else {
      // Unconstrained, one column is enough, but a nearly square grid is preferred: 10 children
      // give ceil(3.16) = 4.
      minColumns = 1;
      preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    SetLayoutInput(padding.horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x,
                   padding.horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1.0f, 0);
    return;
  }
  int minRows = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = static_cast<int>(std::ceil(n / static_cast<float>(constraintCount) - 0.001f));
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = constraintCount;
  } else {
    float width = rectTransform()->rect().width;
    // One spacing is added because the last column needs none: a width of 320 without padding,
    // cells of 100 and spacing 10 hold 330 / 110 = 3 columns. At least one remains when nothing
    // fits.
    int cellCountX = std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                             (cellSize.x + spacing.x))));
    minRows = static_cast<int>(std::ceil(n / static_cast<float>(cellCountX)));
  }
  float minSpace = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
  SetLayoutInput(minSpace, minSpace, -1.0f, 1);
}

// The x pass only sets anchors and sizes; positions on both axes wait for the y pass, as the cell
// counts need the final width and height.
void GridLayoutGroup::SetLayout(int axis) {
  children_ = LayoutChildren();
  int n = static_cast<int>(children_.size());
  if (axis == 0) {
    for (RectTransform* child : children_) {
      child->SetAnchors(Vector2(0, 1), Vector2(0, 1));
      child->SetSizeDelta(cellSize);
    }
    return;
  }
  if (n == 0) return;
  Rect r = rectTransform()->rect();
  int cellCountX = 1, cellCountY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellCountX = constraintCount;
    if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
  } else if (constraint == Constraint::FixedRowCount) {
    cellCountY = constraintCount;
    if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
  } else {
    // A step of zero or less cannot be divided by; it counts as unlimited room and is brought down
    // to at most n by the clamps below.
    cellCountX = cellSize.x + spacing.x <= 0.0f
                     ? INT32_MAX
                     : std::max(1, static_cast<int>(std::floor((r.width - padding.horizontal() + spacing.x + 0.001f) /
                                                               (cellSize.x + spacing.x))));
    cellCountY = cellSize.y + spacing.y <= 0.0f
                     ? INT32_MAX
                     : std::max(1, static_cast<int>(std::floor((r.height - padding.vertical() + spacing.y + 0.001f) /
                                                               (cellSize.y + spacing.y))));
  }
  int cornerX = static_cast<int>(startCorner) % 2;
  int cornerY = static_cast<int>(startCorner) / 2;
  int cellsPerMainAxis, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    // Only occupied cells count, so that the start offset aligns the filled block: 2 children with
    // room for 5 columns make a block 2 wide.
    actualX = std::clamp(cellCountX, 1, n);
    actualY = std::clamp(cellCountY, 1, static_cast<int>(std::ceil(n / static_cast<float>(cellsPerMainAxis))));
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, n);
    actualX = std::clamp(cellCountX, 1, static_cast<int>(std::ceil(n / static_cast<float>(cellsPerMainAxis))));
  }
  Vector2 required(actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y);
  Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
  for (int i = 0; i < n; ++i) {
    int px, py;
    if (startAxis == Axis::Horizontal) {
      px = i % cellsPerMainAxis;
      py = i / cellsPerMainAxis;
    } else {
      px = i / cellsPerMainAxis;
      py = i % cellsPerMainAxis;
    }
    // Mirroring inside the occupied block starts from the opposite side: with 3 columns, column 0
    // becomes 2.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    SetChildAlongAxis(children_[i], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
    SetChildAlongAxis(children_[i], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
  }
}

// Needs the inputs of this axis, which a rebuild computes beforehand. It runs before the groups of
// the same object, so they place children in the fitted size.
void ContentSizeFitter::SetLayout(int axis) {
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  if (mode == FitMode::Unconstrained) return;
  auto* rt = detail::AsRect(transform());
  if (rt == nullptr) return;
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
  rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

namespace {

const std::pair<std::string_view, ContentSizeFitter::FitMode> kFits[] = {
    {"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
    {"MinSize", ContentSizeFitter::FitMode::MinSize},
    {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}};

}  // namespace

void LayoutGroup::ReadFields(LayoutGroup& g, const FieldReader& f) {
  std::vector<int32_t> p = f.Ints("padding");
  // Taken only as a full set of four; any other count leaves the padding as it was.
  if (p.size() == 4) g.padding = RectOffset{p[0], p[1], p[2], p[3]};
  g.childAlignment = EnumField(f, "childAlignment", kTextAnchors, g.childAlignment);
}

void HorizontalOrVerticalLayoutGroup::ReadFields(HorizontalOrVerticalLayoutGroup& g, const FieldReader& f) {
  LayoutGroup::ReadFields(g, f);
  g.spacing = f.Float("spacing", g.spacing);
  g.childControlWidth = f.Bool("childControlWidth", g.childControlWidth);
  g.childControlHeight = f.Bool("childControlHeight", g.childControlHeight);
  g.childForceExpandWidth = f.Bool("childForceExpandWidth", g.childForceExpandWidth);
  g.childForceExpandHeight = f.Bool("childForceExpandHeight", g.childForceExpandHeight);
}

void LayoutElement::ReadFields(LayoutElement& e, const FieldReader& f) {
  e.ignoreLayout = f.Bool("ignoreLayout", e.ignoreLayout);
  e.minWidth = f.Float("minWidth", e.minWidth);
  e.minHeight = f.Float("minHeight", e.minHeight);
  e.preferredWidth = f.Float("preferredWidth", e.preferredWidth);
  e.preferredHeight = f.Float("preferredHeight", e.preferredHeight);
  e.flexibleWidth = f.Float("flexibleWidth", e.flexibleWidth);
  e.flexibleHeight = f.Float("flexibleHeight", e.flexibleHeight);
}

void HorizontalLayoutGroup::ReadFields(HorizontalLayoutGroup& g, const FieldReader& f) {
  HorizontalOrVerticalLayoutGroup::ReadFields(g, f);
}

void VerticalLayoutGroup::ReadFields(VerticalLayoutGroup& g, const FieldReader& f) {
  HorizontalOrVerticalLayoutGroup::ReadFields(g, f);
}

void GridLayoutGroup::ReadFields(GridLayoutGroup& g, const FieldReader& f) {
  LayoutGroup::ReadFields(g, f);
  g.cellSize = f.Vec2("cellSize", g.cellSize);
  g.spacing = f.Vec2("spacing", g.spacing);
  static const std::pair<std::string_view, GridLayoutGroup::Corner> kCorners[] = {
      {"UpperLeft", GridLayoutGroup::Corner::UpperLeft}, {"UpperRight", GridLayoutGroup::Corner::UpperRight},
      {"LowerLeft", GridLayoutGroup::Corner::LowerLeft}, {"LowerRight", GridLayoutGroup::Corner::LowerRight}};
  static const std::pair<std::string_view, GridLayoutGroup::Axis> kAxes[] = {
      {"Horizontal", GridLayoutGroup::Axis::Horizontal}, {"Vertical", GridLayoutGroup::Axis::Vertical}};
  static const std::pair<std::string_view, GridLayoutGroup::Constraint> kConstraints[] = {
      {"Flexible", GridLayoutGroup::Constraint::Flexible},
      {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
      {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}};
  // Current values go in as defaults, so a prefab changes only what it names.
  g.startCorner = EnumField(f, "startCorner", kCorners, g.startCorner);
  g.startAxis = EnumField(f, "startAxis", kAxes, g.startAxis);
  g.constraint = EnumField(f, "constraint", kConstraints, g.constraint);
  g.constraintCount = f.Int("constraintCount", g.constraintCount);
}

void ContentSizeFitter::ReadFields(ContentSizeFitter& c, const FieldReader& f) {
  c.horizontalFit = EnumField(f, "horizontalFit", kFits, c.horizontalFit);
  c.verticalFit = EnumField(f, "verticalFit", kFits, c.verticalFit);
}

}  // namespace engine

/*
 * Works out which rows of a grid fall inside the scroll view's viewport and keeps a view for each
 * index in them. The scroll event and LateUpdate both lead to UpdateViews, which turns the
 * content's offset into an index range, parks views outside it by deactivating them, and fills the
 * gaps through TakeView and Place. views_ holds the created views, while shown_ maps the indexes
 * in sight to theirs. SizeContent has to follow a change of item count, because the scroll limits
 * come from the content's size.
 */
#include "engine/ui/RecyclingGridView.h"

#include "engine/assets/Resources.h"

#include "engine/ui/FieldEnums.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RecyclingGridView::Start() {
  if (ScrollRect* s = scroll()) {
    subscribed_ = s;
    // The listener holds a Ref instead of a bare this, so a call that arrives after the component
    // is gone finds null and does nothing.
    Ref<RecyclingGridView> self(this);
    token_ = s->onValueChanged.Add([self](Vector2) {
      if (RecyclingGridView* v = self.get()) v->UpdateViews();
    });
  }
  SizeContent();
  UpdateViews();
}

void RecyclingGridView::OnDestroy() {
  // The token belongs to the event of the ScrollRect that Start subscribed to, so it is handed
  // back only if that same component is found here.
  if (ScrollRect* s = scroll(); s && s == subscribed_) s->onValueChanged.Remove(token_);
}

int32_t RecyclingGridView::rows() const {
  int32_t c = std::max(1, constraintCount);
  // Rounds up so that a part-filled row counts: 10 items at 3 per row give 12 / 3 = 4, and 0 items
  // give 2 / 3 = 0.
  return (itemCount_ + c - 1) / c;
}

void RecyclingGridView::SizeContent() {
  ScrollRect* s = scroll();
  RectTransform* content = s ? s->content() : nullptr;
  if (content == nullptr) return;
  int32_t r = rows();
  if (axis == Axis::Vertical) {
    // Each row brings its spacing, then the one after the last row is taken off: 4 rows of 100
    // with spacing 10 give 440 - 10 = 430, plus padding.
    float length = padding.top + padding.bottom + r * (cellSize.y + spacing.y) - (r > 0 ? spacing.y : 0.0f);
    content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, std::max(0.0f, length));
  } else {
    float length = padding.left + padding.right + r * (cellSize.x + spacing.x) - (r > 0 ? spacing.x : 0.0f);
    content->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, std::max(0.0f, length));
  }
}

void RecyclingGridView::SetItemCount(int32_t count) {
  itemCount_ = std::max(0, count);
  SizeContent();
  // The same indexes may now stand for other data, so the views are refilled even if the range
  // stays the same.
  UpdateViews(true);
}

void RecyclingGridView::Refresh() { UpdateViews(true); }

GameObject* RecyclingGridView::ViewOf(int32_t index) const {
  auto it = shown_.find(index);
  return it == shown_.end() ? nullptr : it->second.get();
}

void RecyclingGridView::ScrollTo(int32_t index) {
  ScrollRect* s = scroll();
  RectTransform* content = s ? s->content() : nullptr;
  if (content == nullptr || index < 0 || index >= itemCount_) return;
  int32_t row = index / std::max(1, constraintCount);
  Vector2 p = content->anchoredPosition();
  // Content moves up as y grows but left as x falls, hence the opposite signs.
  if (axis == Axis::Vertical) p.y = padding.top + row * (cellSize.y + spacing.y);
  else p.x = -(padding.left + row * (cellSize.x + spacing.x));
  s->StopMovement();
  content->SetAnchoredPosition(p);
  UpdateViews();
}

GameObject* RecyclingGridView::TakeView() {
  for (const Ref<GameObject>& v : views_) {
    GameObject* go = v.get();
    if (go == nullptr || go->activeSelf()) continue;
    bool inUse = false;
    // An inactive view can still be in shown_, for instance when onItem has hidden it, and must
    // not go to a second index.
    for (const auto& [i, shown] : shown_) inUse = inUse || shown.get() == go;
    if (!inUse) return go;
  }
  ScrollRect* s = scroll();
  if (template_ == nullptr || s == nullptr || s->content() == nullptr) return nullptr;
  GameObject* go = Object::Instantiate(template_, s->content(), false);
  if (go == nullptr) return nullptr;
  if (dynamic_cast<RectTransform*>(go->transform()) == nullptr) {
    Log::Error("RecyclingGridView: the item template \"" + template_->name() + "\" has no RectTransform");
    Object::Destroy(go);
    return nullptr;
  }
  views_.push_back(go);
  return go;
}

void RecyclingGridView::Place(GameObject* view, int32_t index) {
  auto* rt = dynamic_cast<RectTransform*>(view->transform());
  int32_t c = std::max(1, constraintCount);
  int32_t row = index / c, col = index % c;
  rt->SetAnchors(Vector2(0, 1), Vector2(0, 1));
  rt->SetPivot(Vector2(0, 1));
  rt->SetSizeDelta(cellSize);
  // With 3 per row, index 7 is row 2, col 1. For cells of 100, spacing 10 and no padding that is
  // (110, -220) when vertical and (220, -110) when horizontal.
  if (axis == Axis::Vertical) {
    rt->SetAnchoredPosition(Vector2(padding.left + col * (cellSize.x + spacing.x), -(padding.top + row * (cellSize.y + spacing.y))));
  } else {
    rt->SetAnchoredPosition(Vector2(padding.left + row * (cellSize.x + spacing.x), -(padding.top + col * (cellSize.y + spacing.y))));
  }
  view->SetName("Item_(" + std::to_string(index) + ")");
}

void RecyclingGridView::UpdateViews(bool refillAll) {
  ScrollRect* s = scroll();
  RectTransform* content = s ? s->content() : nullptr;
  RectTransform* viewport = s ? s->viewport() : nullptr;
  if (content == nullptr || viewport == nullptr) return;
  // The visible band in rows, one row of margin either side.
  float offset, view, step, pad;
  if (axis == Axis::Vertical) {
    offset = content->anchoredPosition().y;
    view = viewport->rect().height;
    step = cellSize.y + spacing.y;
    pad = static_cast<float>(padding.top);
  } else {
    offset = -content->anchoredPosition().x;
    view = viewport->rect().width;
    step = cellSize.x + spacing.x;
    pad = static_cast<float>(padding.left);
  }
  int32_t c = std::max(1, constraintCount);
  int32_t r = rows();
  int32_t firstRow = 0, lastRow = -1;
  if (step > 0.0f && r > 0) {
    // With offset 250, view 280, step 110 and no padding, the rows in sight are 2 to 4, and the
    // margin makes them 1 to 5.
    firstRow = std::max(0, static_cast<int32_t>(std::floor((offset - pad) / step)) - 1);
    lastRow = std::min(r - 1, static_cast<int32_t>(std::floor((offset + view - pad) / step)) + 1);
  }
  int32_t first = firstRow * c;
  // An empty list gives first 0 and last -1, so the loops below park every view and place none.
  int32_t last = std::min(itemCount_ - 1, (lastRow + 1) * c - 1);
  if (!refillAll && first == first_ && last == last_) return;
  first_ = first;
  last_ = last;
  // Park the views that left the band, then give the new indexes a view each.
  for (auto it = shown_.begin(); it != shown_.end();) {
    GameObject* go = it->second.get();
    // A destroyed view loses its entry too, so its index counts as fresh below. Parking comes
    // first so that TakeView can reuse these views at once.
    if (go == nullptr || it->first < first || it->first > last) {
      if (go) go->SetActive(false);
      it = shown_.erase(it);
    } else {
      ++it;
    }
  }
  Ref<RecyclingGridView> self(this);
  for (int32_t i = first; i <= last; ++i) {
    auto it = shown_.find(i);
    bool fresh = it == shown_.end();
    GameObject* go = fresh ? TakeView() : it->second.get();
    if (go == nullptr) return;
    if (fresh) {
      // Registered before onItem runs, so ViewOf already finds the view from inside the callback.
      shown_[i] = go;
      Place(go, i);
      go->SetActive(true);
    }
    if ((fresh || refillAll) && onItem) {
      onItem(i, go);
      // onItem may destroy this component, so no member is touched again until self has been
      // checked.
      if (self.get() == nullptr) return;
    }
  }
}

void RecyclingGridView::ReadFields(RecyclingGridView& g, const FieldReader& f) {
  static const std::pair<std::string_view, RecyclingGridView::Axis> kAxes[] = {
      {"Vertical", RecyclingGridView::Axis::Vertical}, {"Horizontal", RecyclingGridView::Axis::Horizontal}};
  g.axis = EnumField(f, "axis", kAxes, g.axis);
  g.cellSize = f.Vec2("cellSize", g.cellSize);
  g.spacing = f.Vec2("spacing", g.spacing);
  std::vector<int32_t> p = f.Ints("padding");
  if (p.size() == 4) g.padding = RectOffset{p[0], p[1], p[2], p[3]};
  g.constraintCount = f.Int("constraintCount", g.constraintCount);
  if (f.Has("templatePrefab")) g.template_ = Resources::LoadPrefab(f.String("templatePrefab"));
  if (f.Has("template")) f.Pointer("template", g.template_);
}

}  // namespace engine

/*
 * Keeps a set of cell objects in rectChildren, where slot order and lastRowIndex decide the item a
 * cell shows: slot + lastRowIndex * constraint. A scroll event reaches Scroll, which turns the
 * content's offset into a first row, lets ScrollChild rotate cells between the ends and fill them,
 * then has UpdateLayoutChildren place, show or hide them and resize the grid. Callbacks belong
 * before Init, because its first layout already fills cells. When the data behind cells already
 * shown changes, RefreshAll is needed to fill them again.
 */
#include "src/ui/InfinityScrollGroup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/core/SdkManager.h"

namespace Qor::UI {

namespace {
constexpr const char* kTag = "InfinityScrollGroup";
}

void InfinityScrollGroup::Awake() {
  if (scrollRect) {
    engine::Ref<InfinityScrollGroup> self(this);
    scrollToken = scrollRect->onValueChanged.Add([self](engine::Vector2 v) {
      if (self) self->Scroll(v);
    });
    subscribed = true;
  }
}

void InfinityScrollGroup::OnDestroy() {
  if (subscribed && scrollRect) scrollRect->onValueChanged.Remove(scrollToken);
  subscribed = false;
}

engine::RectTransform* InfinityScrollGroup::rect() {
  if (!m_Rect) m_Rect = dynamic_cast<engine::RectTransform*>(transform());
  return m_Rect.get();
}

int32_t InfinityScrollGroup::Constraint() const {
  if (constraintCount >= 1) return constraintCount;
  if (!reportedConstraint) {
    reportedConstraint = true;
    SdkManager::Bugly_Report(kTag, "constraintCount " + std::to_string(constraintCount) + " is below 1; 1 is used");
  }
  return 1;
}

// Horizontal runs the cells of a row along x and stacks the rows downwards, so the pitch is cell
// height plus spacing; Vertical is the transpose and uses the width. The result serves as a
// divisor, so zero has to stop the caller.
bool InfinityScrollGroup::Pitch(float& pitch) const {
  pitch = sortAxis == Axis::Horizontal ? cellSize.y + spacing.y : cellSize.x + spacing.x;
  if (pitch != 0.0f) return true;
  if (!reportedPitch) {
    reportedPitch = true;
    SdkManager::Bugly_Report(kTag, "the row pitch is 0: the list does not scroll");
  }
  return false;
}

int32_t InfinityScrollGroup::ItemRows() const {
  const int32_t c = Constraint();
  // Rounds up so that a part-filled last row counts: 10 items at 3 per row give 3 + 1 = 4 rows.
  return itemCount / c + (itemCount % c > 0 ? 1 : 0);
}

int32_t InfinityScrollGroup::DisplayRows() const {
  const int32_t c = Constraint();
  const int32_t n = DisplayItemCount();
  return n / c + (n % c > 0 ? 1 : 0);
}

void InfinityScrollGroup::RunCallbacks(int32_t index, engine::RectTransform* cell) {
  if (cell == nullptr) return;
  engine::GameObject* object = cell->gameObject();
  // Loops over a copy, so a callback may register or unregister others without invalidating the
  // iteration; one removed meanwhile still gets this call.
  for (auto& [id, cb] : std::vector(updateChildCallBack)) {
    if (cb) cb(index, object);
  }
  auto it = objToCompnent.find(object);
  if (it == objToCompnent.end() || updateChildComponentCallBack.empty()) return;
  for (engine::Component* component : it->second) {
    // Matches the exact runtime type: a callback registered for a base class is not found for a
    // derived component. The components are those listed when the cell was made.
    auto action = updateChildComponentCallBack.find(std::type_index(typeid(*component)));
    if (action != updateChildComponentCallBack.end()) action->second->Invoke(index, component);
  }
}

void InfinityScrollGroup::UpdateLayoutChildren(bool, bool callUpdateAlways) {
  const int32_t c = Constraint();
  const float stepX = cellSize.x + spacing.x, stepY = cellSize.y + spacing.y;
  for (int32_t i = 0; i < static_cast<int32_t>(rectChildren.size()); ++i) {
    engine::RectTransform* cell = rectChildren[i].get();
    if (cell == nullptr) continue;
    engine::Vector2 position;
    if (sortAxis == Axis::Horizontal) {
      position = {padding.left + stepX * static_cast<float>(i % c), -padding.top - stepY * static_cast<float>(lastRowIndex + i / c)};
    } else {
      position = {padding.left + stepX * static_cast<float>(lastRowIndex + i / c), -padding.top - stepY * static_cast<float>(i % c)};
    }
    cell->SetAnchoredPosition(position);
    cell->SetSiblingIndex(i);
    // With 3 cells per row and lastRowIndex 2, slot 4 shows item 4 + 2 * 3 = 10, in column 1 of
    // row 3.
    const int32_t index = i + lastRowIndex * c;
    cell->gameObject()->SetName("Item_(" + std::to_string(index) + ")");
    if (index < 0 || index >= itemCount) {
      cell->gameObject()->SetActive(false);
      continue;
    }
    // Cells are made and parked inactive, so one that turns active holds no current data and is
    // filled even if no refill was asked for. A cell already shown keeps its content unless
    // callUpdateAlways is set.
    if (!cell->gameObject()->activeSelf()) {
      cell->gameObject()->SetActive(true);
      RunCallbacks(index, cell);
    }
    if (callUpdateAlways) RunCallbacks(index, cell);
  }
  UpdateLayoutContent();
}

void InfinityScrollGroup::UpdateLayoutContent() {
  const int32_t r = ItemRows();
  const int32_t c = Constraint();
  float width, height;
  if (sortAxis == Axis::Horizontal) {
    // The pitch counts a gap after each row, so one spacing comes off: 4 rows of 100 with spacing
    // 10 and padding 5 + 5 give 110 * 4 + 10 - 10 = 440.
    height = (cellSize.y + spacing.y) * r + padding.top + padding.bottom - spacing.y;
    if (MinScrollLength > 0.0f && MinScrollLength > height) height = MinScrollLength;
    width = (cellSize.x + spacing.x) * c + padding.left + padding.right - spacing.x;
  } else {
    width = (cellSize.x + spacing.x) * r + padding.left + padding.right - spacing.x;
    if (MinScrollLength > 0.0f && MinScrollLength > width) width = MinScrollLength;
    height = (cellSize.y + spacing.y) * c + padding.top + padding.bottom - spacing.y;
  }
  m_TotalMinSize = m_TotalPreferredSize = {width, height};
  m_TotalFlexibleSize = {-1.0f, -1.0f};
  if (engine::RectTransform* own = rect()) {
    own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
  }
  onSizeChange.Invoke(m_TotalPreferredSize);
}

// Anchors and pivot at the top left make a cell's anchored position its offset from the grid's top
// left corner, with y negative downwards; UpdateLayoutChildren and PositionToGrid both count on
// that.
void InfinityScrollGroup::UpdateLayout() {
  for (auto& cell : rectChildren) {
    if (!cell) continue;
    cell->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    cell->SetPivot({0.0f, 1.0f});
    cell->SetSizeDelta(cellSize);
  }
}

engine::Vector2 InfinityScrollGroup::PositionToGrid(engine::Vector2 position) const {
  const float column = (position.x - padding.left) / (cellSize.x + spacing.x);
  const float row = (-position.y - padding.top) / (cellSize.y + spacing.y);
  return {std::trunc(column), std::trunc(row)};
}

// The inverse of the placing in UpdateLayoutChildren. With padding 5, pitch 110 and 3 per row,
// position (225, -115) is column 2, row 1: item 2 + 1 * 3 = 5 for Horizontal, 1 + 2 * 3 = 7 for
// Vertical.
int32_t InfinityScrollGroup::PositionToRealIndex(engine::Vector2 position) const {
  const engine::Vector2 grid = PositionToGrid(position);
  const int32_t column = static_cast<int32_t>(grid.x), row = static_cast<int32_t>(grid.y);
  return sortAxis == Axis::Horizontal ? column + row * Constraint() : row + column * Constraint();
}

float InfinityScrollGroup::ContentPositionToRowIndex(engine::Vector2 position) const {
  float pitch = 0.0f;
  if (!Pitch(pitch)) return 0.0f;
  // The content moves up (y grows) or left (x falls) as the list advances, hence the signs. With
  // padding 5 and pitch 110, y = 280 gives 2.5: row 2 is half scrolled out.
  return sortAxis == Axis::Horizontal ? (position.y - padding.top) / pitch : (-position.x - padding.left) / pitch;
}

// Moves one row of cells per step from one end to the other. A cell's new item is its old one plus
// or minus the display count: with 12 cells, the one showing item 1 moves to the back and gets
// item 13. The old item is read from the cell's position, which this method leaves unchanged.
void InfinityScrollGroup::ScrollChild(int32_t indexCount) {
  const int32_t c = Constraint();
  const int32_t display = DisplayItemCount();
  if (display == 0) return;
  const bool forward = indexCount > 0;
  for (int32_t n = 0; n < std::abs(indexCount); ++n) {
    for (int32_t k = 0; k < c; ++k) {
      engine::Ref<engine::RectTransform> cell;
      int32_t index;
      if (forward) {
        cell = rectChildren.front();
        rectChildren.erase(rectChildren.begin());
        rectChildren.push_back(cell);
        index = cell ? PositionToRealIndex(cell->anchoredPosition()) + display : -1;
      } else {
        cell = rectChildren.back();
        rectChildren.pop_back();
        rectChildren.insert(rectChildren.begin(), cell);
        index = cell ? PositionToRealIndex(cell->anchoredPosition()) - display : -1;
      }
      if (!cell) continue;
      if (index >= 0 && index < itemCount) RunCallbacks(index, cell.get());
    }
  }
}

void InfinityScrollGroup::Scroll(engine::Vector2) {
  if (!scrollRect || scrollRect->content() == nullptr) return;
  float pitch = 0.0f;
  if (!Pitch(pitch)) return;
  const float p = ContentPositionToRowIndex(scrollRect->content()->anchoredPosition());
  int32_t row = static_cast<int32_t>(std::trunc(p));
  row = std::max(row, 0);
  // With 2 item rows and 5 display rows this gives -3: the first three rows of cells get negative
  // indices and are hidden, and item 0 still lands on grid row 0.
  row = std::min(row, ItemRows() - DisplayRows());  // applied last: negative for a short list
  if (row == lastRowIndex) return;
  const int32_t step = row - lastRowIndex;
  // Has to come before the layout, which overwrites the positions ScrollChild reads the old items
  // from.
  ScrollChild(step);
  lastRowIndex = row;
  // A jump of more rows than the display holds leaves cells that stay shown with the data of their old
  // places: every shown cell is filled again.
  UpdateLayoutChildren(false, std::abs(step) > DisplayRows());
}

void InfinityScrollGroup::ScrollToItem(int32_t itemIndex) {
  if (itemIndex < 0 || itemIndex >= itemCount || !scrollRect || scrollRect->content() == nullptr) return;
  engine::RectTransform* content = scrollRect->content();
  const int32_t row = itemIndex / Constraint();
  engine::Vector2 position = content->anchoredPosition();
  // The inverse of ContentPositionToRowIndex: at 3 per row item 7 is in row 2, so padding 5 and
  // pitch 110 give y = 5 + 220 = 225.
  if (sortAxis == Axis::Horizontal) position.y = padding.top + (cellSize.y + spacing.y) * static_cast<float>(row);
  else position.x = -(padding.left + (cellSize.x + spacing.x) * static_cast<float>(row));
  content->SetAnchoredPosition(position);
  Scroll(position);
  if (isActiveAndEnabled()) StartCoroutine(RefreshAtEndOfFrame());
  else UpdateLayoutChildren(false, true);
}

engine::Routine InfinityScrollGroup::RefreshAtEndOfFrame() {
  co_await engine::WaitForEndOfFrame{};
  UpdateLayoutChildren(false, true);
}

// Handles come from one counter shared with the typed callbacks, but the lists are separate: a
// handle has to go back to the matching UnRegUpdateCallback.
int32_t InfinityScrollGroup::RegUpdateCallback(ChildCallback callback) {
  const int32_t id = ++lastHandle;
  updateChildCallBack.emplace_back(id, std::move(callback));
  return id;
}

void InfinityScrollGroup::UnRegUpdateCallback(int32_t handle) {
  for (auto it = updateChildCallBack.begin(); it != updateChildCallBack.end(); ++it) {
    if (it->first == handle) {
      updateChildCallBack.erase(it);
      return;
    }
  }
}

void InfinityScrollGroup::MakeCell() {
  engine::GameObject* cell = nullptr;
  // Parked cells are used first; references whose object is gone are dropped on the way.
  while (!childCache.empty() && cell == nullptr) {
    cell = childCache.front().get();
    childCache.erase(childCache.begin());
  }
  if (cell == nullptr) {
    if (!copyItemChild) {
      SdkManager::Bugly_Report(kTag, "no cell template");
      return;
    }
    if (dynamic_cast<engine::RectTransform*>(copyItemChild->transform()) == nullptr) {
      // A template that is no UI rectangle cannot be a cell: reported, and no cell is made.
      SdkManager::Bugly_Report(kTag, "the cell template " + copyItemChild->name() + " is not a UI rectangle");
      return;
    }
    cell = engine::Object::Instantiate(copyItemChild.get(), nullptr, false);
    if (cell == nullptr) return;
    objToCompnent[cell] = cell->components();
    cell->SetActive(false);
  }
  cell->transform()->SetParent(transform(), false);
  rectChildren.emplace_back(dynamic_cast<engine::RectTransform*>(cell->transform()));
}

// The parked cell stays a child and keeps its component list, so MakeCell can bring it back
// without a new copy.
void InfinityScrollGroup::ParkFirst() {
  engine::Ref<engine::RectTransform> cell = rectChildren.front();
  rectChildren.erase(rectChildren.begin());
  if (!cell) return;
  cell->gameObject()->SetActive(false);
  childCache.emplace_back(cell->gameObject());
}

// Does no layout. Parking from the front shifts the slots of the remaining cells, so RefreshAll
// has to follow to fill them for their new items.
void InfinityScrollGroup::SetDisplayCount(int32_t newCount) {
  while (static_cast<int32_t>(rectChildren.size()) < newCount) {
    const size_t before = rectChildren.size();
    MakeCell();
    // Without this the loop would never end, since the size cannot grow.
    if (rectChildren.size() == before) break;  // no template: reported
  }
  while (static_cast<int32_t>(rectChildren.size()) > std::max(newCount, 0)) ParkFirst();
}

// Shows or hides cells for the new count and fills only those newly shown. lastRowIndex stays;
// only Scroll clamps it.
void InfinityScrollGroup::SetItemCount(int32_t newCount, bool) {
  itemCount = newCount;
  UpdateLayoutChildren(false, false);
}

void InfinityScrollGroup::RefreshAll() { UpdateLayoutChildren(false, true); }

void InfinityScrollGroup::Init(int32_t displayCount, int32_t count, engine::GameObject* copyItem) {
  for (auto& cell : rectChildren) {
    if (!cell) continue;
    // The entry holds raw component pointers that would dangle once the cell is destroyed.
    objToCompnent.erase(cell->gameObject());
    engine::Object::Destroy(cell->gameObject());
    // Out of the layout at once: the destroy itself waits for the end of the frame.
    cell->gameObject()->SetActive(false);
  }
  rectChildren.clear();
  // A null argument keeps the template already set. This precedes SetDisplayCount, whose MakeCell
  // copies it.
  if (copyItem != nullptr) copyItemChild = copyItem;
  SetDisplayCount(displayCount);
  itemCount = count;
  UpdateLayoutChildren(false, false);
  UpdateLayout();
}

void InfinityScrollGroup::ReadLayout(InfinityScrollGroup& g, const engine::FieldReader& f) {
  const std::vector<int32_t> p = f.Ints("padding");
  if (p.size() == 4) g.padding = engine::RectOffset{p[0], p[1], p[2], p[3]};
  if (f.Has("sortAxis")) g.sortAxis = f.String("sortAxis") == "Vertical" ? Axis::Vertical : Axis::Horizontal;
}

}  // namespace Qor::UI

// A long list or grid inside a scroll view that keeps item views only for the items in sight (and
// one row either side): views are copies of one template, reused as the content scrolls, and the
// screen fills each with the data of the item it now shows. The content's length follows the item
// count. A component on the scroll view's object, next to its ScrollRect.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiComponents.h"

namespace engine {

class FieldReader;

class GameObject;

class RecyclingGridView : public Behaviour {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(RecyclingGridView& g, const FieldReader& f);
  enum class Axis { Vertical, Horizontal };  // the direction the list scrolls in

  RecyclingGridView() = default;
  // A copy keeps the layout settings; it makes its own views.
  RecyclingGridView(const RecyclingGridView& o)
      : Behaviour(o), axis(o.axis), cellSize(o.cellSize), spacing(o.spacing), padding(o.padding),
        constraintCount(o.constraintCount), template_(o.template_) {}

  Axis axis = Axis::Vertical;
  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing;
  RectOffset padding;
  // Cells side by side across the scroll direction (1 for a plain list).
  int32_t constraintCount = 1;
  // Fills a view with an item: called when a view starts showing that index, and for every view on Refresh.
  std::function<void(int32_t index, GameObject* view)> onItem;

  // The template copied for each view (a prefab template or an inactive object).
  void SetTemplate(const GameObject* itemTemplate) { template_ = itemTemplate; }
  int32_t itemCount() const { return itemCount_; }
  // Sets the number of items, sizes the content and shows the items now in sight.
  void SetItemCount(int32_t count);
  // Fills every view again (the data behind them changed).
  void Refresh();
  // Scrolls so that the item's row starts the visible band (indexes outside the list are ignored).
  void ScrollTo(int32_t index);
  // The view showing an index now, or nullptr.
  GameObject* ViewOf(int32_t index) const;
  // Views made so far (shown and parked).
  int32_t viewCount() const { return static_cast<int32_t>(views_.size()); }

  // Places the views for the content's current position (the scroll view's changes call it).
  void UpdateViews(bool refillAll = false);

 protected:
  void Start() override;
  void LateUpdate() override { UpdateViews(); }
  void OnDestroy() override;

 private:
  ScrollRect* scroll() const { return GetComponent<ScrollRect>(); }
  int32_t rows() const;
  void SizeContent();
  GameObject* TakeView();
  void Place(GameObject* view, int32_t index);

  const GameObject* template_ = nullptr;
  int32_t itemCount_ = 0;
  std::vector<Ref<GameObject>> views_;
  std::map<int32_t, Ref<GameObject>> shown_;  // index -> view
  int32_t first_ = -1;
  int32_t last_ = -1;
  ScrollRect* subscribed_ = nullptr;
  uint64_t token_ = 0;
};

}  // namespace engine

// The recycling grid of long lists inside a scroll view: a fixed number of cell objects (copies of one
// template) laid out in rows of constraintCount on the scroll content; as the content scrolls, the
// cells that leave one end move to the other and the screen fills each with the item it now shows.
// Scrolling creates nothing: the cost of a frame does not grow with the list's length.
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/base/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Layout.h"

namespace engine {
class Component;



}  // namespace engine

namespace Qor::UI {

#define InfinityScrollGroup_FIELDS(F) \
  /* Set in the view template. */ \
  F(engine::Ref<engine::GameObject>, copyItemChild) \
  F(int32_t, itemCount, 0) \
  F(engine::Ref<engine::ScrollRect>, scrollRect) \
  F(engine::Vector2, cellSize, 100.0f, 100.0f) \
  F(engine::Vector2, spacing, 0.0f, 0.0f) \
  F(int32_t, constraintCount, 1) \
  F(float, MinScrollLength, 0.0f)

class InfinityScrollGroup : public engine::Behaviour, public engine::ILayoutElement {
 public:
  // The direction in which the cells of one row follow each other.
  enum class Axis { Horizontal = 0, Vertical = 1 };

  class ComponentAction {
   public:
    virtual ~ComponentAction() = default;
    virtual void Invoke(int32_t index, engine::Component* component) = 0;
  };
  template <typename T>
  class ChildComponentAction : public ComponentAction {
   public:
    std::vector<std::pair<int32_t, std::function<void(int32_t, T*)>>> callBack;
    void Invoke(int32_t index, engine::Component* component) override {
      T* cell = dynamic_cast<T*>(component);
      for (auto& [id, cb] : std::vector(callBack)) {
        if (cb) cb(index, cell);
      }
    }
  };
  using ChildCallback = std::function<void(int32_t index, engine::GameObject* cell)>;

  PREFAB_FIELDS(InfinityScrollGroup, InfinityScrollGroup_FIELDS, ReadLayout)
  engine::RectOffset padding;
  Axis sortAxis = Axis::Horizontal;
  // padding as [left, right, top, bottom] and sortAxis by name ("Vertical", else Horizontal).
  static void ReadLayout(InfinityScrollGroup& g, const engine::FieldReader& f);

  // Told the grid's new size after each layout.
  engine::Event<engine::Vector2> onSizeChange;

  void Init(int32_t displayCount, int32_t itemCount, engine::GameObject* copyItemChild);
  void SetDisplayCount(int32_t newCount);
  void SetItemCount(int32_t newCount, bool callUpdate);
  void RefreshAll();
  void ScrollToItem(int32_t itemIndex);
  // Returns a handle for UnRegUpdateCallback.
  int32_t RegUpdateCallback(ChildCallback callback);
  void UnRegUpdateCallback(int32_t handle);
  template <typename T>
  int32_t RegUpdateCallback(std::function<void(int32_t, T*)> callback) {
    auto& slot = updateChildComponentCallBack[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<ChildComponentAction<T>>();
    const int32_t id = ++lastHandle;
    static_cast<ChildComponentAction<T>*>(slot.get())->callBack.emplace_back(id, std::move(callback));
    return id;
  }
  template <typename T>
  void UnRegUpdateCallback(int32_t handle) {
    auto it = updateChildComponentCallBack.find(std::type_index(typeid(T)));
    if (it == updateChildComponentCallBack.end()) return;
    auto& list = static_cast<ChildComponentAction<T>*>(it->second.get())->callBack;
    for (auto c = list.begin(); c != list.end(); ++c) {
      if (c->first == handle) {
        list.erase(c);
        return;
      }
    }
  }

  void UpdateLayoutChildren(bool callUpdate, bool callUpdateAlways);
  void UpdateLayoutContent();
  void UpdateLayout();
  // Column and row of a cell position.
  engine::Vector2 PositionToGrid(engine::Vector2 position) const;
  int32_t PositionToRealIndex(engine::Vector2 position) const;
  float ContentPositionToRowIndex(engine::Vector2 position) const;
  void ScrollChild(int32_t indexCount);
  void Scroll(engine::Vector2 value);

  int32_t DisplayItemCount() const { return static_cast<int32_t>(rectChildren.size()); }
  int32_t ItemRows() const;
  int32_t DisplayRows() const;
  int32_t LastRowIndex() const { return lastRowIndex; }
  const std::vector<engine::Ref<engine::RectTransform>>& Children() const { return rectChildren; }
  size_t ParkedCount() const { return childCache.size(); }

  float GetMinSize(int axis) const override { return axis == 0 ? m_TotalMinSize.x : m_TotalMinSize.y; }
  float GetPreferredSize(int axis) const override { return axis == 0 ? m_TotalPreferredSize.x : m_TotalPreferredSize.y; }
  float GetFlexibleSize(int axis) const override { return axis == 0 ? m_TotalFlexibleSize.x : m_TotalFlexibleSize.y; }

  InfinityScrollGroup() = default;
  // A copy keeps the template settings, not the cells or the listeners.
  InfinityScrollGroup(const InfinityScrollGroup& o)
      : Behaviour(o), ILayoutElement(o), copyItemChild(o.copyItemChild), itemCount(o.itemCount), scrollRect(o.scrollRect),
        cellSize(o.cellSize), spacing(o.spacing), constraintCount(o.constraintCount),
        MinScrollLength(o.MinScrollLength), padding(o.padding), sortAxis(o.sortAxis) {}

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::RectTransform* rect();
  // constraintCount, at least 1 (a smaller one is reported once).
  int32_t Constraint() const;
  // The row pitch along the scroll direction; false (reported once) when it is zero.
  bool Pitch(float& pitch) const;
  void RunCallbacks(int32_t index, engine::RectTransform* cell);
  void MakeCell();
  void ParkFirst();
  engine::Routine RefreshAtEndOfFrame();

  std::vector<std::pair<int32_t, ChildCallback>> updateChildCallBack;
  std::map<std::type_index, std::unique_ptr<ComponentAction>> updateChildComponentCallBack;
  std::vector<engine::Ref<engine::RectTransform>> rectChildren;
  std::map<const engine::GameObject*, std::vector<engine::Component*>> objToCompnent;
  int32_t lastRowIndex = 0;
  engine::Ref<engine::RectTransform> m_Rect;
  std::vector<engine::Ref<engine::GameObject>> childCache;
  engine::Vector2 m_TotalMinSize, m_TotalPreferredSize, m_TotalFlexibleSize;
  int32_t lastHandle = 0;
  engine::Event<engine::Vector2>::Token scrollToken{};
  bool subscribed = false;
  mutable bool reportedConstraint = false;
  mutable bool reportedPitch = false;
};

}  // namespace Qor::UI

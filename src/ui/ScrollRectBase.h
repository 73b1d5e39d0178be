// The game's scroll view: a drag switch, callbacks around drags, clicks and position changes, page
// snapping (the view settles on whole pages, a quick flick turns one) with per-page locks, a glide to
// a content position, and entry points through which another component hands a drag over to it.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
class GridLayoutGroup;
}

#define ScrollRectBase_FIELDS(F) \
  F(bool, UseWhole, false) \
  F(bool, DragDisableForce, false) \
  F(bool, bUseScrollEvent, true) \
  F(float, SpeedCritical, 20.0f) /* design pixels of one drag step from which a release is a flick */

class ScrollRectBase : public engine::ScrollRect, public engine::IPointerClickHandler {
 public:
  static constexpr float kPageGlideRate = 7.0f;   // of the remaining distance per second
  static constexpr float kPageArrivePixels = 2.0f;
  static constexpr float kGotoStep = 0.2f;        // of the remaining distance per frame
  static constexpr float kGotoStopDistance = 3.0f;

  std::function<void(engine::PointerEventData&)> BeginDrag;
  std::function<void(engine::PointerEventData&)> Drag;
  std::function<void(engine::PointerEventData&)> EndDrag;
  std::function<void()> OnClick;
  std::function<void(int32_t page)> EndDragItem;
  std::function<void(engine::Vector2)> ValueChanged;

  // Set in the view template.
  float scrollpercent = 0.0f;
  PREFAB_FIELDS(ScrollRectBase, ScrollRectBase_FIELDS, engine::ScrollRect::ReadFields)

  bool UseDrag() const { return !DragDisableForce && _usegrag; }
  void SetUseDrag(bool value);
  void SetDragging(bool value);
  bool bSendFinish() const { return _sendfinish; }

  void OnBeginDragInternal(engine::PointerEventData& e);
  void OnDragInternal(engine::PointerEventData& e);
  void OnEndDragInternal(engine::PointerEventData& e);
  void OnValueChanged(engine::Vector2 value);
  // A content position on the scroll axis, at once or by the glide.
  void Goto(float value, bool playanimation);
  void SetWhole(const engine::GridLayoutGroup* grid, int32_t count);
  void SetWhole(float perOne, int32_t count);
  void SetPage(int32_t page, bool animate, std::function<void()> onFinish);
  int32_t GetPage() const;
  void SetLocks(std::vector<bool> locks) { mLocks = std::move(locks); }
  int32_t GetNextUnlock(int32_t currentindex, bool left) const;
  void UpdateScrollEndPos();

  int32_t CurrentPage() const { return currentPage; }
  float ScrollEndPos() const { return scrollendpos; }
  bool GotoRunning() const { return bGotoStart; }

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;

  ScrollRectBase() = default;
  ScrollRectBase(const ScrollRectBase& o)
      : ScrollRect(o), scrollpercent(o.scrollpercent), UseWhole(o.UseWhole), DragDisableForce(o.DragDisableForce),
        bUseScrollEvent(o.bUseScrollEvent), SpeedCritical(o.SpeedCritical), _usegrag(o._usegrag) {}

  bool _usegrag = true;

 protected:
  void Awake() override;
  // Both do nothing: the base view's own enable and disable handling does not run.
  void OnEnable() override {}
  void OnDisable() override {}
  void Update() override;

 private:
  bool Gate() const { return bUseScrollEvent && !DragDisableForce && _usegrag; }
  void PageGlide();
  void GotoGlide();
  float AxisPosition() const;
  void SetAxisPosition(float value);

  float Whole_PerOne = 0.0f;
  int32_t Whole_Count = 0;
  float AllWidth = 0.0f;
  bool _dragging = false;
  bool _sendfinish = false;
  bool bUpdateEnd = false;
  float speed = 0.0f;
  int32_t currentPage = 0;
  float scrollendpos = 0.0f;
  std::function<void()> mPageAniFinish;
  std::vector<bool> mLocks;
  bool bGotoStart = false;
  float mGotoValue = 0.0f;
  float mGotoTemp = 0.0f;
};

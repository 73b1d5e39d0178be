/*
 * Adds paging and position glides to the engine's scroll view. Pointer events pass a gate, go to
 * the engine's handler and then to the callbacks. In page mode a release chooses currentPage,
 * UpdateScrollEndPos turns it into a normalized target, and PageGlide approaches that target in
 * each Update until it arrives. Goto is a separate glide that works on the content's anchored
 * position. SetWhole has to come before paging, since it supplies the page size and count.
 */
#include "src/ui/ScrollRectBase.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

void ScrollRectBase::Awake() {
  // A fresh event: listeners set before this moment are dropped.
  onValueChanged.Clear();
  engine::Ref<ScrollRectBase> self(this);
  onValueChanged.Add([self](engine::Vector2 v) {
    if (self) self->OnValueChanged(v);
  });
}

void ScrollRectBase::SetUseDrag(bool value) {
  _usegrag = value;
  // Switching drags off in the middle of one would otherwise leave the flag set, and PageGlide
  // waits while it is.
  if (!value) _dragging = false;
}

void ScrollRectBase::SetDragging(bool value) {
  _dragging = value;
  // A new drag moves the content off its page, so the arrival mark is removed and the glide can
  // run again after release.
  if (value) _sendfinish = false;
}

// Only the event entry points check the gate; a direct call to the Internal versions goes around
// it.
void ScrollRectBase::OnBeginDrag(engine::PointerEventData& e) {
  if (Gate()) OnBeginDragInternal(e);
}
void ScrollRectBase::OnDrag(engine::PointerEventData& e) {
  if (Gate()) OnDragInternal(e);
}
void ScrollRectBase::OnEndDrag(engine::PointerEventData& e) {
  if (Gate()) OnEndDragInternal(e);
}
void ScrollRectBase::OnPointerClick(engine::PointerEventData&) {
  if (OnClick) OnClick();
}

void ScrollRectBase::OnBeginDragInternal(engine::PointerEventData& e) {
  ScrollRect::OnBeginDrag(e);
  if (UseWhole) SetDragging(true);
  if (BeginDrag) BeginDrag(e);
}

void ScrollRectBase::OnDragInternal(engine::PointerEventData& e) {
  ScrollRect::OnDrag(e);
  // Keeps only the latest step; the release judges a flick by this last value.
  if (UseWhole) speed = e.delta.x;
  if (Drag) Drag(e);
}

void ScrollRectBase::OnEndDragInternal(engine::PointerEventData& e) {
  ScrollRect::OnEndDrag(e);
  if (UseWhole && Whole_Count > 0) {
    if (std::fabs(speed) < SpeedCritical) {
      // A slow release takes the page from the scroll share: 0.55 of 4 pages is 2.2, so page 2. A
      // share of 1.0 gives 4, which the clamp brings to 3. A locked candidate leaves currentPage
      // as it was, and pages beyond the end of mLocks count as unlocked.
      const int32_t candidate = std::clamp(static_cast<int32_t>(std::trunc(scrollpercent * Whole_Count)), 0, Whole_Count - 1);
      const bool locked = candidate < static_cast<int32_t>(mLocks.size()) && mLocks[candidate];
      if (!locked) currentPage = candidate;
    } else {
      // A positive step means the finger moved right, which leads to the previous page. The clamp
      // matters at the ends, because the search without locks does not check the range.
      currentPage = std::clamp(GetNextUnlock(currentPage, speed > 0.0f), 0, Whole_Count - 1);
    }
    // The target must match the new page before the cleared drag flag lets PageGlide move.
    UpdateScrollEndPos();
    bUpdateEnd = false;
    _dragging = false;
    speed = 0.0f;
    if (EndDragItem) EndDragItem(currentPage);
  }
  if (EndDrag) EndDrag(e);
}

void ScrollRectBase::OnValueChanged(engine::Vector2 value) {
  scrollpercent = value.x;
  if (ValueChanged) ValueChanged(value);
}

// Skips locked pages in one direction: with only page 1 of three locked, going right from 0 gives
// 2. If none is free, the current page is returned.
int32_t ScrollRectBase::GetNextUnlock(int32_t current, bool left) const {
  const int32_t step = left ? -1 : 1;
  if (mLocks.empty()) return current + step;
  for (int32_t i = current + step; i >= 0 && i < static_cast<int32_t>(mLocks.size()); i += step) {
    if (!mLocks[i]) return i;
  }
  return current;
}

void ScrollRectBase::UpdateScrollEndPos() {
  // One page only: the target is the start, not 0 / 0.
  scrollendpos = AllWidth > 0.0f ? Whole_PerOne * static_cast<float>(currentPage) / AllWidth : 0.0f;
}

void ScrollRectBase::SetWhole(const engine::GridLayoutGroup* grid, int32_t count) {
  if (grid == nullptr) return;
  SetWhole(horizontal ? grid->cellSize.x : grid->cellSize.y, count);
}

void ScrollRectBase::SetWhole(float perOne, int32_t count) {
  UseWhole = true;
  Whole_PerOne = perOne;
  Whole_Count = count;
  // Distance from the first page to the last: 3 pages of 720 give 1440, so page 1 has the target
  // 0.5.
  AllWidth = Whole_PerOne * static_cast<float>(count - 1);
  if (content() != nullptr) content()->SetSizeDelta({AllWidth, 0.0f});
}

// With animate, this only sets the target and clears the arrival flags; PageGlide does the moving
// in later updates, and only in page mode. The page is not clamped, so pass one in range.
void ScrollRectBase::SetPage(int32_t page, bool animate, std::function<void()> onFinish) {
  mPageAniFinish = std::move(onFinish);
  currentPage = page;
  UpdateScrollEndPos();
  if (animate) {
    _sendfinish = false;
    bUpdateEnd = false;
    return;
  }
  if (horizontal) SetHorizontalNormalizedPosition(scrollendpos);
  if (vertical) SetVerticalNormalizedPosition(scrollendpos);
}

int32_t ScrollRectBase::GetPage() const {
  if (Whole_Count <= 0) return 0;
  return std::clamp(static_cast<int32_t>(std::trunc(scrollpercent * Whole_Count)), 0, Whole_Count - 1);
}

void ScrollRectBase::Update() {
  if (UseWhole) PageGlide();
  GotoGlide();
}

void ScrollRectBase::PageGlide() {
  if (_dragging || _sendfinish) return;
  // Share of the remaining way covered this frame: at 0.02 seconds it is 0.14, so from 0 towards
  // 0.5 the first step reaches 0.07.
  const float k = kPageGlideRate * engine::Time::deltaTime();
  auto glide = [&](float p, float contentSize) {
    float next = std::clamp(p + (scrollendpos - p) * k, 0.0f, 1.0f);
    // Approaching by shares never quite arrives, so the last 2 pixels are closed in one step. The
    // normalized gap is multiplied by the content size to compare in pixels.
    if (std::fabs(next - scrollendpos) * contentSize < kPageArrivePixels) {
      next = scrollendpos;
      bUpdateEnd = true;
    }
    return next;
  };
  const engine::Vector2 size = content() != nullptr ? content()->sizeDelta() : engine::Vector2::zero();
  if (horizontal) SetHorizontalNormalizedPosition(glide(horizontalNormalizedPosition(), size.x));
  if (vertical) SetVerticalNormalizedPosition(glide(verticalNormalizedPosition(), size.y));
  if (bUpdateEnd) {
    if (mPageAniFinish) mPageAniFinish();
    _sendfinish = true;
  }
}

float ScrollRectBase::AxisPosition() const {
  if (content() == nullptr) return 0.0f;
  const engine::Vector2 p = content()->anchoredPosition();
  return horizontal ? p.x : p.y;
}

void ScrollRectBase::SetAxisPosition(float value) {
  if (content() == nullptr) return;
  engine::Vector2 p = content()->anchoredPosition();
  if (horizontal) p.x = value;
  else p.y = value;
  content()->SetAnchoredPosition(p);
}

// The animated form starts from the present position and leaves the moving to GotoGlide; the other
// form places the content at once.
void ScrollRectBase::Goto(float value, bool playanimation) {
  if (playanimation) {
    mGotoValue = value;
    mGotoTemp = AxisPosition();
    bGotoStart = true;
    return;
  }
  SetAxisPosition(value);
  mGotoTemp = value;
}

void ScrollRectBase::GotoGlide() {
  if (!bGotoStart) return;
  // Per frame, not per second; the glide stops short of the exact target.
  if (std::fabs(mGotoTemp - mGotoValue) < kGotoStopDistance) bGotoStart = false;
  // Also runs in the frame that ends the glide: from 100 away the gap goes to 80, then 64, and a
  // gap of 2.9 still shrinks to 2.32 before it stops.
  mGotoTemp = mGotoTemp + (mGotoValue - mGotoTemp) * kGotoStep;
  SetAxisPosition(mGotoTemp);
}

// A horizontal picker built on the paged scroll view: one entry per item side by side, cells of type T
// only for entries near the middle (pooled), the entry nearest the middle drawn largest and in front,
// and on release a snap onto that entry with a short bounce. A screen's picker derives from it with
// its cell type; Init on each filling, DeInit when the screen closes.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "src/core/GameLogic.h"
#include "src/core/LocalObjctPool.h"
#include "src/ui/ScrollRectBase.h"

#define ScrollIntCtrl_FIELDS(F) \
  F(engine::Ref<engine::GameObject>, copyItem) \
  F(engine::Ref<engine::Transform>, mScrollChild)

// The scroll position from 0 to 1 covers allWidth, the distance between the first and last entry's
// centres, so entry i is in the middle at i / (count - 1). Drags call UpdateSize directly; a
// release sets releaseUpdating, and Update then runs UpdateScroll each frame until UpdateInfinity
// snaps.
template <typename T>
class ScrollIntCtrl : public ScrollRectBase {
 public:
  static constexpr float kCellRange = 600.0f;    // design pixels from the middle that hold a cell
  static constexpr float kSnapVelocity = 50.0f;  // velocity change per release frame below which it snaps
  static constexpr float kBounce = 10.0f;
  // Length of each of the two legs, out and back, so the bounce takes 0.4 seconds.
  static constexpr float kBounceTime = 0.2f;
  static constexpr float kGotoTime = 0.5f;

  // Exists for every entry, with or without a cell. The references one and transform are set and
  // cleared together, so testing one of them covers both.
  struct ScrollData {
    float maxScale = 1.5f;
    float minScale = 1.0f;
    engine::Ref<T> one;
    engine::Ref<engine::RectTransform> transform;
    int32_t index = 0;
    float normalize = 0.0f;
    // One item's width on the 0 to 1 scale: 0.25 with five entries, 0 with a single one.
    float normalize_range = 0.0f;
    float scale = 0.0f;
    float scalex = 0.0f;

    void Refresh(int32_t i, T* cell) {
      index = i;
      one = cell;
      transform = cell != nullptr ? dynamic_cast<engine::RectTransform*>(cell->transform()) : nullptr;
    }
    void Miss() {
      one = nullptr;
      transform = nullptr;
    }
    // Full size in the middle, shrinking evenly to minScale one item away: with 1.5 and 1.0, half
    // an item off gives 1.25. Without a cell it returns 0, which UpdateSize takes as "not a
    // candidate". A zero range means a single entry, which stays at maxScale.
    float UpdateScale(float p) {
      if (!one) return 0.0f;
      const float t = normalize_range == 0.0f ? 0.0f : std::clamp(std::fabs(normalize - p) / normalize_range, 0.0f, 1.0f);
      // Holds the distance share from 0 to 1, not the scale applied; that one is in scalex.
      scale = t;
      const float s = maxScale - t * (maxScale - minScale);
      // The real scale is compared as well, because UpdateOne resets a newly placed cell to 1
      // while scalex still remembers the old value.
      if (s != scalex || transform->localScale().x != s) transform->SetLocalScale(engine::Vector3(s, s, s));
      scalex = s;
      return scalex;
    }
    void SetFront() {
      if (transform) transform->SetAsLastSibling();
    }
  };

  // Set in the view template.
  PREFAB_FIELDS(ScrollIntCtrl, ScrollIntCtrl_FIELDS, ScrollRectBase::ReadFields)
  float Speed = 3.0f;
  // Init copies both limits into each entry.
  float maxScale = 1.5f;
  float minScale = 1.0f;
  // Number of entries that get a cell right away in Init; after that, distance alone decides.
  int32_t showCount = 10;

  // The cell passed to these callbacks can be null when the entry has none, so handlers must check
  // it.
  std::function<void(int32_t, T*)> OnUpdateOne;
  std::function<void(int32_t, T*)> OnUpdateSize;
  std::function<void(int32_t, T*)> OnScrollEnd;
  std::function<void()> OnBeginDragEvent;

  // Takes effect with the next Init, as existing entries keep their own copies.
  void SetScale(float min, float max) {
    minScale = min;
    maxScale = max;
  }
  int32_t CurrentIndex() const { return mCurrentIndex; }
  const std::vector<ScrollData>& Entries() const { return mList; }

  // Safe to repeat for a new count: the pool and item width are set up once, everything else
  // starts again from entry 0.
  void Init(int32_t newCount) {
    if (!bInit) {
      bInit = true;
      mObjPool = gameObject()->template AddComponent<LocalObjctPool>();
      mObjPool->template CreateCache<T>(copyItem.get());
      auto* rt = copyItem ? dynamic_cast<engine::RectTransform*>(copyItem->transform()) : nullptr;
      itemWidth = rt != nullptr ? rt->sizeDelta().x : 0.0f;
    }
    if (mObjPool) mObjPool->template Collect<T>();
    SetHorizontalNormalizedPosition(0.0f);
    mCurrentIndex = 0;
    // Lies outside 0 to 1, so the UpdateSize call below cannot take the position as unchanged and
    // return early.
    lastscrollpos = -1.0f;
    lastspeed = 0.0f;
    SetVelocity(engine::Vector2::zero());
    mList.clear();
    count = newCount;
    allWidth = itemWidth * static_cast<float>(count - 1);
    // Half a view is added at each end so that the first and last entries can reach the middle.
    // With a 720 view, items of 200 and 5 entries, allWidth is 800 and the content 1520, leaving
    // exactly 800 to scroll.
    if (content() != nullptr) content()->SetSizeDelta({allWidth + 2.0f * offsetx, content()->sizeDelta().y});
    for (int32_t i = 0; i < count; ++i) {
      ScrollData data;
      data.maxScale = maxScale;
      data.minScale = minScale;
      mList.push_back(data);
      T* cell = nullptr;
      if (i < showCount) {
        cell = TakeCell();
        // Runs before the cell is parented and placed, while UpdateSize calls it afterwards, so a
        // handler should not depend on the cell's position.
        if (OnUpdateOne) OnUpdateOne(i, cell);
      }
      // Also needed for entries without a cell: it sets their index and normalized position, which
      // UpdateSize reads.
      UpdateOne(i, cell);
    }
    UpdateSize();
    if (mCurrentIndex < count && OnScrollEnd) OnScrollEnd(mCurrentIndex, mList[mCurrentIndex].one.get());
  }

  // Gives the cells back and stops both the release updates and the bounce.
  void DeInit() {
    if (mObjPool) mObjPool->template Collect<T>();
    releaseUpdating = false;
    seq.Kill();
  }

  void UpdateOne(int32_t i, T* cell) {
    ScrollData& data = mList[i];
    data.Refresh(i, cell);
    if (cell != nullptr && data.transform) {
      data.transform->SetParent(mScrollChild ? mScrollChild.get() : content(), false);
      // Clears the scale that a pooled cell kept from its previous entry.
      data.transform->SetLocalScale(engine::Vector3::one());
      data.transform->SetAnchoredPosition({itemWidth * static_cast<float>(i) + offsetx, 0.0f});
    }
    // Keeps a single entry from dividing by zero.
    if (count > 1) {
      data.normalize = static_cast<float>(i) / static_cast<float>(count - 1);
      data.normalize_range = allWidth > 0.0f ? itemWidth / allWidth : 0.0f;
    } else {
      data.normalize = 0.0f;
      data.normalize_range = 0.0f;
    }
  }

  // Gives out and takes back cells by distance, rescales them and picks the current entry. An
  // unchanged position returns at once; callers that need a full pass set lastscrollpos to -1
  // first.
  void UpdateSize() {
    const float position = horizontalNormalizedPosition();
    if (lastscrollpos == position) return;
    lastscrollpos = std::clamp(position, 0.0f, 1.0f);
    float best = 0.0f;
    for (ScrollData& data : mList) {
      const float distance = std::fabs((lastscrollpos - data.normalize) * allWidth);
      // With items of 200, entries up to three away from the middle one hold a cell, and the
      // fourth, at 800, loses it.
      if (distance > kCellRange) {
        if (data.one) {
          if (mObjPool) mObjPool->template EnQueue<T>(data.one->gameObject());
          data.Miss();
        }
      } else if (!data.one) {
        T* cell = TakeCell();
        UpdateOne(data.index, cell);
        if (OnUpdateOne) OnUpdateOne(data.index, cell);
      }
      const float s = data.UpdateScale(lastscrollpos);
      // The largest cell is the nearest one. The strict comparison gives a tie to the lower index,
      // and if no entry has a cell the current index stays.
      if (s > 0.0f && s > best) {
        best = s;
        mCurrentIndex = data.index;
      }
    }
    if (mCurrentIndex >= 0 && mCurrentIndex < static_cast<int32_t>(mList.size())) {
      mList[mCurrentIndex].SetFront();
      if (OnUpdateSize) OnUpdateSize(mCurrentIndex, mList[mCurrentIndex].one.get());
    }
  }

  void UpdateScroll() {
    UpdateSize();
    UpdateInfinity();
  }

  void UpdateInfinity() {
    // Compares the change since the last frame, not the speed: 900 to 820 differs by 80 and keeps
    // scrolling, 120 to 90 differs by 30 and snaps.
    if (std::fabs(velocity().x - lastspeed) >= kSnapVelocity) return;
    if (mCurrentIndex < 0 || mCurrentIndex >= static_cast<int32_t>(mList.size())) return;
    const float p0 = horizontalNormalizedPosition();
    // The view jumps to the entry at once, and the child is shifted by the same distance the other
    // way, so nothing visibly moves. From 0.45 to 0.5 over 800, d is 40: the child starts at 40,
    // runs past to -10 and settles at 0.
    SetHorizontalNormalizedPosition(mList[mCurrentIndex].normalize);
    const float p1 = horizontalNormalizedPosition();
    const float d = (p1 - p0) * allWidth;
    if (mScrollChild) mScrollChild->SetLocalPosition(engine::Vector3(d, 0.0f, 0.0f));
    releaseUpdating = false;
    seq.Kill();
    if (mScrollChild) {
      engine::Ref<ScrollIntCtrl<T>> self(this);
      seq = engine::Tweens::NewSequence();
      seq.Append(engine::TransformTweens::LocalMoveX(mScrollChild.get(), d > 0.0f ? -kBounce : kBounce, kBounceTime))
          .Append(engine::TransformTweens::LocalMoveX(mScrollChild.get(), 0.0f, kBounceTime))
          .OnUpdate([self] {
            if (self) self->UpdateSize();
          })
          .SetLink([self] { return static_cast<bool>(self); });
    }
    // Fires as the bounce starts, not when it ends.
    if (OnScrollEnd) OnScrollEnd(mCurrentIndex, mList[mCurrentIndex].one.get());
  }

  // An index out of range is ignored. OnScrollEnd fires at once without animation, otherwise when
  // the move completes.
  void GotoInt(int32_t index, bool playanimation) {
    if (index < 0 || index >= static_cast<int32_t>(mList.size())) return;
    if (!playanimation || content() == nullptr) {
      // Through the scroll view, which keeps the content's anchored position: a bare move of the
      // content would be put back by the next layout, leaving the first entry in the middle.
      SetHorizontalNormalizedPosition(mList[index].normalize);
      mCurrentIndex = index;
      lastscrollpos = -1.0f;
      UpdateSize();
      // UpdateSize may have chosen another entry as nearest; the requested index wins.
      mCurrentIndex = index;
      if (OnScrollEnd) OnScrollEnd(index, mList[index].one.get());
      return;
    }
    mGotoIntIndex = index;
    const float from = mList[mCurrentIndex].normalize;
    const float to = mList[index].normalize;
    // Content offsets that bring an entry to the middle: over 800 with five entries, going from 1
    // to 3 runs from -200 to -600.
    const float start = -from * allWidth, end = -to * allWidth;
    content()->SetLocalPosition(engine::Vector3(start, 0.0f, 0.0f));
    engine::Ref<ScrollIntCtrl<T>> self(this);
    engine::Tween move = engine::TransformTweens::LocalMoveX(content(), end, kGotoTime);
    move.SetEase(engine::Ease::OutQuad)
        .OnUpdate([self, start, end, from, to] {
          if (!self || self->content() == nullptr) return;
          self->lastscrollpos = -1.0f;
          // Going to the entry already current has no distance: it counts as arrived.
          const float f = end == start ? 1.0f : std::fabs((self->content()->localPosition().x - start) / (end - start));
          // Turns the distance covered into a scroll position: at -400 in that example f is 0.5,
          // giving 0.25 + 0.5 * 0.5 = 0.5.
          self->SetHorizontalNormalizedPosition(from + f * (to - from));
          self->UpdateSize();
        })
        .OnComplete([self, index] {
          if (!self) return;
          self->mCurrentIndex = index;
          if (self->OnScrollEnd) self->OnScrollEnd(index, self->mList[index].one.get());
        })
        .SetLink([self] { return static_cast<bool>(self); });
  }

  void OnDragBegin(engine::PointerEventData&) {
    if (OnBeginDragEvent) OnBeginDragEvent();
    // Stops the release updates, so a snap cannot pull the content away during a new drag.
    releaseUpdating = false;
  }
  void OnDrags(engine::PointerEventData&) { UpdateSize(); }
  void OnDragEnd(engine::PointerEventData&) {
    // Speed scales the release velocity, so a higher value carries the content further before the
    // snap.
    SetVelocity({velocity().x * Speed, velocity().y * Speed});
    releaseUpdating = true;
  }
  void OnUpdate(float) {
    UpdateScroll();
    // Stored after UpdateScroll, which needs the previous frame's value for its comparison.
    lastspeed = velocity().x;
  }

 protected:
  void Awake() override {
    ScrollRectBase::Awake();
    // Half of the view's own width replaces the default; Init uses it for padding and placement,
    // so it has to be known by then.
    if (auto* own = dynamic_cast<engine::RectTransform*>(transform())) offsetx = own->rect().width * 0.5f;
    engine::Ref<ScrollIntCtrl<T>> self(this);
    BeginDrag = [self](engine::PointerEventData& e) {
      if (self) self->OnDragBegin(e);
    };
    Drag = [self](engine::PointerEventData& e) {
      if (self) self->OnDrags(e);
    };
    EndDrag = [self](engine::PointerEventData& e) {
      if (self) self->OnDragEnd(e);
    };
  }
  void Update() override {
    // The base update runs even while the game is paused; only the release handling below waits.
    ScrollRectBase::Update();
    // The release updates run on scaled time, not while paused.
    if (releaseUpdating && !GameLogic::Paused()) OnUpdate(engine::Time::deltaTime());
  }

 private:
  T* TakeCell() { return mObjPool ? mObjPool->template DeQueue<T>() : nullptr; }

  bool bInit = false;
  int32_t count = 40;
  float allWidth = 0.0f;
  float itemWidth = 0.0f;
  float offsetx = 360.0f;
  float lastscrollpos = 0.0f;
  float lastspeed = 0.0f;
  int32_t mCurrentIndex = 0;
  engine::Ref<LocalObjctPool> mObjPool;
  std::vector<ScrollData> mList;
  engine::Sequence seq;
  int32_t mGotoIntIndex = 0;
  bool releaseUpdating = false;
};

// The home screen's tab bar: five tabs with labels, lock marks and badges, and the page locks the paged
// scroll view obeys. Tabs 1 and 3 follow their step guides, tab 4 opens from chapter 2, tab 2 never locks.
#pragma once
#include <array>
#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/RedNodeCtrl.h"
#include "src/ui/RedNodeType.h"
#include "src/ui/ScrollRectBase.h"

class MainDownCtrl : public engine::Behaviour {
 public:
  static constexpr int32_t kTabCount = 5;
  static constexpr int32_t kBattleTab = 2;

  void init();
  void UpdateUI();
  void UpdateLock(int32_t index, bool lock);
  void UpdateLock(int32_t index);
  bool GetLock(int32_t index);
  void SetRedNodeType(int32_t index, RedNodeType style);
  void SetRedCount(int32_t index, int32_t count);
  void SetScrollRect(ScrollRectBase* scroll) { mScrollRect = scroll; }
  void OnLanguageChange();

  std::array<engine::Ref<engine::GameObject>, kTabCount> locksimage;
  std::array<engine::Ref<engine::GameObject>, kTabCount> images;
  std::array<engine::Ref<ButtonCtrl>, kTabCount> buttons;
  std::array<engine::Ref<engine::Text>, kTabCount> texts;
  std::array<bool, kTabCount> locks{};
  std::array<engine::Ref<RedNodeCtrl>, kTabCount> mReds;
  engine::Ref<ScrollRectBase> mScrollRect;
  engine::Ref<engine::Transform> bottomline;
  bool bInit = false;

 protected:
  void Awake() override { init(); }
  void Start() override;

 private:
  void ApplyLocks();
};

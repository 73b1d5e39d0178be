// The revive window (58): after the hero's death, while the run has a revive left, a five-second
// countdown offers a revive for gems or for a rewarded video. Declining, the countdown running out or
// the back key (only while counting) make the death final. One outcome per opening.
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include <cstdint>

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/MediatorCtrlBase.h"


#define BattleRebornUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Content) \
  F(engine::Ref<engine::Text>, Text_Time) \
  F(engine::Ref<engine::Text>, labelWatchAds) \
  F(engine::Ref<GoldTextCtrl>, mDiamondCtrl) \
  F(engine::Ref<ButtonCtrl>, Button_Buy) \
  F(engine::Ref<ButtonCtrl>, Button_WatchAds) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<ButtonCtrl>, Button_Shadow)

class BattleRebornUICtrl : public MediatorCtrlBase {
 public:
  static constexpr int32_t Max_Second = 5;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;
  void DoReborn();
  void CloseWindow();
  void CloseWindowInternal();
  void OnDiamondShopClose();
  void KillSequence();
  void OnClickBuy();
  void OnClickWatchAds();
  void OnAdReward(const std::string& placement);

  PREFAB_FIELDS(BattleRebornUICtrl, BattleRebornUICtrl_FIELDS)
  int64_t needdiamond = 0;
  bool bStart = false;
  float starttime = 0.0f;  // seconds left; counts below 0
  int32_t second = 0;
  bool bDealed = false;
  engine::Sequence seq;
  bool isAdsAvailable = false;

 protected:
  void Update() override;

 private:
  void Refresh();
  uint64_t mRewardToken = 0;  // 0: not subscribed
};

class BattleRebornMediator : public MediatorBase {
 public:
  BattleRebornMediator() : MediatorBase("BattleRebornMediator", "BattleRebornUIPanel") {}

 protected:
  std::vector<std::string> OnListNotificationInterests() override;
};

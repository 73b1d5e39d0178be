// The idle reward windows: the idle reward window (39) with the rates, the idle time, what is waiting
// and the collect button, and the quick reward window (81) that gives six hours of idle yield for a
// rewarded video or gems. Both add account experience through an embedded level bar; the experience is
// written in the same step as the collection, the bar only animates it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/screens/main/MainUIBattleLevelCtrl.h"
#include "src/tables/models/DropModel.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"

class LocalObjctPool;
class PropOneEquip;

#define AdHarvestListBase_FIELDS(F) \
  F(engine::Ref<engine::ScrollRect>, mScrollView) \
  F(engine::Ref<engine::RectTransform>, mScrollContent) \
  F(engine::Ref<MainUIBattleLevelCtrl>, mLevelCtrl)

// What both windows share: the reward cells (six a line, 140 apart, from a pool of the window's own)
// and the level bar's experience sequence.
class AdHarvestListBase : public MediatorCtrlBase {
 public:
  static constexpr int32_t LineCount = 6;
  static constexpr float CellPitch = 140.0f;

  static engine::Vector2 CellPosition(int32_t i);
  static float ContentHeight(int32_t n);

  // Lays the list out again, cell after cell 0.03 s apart; scrolling only past two lines.
  void ShowList(const std::vector<DropModel::DropData>& list);
  void StopList();
  // Adds the experience to the account at once (saved), then shows the bar taking it.
  void PlayExp(int64_t exp);
  int32_t CellCount() const { return static_cast<int32_t>(mCells.size()); }

  PREFAB_FIELDS(AdHarvestListBase, AdHarvestListBase_FIELDS)

 protected:
  void InitList();
  void OnDestroy() override;

  engine::Sequence mCellSeq;
  engine::Sequence mExpSeq;

 private:
  LocalObjctPool* mPool = nullptr;
  std::vector<PropOneEquip*> mCells;
};

#define AdHarvestUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Gold) \
  F(engine::Ref<engine::Text>, Text_LevelExp) \
  F(engine::Ref<engine::Text>, Text_Reward) \
  F(engine::Ref<engine::Text>, Text_reward1) \
  F(engine::Ref<engine::Text>, Text_reward2) \
  F(engine::Ref<engine::Text>, Text_EmptyNotice) \
  F(engine::Ref<engine::Text>, Text_GoldDouble) \
  F(engine::Ref<engine::Text>, Text_QuickReward) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<ButtonCtrl>, Button_Shadow) \
  F(engine::Ref<ButtonCtrl>, Button_Harvest) \
  F(engine::Ref<ButtonCtrl>, Button_Double) \
  F(engine::Ref<ButtonCtrl>, Btn_QuickReward) \
  F(engine::Ref<engine::GameObject>, quickparent)

class AdHarvestUICtrl : public AdHarvestListBase {
 public:
  static constexpr const char* AdPlacement = "AfkDouble";
  static constexpr const char* DoubleSwitch = "double_afkreward_byAds";

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void FixedUpdate() override;

  void onClickButtonHavest(bool doubled);
  void onClickButtonAds();
  void OnAdReward(const std::string& placement);

  PREFAB_FIELDS(AdHarvestUICtrl, AdHarvestUICtrl_FIELDS, AdHarvestListBase::ReadFields)
  int32_t reward_interval = 60;
  bool bCanReward = false;
  bool isAdsAvailable = false;
  int64_t idleSeconds = 0;
  int64_t waitSeconds = 0;

 private:
  void UpdateList();
  void UpdateTime();
  void OnDestroy() override;

  std::string mTimeText;
  bool mOpen = false;
  uint64_t mRewardToken = 0;
};

#define AdHarvestFastUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Content) \
  F(engine::Ref<engine::Text>, Text_Ads) \
  F(engine::Ref<engine::Text>, Text_Diamond) \
  F(engine::Ref<engine::Text>, Text_NA) \
  F(engine::Ref<engine::GameObject>, Text_NotAvailable) \
  F(engine::Ref<engine::GameObject>, Button_Group) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<ButtonCtrl>, Button_Shadow) \
  F(engine::Ref<ButtonCtrl>, Button_Ads) \
  F(engine::Ref<ButtonCtrl>, Button_Diamond)

class AdHarvestFastUICtrl : public AdHarvestListBase {
 public:
  static constexpr const char* AdPlacement = "AfkFast";

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void FixedUpdate() override;

  void OnClickAds();
  void OnClickDiamond();
  void OnAdReward(const std::string& placement);

  PREFAB_FIELDS(AdHarvestFastUICtrl, AdHarvestFastUICtrl_FIELDS, AdHarvestListBase::ReadFields)
  int32_t diamond_cost = 50;
  std::vector<DropModel::DropData> lstDrop;

 private:
  void UpdateAvailable();
  // Grants the list taken when the window opened, entry by entry.
  void Grant();
  void OnDestroy() override;

  bool mOpen = false;
  uint64_t mRewardToken = 0;
};

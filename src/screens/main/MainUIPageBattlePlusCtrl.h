// The battle page, page 2 of the home screen and the start of every chapter run: the selected chapter's
// island and progress board, the play button, the idle-reward chest and two side panels of shortcut
// buttons with badges. Everything shown is read from the save and the tables when drawn.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "src/ui/MediatorCtrlBase.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/screens/main/AfkChestUICtrl.h"
#include "src/screens/main/MainUIButtonGroup.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/RedNodeCtrl.h"


#define MainUIPageBattlePlusCtrl_FIELDS(F) \
  F(engine::Ref<engine::RectTransform>, battleui) \
  F(engine::Ref<engine::RectTransform>, progressPanel) \
  F(engine::Ref<engine::RectTransform>, leftSidePanel) \
  F(engine::Ref<engine::RectTransform>, rightSidePanel) \
  F(std::vector<engine::Ref<MainUIButtonGroup>>, ListGroupButton) \
  F(engine::Ref<ButtonCtrl>, btnStart) \
  F(engine::Ref<engine::Text>, txtStart) \
  F(engine::Ref<AfkChestUICtrl>, mChestCtrl) \
  F(engine::Ref<engine::Image>, imgMapisland) \
  F(engine::Ref<engine::Text>, txtCurrentStage) \
  F(engine::Ref<engine::Text>, txtCurrentChapter) \
  F(engine::Ref<ButtonCtrl>, btnChooseMap) \
  F(engine::Ref<engine::GameObject>, btnTowerUIEffect) \
  F(engine::Ref<engine::GameObject>, btnTowerBorderUIEffect)

class MainUIPageBattlePlusCtrl : public MediatorCtrlBase {
 public:
  // Stages to clear before the tower and the battle pass open: fixed by design, not table values.
  static constexpr int32_t kTowerUnlockStages = 99;
  static constexpr int32_t kPassUnlockStages = 49;
  static constexpr int32_t kEventDealId = 801;
  static constexpr const char* PlayTimesPref = "campaign_play_times";

  // One shortcut: its button, label, badge and the object whose visibility it follows.
  struct Shortcut {
    engine::Ref<ButtonCtrl> button;
    engine::Ref<engine::Text> label;
    engine::Ref<RedNodeCtrl> badge;
    engine::Ref<engine::GameObject> parent;
  };

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;
  void OnClickPlay();
  // Counts a campaign start in "campaign_play_times"; the 4th and 5th are reported.
  static void OnPlayCampaign();

  void UpdateProgressBoard();
  void UpdateChestState();
  void UpdateMailView();
  void UpdateQandAView();
  void UpdateBattleRedCount();
  void UpdateLimitOfferState();
  void UpdateSettingRedCount();
  void UpdateGrowthPassCount();
  void UpdateEventDealRedCount();
  void UpdateShopDailyRedCount();
  void UpdatePersonalOfferState();
  void UpdateRecurringEventRedCount();
  void UpdateLuckyWheelRedCount();
  void UpdateFastRewardView() {}
  void CheckPopupPersonalOffer();
  void CheckUnlockTower();
  void CheckUnlockBP();

  PREFAB_FIELDS(MainUIPageBattlePlusCtrl, MainUIPageBattlePlusCtrl_FIELDS, ReadShortcuts)
  Shortcut Setting, Tower, Mail, Harvest, DailyLogin, LayerBox, Quest, BattlePass, GrowthFunding, ShopDaily,
      LimitOffer, PersonalOffer, Event, Recurring, LuckyWheel, Active, Challenge;
  // Each shortcut's "btn<Name>", "txt<Name>", "red<Name>" and "obj<Name>" (the object it shows with).
  static void ReadShortcuts(MainUIPageBattlePlusCtrl& c, const engine::FieldReader& f);
  std::string Text_Unlock_BP;
  int32_t currentChapter = 1;
};

// The classic battle page, which a page template may carry instead of the current one: the chosen
// chapter, best score and stage, the layer chest, mail and idle-reward buttons, the play button, and
// either the main-line panel or the embedded activities panel.
#pragma once
#include <cstdint>

#include "engine/base/Event.h"
#include "engine/scene/Ref.h"
#include "src/ui/MediatorCtrlBase.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/screens/main/ActiveUICtrl.h"
#include "src/screens/main/MainUIBattleLayerCtrl.h"
#include "src/screens/main/MainUILevelItem.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/RedNodeCtrl.h"


class MainUIPageBattleCtrl : public MediatorCtrlBase {
 public:
  enum class eBattleState : int32_t { eMain = 0, eActive = 1 };
  static constexpr const char* StatePref = "mainui_battle_state";

  static eBattleState mState();
  static void mState(eBattleState value);

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;
  std::any OnGetEvent(const std::string& eventName) override;

  void InitUI();
  void OnChangeState();
  void UpdateLayer();
  void UpdateBest();
  void OnStageUpdate();
  void CheckUnlockStage();
  void update_mail();
  void update_harvest();
  void update_harvest_show();
  void OnClickPlay();
  void PlayInternal();
  void UpdateNet() {}

  engine::Ref<ButtonCtrl> Button_Start;
  engine::Ref<engine::Text> Text_Start;
  engine::Ref<engine::RectTransform> ButtonParent;
  engine::Ref<engine::Text> Text_BestStage;
  engine::Ref<engine::Text> Text_BestScore;
  engine::Ref<engine::Text> Text_ChapterIndex;
  engine::Ref<ButtonCtrl> Button_Setting;
  engine::Ref<ButtonCtrl> Button_Mail;
  engine::Ref<ButtonCtrl> Button_Harvest;
  engine::Ref<MainUILevelItem> mStageItem;
  engine::Ref<MainUIBattleLayerCtrl> mLayerCtrl;
  engine::Ref<RedNodeCtrl> mMailRedCtrl;
  engine::Ref<RedNodeCtrl> mHarvestRedCtrl;
  engine::Ref<GoldTextCtrl> mKeyCtrl;
  engine::Ref<ButtonCtrl> Button_ModeTest;
  engine::Ref<ButtonCtrl> Button_Change;
  engine::Ref<engine::Text> Text_Change;
  engine::Ref<ActiveUICtrl> mActiveCtrl;
  engine::Ref<engine::GameObject> battleui;
  engine::Ref<engine::GameObject> activeui;
  int32_t currentStage = 1;
  float maily = 0.0f;
  int32_t mKeyCount = 0;
  bool bOpened = false;

 private:
  engine::Event<>::Token mBestToken{};
  bool mBestSubscribed = false;
};

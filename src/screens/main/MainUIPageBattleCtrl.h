// The classic battle page, which a page template may carry instead of the current one: the chosen
// chapter, best score and stage, the layer chest, mail and idle-reward buttons, the play button, and
// either the main-line panel or the embedded activities panel.
#pragma once
#include <cstdint>

#include "engine/assets/PrefabFields.h"
#include "engine/base/Event.h"
#include "engine/scene/Ref.h"
#include "src/ui/MediatorCtrlBase.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/screens/main/ActiveUICtrl.h"
#include "src/screens/main/MainUIBattleLayerCtrl.h"
#include "src/screens/main/MainUILevelItem.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/RedNodeCtrl.h"


// One row per member, as type and name, which PREFAB_FIELDS turns into the class's fields. The
// methods test these references before use, so a template may leave some of them out.
#define MainUIPageBattleCtrl_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, Button_Start) \
  F(engine::Ref<engine::Text>, Text_Start) \
  F(engine::Ref<engine::RectTransform>, ButtonParent) \
  F(engine::Ref<engine::Text>, Text_BestStage) \
  F(engine::Ref<engine::Text>, Text_BestScore) \
  F(engine::Ref<engine::Text>, Text_ChapterIndex) \
  F(engine::Ref<ButtonCtrl>, Button_Setting) \
  F(engine::Ref<ButtonCtrl>, Button_Mail) \
  F(engine::Ref<ButtonCtrl>, Button_Harvest) \
  F(engine::Ref<MainUILevelItem>, mStageItem) \
  F(engine::Ref<MainUIBattleLayerCtrl>, mLayerCtrl) \
  F(engine::Ref<RedNodeCtrl>, mMailRedCtrl) \
  F(engine::Ref<RedNodeCtrl>, mHarvestRedCtrl) \
  F(engine::Ref<GoldTextCtrl>, mKeyCtrl) \
  F(engine::Ref<ButtonCtrl>, Button_ModeTest) \
  F(engine::Ref<ButtonCtrl>, Button_Change) \
  F(engine::Ref<engine::Text>, Text_Change) \
  F(engine::Ref<ActiveUICtrl>, mActiveCtrl) \
  F(engine::Ref<engine::GameObject>, battleui) \
  F(engine::Ref<engine::GameObject>, activeui)

class MainUIPageBattleCtrl : public MediatorCtrlBase {
 public:
  // These numbers are stored in the preferences, so changing them would alter the meaning of saved
  // values. 0 doubles as the default when nothing is stored.
  enum class eBattleState : int32_t { eMain = 0, eActive = 1 };
  static constexpr const char* StatePref = "mainui_battle_state";

  static eBattleState mState();
  // Only stores the value. Call OnChangeState afterwards to switch the visible panel.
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
  // Redraws and opens the unlock window while the save's first-in flag is set; otherwise it
  // returns at once.
  void CheckUnlockStage();
  void update_mail();
  void update_harvest();
  void update_harvest_show();
  void OnClickPlay();
  void PlayInternal();
  void UpdateNet() {}

  PREFAB_FIELDS(MainUIPageBattleCtrl, MainUIPageBattleCtrl_FIELDS)
  int32_t currentStage = 1;
  // The mail holder's y before the fringe offset, also used to place the settings holder.
  float maily = 0.0f;
  // A configured number read in OnInit, not the player's key balance.
  int32_t mKeyCount = 0;
  bool bOpened = false;

 private:
  // Meaningful while mBestSubscribed is true; OnClose uses it to remove the max-level handler.
  engine::Event<>::Token mBestToken{};
  bool mBestSubscribed = false;
};

/*
 * Drives the classic battle page from setup to closing. OnInit wires the fixed buttons, adjusts
 * the layout and reads the key count; OnOpen then draws through InitUI, so OnInit has to come
 * first. Drawing is a chain: UpdateLayer stores the selected chapter in currentStage and calls
 * UpdateBest, which ends in OnStageUpdate. Notifications and the save's max-level event cause
 * later redraws, and OnClose drops the event subscription. A stored preference decides whether the
 * main-line or the activities panel shows, while mActiveCtrl is passed the page's open, close,
 * language and notification calls.
 */
#include "src/screens/main/MainUIPageBattleCtrl.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/core/GameLogic.h"
#include "src/core/PlatformHelper.h"
#include "src/core/Utils.h"
#include "src/online/NetManager.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalMail.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/LocalSave_Stage.h"
#include "src/screens/main/ActiveUICtrl.h"
#include "src/screens/main/BattlePageData.h"
#include "src/screens/main/BattlePagePlay.h"
#include "src/screens/main/BattlePageThin.h"
#include "src/screens/main/MainUIBattleLayerCtrl.h"
#include "src/screens/main/MainUILevelItem.h"
#include "src/screens/main/UnlockStageProxy.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/ChestModels.h"
#include "src/tables/models/DropModel.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/ETips.h"
#include "src/ui/Facade.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/RedNodeCtrl.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
// The two activity battles of the page's test buttons: Activity rows.
constexpr int32_t kActivityModeTest = 3001;
constexpr int32_t kActivityChange = 3002;
constexpr float kButtonParentHeight = 0.23f;  // of the design screen height

// Yields null both for a null transform and for one that is not a RectTransform, so callers can
// chain it behind optional buttons and test just the result.
engine::RectTransform* Rect(engine::Transform* t) { return dynamic_cast<engine::RectTransform*>(t); }
}  // namespace

// Read from the encrypted preferences on each call, with no copy kept in the page. When nothing is
// stored the default 0 gives eMain.
MainUIPageBattleCtrl::eBattleState MainUIPageBattleCtrl::mState() {
  return static_cast<eBattleState>(LocalPrefsEncrypt::GetInt(StatePref, 0));
}

void MainUIPageBattleCtrl::mState(eBattleState value) { LocalPrefsEncrypt::SetInt(StatePref, static_cast<int32_t>(value)); }

void MainUIPageBattleCtrl::OnInit() {
  // InitUI shows this configured number in the key counter, so it must be read before the first
  // OnOpen.
  mKeyCount = GameConfig::GetModeLevelKey();
  if (mStageItem) mStageItem->OnButtonClick = [] { WindowUI::ShowWindow(WindowID::WindowID_StageList); };
  if (mLayerCtrl) mLayerCtrl->OnLayerClick = [] { WindowUI::ShowWindow(WindowID::WindowID_LayerBox); };
  if (Button_Harvest) {
    Button_Harvest->onClick = [] {
      // A NetTime of 0 or below is treated as having no connection, and the tip replaces the
      // window.
      if (NetManager::NetTime() > 0) {
        WindowUI::ShowWindow(WindowID::WindowID_AdHarvest);
      } else {
        TipsUIManager::Instance().Show(ETips::Tips_NetError, {});
      }
    };
  }
  // Builds one click handler per activity id. The id is captured by value because the handler runs
  // after OnInit has returned, and the mode is set before the window is shown so that the battle
  // starts from the chosen activity.
  auto activity = [](int32_t id) {
    return [id] {
      BattlePageData::Battle().Challenge_UpdateMode(id);
      WindowUI::ShowWindow(WindowID::WindowID_Battle);
    };
  };
  if (Button_ModeTest) Button_ModeTest->onClick = activity(kActivityModeTest);
  if (Button_Change) Button_Change->onClick = activity(kActivityChange);
  // The mail button's outer holder and the settings button's holder sit below the notch.
  engine::Transform* mailHolder = Button_Mail && Button_Mail->transform()->parent()
                                      ? Button_Mail->transform()->parent()->parent()
                                      : nullptr;
  if (engine::RectTransform* outer = mailHolder ? Rect(mailHolder) : nullptr) {
    // Keeps the y from before the offset, because the settings holder below is placed from the
    // same value: with maily at -50 and a fringe height of 30, both land at -20. Without a mail
    // holder maily stays 0.
    maily = outer->anchoredPosition().y;
    outer->SetAnchoredPositionY(maily + static_cast<float>(PlatformHelper::GetFringeHeight()));
  }
  if (engine::RectTransform* setting = Button_Setting ? Rect(Button_Setting->transform()->parent()) : nullptr) {
    setting->SetAnchoredPositionY(maily + static_cast<float>(PlatformHelper::GetFringeHeight()));
  }
  if (engine::RectTransform* start = Button_Start ? Rect(Button_Start->transform()->parent()) : nullptr) {
    // The offset is added to the current y, so running OnInit a second time would shift the holder
    // again.
    start->SetAnchoredPositionY(start->anchoredPosition().y + static_cast<float>(PlatformHelper::GetBottomHeight()));
  }
  if (ButtonParent) {
    // The actual height is used once it is known, with the design height as fallback. A Height of
    // 2000 puts the buttons at y 460.
    const float height = GameLogic::Height > 0 ? static_cast<float>(GameLogic::Height) : GameLogic::DesignHeight;
    ButtonParent->SetAnchoredPosition({0.0f, height * kButtonParentHeight});
  }
  if (engine::RectTransform* own = Rect(transform())) {
    // The panel that is hidden gets the page's size too, so OnChangeState can swap the two without
    // any layout work.
    for (const auto& panel : {battleui, activeui}) {
      if (engine::RectTransform* rt = panel ? Rect(panel->transform()) : nullptr) rt->SetSizeDelta(own->sizeDelta());
    }
  }
  if (mActiveCtrl) mActiveCtrl->Init();
}

void MainUIPageBattleCtrl::OnOpen() {
  bOpened = true;
  InitUI();
  update_harvest_show();
  if (mActiveCtrl) mActiveCtrl->Open();
}

// Runs on every OnOpen, so it must bear repetition: click handlers are assigned rather than added,
// and the event subscription has its own guard.
void MainUIPageBattleCtrl::InitUI() {
  engine::Log::Debug("@LOG MainUIPageBattleCtrl.InitUI");
  if (mKeyCtrl) {
    mKeyCtrl->SetCurrencyType(CurrencyType::Key);
    mKeyCtrl->SetValue(mKeyCount);
  }
  // Without this flag a repeated InitUI would add a second handler and overwrite the first one's
  // token, which OnClose could then no longer remove.
  if (!mBestSubscribed) {
    engine::Ref<MainUIPageBattleCtrl> self = this;
    mBestToken = LocalSave::Instance()->OnMaxLevelUpdate += [self] {
      if (self) self->UpdateBest();
    };
    mBestSubscribed = true;
  }
  OnChangeState();
  UpdateLayer();
  if (Button_Setting) Button_Setting->onClick = [] { WindowUI::ShowWindow(WindowID::WindowID_Setting); };
  if (Button_Mail) Button_Mail->onClick = [] { WindowUI::ShowWindow(WindowID::WindowID_Mail); };
  if (Button_Start) Button_Start->onClick = [this] { OnClickPlay(); };
  CheckUnlockStage();
  update_mail();
  update_harvest();
}

// Shows one panel and hides the other according to the stored state, so it has to be called after
// that state changes. The label names the mode that is not showing.
void MainUIPageBattleCtrl::OnChangeState() {
  const bool active = mState() == eBattleState::eActive;
  // Developer labels of the test button, not language texts.
  if (Text_Change) Text_Change->SetText(active ? "主线" : "活动");
  if (battleui) battleui->SetActive(!active);
  if (activeui) activeui->SetActive(active);
}

void MainUIPageBattleCtrl::UpdateLayer() {
  // Must be set before UpdateBest, which compares currentStage with the player's progress and does
  // not read the selection again.
  currentStage = BattlePageData::SelectedChapter();
  if (mStageItem) mStageItem->Init(currentStage);
  LocalSave* save = LocalSave::Instance();
  if (mLayerCtrl) {
    mLayerCtrl->SetLayer(save->mStage()->TotalStageCleared,
                         LocalModelManager::Instance().BoxChapterModel().GetNextLevel(save->Stage_GetNextID()));
  }
  UpdateBest();
}

void MainUIPageBattleCtrl::UpdateBest() {
  LocalSave* save = LocalSave::Instance();
  const ChapterStatModel& chapters = LocalModelManager::Instance().ChapterStatModel();
  if (Text_BestScore) Text_BestScore->SetText(Utils::FormatString("{0} : {1}", UiTexts::Get("最高得分"), save->GetScore()));
  const int32_t current = save->Stage_GetCurrentChapter();
  if (Text_BestStage) {
    // A selected chapter behind the current one reads as passed. Otherwise the numbers are those
    // of the current chapter: with current at 3, selecting 2 gives the passed text and selecting 3
    // gives a line ending in, say, 12/50.
    if (currentStage < current) {
      Text_BestStage->SetText(UiTexts::Get("Main_PassStage"));
    } else {
      Text_BestStage->SetText(Utils::FormatString("{0} : {1}/{2}", UiTexts::Get("最高层数"),
                                                  save->mStage()->GetCurrentMaxLevel(),
                                                  chapters.GetTotalStageOfChapter(current)));
    }
  }
  OnStageUpdate();
}

void MainUIPageBattleCtrl::OnStageUpdate() {
  if (Text_ChapterIndex) {
    Text_ChapterIndex->SetText(LocalModelManager::Instance().ChapterStatModel().GetChapterFullName(currentStage));
  }
}

void MainUIPageBattleCtrl::CheckUnlockStage() {
  LocalSave* save = LocalSave::Instance();
  if (!save->Stage_GetFirstIn()) return;
  // Draws from the selection as it stood before SelectChapter below, so currentStage picks up the
  // new chapter at a later UpdateLayer.
  UpdateLayer();
  const int32_t chapter = save->Stage_GetCurrentChapter();
  BattlePageData::SelectChapter(chapter);
  save->Stage_SetFirstIn();
  // The proxy carries the chapter for the unlock window and is registered before the window is
  // shown, so the data is in place when it opens.
  Facade::Instance().RegisterProxy(std::make_shared<UnlockStageProxy>(UnlockStageProxy::Transfer{chapter}));
  WindowUI::ShowWindow(WindowID::WindowID_UnlockStage);
}

void MainUIPageBattleCtrl::update_mail() {
  if (!mMailRedCtrl) return;
  mMailRedCtrl->SetType(RedNodeType::eRedCount);
  LocalSave* save = LocalSave::Instance();
  mMailRedCtrl->SetValue(save->Mail != nullptr ? save->Mail->GetRedCount() : 0);
}

void MainUIPageBattleCtrl::update_harvest() {
  if (!mHarvestRedCtrl) return;
  mHarvestRedCtrl->SetType(RedNodeType::eWarning);
  const LocalSave::HarvestData* harvest = LocalSave::Instance()->mHarvest();
  // The warning badge takes 1 or 0 rather than a count, and missing harvest data counts as nothing
  // to collect.
  mHarvestRedCtrl->SetValue(harvest != nullptr && harvest->can_reward() ? 1 : 0);
}

// OnOpen calls this. A HarvestUpdate notification refreshes the badge but leaves the button's
// visibility alone.
void MainUIPageBattleCtrl::update_harvest_show() {
  if (Button_Harvest) Button_Harvest->gameObject()->SetActive(LocalSave::Instance()->Card_GetHarvestAvailable());
}

void MainUIPageBattleCtrl::OnClickPlay() {
  engine::Ref<MainUIPageBattleCtrl> self = this;
  BattlePagePlay::Click("MainUIPageBattleCtrl", [self] {
    if (self) self->PlayInternal();
  });
}

void MainUIPageBattleCtrl::PlayInternal() { BattleLinks::Get().PlayBattle_Main(); }

void MainUIPageBattleCtrl::OnClose() {
  bOpened = false;
  // Clearing the flag along with the token's handler lets the next OnOpen subscribe again. A
  // handler left in place would go on redrawing a closed page.
  if (mBestSubscribed) {
    LocalSave::Instance()->OnMaxLevelUpdate -= mBestToken;
    mBestSubscribed = false;
  }
  if (mActiveCtrl) mActiveCtrl->Close();
}

void MainUIPageBattleCtrl::OnHandleNotification(const Notification& notification) {
  // The activities panel sees each notification first, including those the page handles itself
  // below.
  if (mActiveCtrl) mActiveCtrl->OnHandleNotification(notification);
  const std::string& name = notification.Name;
  if (name == NotifyConst::MainUI::MailUpdate) {
    update_mail();
  } else if (name == NotifyConst::MainUI::LayerUpdate) {
    UpdateLayer();
    OnLanguageChange();
  } else if (name == NotifyConst::MainUI::HarvestUpdate) {
    update_harvest();
  }
}

void MainUIPageBattleCtrl::OnLanguageChange() {
  // InitUI does not fill the start label, so its text depends on this call.
  if (Text_Start) Text_Start->SetText(UiTexts::Get("Main_StartGame"));
  UpdateBest();
  if (mLayerCtrl) mLayerCtrl->OnLanguageChange();
  if (mActiveCtrl) mActiveCtrl->OnLanguageChange();
}

// Without an activities panel the result is an empty std::any, so a caller must check it before
// casting.
std::any MainUIPageBattleCtrl::OnGetEvent(const std::string& eventName) {
  return mActiveCtrl ? mActiveCtrl->OnGetEvent(eventName) : std::any();
}

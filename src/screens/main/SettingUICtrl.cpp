/*
 * Wires the settings window's buttons and rows once in OnInit, then refreshes their texts in
 * OnLanguageChange. Two notifications redraw single rows and the player id while the window is up.
 * The row and button references may be unset, so they are tested before use. The tap count is the
 * one piece of state kept between presses, and OnClose clears it.
 */
#include "src/screens/main/SettingUICtrl.h"

#include "engine/platform/Clipboard.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/core/PlatformHelper.h"
#include "src/core/Utils.h"
#include "src/online/PlayFabManager.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr int32_t kOpenSound = 1000013;  // the window-opening sound of the Sound table
}

void SettingUICtrl::OnInit() {
  auto close = [] { WindowUI::CloseWindow(WindowID::WindowID_Setting); };
  if (Button_Close) Button_Close->onClick = close;
  if (Button_Shadow) Button_Shadow->onClick = close;
  if (BtnCopy) BtnCopy->onClick = [this] { CopyUIDToClipboard(); };
  if (SecretBtn) SecretBtn->onClick = [this] { OnClickSecretBtn(); };
  if (Button_AccountLink) Button_AccountLink->onClick = [] { WindowUI::ShowWindow(WindowID::WindowID_LinkAccount); };
  if (Button_AccountSwitch) Button_AccountSwitch->onClick = [] { WindowUI::ShowWindow(WindowID::WindowID_SwitchAccount); };
  if (mSocialCtrl) mSocialCtrl->Init();
  if (mMusicCtrl) mMusicCtrl->Init();
  if (mSoundCtrl) mSoundCtrl->Init();
  if (mLanguageCtrl) mLanguageCtrl->Init();
  if (mQualityCtrl) mQualityCtrl->Init();
  if (mFacebookCtrl) mFacebookCtrl->Init();
  if (mGoogleCtrl) mGoogleCtrl->Init();
  if (mGiftCodeCtrl) mGiftCodeCtrl->Init();
  // The credits and feedback rows set their texts once, here: the window's refresh leaves them alone.
  if (mProducterCtrl) mProducterCtrl->Init();
  if (mReportCtrl) mReportCtrl->Init();
}

void SettingUICtrl::OnOpen() {
  UiLinks::Get().PlaySound(kOpenSound);
  // A reward may have been paid or become due since the last opening, so the badges are worked out
  // again here; the SocialLinkReward notification does the same while the window is open.
  if (mSocialCtrl) mSocialCtrl->CheckNotiLinkReward();
}

// Keeps taps of two openings from adding up: four taps, a close and three more taps leave the
// count at 3, so the gift-code row does not switch.
void SettingUICtrl::OnClose() { tap = 0; }

void SettingUICtrl::SetUserID() {
  if (Text_ID) Text_ID->SetText(PlayFabManager::Instance().GetPlayFabId());
}

void SettingUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("设置_标题"));
  if (Text_UserID) Text_UserID->SetText(UiTexts::Get("设置_玩家ID"));
  SetUserID();
  if (Text_Version) {
    Text_Version->SetText(Utils::FormatString("{0} : {1}", UiTexts::Get("AppVersion"), PlatformHelper::GetAppVersionName()));
  }
  // Without a copy button the conditional gives null and the block is skipped. The label is found
  // by its child name, so renaming "Text" in the prefab would leave it untranslated.
  if (engine::Transform* label = BtnCopy ? BtnCopy->transform()->Find("Text") : nullptr) {
    if (auto* text = label->gameObject()->GetComponent<engine::Text>()) text->SetText(UiTexts::Get("setting_copy"));
  }
  if (Text_Manage) Text_Manage->SetText(UiTexts::Get("UI_ACCOUNT_MANAGEMENT"));
  if (Text_AccountLink) Text_AccountLink->SetText(UiTexts::Get("UI_LINK_ACCOUNT"));
  if (Text_AccountSwitch) Text_AccountSwitch->SetText(UiTexts::Get("UI_SWITCH_ACCOUNT"));
  if (mMusicCtrl) mMusicCtrl->UpdateLanguage();
  if (mSoundCtrl) mSoundCtrl->UpdateLanguage();
  if (mLanguageCtrl) mLanguageCtrl->UpdateLanguage();
  if (mQualityCtrl) mQualityCtrl->UpdateLanguage();
  if (mSocialCtrl) mSocialCtrl->UpdateLanguage();
  if (mGiftCodeCtrl) mGiftCodeCtrl->UpdateLanguage();
  if (mFacebookCtrl) mFacebookCtrl->UpdateShow();
  if (mGoogleCtrl) mGoogleCtrl->UpdateShow();
}

void SettingUICtrl::OnHandleNotification(const Notification& notification) {
  if (notification.Name == NotifyConst::MainUI::SettingsUpdate) {
    if (mFacebookCtrl) mFacebookCtrl->UpdateShow();
  } else if (notification.Name == NotifyConst::MainUI::SocialLinkReward) {
    if (mSocialCtrl) mSocialCtrl->CheckNotiLinkReward();
  } else {
    // Leaves before SetUserID, so that only the two names handled above refresh the player id.
    return;
  }
  SetUserID();
}

void SettingUICtrl::CopyUIDToClipboard() {
  // Takes the id from its source and not from Text_ID, so copying works even when the view has no
  // id label.
  engine::Clipboard::SetText(PlayFabManager::Instance().GetPlayFabId());
  TipsUIManager::Instance().Show(kCopiedTip);
}

void SettingUICtrl::OnClickSecretBtn() {
  // Counted before the test: at 0 the remainder would already match. Tap 7 switches the row, taps
  // 8 to 13 do nothing, and tap 14 switches it again.
  ++tap;
  if (tap % kSecretTaps == 0 && mGiftCodeCtrl) mGiftCodeCtrl->SwitchState();
}

/*
 * Runs the settings page by passing each step on to its rows. OnInit sets them up with the window
 * hidden, OnOpen shows the window and refreshes it, and a notification goes to the row it
 * concerns. OnLanguageChange is the common refresh for opening and for a change of language, so a
 * new row with text has to be added there as well as in OnInit.
 */
#include "src/screens/main/MainUIPage4Ctrl.h"

#include "engine/platform/Clipboard.h"
#include "engine/scene/GameObject.h"
#include "src/core/Debugger.h"
#include "src/core/PlatformHelper.h"
#include "src/core/Utils.h"
#include "src/online/PlayFabManager.h"
#include "src/screens/main/SettingUICtrl.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"

void MainUIPage4Ctrl::OnInit() {
  if (titleparent) {
    const engine::Vector2 at = titleparent->anchoredPosition();
    // The fringe height is added to the present position, so a second run would shift the title
    // again: with a height of 44, -60 becomes -16 and then 28.
    titleparent->SetAnchoredPosition({at.x, at.y + static_cast<float>(PlatformHelper::GetFringeHeight())});
  }
  if (window) window->SetActive(false);
  if (mSocialCtrl) mSocialCtrl->Init();
  if (BtnCopy) BtnCopy->onClick = [this] { CopyUIDToClipboard(); };
  if (mMusicCtrl) mMusicCtrl->Init();
  if (mSoundCtrl) mSoundCtrl->Init();
  if (mLanguageCtrl) mLanguageCtrl->Init();
  if (mQualityCtrl) mQualityCtrl->Init();
  if (mFacebookCtrl) mFacebookCtrl->Init();
  if (mGoogleCtrl) mGoogleCtrl->Init();
  if (mReportCtrl) mReportCtrl->Init();
}

void MainUIPage4Ctrl::OnOpen() {
  bOpened = true;
  if (window) window->SetActive(true);
  OnLanguageChange();
  // The link reward is checked on opening as well as on its notification.
  if (mSocialCtrl) mSocialCtrl->CheckNotiLinkReward();
}

void MainUIPage4Ctrl::OnHandleNotification(const Notification& notification) {
  if (notification.Name == NotifyConst::MainUI::SettingsUpdate) {
    if (mFacebookCtrl) mFacebookCtrl->UpdateShow();
  } else if (notification.Name == NotifyConst::MainUI::SocialLinkReward) {
    if (mSocialCtrl) mSocialCtrl->CheckNotiLinkReward();
  }
}

void MainUIPage4Ctrl::OnLanguageChange() {
  if (Text_Setting) Text_Setting->SetText(UiTexts::Get("设置_标题"));
  if (mMusicCtrl) mMusicCtrl->UpdateLanguage();
  if (mSoundCtrl) mSoundCtrl->UpdateLanguage();
  if (mLanguageCtrl) mLanguageCtrl->UpdateLanguage();
  if (mQualityCtrl) mQualityCtrl->UpdateLanguage();
  if (mSocialCtrl) mSocialCtrl->UpdateLanguage();
  if (mReportCtrl) mReportCtrl->UpdateLanguage();
  // These two rows have their texts renewed through UpdateShow, which for the Facebook row is also
  // the answer to SettingsUpdate.
  if (mFacebookCtrl) mFacebookCtrl->UpdateShow();
  if (mGoogleCtrl) mGoogleCtrl->UpdateShow();
  update_userid();
  if (Text_Version) {
    Text_Version->SetText(Utils::FormatString("{0} : {1}", UiTexts::Get("AppVersion"), PlatformHelper::GetAppVersionName()));
  }
}

void MainUIPage4Ctrl::update_userid() {
  // The caption depends on the language and the id does not, so they are separate texts and either
  // may be absent.
  if (Text_UserID) Text_UserID->SetText(Utils::FormatString("{0}", UiTexts::Get("设置_玩家ID")));
  if (Text_ID) Text_ID->SetText(PlayFabManager::Instance().GetPlayFabId());
}

void MainUIPage4Ctrl::CopyUIDToClipboard() {
  // The id is asked for again and not read from Text_ID, so copying works without that text.
  engine::Clipboard::SetText(PlayFabManager::Instance().GetPlayFabId());
  TipsUIManager::Instance().Show(SettingUICtrl::kCopiedTip);
  // The answer is only logged; the callback captures nothing, so it can arrive after the page is
  // gone.
  PlayFabManager::Instance().GetServerTime([](const std::string& time) { Debugger::Log("server time " + time); });
}

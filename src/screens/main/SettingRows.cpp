/*
 * Gives the settings rows their behaviour. Init hooks a row's button to its OnClickButton;
 * UpdateShow or UpdateLanguage writes the labels from UiTexts and reads the current state afresh
 * from its owner, such as SettingSound or GraphicsQuality, rather than keeping a copy. A press
 * changes that owner or opens a window, and rows whose look depends on the state redraw right
 * after. The gift-code row also keeps a countdown, which Update runs down. Buttons, texts and
 * images are tested before use, so a row missing one still handles the rest.
 */
#include "src/screens/main/SettingRows.h"

#include <algorithm>

#include "engine/platform/SignInServices.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "src/core/PlatformHelper.h"
#include "src/online/FacebookManager.h"
#include "src/online/GPGSManager.h"
#include "src/save/GraphicsQuality.h"
#include "src/screens/main/MainScreenLinks.h"
#include "src/screens/main/SettingSound.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/SeasonModels.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// One list for the whole program, shared by GetLanguageList, which fills it, and ResetForTest,
// which empties it.
std::vector<std::string>& LanguageListStore() {
  static std::vector<std::string> list;
  return list;
}

}  // namespace

// --- Music and sound ---

void SettingMusicCtrl::Init() {
  // Only the press is hooked up here. The label and the switch position stay as they are until the
  // view calls UpdateShow or UpdateLanguage.
  if (Button_Switch) Button_Switch->onClick = [this] { OnClickButton(); };
}

void SettingMusicCtrl::UpdateShow() {
  SetText(Text_Content, UiTexts::Get("设置_音乐"));
  if (Button_Switch) Button_Switch->SetSwitch(SettingSound::MusicOn());
}

void SettingMusicCtrl::OnClickButton() {
  SettingSound::ToggleMusic();
  UpdateShow();
}

void SettingSoundCtrl::Init() {
  if (Button_Switch) Button_Switch->onClick = [this] { OnClickButton(); };
}

void SettingSoundCtrl::UpdateShow() {
  SetText(Text_Content, UiTexts::Get("设置_音效"));
  if (Button_Switch) Button_Switch->SetSwitch(SettingSound::SoundOn());
}

void SettingSoundCtrl::OnClickButton() {
  SettingSound::ToggleSound();
  UpdateShow();
}

// --- Quality ---

void SettingQualityCtrl::Init() {
  bFlagShip = PlatformHelper::GetFlagShip();
  if (Button_Row) Button_Row->onClick = [this] { OnClickButton(); };
}

std::string SettingQualityCtrl::GetQualityString(int32_t level) const {
  switch (level) {
    case 1: return "设置_画面质量_低";
    case 2: return "设置_画面质量_中";
    // Level 3 without a flagship device reads as medium, in line with NextLevel, which treats a 3
    // there as a 2.
    case 3: return bFlagShip ? "设置_画面质量_高" : "设置_画面质量_中";
    default: return "设置_画面质量_中";
  }
}

int32_t SettingQualityCtrl::NextLevel(int32_t current, bool flagship) {
  // A level out of range also starts again at 1: 1 gives 2, 2 gives 3, and 3, 7 or 0 give 1.
  if (flagship) return current >= 3 || current < 1 ? 1 : current + 1;
  // Swaps 1 and 2. The clamp pulls other values in first: a stored 3 counts as 2 and gives 1, a 0
  // counts as 1 and gives 2.
  return 3 - std::clamp(current, 1, 2);
}

void SettingQualityCtrl::UpdateShow() {
  SetText(Text_Content, UiTexts::Get("设置_画面质量"));
  SetText(Text_Value, UiTexts::Get(GetQualityString(GraphicsQuality::QualityID())));
}

void SettingQualityCtrl::OnClickButton() {
  // The new level is set before UpdateShow, which reads it back for the label.
  GraphicsQuality::SetQualityID(NextLevel(GraphicsQuality::QualityID(), bFlagShip));
  GraphicsQuality::UpdateResolution();
  UpdateShow();
}

// --- Language ---

const std::vector<std::string>& SettingLanguageCtrl::GetLanguageList() {
  std::vector<std::string>& list = LanguageListStore();
  // Copies the codes once and keeps them, so links installed later don't change a filled list. If
  // the links had no languages yet, the list stays empty and the next call tries again.
  if (list.empty()) {
    for (const auto& [code, name] : MainScreenLinks::Get().LanguageList()) list.push_back(code);
  }
  return list;
}

void SettingLanguageCtrl::ResetForTest() { LanguageListStore().clear(); }

// Looks for the code itself, then for EN, and ends with a fixed "English" if the list lacks that
// too. With only EN in the list, "FR" therefore gives EN's name.
std::string SettingLanguageCtrl::GetLanguageName(const std::string& code) {
  const auto& names = MainScreenLinks::Get().LanguageList();
  for (const auto& [known, name] : names) {
    if (known == code) return name;
  }
  for (const auto& [known, name] : names) {
    if (known == "EN") return name;
  }
  return "English";
}

void SettingLanguageCtrl::Init() {
  if (Button_Language) Button_Language->onClick = [this] { OnClickButton(); };
  // This row labels itself at creation, unlike the music, sound and quality rows, which wait for
  // the view's call.
  UpdateLanguage();
}

void SettingLanguageCtrl::UpdateLanguage() {
  SetText(Text_LanguageContent, UiTexts::Get("设置_语言"));
  SetText(Text_Language, GetLanguageName(MainScreenLinks::Get().CurrentLanguage()));
}

void SettingLanguageCtrl::OnClickButton() { WindowUI::ShowWindow(WindowID::WindowID_Language); }

// --- Accounts ---

void SettingFacebookCtrl::Init() {
  if (Button_Row) Button_Row->onClick = [this] { OnClickButton(); };
}

std::string SettingFacebookCtrl::GetQualityString() const {
  return engine::SignInServices::SocialLoggedIn() ? "UI_CONNECTED" : "UI_DISCONNECTED";
}

std::string SettingFacebookCtrl::GetImageString() const {
  return engine::SignInServices::SocialLoggedIn() ? "ButtonSmall_Blue" : "ButtonSmall_Red";
}

void SettingFacebookCtrl::UpdateShow() {
  SetText(Text_Content, UiTexts::Get("UI_CONNECT_ACCOUNT"));
  SetText(Text_Value, UiTexts::Get(GetQualityString()));
  if (Image_Button) Image_Button->SetSprite(SpriteManager::GetUICommon(GetImageString()));
}

void SettingFacebookCtrl::OnClickButton() {
  if (engine::SignInServices::SocialLoggedIn()) {
    FacebookManager::Logout();
  } else {
    // The log-in lowers the mask once it has answered.
    WindowUI::ShowMask(true);
    FacebookManager::SwitchLogin();
  }
  // Reads the sign-in state as it is right after the call. A log-in that answers later shows up at
  // the next UpdateShow.
  UpdateShow();
}

void SettingGoogleCtrl::Init() {
  if (Button_Row) Button_Row->onClick = [this] { OnClickButton(); };
}

std::string SettingGoogleCtrl::GetQualityString() const {
  return engine::SignInServices::IsAuthenticated() ? "UI_LINK" : "UI_UNLINK";
}

std::string SettingGoogleCtrl::GetImageString() const {
  return engine::SignInServices::IsAuthenticated() ? "ButtonSmall_Grey" : "ButtonSmall_Blue";
}

void SettingGoogleCtrl::UpdateShow() {
  SetText(Text_Content, UiTexts::Get("UI_LINK_ACCOUNT"));
  SetText(Text_Value, UiTexts::Get(GetQualityString()));
  if (Image_Button) Image_Button->SetSprite(SpriteManager::GetUICommon(GetImageString()));
}

void SettingGoogleCtrl::OnClickButton() {
  // There is no way to log out from this row: a linked account only brings up the tip.
  if (engine::SignInServices::IsAuthenticated()) {
    TipsUIManager::Instance().Show(UiTexts::Get("CLOUD_LINKED"));
  } else {
    GPGSManager::Login(false);
  }
  UpdateShow();
}

// --- Credits and feedback ---

void SettingProducterCtrl::Init() {
  if (Button_Row) Button_Row->onClick = [this] { OnClickButton(); };
  UpdateLanguage();
}

void SettingProducterCtrl::UpdateLanguage() {
  SetText(Text_Content, UiTexts::Get("设置_制作人员"));
  SetText(Text_Value, UiTexts::Get("设置_查看"));
}

void SettingProducterCtrl::OnClickButton() { WindowUI::ShowWindow(WindowID::WindowID_Producer); }

void SettingReportCtrl::Init() {
  if (Button_Row) Button_Row->onClick = [this] { OnClickButton(); };
  UpdateShow();
}

void SettingReportCtrl::UpdateShow() { SetText(Text_Content, UiTexts::Get("setting_report")); }

void SettingReportCtrl::OnClickButton() { WindowUI::ShowWindow(WindowID::WindowID_Report); }

// --- Gift code ---

void SettingGifcodeCtrl::Init() {
  // Asks at creation, so that the answer can be there before the row is first pressed.
  LocalModelManager::Instance().GiftCodeModel().GetGiftCodeData();
  if (Button_GiftCode) {
    Button_GiftCode->onClick = [this] { OnClickButton(); };
    Button_GiftCode->gameObject()->SetActive(false);
  }
  UpdateShow();
}

// The button object's active flag is the only record of whether the row is shown; without a button
// it counts as hidden.
bool SettingGifcodeCtrl::Shown() const { return Button_GiftCode && Button_GiftCode->gameObject()->activeSelf(); }

// A toggle, so a second call hides the row again.
void SettingGifcodeCtrl::SwitchState() {
  if (Button_GiftCode) Button_GiftCode->gameObject()->SetActive(!Shown());
}

void SettingGifcodeCtrl::UpdateShow() {
  // No view component localizes a label here, so the row names itself.
  SetText(Text_GiftCode, UiTexts::Get("setting_giftcode"));
  // Leaves the button disabled during a lock; otherwise a language change within the wait would
  // enable it early.
  if (Button_GiftCode && !Locked()) Button_GiftCode->SetEnable(true);
}

void SettingGifcodeCtrl::OnClickButton() {
  if (Locked()) return;
  ::GiftCodeModel& codes = LocalModelManager::Instance().GiftCodeModel();
  if (codes.getDataSuccess()) {
    WindowUI::ShowWindow(WindowID::WindowID_GiftCode);
    return;
  }
  // No answer yet: ask again, tell the player and lock the row. A reply that arrives during the
  // lock doesn't shorten it; the window opens on a press after the wait.
  codes.GetGiftCodeData();
  TipsUIManager::Instance().Show(kServerFailTip);
  lockLeft = kRetrySeconds;
  if (Button_GiftCode) Button_GiftCode->SetEnable(false);
}

void SettingGifcodeCtrl::Update() {
  if (lockLeft <= 0.0f) return;
  // Unscaled time keeps the wait at three real seconds even if the game's time is slowed or
  // stopped. At half a second a frame the lock ends on the sixth Update.
  lockLeft -= engine::Time::unscaledDeltaTime();
  if (lockLeft <= 0.0f) {
    // Clears any overshoot. From the next frame the test at the top returns early, so the button
    // is enabled once per lock.
    lockLeft = 0.0f;
    if (Button_GiftCode) Button_GiftCode->SetEnable(true);
  }
}

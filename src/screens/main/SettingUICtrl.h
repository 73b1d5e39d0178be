// The settings window (6): music, sound, quality and language rows, the player id with its copy
// button, the app version, the two account rows and the account link and switch windows, the social
// page, and the gift-code row that seven taps of the hidden button within one opening reveal.
#pragma once
#include <cstdint>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "src/screens/main/SettingRows.h"
#include "src/screens/main/SocialPageCtrl.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"

#define SettingUICtrl_FIELDS(F)                      \
  F(engine::Ref<ButtonCtrl>, Button_Close)           \
  F(engine::Ref<ButtonCtrl>, Button_Shadow)          \
  F(engine::Ref<ButtonCtrl>, BtnCopy)                \
  F(engine::Ref<ButtonCtrl>, SecretBtn)              \
  F(engine::Ref<ButtonCtrl>, Button_AccountLink)     \
  F(engine::Ref<ButtonCtrl>, Button_AccountSwitch)   \
  F(engine::Ref<engine::Text>, Text_Title)           \
  F(engine::Ref<engine::Text>, Text_UserID)          \
  F(engine::Ref<engine::Text>, Text_ID)              \
  F(engine::Ref<engine::Text>, Text_Version)         \
  F(engine::Ref<engine::Text>, Text_Manage)          \
  F(engine::Ref<engine::Text>, Text_AccountLink)     \
  F(engine::Ref<engine::Text>, Text_AccountSwitch)   \
  F(engine::Ref<SettingMusicCtrl>, mMusicCtrl)       \
  F(engine::Ref<SettingSoundCtrl>, mSoundCtrl)       \
  F(engine::Ref<SettingLanguageCtrl>, mLanguageCtrl) \
  F(engine::Ref<SettingQualityCtrl>, mQualityCtrl)   \
  F(engine::Ref<SettingFacebookCtrl>, mFacebookCtrl) \
  F(engine::Ref<SettingGoogleCtrl>, mGoogleCtrl)     \
  F(engine::Ref<SocialPageCtrl>, mSocialCtrl)        \
  F(engine::Ref<SettingGifcodeCtrl>, mGiftCodeCtrl)  \
  F(engine::Ref<SettingProducterCtrl>, mProducterCtrl) \
  F(engine::Ref<SettingReportCtrl>, mReportCtrl)

class SettingUICtrl : public MediatorCtrlBase {
 public:
  static constexpr int32_t kSecretTaps = 7;
  static constexpr const char* kCopiedTip = "Copied Player ID to Clipboard";

  PREFAB_FIELDS(SettingUICtrl, SettingUICtrl_FIELDS)
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void OnHandleNotification(const Notification& notification) override;

  void CopyUIDToClipboard();
  void OnClickSecretBtn();

  int32_t tap = 0;  // hidden-button taps since the window opened

 private:
  void SetUserID();
};

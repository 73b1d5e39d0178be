// The settings page a fifth home-screen page template may carry in place of the daily missions: the
// settings window's rows, the player id with its copy button and the app version, on a page of its own.
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/screens/main/SettingRows.h"
#include "src/screens/main/SocialPageCtrl.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"

#define MainUIPage4Ctrl_FIELDS(F)                      \
  F(engine::Ref<engine::GameObject>, window)           \
  F(engine::Ref<engine::RectTransform>, titleparent)   \
  F(engine::Ref<engine::Text>, Text_Setting)           \
  F(engine::Ref<engine::Text>, Text_UserID)            \
  F(engine::Ref<engine::Text>, Text_ID)                \
  F(engine::Ref<engine::Text>, Text_Version)           \
  F(engine::Ref<ButtonCtrl>, BtnCopy)                  \
  F(engine::Ref<SettingMusicCtrl>, mMusicCtrl)         \
  F(engine::Ref<SettingSoundCtrl>, mSoundCtrl)         \
  F(engine::Ref<SettingLanguageCtrl>, mLanguageCtrl)   \
  F(engine::Ref<SettingQualityCtrl>, mQualityCtrl)     \
  F(engine::Ref<SettingFacebookCtrl>, mFacebookCtrl)   \
  F(engine::Ref<SettingGoogleCtrl>, mGoogleCtrl)       \
  F(engine::Ref<SettingReportCtrl>, mReportCtrl)       \
  F(engine::Ref<SocialPageCtrl>, mSocialCtrl)

class MainUIPage4Ctrl : public MediatorCtrlBase {
 public:
  PREFAB_FIELDS(MainUIPage4Ctrl, MainUIPage4Ctrl_FIELDS)
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override { bOpened = false; }
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;

  void update_userid();
  void CopyUIDToClipboard();

  bool bOpened = false;
  bool ios = true;
  bool userid_showlong = true;
};

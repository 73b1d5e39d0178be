// The two start screens. On the very first start the intro window plays a short story card and sends the
// new player straight into the guided first battle; on every later start the Login window shows briefly,
// opens Main, fades out over it and runs the start-of-app checks.
#pragma once
#include <cstdint>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/MediatorCtrlBase.h"

namespace engine {
template <typename Base>
class ClassRegistry;
}
class WindowMediator;

class LoginMediator : public MediatorBase {
 public:
  LoginMediator() : MediatorBase("LoginMediator", "LoginUIPanel") {}
};

class VideoMediator : public MediatorBase {
 public:
  VideoMediator() : MediatorBase("VideoMediator", "VideoUIPanel") {}
};

#define LoginUICtrl_FIELDS(F) \
  F(engine::Ref<engine::GameObject>, loginobj) \
  F(engine::Ref<engine::Image>, Image_BG) \
  F(engine::Ref<engine::Image>, Image_Splash1) \
  F(engine::Ref<engine::CanvasGroup>, mCanvasGroup)

class LoginUICtrl : public MediatorCtrlBase {
 public:
  static constexpr float MainAt = 0.2f;     // seconds after opening when Main opens
  static constexpr float FadeAfter = 0.3f;  // seconds after Main before the fade
  static constexpr float FadeSeconds = 0.5f;

  PREFAB_FIELDS(LoginUICtrl, LoginUICtrl_FIELDS)
  engine::Sequence seq_loading;

  void OnInitBefore() override { bInitSize = false; }
  void OnOpen() override { OnLogin(); }
  void OnClose() override { KillSequence(); }
  void KillSequence();

 private:
  void OnLogin();
};

#define VideoUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Image>, Image_Boss) \
  F(engine::Ref<engine::Image>, Image_Hero) \
  F(engine::Ref<engine::Text>, Text_1) \
  F(engine::Ref<engine::Text>, Text_2) \
  F(int32_t, introSound, 0) /* the sound the boss appears with (set in the template) */

class VideoUICtrl : public MediatorCtrlBase {
 public:
  PREFAB_FIELDS(VideoUICtrl, VideoUICtrl_FIELDS)
  bool bStartLogin = false;
  bool bShowNet = false;
  int32_t mLoginSate = 0;
  engine::Sequence seq;
  engine::Sequence seq_login;

  void OnInit() override;
  void OnOpen() override { SetTexts(); }
  void OnClose() override { seq.Kill(); }
  void OnLanguageChange() override { SetTexts(); }

 private:
  void SetTexts();
  void StoryEnd();
};

// The window classes and their view controllers, for the window manager and the prefab loader. Called by
// RegisterLaunch.
void RegisterStartScreens(engine::ClassRegistry<WindowMediator>& windows);

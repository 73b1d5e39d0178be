// The account windows the settings window opens: LinkAccount adds a game-services or social identity to
// this account, SwitchAccount first uploads the running save, then signs another account in and takes
// over its cloud copy. ChangeAccount asks whether to adopt a server account the re-login check found;
// AccountConfirm and LogoutConfirm are in the window table but nothing in the game opens them. The
// account work itself (links, log-ins, the cloud copy) is PlayFabManager's.
#pragma once
#include <optional>
#include <string>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/WindowProxies.h"

// The tip of the third provider's button, which this platform has no sign-in for.
inline constexpr const char* kAccountAppleTip = "Not available on Android devices";

#define LinkAccountUIPanelCtrl_FIELDS(F)           \
  F(engine::Ref<ButtonCtrl>, Btn_Close)            \
  F(engine::Ref<ButtonCtrl>, Btn_Google)           \
  F(engine::Ref<ButtonCtrl>, Btn_Apple)            \
  F(engine::Ref<ButtonCtrl>, Btn_Facebook)         \
  F(engine::Ref<engine::Text>, Text_Title)         \
  F(engine::Ref<engine::GameObject>, GoogleObj)    \
  F(engine::Ref<engine::GameObject>, AppleObj)     \
  F(engine::Ref<engine::GameObject>, GoogleTick)   \
  F(engine::Ref<engine::GameObject>, AppleTick)    \
  F(engine::Ref<engine::GameObject>, FacebookTick) \
  F(engine::Ref<engine::Text>, Text_Google)        \
  F(engine::Ref<engine::Text>, Text_Facebook)

class LinkAccountUIPanelCtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;

  PREFAB_FIELDS(LinkAccountUIPanelCtrl, LinkAccountUIPanelCtrl_FIELDS)
  // Whether the account already holds that identity (from the account query at opening).
  bool Google = false;
  bool Apple = false;
  bool Facebook = false;

 private:
  void ShowTicks();
};

#define SwitchAccountUIPanelCtrl_FIELDS(F)      \
  F(engine::Ref<ButtonCtrl>, Btn_Close)         \
  F(engine::Ref<ButtonCtrl>, Btn_Google)        \
  F(engine::Ref<ButtonCtrl>, Btn_Apple)         \
  F(engine::Ref<ButtonCtrl>, Btn_Facebook)      \
  F(engine::Ref<engine::Text>, Text_Title)      \
  F(engine::Ref<engine::GameObject>, GoogleObj) \
  F(engine::Ref<engine::GameObject>, AppleObj)  \
  F(engine::Ref<engine::Text>, Text_Google)     \
  F(engine::Ref<engine::Text>, Text_Facebook)

class SwitchAccountUIPanelCtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;

  PREFAB_FIELDS(SwitchAccountUIPanelCtrl, SwitchAccountUIPanelCtrl_FIELDS)
};

#define ChangeAccountUICtrl_FIELDS(F)          \
  F(engine::Ref<engine::Text>, Text_Title)     \
  F(engine::Ref<engine::Text>, Text_Content)   \
  F(engine::Ref<engine::Text>, Text_Sure)      \
  F(engine::Ref<engine::Text>, Text_Refuse)    \
  F(engine::Ref<ButtonCtrl>, Button_Sure)      \
  F(engine::Ref<ButtonCtrl>, Button_Refuse)

class ChangeAccountUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;

  PREFAB_FIELDS(ChangeAccountUICtrl, ChangeAccountUICtrl_FIELDS)
  std::optional<ChangeAccountProxy::Transfer> mTransfer;
};

#define AccountConfirmUIPanelCtrl_FIELDS(F)    \
  F(engine::Ref<engine::Text>, Text_Title)     \
  F(engine::Ref<engine::Text>, Text_Content)   \
  F(engine::Ref<ButtonCtrl>, Button_Yes)       \
  F(engine::Ref<ButtonCtrl>, Button_No)        \
  F(engine::Ref<engine::Text>, Text_Yes)       \
  F(engine::Ref<engine::Text>, Text_No)

// Its texts are the template's own.
class AccountConfirmUIPanelCtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  // Which copy the player picked ("cloud" or "local"); while one is picked, Yes keeps the window open.
  void Select(const std::string& value) { acc = value; }

  PREFAB_FIELDS(AccountConfirmUIPanelCtrl, AccountConfirmUIPanelCtrl_FIELDS)
  std::string acc;
};

#define LogoutConfirmUIPanelCtrl_FIELDS(F)     \
  F(engine::Ref<engine::Text>, Text_Title)     \
  F(engine::Ref<engine::Text>, Text_Content)   \
  F(engine::Ref<ButtonCtrl>, Button_Yes)       \
  F(engine::Ref<ButtonCtrl>, Button_No)        \
  F(engine::Ref<engine::Text>, Text_Yes)       \
  F(engine::Ref<engine::Text>, Text_No)

// Its texts are the template's own.
class LogoutConfirmUIPanelCtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;

  PREFAB_FIELDS(LogoutConfirmUIPanelCtrl, LogoutConfirmUIPanelCtrl_FIELDS)
};

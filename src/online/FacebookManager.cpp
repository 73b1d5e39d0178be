/*
 * Starts the social SDK and runs its log-in for LinkLogin and SwitchLogin, which differ only in
 * the PlayFabManager method that follows a success and the window closed on a failure. Either
 * outcome then refreshes the settings screen and lowers the mask. Init activates the app at once
 * when the SDK is already up, and otherwise leaves that to InitCallBack.
 */
#include "src/online/FacebookManager.h"

#include "engine/base/Log.h"
#include "engine/platform/SignInServices.h"
#include "engine/scene/Time.h"
#include "src/online/OnlineLinks.h"
#include "src/online/PlayFabManager.h"

namespace {

using engine::SignInServices;

constexpr int32_t kWindowSwitchAccount = 87;
constexpr int32_t kWindowLinkAccount = 105;

void LogIn(int32_t windowId, void (PlayFabManager::*onLoggedIn)()) {
  SignInServices::SocialLogIn([windowId, onLoggedIn] {
    OnlineLinks& links = OnlineLinks::Get();
    // The callback is given no result, so the outcome is read back from the SDK; anything short of
    // being logged in takes the failure path.
    if (SignInServices::SocialLoggedIn()) {
      (PlayFabManager::Instance().*onLoggedIn)();
    } else {
      links.ShowTip("UI_CONNECT_FAIL");
      links.CloseWindow(windowId);
    }
    links.SendNotification("MainUI_SettingsUpdate");
    // Whichever window started the log-in: only the settings screen raised the count.
    links.ShowMask(false);
  });
}

}  // namespace

void FacebookManager::Init() {
  if (SignInServices::SocialInitialized()) {
    SignInServices::SocialActivateApp();
    return;
  }
  SignInServices::SocialInit(InitCallBack);
}

void FacebookManager::InitCallBack() {
  if (!SignInServices::SocialInitialized()) {
    engine::Log::Error("Failed to Initialize the Facebook SDK");
    return;
  }
  SignInServices::SocialActivateApp();
  OnlineLinks::Get().SendNotification("MainUI_SettingsUpdate");
}

void FacebookManager::OnHideGame(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

void FacebookManager::LinkLogin() { LogIn(kWindowLinkAccount, &PlayFabManager::LinkWithFacebook); }

void FacebookManager::SwitchLogin() { LogIn(kWindowSwitchAccount, &PlayFabManager::GetPlayFabIDFromFacebook); }

void FacebookManager::Logout() { SignInServices::SocialLogOut(); }

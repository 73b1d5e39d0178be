/*
 * Turns the outcome of a game-services sign-in into the next PlayFabManager call. Initialize runs
 * SilentLogin, which goes on to an account log-in whichever way the sign-in ends. ButtonLogin and
 * ButtonSwitch share one routine that goes on only after a success, and otherwise shows a tip,
 * closes the window and signs out.
 */
#include "src/online/GPGSManager.h"

#include "engine/base/Log.h"
#include "engine/platform/SignInServices.h"
#include "src/online/OnlineLinks.h"
#include "src/online/PlayFabManager.h"

namespace {

using engine::SignInServices;

constexpr int32_t kWindowSwitchAccount = 87;
constexpr int32_t kWindowLinkAccount = 105;

// The shape both buttons share: sign out so that the client asks afresh, sign in, then go on or fail.
void Button(const char* name, int32_t windowId, void (PlayFabManager::*onSuccess)()) {
  GPGSManager::Logout();
  engine::Log::Info(std::string("[") + name + "] Start");
  // The callback keeps name as a bare pointer until the sign-in ends, so the text must outlive it;
  // both callers pass literals. The true asks for the interactive sign-in, where SilentLogin
  // passes false.
  SignInServices::Authenticate(true, [name, windowId, onSuccess](SignInServices::Status status) {
    engine::Log::Info(std::string("[") + name + "] " + SignInServices::StatusName(status));
    if (status == SignInServices::Status::Success) {
      (PlayFabManager::Instance().*onSuccess)();
      return;
    }
    OnlineLinks::Get().ShowTip("UI_CONNECT_FAIL");
    OnlineLinks::Get().CloseWindow(windowId);
    GPGSManager::Logout();
  });
}

}  // namespace

void GPGSManager::Initialize() {
  engine::Log::Info("Initialize GPGSManager done");
  SilentLogin();
}

void GPGSManager::SilentLogin() {
  engine::Log::Info("SilentLogin beginnnnnnnnnnnnnn");
  SignInServices::Authenticate(false, [](SignInServices::Status status) {
    engine::Log::Info(std::string("[SilentLogin] ") + SignInServices::StatusName(status));
    // The start never waits on the player here: without the game-services account the install logs in.
    if (status == SignInServices::Status::Success) {
      engine::Log::Info("[SilentLogin] logging in with the game-services account");
      PlayFabManager::Instance().LoginWithGoogle(true);
    } else {
      // Every status other than Success ends up here, so the start does get a log-in.
      engine::Log::Info("[SilentLogin] logging in with this install");
      PlayFabManager::Instance().LoginWithAndroid(true);
    }
  });
}

void GPGSManager::ButtonLogin() { Button("ButtonLogin", kWindowLinkAccount, &PlayFabManager::LinkWithGoogle); }

void GPGSManager::ButtonSwitch() { Button("ButtonSwitch", kWindowSwitchAccount, &PlayFabManager::GetAccountInfo); }

// Goes straight to the account log-in, with no sign-in of its own.
void GPGSManager::Login(bool bStart) { PlayFabManager::Instance().LoginWithGoogle(bStart); }

void GPGSManager::Logout() { SignInServices::SignOut(); }

std::string GPGSManager::GetGPGSIdToken() { return SignInServices::GetIdToken(); }

// The game-services sign-in: the silent sign-in at every start that chooses the account log-in (the
// game-services account, or this install), and the interactive sign-ins of the link and switch windows.
// Keeps no state of its own; main thread only.
#pragma once
#include <string>

class GPGSManager {
 public:
  // Configures the client (e-mail, server auth code, id token requested), then SilentLogin.
  static void Initialize();
  static void SilentLogin();
  // The link window's game-services button: sign-in, then PlayFabManager.LinkWithGoogle.
  static void ButtonLogin();
  // The switch window's game-services button: sign-in, then PlayFabManager.GetAccountInfo.
  static void ButtonSwitch();
  static void Login(bool bStart);
  static void Logout();
  static std::string GetGPGSIdToken();
};

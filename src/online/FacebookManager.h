// The social-network SDK: its start during the launcher's start, the log-in of the link and switch
// windows and the settings screen, and the log-out. Keeps no state of its own; main thread only.
#pragma once

class FacebookManager {
 public:
  static void Init();
  static void InitCallBack();
  // The SDK's screen covers (false) or uncovers (true) the game: game time stops while it is covered.
  static void OnHideGame(bool isGameShown);
  static void LinkLogin();
  static void SwitchLogin();
  static void Logout();
};

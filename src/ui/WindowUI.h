// The window manager, in the thin form the app core needs until the UI framework is built: windows are
// only recorded as opened and the loading window runs its loading action at once.
#pragma once
#include <functional>

#include "src/ui/BattleLoadProxy.h"
#include "src/ui/WindowID.h"

class WindowUI {
 public:
  static void ShowWindow(WindowID id);
  static void CloseWindow(WindowID id);
  static bool IsWindowOpened(WindowID id);
  static void GameBegin();
  static void GameOver();
  // The counted input mask: opens the mask window when the count reaches 1, closes it at 0.
  static void ShowMask(bool value);
  static int32_t MaskCount();
  static void ShowLoading(std::function<void()> loading, std::function<void()> end1, std::function<void()> end2,
                          BattleLoadProxy::LoadingType type);
  // Back to no window open and a mask count of 0 (tests).
  static void ResetForTest();
};

// The window manager and the notification facade, in the thin form the app core needs until the UI
// framework is built: windows are only recorded as opened, the loading window runs its loading action at
// once, and notifications go to the observers registered with the facade, in registration order.
#pragma once
#include <functional>
#include <string>
#include <vector>

enum class WindowID : int32_t {
  WindowID_Main = 1,
  WindowID_Battle = 3,
  WindowID_Mask = 9,
  WindowID_BattleLoad = 20,
  WindowID_Pause = 24,
};

class BattleLoadProxy {
 public:
  enum class LoadingType : int32_t { eMiss = 0, eFirstBattle = 1 };
};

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

class Facade {
 public:
  using Observer = std::function<void(const std::string& name, const void* body)>;
  static Facade& Instance();
  void SendNotification(const std::string& name, const void* body = nullptr);
  void RegisterObserver(Observer observer) { mObservers.push_back(std::move(observer)); }
  void ClearObservers() { mObservers.clear(); }

 private:
  std::vector<Observer> mObservers;
};

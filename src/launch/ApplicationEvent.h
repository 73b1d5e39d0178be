// Turns the platform's lifecycle into game behaviour: what a pause, a resume and the quit do, the battle
// seconds counted while a battle frame runs, the moment the Main window is left alone, and the checks
// once the player reaches Main after the start. A scene component alive as long as the app.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"
#include "src/ui/WindowID.h"

class ApplicationEvent : public engine::Behaviour {
 public:
  static ApplicationEvent* Instance() { return _Instance; }

  bool isPause = true;
  bool bFirstInGame = true;
  static inline bool bQuit = false;
  bool bCheckOnlyMain = false;
  bool bOnlyMain = false;
  static inline std::function<void(const std::string&)> login_callback;
  int32_t gametime = 0;
  int32_t currentgametime = 0;
  int32_t lastgametime = 0;
  static inline engine::Event<bool> OnAppPause;
  static inline engine::Event<> OnOnlyMain;

  // The checks after the start (the Login window runs them once): true when the resume-battle or the
  // idle-reward window opened.
  bool check_app_start();
  // The one-time notice: once at least 2 days have passed since the first start of this installation and the enciphered preference "first_test_notice" does not exist, stores it as 0,
  // opens window 67 and answers true. Nothing in the game's flow runs it.
  static bool CheckNotice();
  // Unix seconds of the installation; none when unknown. A test may set its own.
  static inline std::function<std::optional<int64_t>()> InstalledAt;
  void on_gamecenter_change(const std::string& message);
  void on_login_callback(const std::string& gamecenterid);

  void OnWindowOpen(WindowID id, const std::vector<WindowID>& windows);
  void OnWindowClose(WindowID id, const std::vector<WindowID>& windows);
  // The end-of-frame work: the only-Main check when asked, the battle seconds in a battle.
  void EndOfFrame();

  static void ResetForTest();

 protected:
  void Awake() override;
  void LateUpdate() override { EndOfFrame(); }
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void OnlyMainCheck();
  static inline ApplicationEvent* _Instance = nullptr;
  uint64_t mOpenHandler = 0;
  uint64_t mCloseHandler = 0;
};

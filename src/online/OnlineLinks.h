// The online services' calls up into the launcher and the window system: the start of the game, the
// ban notice, the start screen's account id, the tips and the windows the account and push flows open or
// close. Each member holds its neutral answer (noted beside it) until InstallUiLinks (windows, tips) and
// the launcher's registration (RegisterLaunch) fill it. InstallOnlineLinks hands the online services'
// own answers to the links of the libraries below (the kit's server clock and reports, the save's
// account id and analytics, the tables' title data).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "src/tables/models/DropModel.h"

struct OnlineLinks {
  // --- Launcher (RegisterLaunch) ---
  // GameLauncher.LauncherGame(reason, localVersion, cloudVersion): starts the game once. Neutral: nothing.
  std::function<void(const std::string& reason, const std::string& localVersion, const std::string& cloudVersion)>
      LauncherGame = [](const std::string&, const std::string&, const std::string&) {};
  // GameLauncher.BannedGame(reason, time): the ban notice. Neutral: nothing.
  std::function<void(const std::string& reason, const std::string& time)> BannedGame = [](const std::string&,
                                                                                          const std::string&) {};
  // GameLauncher.SetUIDShow(id): the start screen's account id and version. Neutral: nothing.
  std::function<void(const std::string& id)> SetUIDShow = [](const std::string&) {};
  // GameLauncher.StopTimeout: the start time-out no longer runs. Neutral: nothing.
  std::function<void()> StopTimeout = [] {};
  // GameLauncher.pbInit: the launcher's one real start has finished. Neutral: false.
  std::function<bool()> bInit = [] { return false; };

  // --- UI (InstallUiLinks) ---
  // TipsUIManager.Show with the current language's text of an id. Neutral: logged.
  std::function<void(const std::string& textId)> ShowTip = [](const std::string& textId) { LogLine("tip: " + textId); };
  // WindowUI.CloseWindow (nothing when the window is not open). Neutral: nothing.
  std::function<void(int32_t windowId)> CloseWindow = [](int32_t) {};
  // WindowUI.ShowPushNotiReward(list, text id, title id). Neutral: logged.
  std::function<void(const std::vector<DropModel::DropData>& rewards, const std::string& textId,
                     const std::string& titleId)>
      ShowPushNotiReward = [](const std::vector<DropModel::DropData>& rewards, const std::string&,
                              const std::string& titleId) {
        LogLine("push reward " + titleId + " (" + std::to_string(rewards.size()) + " rewards)");
      };
  // Facade.SendNotification. Neutral: nothing.
  std::function<void(const std::string& name)> SendNotification = [](const std::string&) {};
  // WindowUI.ShowMask: the counted input mask. Neutral: nothing.
  std::function<void(bool show)> ShowMask = [](bool) {};
  // WindowUI.ShowPopWindowOneUI(title, content, button, close button shown, on the button). Neutral: logged.
  std::function<void(const std::string& title, const std::string& content, const std::string& sure,
                     bool closebuttonshow, std::function<void()> onSure)>
      ShowPopWindowOneUI = [](const std::string& title, const std::string& content, const std::string&, bool,
                              std::function<void()>) { LogLine("pop-up " + title + ": " + content); };

  static OnlineLinks& Get();
  // Every link back to its neutral answer (tests).
  static void Reset();  // out of line: assigning every link is much code, built once
  // The names of the links still answering neutrally.
  std::vector<std::string> NeutralLinks() const;

 private:
  static void LogLine(const std::string& line);
};

// Called once at start-up by InstallGameLinks.
void InstallOnlineLinks();

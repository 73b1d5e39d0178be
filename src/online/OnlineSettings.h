// The online services' settings, from content/settings/online.json: the backend's address (the --backend
// option, which ./run passes, goes first; empty: the game plays offline), the title id the log-ins name,
// and the support address the cloud-import error shows.
#pragma once
#include <string>

struct OnlineSettings {
  std::string backendUrl;
  std::string titleId;
  std::string supportEmail;

  static constexpr const char* kPath = "settings/online.json";
  // Read once from the content folder; a missing or broken file, or a member that is not a text, is
  // reported and leaves that value empty.
  static const OnlineSettings& Get();
  static void ResetForTest();
};

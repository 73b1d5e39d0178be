// The online services' settings, from content/settings/online.json: the backend's address (the --backend
// option, which ./run passes, goes first; empty: the game plays offline), the title id the log-ins name,
// the support address the cloud-import error shows, and the outside pages the settings views open: the
// feedback page, the social-network page, the players' chat-server invitation and the social group.
#pragma once
#include <string>

struct OnlineSettings {
  std::string backendUrl;
  std::string titleId;
  std::string supportEmail;
  std::string feedbackUrl;
  std::string socialPageUrl;
  std::string chatServerUrl;
  std::string socialGroupUrl;

  static constexpr const char* kPath = "settings/online.json";
  // Read once from the content folder; a missing or broken file, or a member that is not a text, is
  // reported and leaves that value empty.
  static const OnlineSettings& Get();
  static void ResetForTest();
  static void SetForTest(const OnlineSettings& settings);
};

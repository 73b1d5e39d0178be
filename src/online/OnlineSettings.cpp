/*
 * Reads the settings file on the first request and serves the same kept copy from then on, while
 * the test hooks swap or drop that copy.
 */
#include "src/online/OnlineSettings.h"

#include <optional>

#include "engine/base/Files.h"
#include "engine/json/JsonText.h"
#include "src/core/SdkManager.h"

namespace {

std::optional<OnlineSettings> g_settings;

std::string Member(const engine::Json& doc, const char* name) {
  auto it = doc.find(name);
  if (it == doc.end() || !it->is_string()) {
    SdkManager::Bugly_Report("OnlineSettings", std::string(OnlineSettings::kPath) + " lacks the text \"" + name + "\"");
    return "";
  }
  return it->get<std::string>();
}

}  // namespace

const OnlineSettings& OnlineSettings::Get() {
  if (g_settings) return *g_settings;
  OnlineSettings settings;
  const std::string path = engine::Files::Join(engine::Paths::ContentDir(), kPath);
  auto text = engine::Files::ReadAll(path);
  auto doc = text ? engine::ParseJson(*text) : engine::Json(nullptr);
  // A file that could not be read became a JSON null above, so it lands here together with text
  // that parses to anything but an object.
  if (!doc.is_object()) {
    SdkManager::Bugly_Report("OnlineSettings", path + " is missing or does not read: the game plays offline");
  } else {
    settings.backendUrl = Member(doc, "backend_url");
    settings.titleId = Member(doc, "title_id");
    settings.supportEmail = Member(doc, "support_email");
    settings.feedbackUrl = Member(doc, "feedback_url");
    settings.socialPageUrl = Member(doc, "social_page_url");
    settings.chatServerUrl = Member(doc, "chat_server_url");
    settings.socialGroupUrl = Member(doc, "social_group_url");
  }
  // The result is kept even when the read failed, so the file is not tried again and its report is
  // not repeated on later calls.
  g_settings = settings;
  return *g_settings;
}

void OnlineSettings::ResetForTest() { g_settings.reset(); }
void OnlineSettings::SetForTest(const OnlineSettings& settings) { g_settings = settings; }

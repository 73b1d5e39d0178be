#include "engine/platform/WebView.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

std::optional<nlohmann::json> SwitchFile(const char* name) {
  auto text = Files::ReadAll(Files::Join(Paths::DataDir(), name));
  if (!text) return std::nullopt;
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_object()) {
    Log::Error(std::string(name) + " is no JSON object: the stand-in keeps its defaults");
    return std::nullopt;
  }
  return doc;
}

bool Flag(const std::optional<nlohmann::json>& doc, const char* key) {
  return doc && doc->contains(key) && (*doc)[key].is_boolean() && (*doc)[key].get<bool>();
}

// "%41" and "+" as a query's text.
std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
               std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

WebView::Message WebView::Message::Parse(const std::string& url) {
  Message message;
  size_t start = url.find("://");
  start = start == std::string::npos ? 0 : start + 3;
  const size_t query = url.find('?', start);
  message.path = url.substr(start, query == std::string::npos ? std::string::npos : query - start);
  if (query == std::string::npos) return message;
  size_t at = query + 1;
  while (at <= url.size()) {
    size_t end = url.find('&', at);
    if (end == std::string::npos) end = url.size();
    const std::string pair = url.substr(at, end - at);
    const size_t eq = pair.find('=');
    if (!pair.empty()) message.args[Unescape(pair.substr(0, eq))] = eq == std::string::npos ? "" : Unescape(pair.substr(eq + 1));
    at = end + 1;
  }
  return message;
}

void WebView::Load(const std::string& url) {
  loads_.push_back(url);
  Log::Info("web view: load " + url);
  if (OnPageStarted) OnPageStarted(url);
  if (Flag(SwitchFile(kSwitchFile), "loadFails")) {
    if (OnPageErrorReceived) OnPageErrorReceived(-1, "the page did not load");
    return;
  }
  if (OnPageFinished) OnPageFinished(200, url);
}

void WebView::EvaluateJavaScript(const std::string& script, const std::function<void(const std::string& result)>& done) {
  scripts_.push_back(script);
  if (done) done("");
}

void WebView::ReceiveMessage(const std::string& url) {
  if (OnMessageReceived) OnMessageReceived(Message::Parse(url));
}

bool WebView::RequestClose() { return OnShouldClose ? OnShouldClose() : true; }

bool HelpCenter::Init() {
  initialized_ = !Flag(SwitchFile(kSwitchFile), "initFails");
  return initialized_;
}

void HelpCenter::CheckForUpdates(const std::function<void(const RequestUpdates& updates)>& done) {
  RequestUpdates updates;
  const auto doc = SwitchFile(kSwitchFile);
  updates.error = Flag(doc, "error");
  if (doc && doc->contains("requests") && (*doc)["requests"].is_array()) {
    for (const auto& entry : (*doc)["requests"]) {
      if (!entry.is_object()) continue;
      Request request;
      if (entry.contains("id") && entry["id"].is_string()) request.id = entry["id"].get<std::string>();
      if (entry.contains("newComments") && entry["newComments"].is_number_integer()) request.newComments = entry["newComments"].get<int32_t>();
      updates.requests.push_back(request);
    }
  }
  if (done) done(updates);
}

}  // namespace engine

/*
 * Drives the feedback page's web view from creation to close. OnInit makes the view and hooks up
 * its events; OnOpen shows it and starts a short frame count, which Update runs down before it
 * loads the address. When a page has finished, get_player_info builds the identity and
 * EscapeForScript makes it fit for a script call. OnMessage handles what the page sends back and
 * answers with a number worked out from two arguments.
 */
#include "src/screens/main/ReportUICtrl.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/platform/WebView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/core/PlatformHelper.h"
#include "src/core/SdkChores.h"
#include "src/online/OnlineSettings.h"
#include "src/online/PlayFabManager.h"
#include "src/save/LocalSave.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {

// Takes the text only if all of it is one 32-bit number: "12" and "-5" pass, while "", "+5", " 5",
// "5x" and 3000000000 give nullopt. The result is widened to 64 bits so that the sum in OnMessage
// can't overflow.
std::optional<int64_t> WholeNumber(const std::string& text) {
  int32_t value = 0;
  auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// Dumping a JSON string value adds the surrounding quotes and escapes what is inside, so
// get_player_info can paste the result in as it is.
std::string Quoted(const std::string& text) { return engine::Json(text).dump(); }

}  // namespace

void ReportUICtrl::OnInit() {
  auto close = [] { WindowUI::CloseWindow(WindowID::WindowID_Report); };
  if (Button_Close) Button_Close->onClick = close;
  if (Button_Shadow) Button_Shadow->onClick = close;
  if (auto* frame = gameObject()->GetComponent<engine::RectTransform>()) {
    width = frame->sizeDelta().x;
    height = frame->sizeDelta().y;
  }
  // Read once at creation; a feedback address that changes later doesn't reach this view by
  // itself.
  url = OnlineSettings::Get().feedbackUrl;
  view_ = std::make_shared<engine::WebView>();
  engine::WebView& view = *view_;
  view.OnPageStarted = [](const std::string& page) { engine::Log::Info("WebView: page started " + page); };
  view.OnPageFinished = [this](int32_t, const std::string&) { OnPageFinished(); };
  view.OnPageErrorReceived = [](int32_t code, const std::string& message) {
    engine::Log::Info("WebView: page error " + std::to_string(code) + " " + message);
  };
  view.OnKeyCodeReceived = [](int32_t key) { engine::Log::Info("WebView: key code " + std::to_string(key)); };
  view.OnMessageReceived = [this](const engine::WebView::Message& message) {
    // A missing argument becomes an empty string, which WholeNumber rejects, so OnMessage drops
    // the message without a special case.
    auto arg = [&](const char* key) {
      auto found = message.args.find(key);
      return found == message.args.end() ? std::string() : found->second;
    };
    OnMessage(message.path, arg("score"), arg("name"));
  };
  view.OnShouldClose = [this] {
    view_->CleanCache();
    return true;
  };
  view.backButtonEnabled = false;
  view.horizontalScrollBar = false;
  view.verticalScrollBar = true;
  view.bouncesEnabled = false;
  view.javaScriptEnabled = true;
}

void ReportUICtrl::OnOpen() {
  // Shown at once, the page loaded a frame later.
  if (view_) view_->Show();
  pendingFrames_ = 1;
}

void ReportUICtrl::Update() {
  if (pendingFrames_ < 0) return;
  // Counts down after the test. OnOpen sets 1: the first Update sees 1, leaves 0 and returns; the
  // second sees 0 and goes on to load. Loading() stays true in between.
  if (pendingFrames_-- > 0) return;
  pendingFrames_ = -1;
  if (view_) view_->Load(url);
}

void ReportUICtrl::OnClose() {
  // Cancels a load still waiting, so a window closed within the first frames doesn't load its page
  // while hidden.
  pendingFrames_ = -1;
  if (!view_) return;
  view_->CleanCache();
  view_->Hide();
}

void ReportUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("setting_report"));
}

// Without a save the user id is 0 and the two save strings are empty, so the JSON keeps its full
// set of keys. Numbers go in bare; strings go through Quoted.
std::string ReportUICtrl::get_player_info() const {
  LocalSave* save = LocalSave::InstanceIfExists();
  const uint64_t serverUserId = save != nullptr ? save->GetServerUserID() : 0;
  const std::string sub = save != nullptr ? save->GetServerUserIDSub() : std::string();
  const std::string account = save != nullptr ? save->GetUserID() : std::string();
  // The player is named by the backend id, as the settings window shows it, never by the device's.
  const std::string player = PlayFabManager::Instance().GetPlayFabId();
  return "{\"serveruserid\":" + std::to_string(serverUserId) + ",\"serveruseridsub\":" + Quoted(sub) +
         ",\"uuid\":" + Quoted(player) + ",\"platform\":" + std::to_string(PlatformHelper::GetPlatformID()) +
         ",\"sdklogintype\":" + std::to_string(SdkChores::GetLoginType()) + ",\"sdkloginid\":" + Quoted(account) +
         ",\"source\":0}";
}

std::string ReportUICtrl::EscapeForScript(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\'': out += "\\'"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '<': out += "\\x3C"; break;  // no "</script>" can close the page's script block
      default:
        // U+2028 and U+2029 end a script line.
        if (static_cast<unsigned char>(c) == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(text[i + 2]) == 0xA8 || static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
          // The three UTF-8 bytes E2 80 A8 become the one escape for U+2028. Stepping on by 2,
          // plus the loop's own step, skips the bytes already handled.
          out += static_cast<unsigned char>(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
          i += 2;
        } else if (static_cast<unsigned char>(c) < 0x20) {
          char code[8];
          std::snprintf(code, sizeof(code), "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += code;
        } else {
          // Other bytes from 0x80 up pass unchanged, so UTF-8 text stays whole. The casts to
          // unsigned char matter: where char is signed, such bytes are negative and would count as
          // control characters below 0x20.
          out += c;
        }
    }
  }
  return out;
}

void ReportUICtrl::OnPageFinished() {
  if (!view_) return;
  // The text is escaped twice, for JSON and then for the script string. An id a"b is a\"b in the
  // JSON and a\\\"b in the script; the script parser undoes the outer layer and leaves valid JSON.
  view_->EvaluateJavaScript("get_player_info('" + EscapeForScript(get_player_info()) + "');",
                            [](const std::string& result) { engine::Log::Info("WebView: get_player_info " + result); });
}

void ReportUICtrl::OnMessage(const std::string& path, const std::string& score, const std::string& name) {
  if (path != "game" || !view_) return;
  const std::optional<int64_t> s = WholeNumber(score), n = WholeNumber(name);
  if (!s || !n || !view_->Shown()) return;
  // A score of 3 and a name of 4 send 2 * 3 + 4 = 10. Both are numbers by now, so no text from the
  // message gets into the script.
  view_->EvaluateJavaScript("openParamOne(" + std::to_string(2 * *s + *n) + ");");
}

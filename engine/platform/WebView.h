// The platform's web view, a stand-in: no browser exists on this machine. It keeps what a game asks of a
// web view (the addresses loaded, the scripts run, the cache cleared, shown or hidden) and answers a load
// with "page finished", or with "page error" while the switch file in the data folder
// ("webview_standin.json", {"loadFails": true}) says so. Messages from a page come from tests
// (ReceiveMessage). Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class WebView {
 public:
  static constexpr const char* kSwitchFile = "webview_standin.json";

  // A message a page sends to the game: an address "scheme://path?key=value&...".
  struct Message {
    std::string path;
    std::map<std::string, std::string> args;
    static Message Parse(const std::string& url);
  };

  std::function<void(const std::string& url)> OnPageStarted;
  std::function<void(int32_t statusCode, const std::string& url)> OnPageFinished;
  std::function<void(int32_t errorCode, const std::string& message)> OnPageErrorReceived;
  std::function<void(int32_t keyCode)> OnKeyCodeReceived;
  std::function<void(const Message& message)> OnMessageReceived;
  // Asked before the view closes itself; true lets it.
  std::function<bool()> OnShouldClose;

  void Load(const std::string& url);
  // The script's result goes to done; the stand-in runs no script and answers "".
  void EvaluateJavaScript(const std::string& script, const std::function<void(const std::string& result)>& done = {});
  void Show() { shown_ = true; }
  void Hide() { shown_ = false; }
  bool Shown() const { return shown_; }
  void CleanCache() { ++cacheClears_; }

  // Settings of the view (kept for a real one).
  bool backButtonEnabled = true;
  bool horizontalScrollBar = true;
  bool verticalScrollBar = true;
  bool bouncesEnabled = true;
  bool javaScriptEnabled = false;

  // What was asked, in order.
  const std::vector<std::string>& Loads() const { return loads_; }
  const std::vector<std::string>& Scripts() const { return scripts_; }
  int32_t CacheClears() const { return cacheClears_; }
  // A page's message arrives; a close request of the page asks OnShouldClose.
  void ReceiveMessage(const std::string& url);
  bool RequestClose();

 private:
  bool shown_ = false;
  std::vector<std::string> loads_;
  std::vector<std::string> scripts_;
  int32_t cacheClears_ = 0;
};

// The customer-support help centre, a stand-in: its initialisation and the player's support requests
// come from the switch file in the data folder ("helpcenter_standin.json": {"initFails": bool,
// "error": bool, "requests": [{"id": text, "newComments": n}]}); without the file it initialises and
// the player has no requests. The views it would show are only recorded.
class HelpCenter {
 public:
  static constexpr const char* kSwitchFile = "helpcenter_standin.json";
  struct Request {
    std::string id;
    int32_t newComments = 0;
  };
  struct RequestUpdates {
    bool error = false;
    std::vector<Request> requests;
  };

  // Initialises from the switch file; false when it says the initialisation fails.
  bool Init();
  bool Initialized() const { return initialized_; }
  void CheckForUpdates(const std::function<void(const RequestUpdates& updates)>& done);
  void ShowHelpCenter() { shown_.push_back("help"); }
  void ShowRequests(const std::string& tags) { shown_.push_back("requests" + tags); }
  const std::vector<std::string>& Shown() const { return shown_; }

 private:
  bool initialized_ = false;
  std::vector<std::string> shown_;
};

}  // namespace engine

/*
 * Bridges a callback-style web request into a frame-by-frame routine, and turns a fixed pixel area
 * into anchor fractions. The getter and the reachability flag are independent state shared by the
 * whole program: a fetch checks that a getter is set but does not look at the flag.
 */
#include "src/core/WuxMobileUtils.h"

#include <memory>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {
WuxMobileUtils::WebGet g_webGet;
bool g_internet = false;
}  // namespace

void WuxMobileUtils::SetWebGet(WebGet get) { g_webGet = std::move(get); }
bool WuxMobileUtils::IsInternetAvailable() { return g_internet; }
void WuxMobileUtils::SetInternetAvailable(bool available) { g_internet = available; }

engine::Routine WuxMobileUtils::AsyncGetDataFromUrl(std::string url, std::optional<std::string> defaultText,
                                                    std::function<void(const std::string&)> action) {
  std::string text;
  if (!url.empty() && g_webGet) {
    struct Reply {
      bool done = false;
      bool ok = false;
      std::string body;
    };
    // Held by both the routine and the callback, so an answer that arrives after the routine is
    // gone still has a live Reply to write to.
    auto reply = std::make_shared<Reply>();
    g_webGet(url, [reply](bool ok, std::string body) {
      reply->done = true;
      reply->ok = ok;
      reply->body = std::move(body);
    });
    while (!reply->done) co_await engine::NextFrame{};
    if (reply->ok) text = reply->body;
  }
  // A successful reply with an empty body also gets the default text.
  if (text.empty() && defaultText) text = *defaultText;
  if (action) action(text);
}

void KivUtils::ApplySafeArea(engine::RectTransform* rect) {
  if (rect == nullptr) return;
  // The canvas on the rectangle's root object, not merely the nearest one above it.
  engine::Canvas* canvas = rect->root()->GetComponent<engine::Canvas>();
  if (canvas == nullptr) return;
  const engine::Rect pixels = canvas->pixelRect();
  rect->SetAnchorMin({0.0f / pixels.width, 0.0f / pixels.height});
  rect->SetAnchorMax({1080.0f / pixels.width, 1960.0f / pixels.height});
}

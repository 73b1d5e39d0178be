#include "src/core/WuxMobileUtils.h"

#include <memory>

#include "engine/render/Screen.h"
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
    auto reply = std::make_shared<Reply>();
    g_webGet(url, [reply](bool ok, std::string body) {
      reply->done = true;
      reply->ok = ok;
      reply->body = std::move(body);
    });
    while (!reply->done) co_await engine::NextFrame{};
    if (reply->ok) text = reply->body;
  }
  if (text.empty() && defaultText) text = *defaultText;
  if (action) action(text);
}

void KivUtils::ApplySafeArea(engine::RectTransform* rect) {
  if (rect == nullptr) return;
  engine::Canvas* canvas = rect->GetComponentInParent<engine::Canvas>(true);
  if (canvas == nullptr || canvas->rootCanvas() == nullptr) return;
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  rect->SetAnchorMin({0.0f / w, 0.0f / h});
  rect->SetAnchorMax({1080.0f / w, 1960.0f / h});
}

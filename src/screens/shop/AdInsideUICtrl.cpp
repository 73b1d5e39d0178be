#include "src/screens/shop/AdInsideUICtrl.h"

#include <algorithm>
#include <any>
#include <string>

#include "engine/scene/Time.h"
#include "src/core/SdkManager.h"
#include "src/ui/Facade.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"

void AdInsideUICtrl::OnOpen() {
  mPlaying = false;
  mFinish = nullptr;
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(AdInsideProxy::NAME);
  const auto* transfer = proxy ? std::any_cast<AdInsideProxy::Transfer>(&proxy->Data) : nullptr;
  if (transfer == nullptr) {
    SdkManager::Bugly_Report("AdInsideUICtrl", "AdInsideProxy is invalid.");
    WindowUI::CloseWindow(WindowID::WindowID_AdInside);
    return;
  }
  mFinish = transfer->finish_callback;
  updatetime = 0.0f;
  mPlaying = true;
  if (Text_Time) Text_Time->SetText(std::to_string(static_cast<int32_t>(maxtime)));
}

void AdInsideUICtrl::OnClose() {
  mPlaying = false;
  mFinish = nullptr;
}

void AdInsideUICtrl::Update() {
  if (!mPlaying) return;
  updatetime += engine::Time::unscaledDeltaTime();
  if (Text_Time) Text_Time->SetText(std::to_string(static_cast<int32_t>(std::max(0.0f, maxtime - updatetime))));
  if (updatetime < maxtime) return;
  // The clip has played to its end: the window goes first, then the opener gets its reward.
  std::function<void()> finish = std::move(mFinish);
  mPlaying = false;
  WindowUI::CloseWindow(WindowID::WindowID_AdInside);
  if (finish) finish();
}

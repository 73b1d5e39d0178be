/*
 * Builds a small shop window from the request its proxy carries. OnOpen reads the Transfer and the
 * close callback from the ShopSingleProxy, so both must be set before the window opens. It then
 * destroys the sections of the previous opening and stacks new ones downwards. OnClose closes the
 * currency bar and runs the callback.
 */
#include "src/screens/shop/ShopSingleUICtrl.h"

#include <any>

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "src/core/SdkManager.h"
#include "src/ui/Facade.h"
#include "src/ui/Notification.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr float kTopOffset = 100.0f;  // the first section starts this far below the content's top
constexpr float kScrollTail = 200.0f;
}  // namespace

void ShopSingleUICtrl::OnInit() {
  if (window) {
    if (auto* own = gameObject()->GetComponent<engine::RectTransform>()) {
      // A root 2000 high and a window at y = -100 give a height of 1900.
      window->SetSizeDelta({window->sizeDelta().x, own->sizeDelta().y + window->anchoredPosition().y});
    }
  }
  if (Button_Close) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_ShopSingle); };
}

void ShopSingleUICtrl::OnOpen() {
  WindowUI::ShowCurrency(WindowID::WindowID_Currency);
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(ShopSingleProxy::NAME);
  // The pointer form of any_cast gives null for an empty or foreign Data instead of throwing.
  const auto* transfer = proxy ? std::any_cast<ShopSingleProxy::Transfer>(&proxy->Data) : nullptr;
  if (transfer == nullptr) {
    SdkManager::Bugly_Report("ShopSingleUICtrl", "OnOpen ShopSingleProxy is error.");
    WindowUI::CloseWindow(WindowID::WindowID_ShopSingle);
    return;
  }
  mOnClose = proxy->Event_Para0;
  for (const auto& section : mSections)
    if (section) engine::Object::Destroy(section->gameObject());
  mSections.clear();
  shops.clear();
  if (transfer->type == ShopSingleProxy::SingleType::eDiamond) shops.push_back("ShopOneDiamond");
  float a = kTopOffset;
  for (const std::string& name : shops) {
    engine::GameObject* o = engine::Resources::Instantiate("UIPanel/ShopUI/" + name, content ? content.get() : transform());
    auto* section = o != nullptr ? o->GetComponent<ShopOneBase>() : nullptr;
    if (section == nullptr) continue;  // the asset store reported the view
    section->Init();
    if (engine::RectTransform* rt = section->mRectTransform()) {
      // Positions go down as negative y: a first section 600 high sits at -100, the next at -700.
      rt->SetAnchoredPosition({0.0f, -a});
      a += rt->sizeDelta().y;
    }
    mSections.push_back(section);
  }
  const float viewport = window ? window->sizeDelta().y : 0.0f;
  if (mScrollRect) {
    mScrollRect->movementType = a > viewport ? engine::ScrollRect::MovementType::Elastic
                                             : engine::ScrollRect::MovementType::Clamped;
  }
  // The tail is added only when the page scrolls: in a viewport of 1200, 1500 becomes 1700 but 900
  // stays 900.
  if (content) content->SetSizeDelta({content->sizeDelta().x, a > viewport ? a + kScrollTail : a});
}

void ShopSingleUICtrl::OnClose() {
  WindowUI::CloseCurrency();
  if (mOnClose) {
    // Emptied before the call, so the callback runs once and may reopen the window without losing
    // a new callback.
    auto onclose = std::move(mOnClose);
    mOnClose = nullptr;
    onclose();
  }
}

void ShopSingleUICtrl::OnHandleNotification(const Notification& notification) {
  if (notification.Name == "ShopUI_Update") OnOpen();
}

/*
 * Fills a confirmation pop-up from the Transfer record its opener left in the proxy, and sends the
 * answer back through that record's callback. OnInit wires the buttons, and their handlers read
 * the transfer member when clicked, so each answer goes to whichever record OnOpen stored last.
 */
#include "src/ui/ConfirmPopupUICtrl.h"

#include <any>

#include "engine/scene/GameObject.h"
#include "src/core/SdkManager.h"
#include "src/tables/models/DropModel.h"
#include "src/ui/Facade.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

int32_t ConfirmPopupUICtrl::CurrencyOf(PriceType type) {
  // The price kinds are not currency ids (Cash 3 would read as the key): only gold and gems have an icon.
  switch (type) {
    case PriceType::Gold: return static_cast<int32_t>(CurrencyType::Gold);
    case PriceType::Gem: return static_cast<int32_t>(CurrencyType::Diamond);
    default:
      SdkManager::Bugly_Report("ConfirmPopupUICtrl",
                               "price type " + std::to_string(static_cast<int32_t>(type)) + " has no currency");
      return 0;
  }
}

void ConfirmPopupUICtrl::OnInit() {
  if (closeBtn) {
    closeBtn->onClick = [this] {
      if (transfer.callback) transfer.callback(false);
      WindowUI::CloseWindow(WindowID::WindowID_ConfirmPopup);
    };
  }
  if (confirmBtn) {
    confirmBtn->onClick = [this] {
      if (transfer.callback) transfer.callback(true);
      WindowUI::CloseWindow(WindowID::WindowID_ConfirmPopup);
    };
  }
}

void ConfirmPopupUICtrl::OnOpen() {
  auto proxy = Facade::Instance().RetrieveProxy(ConfirmPopupProxy::NAME);
  // The pointer form of any_cast gives null for a Data of another type instead of throwing, so a
  // missing proxy and a wrong record take the same path.
  const auto* record = proxy ? std::any_cast<ConfirmPopupProxy::Transfer>(&proxy->Data) : nullptr;
  if (record == nullptr) {
    // Without its record the pop-up must not answer an earlier caller.
    SdkManager::Bugly_Report("ConfirmPopupUICtrl", "OnOpen ConfirmPopup is null");
    transfer = {};
    return;
  }
  transfer = *record;
  if (Text_Title) Text_Title->SetText(transfer.Title);
  if (Text_Summary) Text_Summary->SetText(transfer.Summary);
  if (Text_Confirm) Text_Confirm->SetText("");
  // A price of 0 never reaches CurrencyOf, so a free confirmation is not reported; it hides the
  // price and gets the text label below instead.
  const int32_t currency = transfer.price != 0 ? CurrencyOf(transfer.priceType) : 0;
  if (PriceCtrl) PriceCtrl->gameObject()->SetActive(currency != 0);
  if (currency != 0 && PriceCtrl) {
    PriceCtrl->SetCurrencyType(currency);
    PriceCtrl->SetValue(transfer.price);
  } else if (transfer.price == 0 && Text_Confirm) {
    Text_Confirm->SetText(UiTexts::Get("恢复战斗确定"));
  }
}

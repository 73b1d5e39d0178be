/*
 * Sells a caller the gold it lacks, directly against the local wallet. OnOpen takes the request
 * from the GoldBuyModuleProxy and prices it; Buy checks that price and the gem balance, moves both
 * currencies, calls the caller back and closes the window. mTransfer and needdiamond carry the
 * offer between the two, so OnOpen must run first.
 */
#include "src/screens/shop/GoldBuyUICtrl.h"

#include <any>

#include "engine/base/Log.h"
#include "src/core/SdkManager.h"
#include "src/save/Formula.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Extra.h"
#include "src/ui/Facade.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr int32_t kOpenSound = 1000013;  // the window-opening sound of the Sound table
void CloseSelf() { WindowUI::CloseWindow(WindowID::WindowID_GoldBuy); }
}  // namespace

void BindGoldBuyButtons(ButtonCtrl* buy, ButtonCtrl* close, ButtonCtrl* shadow, WindowID window,
                        std::function<void()> onBuy) {
  // Either button may be null and is then skipped. The window id is captured by value, so the
  // handlers stay valid after this function returns.
  for (ButtonCtrl* b : {close, shadow})
    if (b != nullptr) b->onClick = [window] { WindowUI::CloseWindow(window); };
  if (buy != nullptr) {
    buy->SetDepondNet(true);
    buy->onClick = std::move(onBuy);
  }
}

void GoldBuyUICtrl::OnInit() {
  BindGoldBuyButtons(Button_Buy.get(), Button_Close.get(), Button_Shadow.get(), WindowID::WindowID_GoldBuy,
                     [this] { Buy(); });
}

void GoldBuyUICtrl::OnOpen() {
  UiLinks::Get().PlaySound(kOpenSound);
  // Drops the request of an earlier opening, so that one cannot be sold again when the proxy
  // brings none.
  mTransfer.reset();
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(GoldBuyModuleProxy::NAME);
  if (proxy) {
    // The pointer form of any_cast gives null for another type instead of throwing, which leaves
    // mTransfer empty.
    if (const auto* t = std::any_cast<GoldBuyModuleProxy::Transfer>(&proxy->Data)) mTransfer = *t;
  }
  if (!mTransfer) SdkManager::Bugly_Report("GoldBuyUICtrl", "OnOpen GoldBuy proxy is missing");
  // Without a request the price is 0, which Buy refuses.
  needdiamond = mTransfer ? Formula::GetNeedDiamond(mTransfer->gold) : 0;
  OnLanguageChange();
  if (mGoldCtrl) {
    mGoldCtrl->SetCurrencyType(CurrencyType::Diamond);
    mGoldCtrl->UseTextRed();
    mGoldCtrl->SetValue(static_cast<int32_t>(needdiamond));
  }
}

void GoldBuyUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("金币不足标题"));
  if (Text_Content) Text_Content->SetText(UiTexts::Get("金币不足描述"));
}

void GoldBuyUICtrl::Buy() {
  // No gold packs known (the idle-gold card not yet owned gives them no gold) or nothing missing: there
  // is no price to pay, so nothing is sold.
  if (!mTransfer || mTransfer->gold < 1 || needdiamond < 1) {
    SdkManager::Bugly_Report("GoldBuyUICtrl", "no gem price for " + std::to_string(mTransfer ? mTransfer->gold : 0) +
                                                  " gold; nothing is exchanged");
    return;
  }
  LocalSave* save = LocalSave::Instance();
  // Too few gems: the gem shop opens, nothing is spent, and the caller's callback does not run.
  if (save->GetDiamond() < needdiamond) {
    WindowUI::ShowShopSingle(ShopSingleProxy::SingleType::eDiamond, nullptr);
    return;
  }
  const uint32_t transId = save->SaveExtra()->GetTransID();
  engine::Log::Debug("Send DiamondToCoin Request " + std::to_string(mTransfer->gold) + " transid " + std::to_string(transId));
  engine::Log::Info("analytics exchange source=" + std::to_string(static_cast<int32_t>(mTransfer->buytype)) +
                    " gold=" + std::to_string(mTransfer->gold) + " diamond=" + std::to_string(needdiamond));
  {
    // Changes of the wallet, in 64 bits and saved, as one change.
    LocalSave::OneChange change(save);
    save->Modify_Diamond(-needdiamond, true, "Buy Gold");
    save->Modify_Gold(mTransfer->gold, true, "Buy Gold");
  }
  // Callback and price are copied first, because the callback may open this window again, and
  // OnOpen replaces mTransfer and needdiamond. By now the wallet change is complete, so a retry
  // sees the new gold.
  const auto callback = mTransfer->callback;
  const int32_t paid = static_cast<int32_t>(needdiamond);
  if (callback) callback(paid);
  CloseSelf();
}

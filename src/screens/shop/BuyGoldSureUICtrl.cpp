/*
 * Draws one gold pack from the arguments left in the proxy and, on confirm, hands it back through
 * their callback; nothing is charged or granted in this code itself. Each open copies the
 * arguments into mTransfer and looks up the price row, which the title then reads. Refusing or
 * tapping the shadow closes without calling anything.
 */
#include "src/screens/shop/BuyGoldSureUICtrl.h"

#include <any>
#include <string>

#include "src/core/SdkManager.h"
#include "src/save/LocalSave_Extra.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/Facade.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr const char* kTag = "BuyGoldSureUICtrl";
void CloseSelf() { WindowUI::CloseWindow(WindowID::WindowID_BuyGoldSure); }
}  // namespace

void BuyGoldSureUICtrl::OnInit() {
  if (Button_Refuse) Button_Refuse->onClick = [] { CloseSelf(); };
  if (Button_Shadow) Button_Shadow->onClick = [] { CloseSelf(); };
  if (Button_Sure) Button_Sure->onClick = [this] { OnClickSure(); };
}

void BuyGoldSureUICtrl::OnOpen() {
  // Cleared first, so an open that stops at one of the early returns cannot confirm the pack of an
  // earlier open: the sure button then only closes.
  mTransfer.reset();
  shopdata = nullptr;
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(BuyGoldSureProxy::NAME);
  if (!proxy) {
    SdkManager::Bugly_Report(kTag, "OnOpen BuyGoldSureProxy is null");
    return;
  }
  const auto* transfer = std::any_cast<BuyGoldSureProxy::Transfer>(&proxy->Data);
  if (transfer == nullptr) {
    SdkManager::Bugly_Report(kTag, "OnOpen BuyGoldSureProxy.Data is null");
    return;
  }
  mTransfer = *transfer;
  const int32_t index = mTransfer->index;
  // Packs count from 0 but their icons from 1: index 2 draws ic_coin_3.
  if (Image_Icon) Image_Icon->SetSprite(SpriteManager::GetMain("ic_coin_" + std::to_string(index + 1)));
  shopdata = LocalModelManager::Instance().ShopModel().GetBeanById(ShopItemGold::FirstRow + index);
  // The card's own gold figure is used while the card exists; without it the amount comes from the
  // save by index.
  const int64_t gold = mTransfer->item ? mTransfer->item->GetGold() : LocalSave::ShopLocal::get_buy_golds(index);
  if (Text_Count) Text_Count->SetText(std::to_string(gold));
  if (mGoldCtrl) {
    mGoldCtrl->SetCurrencyType(CurrencyType::Diamond);
    mGoldCtrl->SetValue(shopdata != nullptr ? shopdata->Price : 0.0f);
  }
  OnLanguageChange();
}

void BuyGoldSureUICtrl::OnLanguageChange() {
  if (!Text_Title) return;
  const std::string pack = shopdata != nullptr ? UiTexts::Get("商店_金币" + std::to_string(shopdata->ID)) : std::string();
  Text_Title->SetText(UiTexts::Get("buygoldui_title", {pack}));
}

void BuyGoldSureUICtrl::OnClickSure() {
  // The transfer outlives the window's closing: the callback may open other windows.
  const std::optional<BuyGoldSureProxy::Transfer> transfer = mTransfer;
  CloseSelf();
  if (transfer && transfer->callback) transfer->callback(transfer->index, transfer->item.get());
}

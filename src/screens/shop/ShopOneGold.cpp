/*
 * Sells gold for gems through a row of pooled cards. OnAwake must run before OnInit, which needs
 * the pool to fill the row and hook up the taps. A tap passes the card and a callback to the
 * confirmation window, and that callback leads to OnClickGold, which asks the card for its price
 * and gold again before changing the save.
 */
#include "src/screens/shop/ShopOneGold.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/scene/GameObject.h"
#include "src/core/SdkManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Extra.h"
#include "src/screens/shop/BuyGoldSureUICtrl.h"
#include "src/screens/shop/ShopCardPool.h"
#include "src/screens/shop/ShopScreensThin.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/CurrencyFlyCtrl.h"
#include "src/ui/ETips.h"
#include "src/ui/Facade.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
// Fits a 64-bit amount into the log's int: 3,000,000,000 becomes 2147483647, a negative becomes 0.
// The exchange itself uses the unclamped value.
int32_t ClampToInt(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}
}  // namespace

// Repeatable, since a language change runs it again. Index 0 gives row 101 and icon ic_coin_1.
// mIndex has to be set first because GetGold reads it.
void ShopItemGold::Init(int32_t index) {
  mIndex = index;
  shopdata = LocalModelManager::Instance().ShopModel().GetBeanById(FirstRow + index);
  if (Image_Icon) Image_Icon->SetSprite(SpriteManager::GetMain("ic_coin_" + std::to_string(index + 1)));
  LocalSave* save = LocalSave::InstanceIfExists();
  if (Text_Title) {
    // With the idle-gold card the pack is named by its hours of idle gold, else by its row.
    if (save != nullptr && save->Card_GetHarvestLevel() > 0)
      Text_Title->SetText(UiTexts::Get("shopui_equipexp_reward", {LocalSave::ShopLocal::get_buy_hours(index)}));
    else
      Text_Title->SetText(UiTexts::Get("商店_金币" + std::to_string(FirstRow + index)));
  }
  if (Text_Count) Text_Count->SetText(std::to_string(GetGold()));
  if (mGoldCtrl) {
    mGoldCtrl->SetCurrencyType(CurrencyType::Diamond);
    mGoldCtrl->SetValue(shopdata != nullptr ? shopdata->Price : 0.0f);
  }
  // Bound once per card. The handler looks up OnClickButton and mIndex at tap time, so both may be
  // set or changed later.
  if (Button_Get && !mBound) {
    mBound = true;
    Button_Get->SetDepondNet(true);
    Button_Get->onClick = [this] {
      if (OnClickButton) OnClickButton(mIndex, this);
    };
  }
}

int64_t ShopItemGold::GetGold() const { return LocalSave::ShopLocal::get_buy_golds(mIndex); }

// The cast drops the fraction (99.9 gives 99), and the 0 of a missing row makes OnClickGold refuse
// the sale.
int32_t ShopItemGold::GetDiamond() const { return shopdata != nullptr ? static_cast<int32_t>(shopdata->Price) : 0; }

void ShopOneGold::OnAwake() {
  ShopCardPool::Create<ShopItemGold>(transform(), goldparent ? goldparent.get() : transform(), CardTemplate, mPool, _itemgold);
}

void ShopOneGold::OnInit() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("商店_金币标题"));
  // Without a pool just the title is set. The cards stand 235 apart: i = 0, 1, 2 gives x = -235,
  // 0, 235.
  if (!mPool) return;
  // One row of three.
  ShopCardPool::Fill(*mPool, goldparent ? goldparent.get() : transform(), CardCount, "ShopItemGold",
                     [](int32_t i) { return engine::Vector2{static_cast<float>(i * 235 - 235), 0.0f}; }, mList);
  for (const auto& card : mList)
    card->OnClickButton = [this](int32_t index, ShopItemGold* item) { OnOpenWindowSure(index, item); };
}

void ShopOneGold::OnOpenWindowSure(int32_t index, ShopItemGold* item) {
  BuyGoldSureProxy::Transfer transfer;
  transfer.index = index;
  transfer.item = item;
  // The answer comes later, so the callback holds a Ref and tests it before use.
  const engine::Ref<ShopOneGold> self(this);
  transfer.callback = [self](int32_t i, ShopItemGold* card) {
    if (self) self->OnClickGold(i, card);
  };
  // Registered before the window is shown, so the transfer is in place when it opens.
  Facade::Instance().RegisterProxy(std::make_shared<BuyGoldSureProxy>(std::move(transfer)));
  WindowUI::ShowWindow(WindowID::WindowID_BuyGoldSure);
}

bool ShopOneGold::OnClickGold(int32_t index, ShopItemGold* item) {
  if (item == nullptr) return false;
  const int32_t price = item->GetDiamond();
  const int64_t gold = item->GetGold();
  // Without the idle-gold card the packs hold no gold, and a pack priced below one gem is a broken row:
  // neither is sold.
  if (price < 1 || gold < 1) {
    SdkManager::Bugly_Report("ShopOneGold", "gold pack " + std::to_string(index) + " sells " + std::to_string(gold) +
                                                " gold for " + std::to_string(price) + " gems; nothing is bought");
    return false;
  }
  LocalSave* save = LocalSave::Instance();
  // Exactly enough gems passes: at price 100, 100 gems buy and 99 do not.
  if (save->GetDiamond() < price) {
    TipsUIManager::Instance().Show(ETips::Tips_DiamondNotEnoughBuy, {});
    Facade::Instance().SendNotification(NotifyConst::MainUI::GotoShop, std::string("ShopOneDiamond"));
    return false;
  }
  save->SaveExtra()->GetTransID();
  {
    // Both sides of the exchange in 64 bits and saved, as one change.
    LocalSave::OneChange change(save);
    save->Modify_Diamond(-price, true, "Buy Gold");
    save->Modify_Gold(gold, true, "Buy Gold");
  }
  CurrencyFlyCtrl::PlayGet(CurrencyType::Gold, gold, item->transform()->position(), nullptr, nullptr, true);
  ShopScreensThin::LogEventShop("Gold" + std::to_string(index + 1), ClampToInt(gold), price, 0, 0);
  return true;
}

/*
 * Runs the daily shop window and its cards. The goods live in the save record: window and cards
 * keep only a tab number, a place or an ID and look the good up through ShopOf whenever they need
 * it. The grid calls OnItem for each view, which fills a card with SetData. A tap on a priced good
 * opens the item window, whose callback books the purchase; a tap on a video good goes back to the
 * window, which requests a video and grants the good when the reward event arrives. Changing tab
 * and paying for a redraw both end in ShowPrice and RedrawGrid.
 */
#include "src/screens/shop/ShopDailyUICtrl.h"

#include <algorithm>
#include <memory>

#include "engine/base/Log.h"
#include "engine/platform/AdvertService.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Shop.h"
#include "src/screens/shop/ItemInfoUICtrl.h"
#include "src/screens/shop/ShopVideo.h"
#include "src/tables/GameEnums.h"
#include "src/tables/models/ShopDailyModels.h"
#include "src/ui/ConfirmPopupProxy.h"
#include "src/ui/ETips.h"
#include "src/ui/Facade.h"
#include "src/ui/PropOneEquip.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr int64_t kDay = 86400;
constexpr float kTabScale = 1.2f;
constexpr float kHighlightSeconds = 0.15f;
// Indexed by tab number and put into the title's text key: place 1 gives "UI_DAILY_SHOP_TITTLE".
const char* const kTabNames[] = {"ADS", "DAILY", "WEEKLY"};

// Null when there is no save, no daily record or no shop of this type, so callers test the result
// before use.
ShopDaily* ShopOf(int32_t type) {
  LocalSave* save = LocalSave::InstanceIfExists();
  ShopDailyData* record = save != nullptr ? save->mShopDailyData() : nullptr;
  return record != nullptr ? record->GetShopData(type) : nullptr;
}
}  // namespace

// --- the card ---

void ShopDailyItemVO::Init() {
  // OnItem calls this each time the grid hands it a view, recycled ones included; the flag keeps
  // the set-up to the first time.
  if (initialised) return;
  initialised = true;
  if (BtnBuy) BtnBuy->onClick = [this] { OnClickBuy(); };
  if (mItem) mItem->SetButtonEnable(false);
}

// Null for a card not yet filled, whose index is still -1, and for a place the shop no longer has.
// The pointer leads into the Items vector, so fetch it again after anything that may change the
// goods.
ShopDailyItemData* ShopDailyItemVO::data() const {
  ShopDaily* shop = ShopOf(shopType);
  if (shop == nullptr || index < 0 || index >= static_cast<int32_t>(shop->Items.size())) return nullptr;
  return &shop->Items[static_cast<size_t>(index)];
}

void ShopDailyItemVO::SetData(int32_t type, int32_t place, std::function<void()> adsClick) {
  // Type and place are stored first because data() below reads them.
  shopType = type;
  index = place;
  AdsClick = std::move(adsClick);
  const ShopDailyItemData* item = data();
  const ShopDailyItemModel* row = item != nullptr ? item->Model() : nullptr;
  // Covers both a missing good and a good whose table row is missing; the card is hidden rather
  // than left showing its previous good.
  if (row == nullptr) {
    engine::Log::Error("ShopDailyItemVO: no row for the good at " + std::to_string(place));
    gameObject()->SetActive(false);
    return;
  }
  // A recycled card may have been hidden by the branch above.
  gameObject()->SetActive(true);
  if (mItem) mItem->InitProp(item->GetDropData());
  // A discount of 20 shows the badge with "-20%"; at 0 the text is still written but the badge is
  // hidden.
  if (ObjDiscount) ObjDiscount->SetActive(row->Discount > 0);
  if (TxtDiscountValue) TxtDiscountValue->SetText(Utils::FormatString("-{0}%", row->Discount));
  const bool ads = row->PriceType == PriceType::Ads;
  if (objAds) objAds->SetActive(ads);
  if (objPrice) objPrice->SetActive(!ads);
  // A video good skips this, so the price control keeps its earlier value while objPrice is
  // hidden.
  if (!ads && priceCtrl) {
    priceCtrl->SetCurrencyType(static_cast<int32_t>(row->PriceType));
    priceCtrl->SetValue(row->Price);
  }
  UpdateUI();
}

void ShopDailyItemVO::UpdateUI() {
  const ShopDailyItemData* item = data();
  // A good that can't be found counts as 0 left and gets the sold-out cover.
  const int32_t left = item != nullptr ? item->Attempt : 0;
  if (TxtAttemp) TxtAttemp->SetText(Utils::FormatString("{0}: {1}", UiTexts::Get("UI_AVAILABLE"), left));
  if (objPurchased) objPurchased->SetActive(left < 1);
}

void ShopDailyItemVO::OnClickBuy() {
  ShopDailyItemData* item = data();
  const ShopDailyItemModel* row = item != nullptr ? item->Model() : nullptr;
  // The sold-out test is made here too, so it does not depend on the cover catching the tap.
  if (row == nullptr || item->Attempt < 1) return;
  if (row->PriceType == PriceType::Ads) {
    // Leads to ShopDailyUICtrl::AdsClick with the good's ID; the item window is not opened.
    if (AdsClick) AdsClick();
    return;
  }
  ItemInfoModuleProxy::Transfer transfer;
  transfer.OpenType = ItemInfoModuleProxy::InfoType::eBuy;
  transfer.ShopItemData = *item;
  // The purchase is told to the good it was for, even when this card shows another one by then.
  engine::Ref<ShopDailyItemVO> self(this);
  const int32_t type = shopType, id = item->ID;
  // If the card is gone, or now shows another tab or ID, the purchase goes straight to the shop by
  // the type and ID kept at the tap. That path redraws no card.
  transfer.BuyCallBack = [self, type, id](int32_t amount) {
    if (self && self->shopType == type && self->data() != nullptr && self->data()->ID == id) {
      self->ActionBuy(amount);
    } else if (ShopDaily* shop = ShopOf(type)) {
      shop->Buy(id, amount);
    }
  };
  // Registered before the window is shown, so the transfer is in place when the window starts up.
  Facade::Instance().RegisterProxy(std::make_shared<ItemInfoModuleProxy>(std::move(transfer)));
  WindowUI::ShowWindow(WindowID::WindowID_ItemInfo);
}

void ShopDailyItemVO::ActionBuy(int32_t amount) {
  if (ShopDailyItemData* item = data()) item->Buy(amount);
  UpdateUI();
}

// --- the window ---

ShopDaily* ShopDailyUICtrl::shopDaily() const { return ShopOf(currentShop); }

void ShopDailyUICtrl::OnInit() {
  if (TxtTittle) TxtTittle->SetText(UiTexts::Get("UI_ADS_SHOP_TITTLE"));
  if (RefreshPriceCtrl) RefreshPriceCtrl->SetCurrencyType(CurrencyType::Diamond);
  ShowPrice();
  if (mLoopGridView) {
    // Set before the item count, so the grid has its filler by the time it learns there are goods
    // to show.
    mLoopGridView->onItem = [this](int32_t index, engine::GameObject* view) { OnItem(index, view); };
    const ShopDaily* shop = shopDaily();
    mLoopGridView->SetItemCount(shop != nullptr ? static_cast<int32_t>(shop->Items.size()) : 0);
  }
  if (BtnClose) BtnClose->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_ShopDaily); };
  if (BtnAds) BtnAds->onClick = [this] { OnChangeShop(ToId(ShopDailyType::Ads)); };
  if (BtnDaily) BtnDaily->onClick = [this] { OnChangeShop(ToId(ShopDailyType::Daily)); };
  if (BtnWeekly) BtnWeekly->onClick = [this] { OnChangeShop(ToId(ShopDailyType::Weekly)); };
  if (BtnRefresh) BtnRefresh->onClick = [this] { OnClickRefresh(); };
}

void ShopDailyUICtrl::OnOpen() {
  // A token of 0 means not subscribed. Without this test a second opening with no close between
  // would add a second handler and lose the first one's token.
  if (mRewardToken == 0) {
    engine::Ref<ShopDailyUICtrl> self(this);
    mRewardToken = engine::AdvertService::OnRewardedVideoAdRewarded += [self](const std::string& placement) {
      if (self) self->RewardedVideoAdRewardedEvent(placement);
    };
  }
  // Goods bought or drawn while the view was closed.
  RedrawGrid();
  ShowPrice();
}

// May run twice, as OnDestroy calls it too: the zeroed token makes the second removal a no-op.
void ShopDailyUICtrl::OnClose() {
  if (mRewardToken != 0) engine::AdvertService::OnRewardedVideoAdRewarded.Remove(mRewardToken);
  mRewardToken = 0;
  // A video asked for by this opening pays nothing once the window is gone.
  adsRequested = false;
}

void ShopDailyUICtrl::OnDestroy() {
  // Drops the reward handler even when the window is destroyed without having been closed.
  OnClose();
  mHighlightTween.Kill();
}

void ShopDailyUICtrl::OnLanguageChange() {
  if (LabelAds) LabelAds->SetText(UiTexts::Get("Ads_UI"));
  if (LabelDaily) LabelDaily->SetText(UiTexts::Get("UI_DAILY"));
  if (LabelWeekly) LabelWeekly->SetText(UiTexts::Get("UI_Weekly"));
}

std::string ShopDailyUICtrl::CountdownText(int64_t seconds) {
  // With -5 seconds left the text is made from 0; 86399 still takes the hours and minutes form,
  // and 86400 is the first to take days and hours.
  seconds = std::max<int64_t>(seconds, 0);
  return seconds < kDay ? Utils::GetSecond2HourAndMinutes(seconds) : Utils::GetSecond2DayAndHour(seconds);
}

void ShopDailyUICtrl::LateUpdate() {
  const ShopDaily* shop = shopDaily();
  if (shop == nullptr || !TxtTimeFresh) return;
  // Worked out afresh from the shown tab's RefreshTime, so a tab change or a redraw needs no timer
  // reset.
  TxtTimeFresh->SetText(CountdownText(shop->RefreshTime - Utils::GetTimeStamp()));
}

void ShopDailyUICtrl::ShowPrice() {
  const ShopDaily* shop = shopDaily();
  if (RefreshPriceCtrl) RefreshPriceCtrl->SetValue(shop != nullptr ? shop->GetRefreshCost() : 0);
}

void ShopDailyUICtrl::OnItem(int32_t index, engine::GameObject* view) {
  auto* card = view != nullptr ? view->GetComponent<ShopDailyItemVO>() : nullptr;
  const ShopDaily* shop = shopDaily();
  if (card == nullptr || shop == nullptr || index < 0 || index >= static_cast<int32_t>(shop->Items.size())) return;
  card->Init();
  // The callback keeps the ID, not the place, because a redraw can put another good at the same
  // place.
  const int32_t id = shop->Items[static_cast<size_t>(index)].ID;
  engine::Ref<ShopDailyUICtrl> self(this);
  card->SetData(currentShop, index, [self, id] {
    if (self) self->AdsClick(id);
  });
}

void ShopDailyUICtrl::RedrawGrid() {
  if (!mLoopGridView) return;
  const ShopDaily* shop = shopDaily();
  mLoopGridView->SetItemCount(shop != nullptr ? static_cast<int32_t>(shop->Items.size()) : 0);
  mLoopGridView->ScrollTo(0);
  // Called even when the count is unchanged, since the goods behind the places may be different
  // ones.
  mLoopGridView->Refresh();
}

void ShopDailyUICtrl::OnChangeShop(int32_t shopType) {
  // Tapping the open tab again changes nothing, so the grid keeps its scroll position.
  if (shopType == currentShop) return;
  // Has to come before ShowPrice and RedrawGrid, which find their shop through currentShop.
  currentShop = shopType;
  if (TxtTittle && shopType >= 0 && shopType < 3) {
    TxtTittle->SetText(UiTexts::Get(Utils::FormatString("UI_{0}_SHOP_TITTLE", kTabNames[shopType])));
  }
  ShowPrice();
  RedrawGrid();
  // An icon's place in GroupIcon is its tab number: the chosen one grows to 1.2 and the others
  // return to 1.
  for (int32_t i = 0; i < static_cast<int32_t>(GroupIcon.size()); ++i) {
    engine::RectTransform* icon = GroupIcon[static_cast<size_t>(i)].get();
    if (icon == nullptr) continue;
    const float scale = i == shopType ? kTabScale : 1.0f;
    icon->transform()->SetLocalScale({scale, scale, scale});
    if (i == shopType && ObjTapHighLight) {
      // Stops a slide still running from a quick earlier tap, so two tweens never pull the
      // highlight at once.
      mHighlightTween.Kill();
      mHighlightTween = engine::TransformTweens::MoveX(ObjTapHighLight->transform(), icon->transform()->position().x, kHighlightSeconds);
    }
  }
}

void ShopDailyUICtrl::OnClickRefresh() {
  const ShopDaily* shop = shopDaily();
  if (shop == nullptr) return;
  const int32_t cost = shop->GetRefreshCost();
  if (cost < 0) return;  // a tab without redraw prices
  // With 15 gems and a cost of 20 the player gets the gem shop and a tip, and no confirmation is
  // asked.
  if (LocalSave::Instance()->GetDiamond() < cost) {
    WindowUI::ShowShopSingle(ShopSingleProxy::SingleType::eDiamond, nullptr);
    TipsUIManager::Instance().Show(ETips::Tips_DiamondNotEnough, {});
    return;
  }
  ConfirmPopupProxy::Transfer t;
  t.Title = UiTexts::Get("恢复战斗确定");
  t.Summary = UiTexts::Get("UI_DAILY_SHOP_REFRESH");
  t.priceType = PriceType::Gem;
  t.price = cost;
  engine::Ref<ShopDailyUICtrl> self(this);
  t.callback = [self](bool value) {
    if (self) self->OnConfirmRefresh(value);
  };
  Facade::Instance().RegisterProxy(std::make_shared<ConfirmPopupProxy>(std::move(t)));
  WindowUI::ShowWindow(WindowID::WindowID_ConfirmPopup);
}

void ShopDailyUICtrl::OnConfirmRefresh(bool value) {
  ShopDaily* shop = shopDaily();
  if (!value || shop == nullptr) return;
  // Read again rather than taken from the pop-up, so the price charged is the one in force now. It
  // is also read before RefreshShop, which may raise it.
  const int32_t cost = shop->GetRefreshCost();
  LocalSave* save = LocalSave::Instance();
  // The pop-up may have stayed open while gems were spent elsewhere.
  if (cost < 0 || save->GetDiamond() < cost) {
    TipsUIManager::Instance().Show(ETips::Tips_DiamondNotEnough, {});
    return;
  }
  save->Modify_Diamond(-cost, true, "Shop Daily Refresh");
  shop->RefreshShop();
  ShowPrice();
  RedrawGrid();
}

void ShopDailyUICtrl::AdsClick(int32_t id) {
  // The reward event carries only a placement name, so the good has to be remembered here.
  adsRewardID = id;
  // The shared request shows the tip when no video is ready or the placement is capped.
  if (RequestShopVideo(AdPlacement, "eDailyShop", "ShopDaily")) adsRequested = true;
}

void ShopDailyUICtrl::RewardedVideoAdRewardedEvent(const std::string& placement) {
  // The event serves every placement; rewards of other screens' videos are ignored.
  if (placement != AdPlacement) return;
  AdsRewarding();
}

void ShopDailyUICtrl::AdsRewarding() {
  // One grant per video asked for: a repeated or stray reward finds nothing pending.
  if (!adsRequested) return;
  // Cleared before the checks below, so a request is used up even if its good has gone or is sold
  // out.
  adsRequested = false;
  ShopDaily* shop = shopDaily();
  if (shop == nullptr) return;
  auto item = std::find_if(shop->Items.begin(), shop->Items.end(), [this](const ShopDailyItemData& d) { return d.ID == adsRewardID; });
  if (item == shop->Items.end() || item->Attempt < 1 || item->Model() == nullptr) return;
  // Taken before Buy changes the record. The drop is then granted as a list of one product string,
  // and the reward window shows what the grant returned.
  const DropModel::DropData drop = item->GetDropData();
  const std::vector<DropModel::DropData> got =
      LocalSave::Instance()->GetDropFromString(std::vector<std::string>{drop.ToProductString()}, true, "ShopDaily");
  WindowUI::ShowRewardSimple(got, nullptr);
  shop->Buy(adsRewardID, 1);
  // Refresh alone updates the attempts left and keeps the scroll position, which RedrawGrid would
  // send back to the top.
  if (mLoopGridView) mLoopGridView->Refresh();
}

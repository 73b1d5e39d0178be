/*
 * Sells the rows of a randomly drawn shop type for the current chapter and restocks them after a
 * video. InitShop fills pooled cells on opening and on restock. A click on a cell opens the
 * information window through a registered proxy, and that window leads back to buy_callback, where
 * the price is checked, the item granted and the currency taken. mList, notiItem and shoptype
 * describe the current stock and are reset by InitShop. Opening holds the pause and borrows the
 * currency bar; closing undoes both.
 */
#include "src/screens/battle/encounters/EventBlackShopUICtrl.h"

#include <algorithm>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/core/GameTools.h"
#include "src/core/LocalObjctPool.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/online/AnalyticsManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/ProtocolMessages.h"
#include "src/screens/battle/BattleScreensThin.h"
#include "src/screens/battle/encounters/BlackItemOnectrl.h"
#include "src/screens/battle/encounters/EncountersThin.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ShopMysticModel.h"
#include "src/ui/ETips.h"
#include "src/ui/Facade.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowMediator.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// Without battle data the rows are drawn as for chapter 1.
int32_t Chapter() {
  BattleModuleData* data = BattleLinks::Get().BattleData();
  return data ? data->Level_CurrentChapter() : 1;
}

}  // namespace

// Rows hold up to LineCount cells and a full row is centred on x = 0. With n = 8, a is 4 and cell
// 5 gets x = -300 + 200 = -100 and y = 120 - 240 = -120; with n = 2 the cells stand at x = -100
// and 100. A shorter second row starts at the left edge of the first.
engine::Vector2 EventBlackShopUICtrl::CellPosition(int32_t i, int32_t n) {
  const int32_t a = std::clamp(n, 0, LineCount);
  return {(1.0f - static_cast<float>(a)) * width / 2.0f + static_cast<float>(i % LineCount) * width,
          height / 2.0f - static_cast<float>(i / LineCount) * height};
}

void EventBlackShopUICtrl::OnInit() {
  if (Button_Close) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_EventBlackShop); };
  if (Button_Refresh) Button_Refresh->onClick = [this] { OnRefresh(); };
  // The cell template, made once under the window and kept hidden.
  engine::GameObject* copy = engine::Resources::Instantiate(ItemOnePath, transform());
  // Without the template mPool stays null: OnOpen and OnVideo then skip the collecting and
  // InitShop's loop makes no cell.
  if (copy == nullptr) {
    SdkManager::Bugly_Report("EventBlackShopUICtrl", std::string("OnInit cell template ") + ItemOnePath + " is missing");
    return;
  }
  copy->SetActive(false);
  itemone = copy;
  mPool = LocalObjctPool::Create(transform());
  mPool->CreateCache<BlackItemOnectrl>(copy);
}

void EventBlackShopUICtrl::OnOpen() {
  mVideo.Start(Placement, [this] { OnVideo(); });
  mPause.Hold();
  WindowUI::ShowCurrency(WindowID::WindowID_Currency);
  // Comes after ShowCurrency, because the bar needs a view to be moved; without one the call does
  // nothing.
  PlaceCurrencyOverShop();
  if (mPool) mPool->Collect<BlackItemOnectrl>();
  InitShop();
  // Asked once per opening; the button's visibility and OnRefresh both go by this stored answer.
  isAdsAvailable = EncounterFrame::VideoAvailable(Placement);
  if (Button_Refresh) Button_Refresh->gameObject()->SetActive(isAdsAvailable);
}

void EventBlackShopUICtrl::InitShop() {
  notiItem = 0;
  UpdateNoti();
  ShopMysticModel& model = LocalModelManager::Instance().ShopMysticModel();
  shoptype = model.GetRandomShopType();
  mDataList = model.GetListByStage(Chapter(), shoptype);
  mList.clear();
  const int32_t n = static_cast<int32_t>(mDataList.size());
  for (int32_t i = 0; i < n && mPool != nullptr; ++i) {
    BlackItemOnectrl* cell = mPool->DeQueueWithName<BlackItemOnectrl>(std::to_string(i));
    if (cell == nullptr) continue;
    // Set ahead of Init, so that a count reported while the cell is being filled already reaches
    // notiItem.
    cell->OnNotiCallBack = [this](int32_t value) {
      notiItem += value;
      UpdateNoti();
    };
    if (items) GameTools::SetParentNormal(cell->gameObject(), items->gameObject());
    cell->Init(i, mDataList[static_cast<size_t>(i)]);
    cell->OnClickButton = [this](BlackItemOnectrl* c) { OnClickCell(c); };
    // The index in mDataList sets the place, so a cell the pool could not give leaves a gap. The
    // parent is set first because an anchored position is relative to it.
    if (auto* rect = cell->gameObject()->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(CellPosition(i, n));
    mList.push_back(cell);
  }
  // The padding keeps shows[0] to shows[2] readable however few rows were drawn: two rows report
  // their ids and a 0.
  shows.assign(ShowCount, 0);
  for (int32_t i = 0; i < n && i < ShowCount; ++i) shows[static_cast<size_t>(i)] = mDataList[static_cast<size_t>(i)]->ID;
  EncountersThin::LogEventMysteries("SHOW", shoptype, 0, shows[0], shows[1], shows[2], 0, 0, "", "");
}

// The cells report changes, not totals: after +1, +1 and -1 notiItem is 1 and the label stays
// visible.
void EventBlackShopUICtrl::UpdateNoti() {
  if (Text_NotiOffer) Text_NotiOffer->gameObject()->SetActive(notiItem > 0);
}

void EventBlackShopUICtrl::OnClickCell(BlackItemOnectrl* cell) {
  const ShopMystic* row = cell ? cell->mData : nullptr;
  if (row == nullptr) return;
  // PriceType picks the argument that carries the price: kind 1 at 500 logs 500 gold and 0 gems,
  // kind 2 the reverse.
  EncountersThin::LogEventMysteries("CLICK", shoptype, row->ID, 0, 0, 0, row->PriceType == 1 ? row->Price : 0,
                                    row->PriceType == 2 ? row->Price : 0, "", "");
  EquipInfoModuleProxy::Transfer t;
  t.one.EquipID = row->ProductId;
  t.one.Count = row->ProductNum;
  t.one.Level = 1;
  t.one.WearIndex = -1;
  t.one.bNew = false;
  t.type = EquipInfoModuleProxy::InfoType::eBuy;
  t.buy_itemone = cell;
  engine::Ref<EventBlackShopUICtrl> self = this;
  engine::Ref<BlackItemOnectrl> target = cell;
  // The answer may come after the shop or the cell is gone, so both references are tested at the
  // time of the call.
  t.buy_callback = [self, target](BlackItemOnectrl*) {
    if (self && target) self->buy_callback(target.get());
  };
  Facade::Instance().RegisterProxy(std::make_shared<EquipInfoModuleProxy>(std::move(t)));
  WindowUI::ShowWindow(WindowID::WindowID_EquipInfo);
}

void EventBlackShopUICtrl::buy_callback(BlackItemOnectrl* cell) {
  const ShopMystic* row = cell ? cell->mData : nullptr;
  LocalSave* save = LocalSave::Instance();
  // A cell already sold is not charged again. A null cell gives a null row, so the order of the
  // tests also keeps cell from being dereferenced.
  if (row == nullptr || save == nullptr || cell->IsSold()) return;
  if (row->PriceType == 2) {
    // Funds are checked before anything changes. This path ends at the gem shop, and the purchase
    // is not retried from here.
    if (save->GetDiamond() < row->Price) {
      EncountersThin::SetPurchaseOpenSource(OpenSourceBlackShop);
      WindowUI::ShowShopSingle(ShopSingleProxy::SingleType::eDiamond, nullptr);
      return;
    }
  } else if (row->PriceType == 1) {
    if (save->GetGold() < row->Price) {
      EncountersThin::SetPurchaseOpenSource(OpenSourceBlackShop);
      engine::Ref<EventBlackShopUICtrl> self = this;
      engine::Ref<BlackItemOnectrl> target = cell;
      const int64_t price = row->Price;
      // Asks for the shortfall alone: a price of 500 with 320 gold held gives 180. The retry
      // enters buy_callback from the top, so the sold test applies again.
      WindowUI::ShowGoldBuy(CoinExchangeSource::EBLACK_SHOP, price - save->GetGold(), [self, target, price](int32_t) {
        // Tried again only once the bought gold covers the price, so no purchase loops back here.
        LocalSave* s = LocalSave::InstanceIfExists();
        if (self && target && s != nullptr && s->GetGold() >= price) self->buy_callback(target.get());
      });
      return;
    }
  } else {
    // Has to stop here, since the charge further down treats every kind other than 2 as gold.
    SdkManager::Bugly_Report("EventBlackShopUICtrl",
                             "buy_callback row " + std::to_string(row->ID) + " has price kind " +
                                 std::to_string(row->PriceType) + ": nothing is sold");
    return;
  }
  const int64_t gold = row->PriceType == 1 ? row->Price : 0;
  const int64_t gems = row->PriceType == 2 ? row->Price : 0;
  EncountersThin::LogEventMysteries("CLICK_PURCHASE", shoptype, row->ID, 0, 0, 0, gold, gems, "", "");
  CEquipmentItem item;
  item.m_nUniqueID = Utils::GenerateUUID();
  item.m_nEquipID = static_cast<uint32_t>(row->ProductId);
  item.m_nLevel = 1;
  item.m_nAmount = static_cast<uint32_t>(row->ProductNum);
  save->AddProp(item);
  // The trade message is built for the backend and, as every request today, not sent.
  CEquipTrans trans;
  trans.m_nTransID = save->SaveExtra()->GetTransID();
  trans.m_nCoins = static_cast<uint16_t>(gold);
  trans.m_nDiamonds = static_cast<uint16_t>(gems);
  trans.m_nType = 1;
  trans.m_stEquipItem = item;
  engine::Log::Info("net CEquipTrans trans=" + std::to_string(trans.m_nTransID) + " (not sent)");
  // The currency calls take a signed change, hence the negated price: 300 is booked as -300.
  if (row->PriceType == 2) save->Modify_Diamond(-row->Price, true, "Black Shop");
  else save->Modify_Gold(-row->Price, true, "Black Shop");
  cell->Buy();
  TipsUIManager::Instance().Show(ETips::Tips_BlackShopBuy, {});
  AnalyticsManager::LogEventEquipment("GET", row->ProductId, row->ProductNum, 1, EquipSourceBlackShop, 0);
  EncountersThin::LogEventMysteries("FINISH", shoptype, row->ID, 0, 0, 0, gold, gems, "SUCCESS", "");
}

void EventBlackShopUICtrl::OnHandleNotification(const Notification& notification) {
  if (notification.Name != NotifyConst::PUB_UI_UPDATE_CURRENCY) return;
  for (BlackItemOnectrl* cell : mList) cell->UpdateCurrency();
}

void EventBlackShopUICtrl::OnRefresh() {
  // Nothing is restocked yet; the listener started in OnOpen calls OnVideo for that.
  if (isAdsAvailable) EncounterFrame::ShowVideo(Placement, Source);
  else EncounterFrame::NotReady(Placement);
}

void EventBlackShopUICtrl::OnVideo() {
  // Runs while mList still names the old cells, which InitShop clears. A smaller new stock needs
  // fewer cells, and the rest must not stay on screen.
  for (BlackItemOnectrl* cell : mList) cell->gameObject()->SetActive(false);
  if (mPool) mPool->Collect<BlackItemOnectrl>();
  InitShop();
  // Hiding the button is what limits the restock; the next OnOpen decides its visibility afresh.
  if (Button_Refresh) Button_Refresh->gameObject()->SetActive(false);
}

void EventBlackShopUICtrl::OnClose() {
  mPause.Resume();
  // Moved back before the bar is closed, while its view can still be found.
  PlaceCurrencyInItsLayer();
  WindowUI::CloseCurrency();
  // The listener's callback captures this window, so it is stopped with it.
  mVideo.Stop();
}

namespace {

constexpr const char* kCurrencyBar = "CurrencyModuleMediator";

engine::GameObject* CurrencyBarView() {
  // The cast gives null both for a missing mediator and for one of another type; the callers then
  // leave the bar alone.
  auto* bar = dynamic_cast<WindowMediator*>(Facade::Instance().RetrieveMediator(kCurrencyBar).get());
  return bar != nullptr ? bar->View() : nullptr;
}

}  // namespace

void EventBlackShopUICtrl::PlaceCurrencyOverShop() {
  engine::GameObject* bar = CurrencyBarView();
  engine::Transform* layer = WindowMediator::GetParent(EventBlackShopMediator::NAME);
  if (bar == nullptr || layer == nullptr) return;
  // The shop's window in its layer: its pop-up frame, the ancestor of this view that the layer holds.
  engine::Transform* shop = transform();
  while (shop != nullptr && shop->parent() != layer) shop = shop->parent();
  // The walk reached the root without meeting the layer, so there is no sibling to place the bar
  // after.
  if (shop == nullptr) return;
  if (bar->transform()->parent() != layer) GameTools::SetParentNormal(bar, layer);
  // Taking the bar out from below the shop moves the shop down by one: bar 1 and shop 3 become
  // shop 2 and bar 3. A bar from above does not shift it: bar 5 and shop 3 give bar 4.
  const int32_t shopAt = shop->GetSiblingIndex(), barAt = bar->transform()->GetSiblingIndex();
  bar->transform()->SetSiblingIndex(barAt < shopAt ? shopAt : shopAt + 1);  // the final place, just after the shop
}

void EventBlackShopUICtrl::PlaceCurrencyInItsLayer() {
  engine::GameObject* bar = CurrencyBarView();
  engine::Transform* own = WindowMediator::GetParent(kCurrencyBar);
  if (bar != nullptr && own != nullptr && bar->transform()->parent() != own) GameTools::SetParentNormal(bar, own);
}

void EventBlackShopUICtrl::OnLanguageChange() {
  SetText(Text_Title, UiTexts::Get("神秘商店标题"));
  SetText(Text_Content, UiTexts::Get("神秘商店描述"));
  SetText(Text_Close, UiTexts::Get("神秘商店关闭"));
  // Sets the wording alone; UpdateNoti decides whether the label is visible.
  SetText(Text_NotiOffer, UiTexts::Get("Event_blackshop_offer"));
  SetText(Text_Refresh, UiTexts::Get("refresh_btn"));
}

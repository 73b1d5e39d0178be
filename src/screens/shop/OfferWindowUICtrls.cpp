/*
 * Drives two windows over the local save's offer and deal records. The limited-time window copies
 * the offer record into listData and binds those rows to recycled cards, and each card counts down
 * on its own in LateUpdate. A card that reaches zero removes its offer from the record and sends
 * the LimitTimeOffer notification, which makes the window rebuild its list. The reset-offer window
 * hosts the daily and weekly sections, passes notifications and language changes on to them, and
 * keeps a red dot for the free daily deal.
 */
#include "src/screens/shop/OfferWindowUICtrls.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/ProtocolMessages.h"
#include "src/screens/shop/PurchaseManager.h"
#include "src/screens/shop/ShopOnePacks.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/OfferModels.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/Facade.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/RedNodeType.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {

// Gives null when there is no save instance, so callers test the result before use.
LocalSave::LimitTimeOfferData* Offers() {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save != nullptr ? save->mLimitTimeOffer() : nullptr;
}

}  // namespace

const Shop* LimitTimeOfferUIData::config() const { return LocalModelManager::Instance().ShopModel().GetBeanById(ID); }

// --- an offer card ---

void LimitTimeOfferOne::Init() {
  // OnItem calls this each time a view is bound, so the flag keeps the setup to one run. The click
  // handler reads mData at the moment of the tap and therefore sells whichever offer the card
  // shows then.
  if (bInit) return;
  bInit = true;
  if (Button_Sell) Button_Sell->onClick = [this] {
    const Shop* row = mData.config();
    PurchaseManager* coordinator = PurchaseManager::Instance();
    if (row != nullptr && coordinator != nullptr)
      coordinator->OnPurchaseClicked(row->ProductID, [](bool, const CRespInAppPurchase&) {});
  };
}

void LimitTimeOfferOne::SetItemData(const LimitTimeOfferUIData& data) {
  mData = data;
  // A width of 0 means the template cell has not been measured yet. The template itself becomes
  // the first reward cell, and its width is passed to each later Fill.
  if (width == 0.0f && baseReward) {
    if (auto* rt = baseReward->gameObject()->GetComponent<engine::RectTransform>()) width = rt->sizeDelta().x;
    listRewards.assign(1, baseReward);
  }
  if (Text_Title) Text_Title->SetText(UiTexts::Get("TimeOffer_Title_" + std::to_string(data.ID)));
  if (Text_Content) Text_Content->SetText(UiTexts::Get("TimeOffer_Description_" + std::to_string(data.ID)));
  if (Text_TimeLeft) Text_TimeLeft->SetText(UiTexts::Get("Time_TimeLeft"));
  const Shop* row = data.config();
  const PurchaseManager* coordinator = PurchaseManager::Instance();
  if (row != nullptr && coordinator != nullptr) {
    if (Text_Price) Text_Price->SetText(coordinator->GetProduct_localpricestring(row->ProductID));
    if (Text_OriginalPrice)
      Text_OriginalPrice->SetText(coordinator->GetNonPromotionPriceString(row->ProductID, static_cast<float>(row->ValueMultiplier)));
  }
  // Measured after the original price is set, because the line follows the text's width: a
  // preferred width of 120 gives a line of 130.
  if (priceStrikeThroughtBox && Text_OriginalPrice)
    priceStrikeThroughtBox->SetSizeDelta({Text_OriginalPrice->preferredWidth() + 10.0f, priceStrikeThroughtBox->sizeDelta().y});
  ShopRewardCells::Fill(panelRewards.get(), listRewards, width, LocalModelManager::Instance().ShopModel().GetReward(data.ID));
  // Shows the time at once, without waiting for the next LateUpdate.
  Tick();
}

bool LimitTimeOfferOne::Tick() {
  // ID 0 marks a card with no offer. Expiry puts the card back in this state, so later frames do
  // not remove the offer or notify again.
  if (mData.ID == 0) return false;
  const int64_t remaining = mData.expiredTime - Utils::GetLocalTime();
  // Counted in whole seconds: with an expiry of 1000 the offer still runs at 999, where 1 remains,
  // and ends at 1000.
  if (remaining < 1) {
    // The id is copied because the next line clears mData. Clearing comes before the notification,
    // since the window answers that by rebuilding its list and may bind this card to another
    // offer.
    const int32_t id = mData.ID;
    mData = {};
    if (LocalSave::LimitTimeOfferData* offers = Offers()) offers->RemoveOffer(id);
    Facade::Instance().SendNotification(NotifyConst::MainUI::LimitTimeOffer);
    return true;
  }
  if (Text_Time) Text_Time->SetText(Utils::GetSecond3String(remaining));
  return false;
}

// --- the window ---

void LimitTimeOfferUICtrl::OnInit() {
  if (CloseButton) CloseButton->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_LimitTimeOffer); };
  // Set before the first SetItemCount, so the list has its binder should it ask for views straight
  // away.
  if (loopList) loopList->onItem = [this](int32_t index, engine::GameObject* view) { OnItem(index, view); };
  Fill();
  if (loopList) loopList->SetItemCount(static_cast<int32_t>(listData.size()));
}

void LimitTimeOfferUICtrl::Fill() {
  listData.clear();
  if (const LocalSave::LimitTimeOfferData* offers = Offers()) {
    // The map key stands in when the stored offer has no ID of its own.
    for (const auto& [id, offer] : offers->PlayerLimitTimeOfferData())
      listData.push_back(LimitTimeOfferUIData{offer.ID != 0 ? offer.ID : id, offer.StartTime, offer.ExpiredTime});
  }
  // Remembered for OnOpen, which rebuilds when the record's size has changed, for example from 2
  // offers to 3, and otherwise only sorts and refreshes.
  triggerDealNumber = static_cast<int32_t>(listData.size());
}

void LimitTimeOfferUICtrl::OnOpen() {
  LocalSave::LimitTimeOfferData* offers = Offers();
  const int32_t now = offers != nullptr ? static_cast<int32_t>(offers->PlayerLimitTimeOfferData().size()) : 0;
  if (triggerDealNumber == now) RefreshView();
  else ResetListData();
  // Cleared before the notification goes out, so listeners that read the flag find it already
  // false.
  if (offers != nullptr) offers->haveNewOffer = false;
  Facade::Instance().SendNotification(NotifyConst::MainUI::LimitTimeOffer);
}

void LimitTimeOfferUICtrl::RefreshView() {
  // OnItem looks rows up by position in listData, so the cards have to be refreshed after the
  // order changes.
  std::sort(listData.begin(), listData.end(), [](const auto& a, const auto& b) { return a.ID < b.ID; });
  if (loopList) loopList->Refresh();
}

void LimitTimeOfferUICtrl::ResetListData() {
  Fill();
  if (loopList) loopList->SetItemCount(static_cast<int32_t>(listData.size()));
  RefreshView();
}

void LimitTimeOfferUICtrl::OnItem(int32_t index, engine::GameObject* view) {
  if (index < 0 || index >= static_cast<int32_t>(listData.size()) || view == nullptr) {
    engine::Log::Info(std::to_string(index) + " Reward index not found");
    return;
  }
  LimitTimeOfferOne* card = view->GetComponent<LimitTimeOfferOne>();
  if (card == nullptr) return;
  card->SetItemData(listData[static_cast<size_t>(index)]);
  card->Init();
}

void LimitTimeOfferUICtrl::OnHandleNotification(const Notification& notification) {
  if (notification.Name == NotifyConst::MainUI::LimitTimeOffer) ResetListData();
}

void LimitTimeOfferUICtrl::OnLanguageChange() {
  if (text_Header) text_Header->SetText(UiTexts::Get("limited_offer_ui"));
}

// --- the reset-offer window ---

void ResetOfferUICtrl::OnInit() {
  if (RedNodeDailyDeal) RedNodeDailyDeal->SetType(RedNodeType::eWarning);
  if (Button_Back) Button_Back->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_ResetOffer); };
}

void ResetOfferUICtrl::OnOpen() {
  // The embedded sections are set up as the shop page sets up its own.
  if (mDailyDeal) mDailyDeal->Init();
  if (mWeeklyDeal) mWeeklyDeal->Init();
  UpdateRed();
}

void ResetOfferUICtrl::OnClose() {
  // Undoes the Init of OnOpen; the two sections are set up anew at each opening.
  if (mDailyDeal) mDailyDeal->Deinit();
  if (mWeeklyDeal) mWeeklyDeal->Deinit();
}

void ResetOfferUICtrl::UpdateRed() {
  LocalSave* save = LocalSave::InstanceIfExists();
  const LocalSave::DailyDealData* daily = save != nullptr ? save->mDailyDeal() : nullptr;
  // The dot shows 1 while the free daily row is unclaimed, and 0 once it is claimed or when there
  // is no daily record to read.
  if (RedNodeDailyDeal)
    RedNodeDailyDeal->SetValue(daily != nullptr && !daily->isDealPurchased(DailyDealItemOne::kFreeDealRow) ? 1 : 0);
}

void ResetOfferUICtrl::OnHandleNotification(const Notification& notification) {
  // The sections redraw from the deal notifications; the window has nothing of its own to do.
  if (notification.Name == NotifyConst::MainUI::DailyDeal && mDailyDeal) mDailyDeal->Refresh();
  if (notification.Name == NotifyConst::MainUI::WeeklyDeal && mWeeklyDeal) mWeeklyDeal->Refresh();
  // Runs after the sections have refreshed, for whichever notification came in, so that claiming
  // the free deal also clears the dot.
  UpdateRed();
}

void ResetOfferUICtrl::OnLanguageChange() {
  if (txtBtnDaily) txtBtnDaily->SetText(UiTexts::Get("Title_DailyDeal"));
  if (txtBtnWeekly) txtBtnWeekly->SetText(UiTexts::Get("Title_WeeklyDeal"));
  if (mDailyDeal) mDailyDeal->OnLanguageChange();
  if (mWeeklyDeal) mWeeklyDeal->OnLanguageChange();
}

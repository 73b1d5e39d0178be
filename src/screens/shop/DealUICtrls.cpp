/*
 * Fills the daily and weekly deal lists from the shop table and takes a card through buying. The
 * section gives a reused card its row, and the card reads the deal record to choose between bought
 * mask, video button and buy button. Paid deals go to PurchaseManager with no follow-up here. The
 * free deal takes a longer path: the card sets bAskedVideo on its section and starts the video,
 * the reward event reaches OnReward, and that grants the drop, marks the row bought and redraws
 * the list.
 */
#include "src/screens/shop/DealUICtrls.h"

#include "engine/base/Log.h"
#include "engine/platform/AdvertService.h"
#include "engine/scene/GameObject.h"
#include "src/core/Utils.h"
#include "src/online/AnalyticsManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/ProtocolMessages.h"
#include "src/save/SaveLinks.h"
#include "src/save/StandInClasses.h"
#include "src/screens/main/BattlePageThin.h"
#include "src/screens/shop/PurchaseManager.h"
#include "src/screens/shop/ShopOnePacks.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/ETips.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {

const ShopModel& Shops() { return LocalModelManager::Instance().ShopModel(); }

// Both periods keep their purchases and reset time in the same base record, so cards and countdown
// need only this choice. Null without a save, which a card reads as not bought.
DealPeriodRecord* Record(bool weekly) {
  LocalSave* save = LocalSave::InstanceIfExists();
  if (save == nullptr) return nullptr;
  return weekly ? static_cast<DealPeriodRecord*>(save->mWeeklyDeal()) : static_cast<DealPeriodRecord*>(save->mDailyDeal());
}

}  // namespace

// --- a card ---

void DailyDealItemOne::Init() {
  // Cells are reused for other rows, so Init runs again on each binding; the handlers are set once
  // and read mRow at the tap, which makes them act on the row shown then.
  if (bInit) return;
  bInit = true;
  if (buttonBuy) buttonBuy->onClick = [this] { OnBuy(); };
  if (buttonWatchAds) {
    buttonWatchAds->SetDepondNet(true);
    buttonWatchAds->onClick = [this] { OnWatchAds(); };
  }
}

bool DailyDealItemOne::IsAd() const {
  // The video card is known by its price, not by its ID: a daily row priced 0 in gems. A row
  // priced 0 in another price type still gets the buy button.
  return !weekly && mRow != nullptr && mRow->Price == 0.0f && mRow->PriceType == static_cast<int32_t>(PriceType::Gem);
}

bool DailyDealItemOne::isDealPurchased() const {
  const DealPeriodRecord* record = Record(weekly);
  return record != nullptr && mRow != nullptr && record->isDealPurchased(mRow->ID);
}

void DailyDealItemOne::SetItemData(const Shop* row) {
  mRow = row;
  if (row == nullptr) return;
  if (width == 0.0f && baseReward) {
    if (auto* rt = baseReward->gameObject()->GetComponent<engine::RectTransform>()) width = rt->sizeDelta().x;
    listRewards.assign(1, baseReward);
  }
  const bool bought = isDealPurchased();
  const bool ad = IsAd();
  // Just one of the three shows: a bought card has the mask alone, an unbought one the video
  // button or the buy button.
  if (buttonWatchAds) buttonWatchAds->gameObject()->SetActive(ad && !bought);
  if (buttonBuy) buttonBuy->gameObject()->SetActive(!ad && !bought);
  if (BuyedMask) BuyedMask->SetActive(bought);
  if (PackageName) PackageName->SetText(UiTexts::Get((weekly ? "WeeklyPack_" : "DailyPack_") + std::to_string(row->ID)));
  if (Free && !weekly) Free->SetText(UiTexts::Get("商店_免费抽取"));
  const PurchaseManager* coordinator = PurchaseManager::Instance();
  if (price) price->SetText(coordinator != nullptr ? coordinator->GetProduct_localpricestring(row->ProductID) : "");
  SetBaseRewardData(row->ID);
}

void DailyDealItemOne::SetBaseRewardData(int32_t id) {
  // Deal rewards are drawn as currencies whatever their kind.
  ShopRewardCells::Fill(panelRewards.get(), listRewards, width, Shops().GetReward(id), false);
}

void DailyDealItemOne::OnBuy() {
  if (mRow == nullptr || isDealPurchased()) return;
  if (PurchaseManager* coordinator = PurchaseManager::Instance())
    coordinator->OnPurchaseClicked(mRow->ProductID, [](bool, const CRespInAppPurchase&) {});
}

void DailyDealItemOne::OnWatchAds() {
  if (mRow == nullptr || isDealPurchased()) return;
  if (!SaveLinks::Get().IsNetConnect()) {
    TipsUIManager::Instance().Show(ETips::Tips_NetError, {});
    return;
  }
  const bool ready = engine::AdvertService::IsRewardedVideoAvailable();
  const bool capped = engine::AdvertService::IsRewardedVideoPlacementCapped(kDailyDealPlacement);
  if (ready && !capped) {
    // Set before the video starts, because OnReward turns away a reward that comes while the flag
    // is down.
    if (auto* section = gameObject()->GetComponentInParent<DailyDealUICtrl>()) section->bAskedVideo = true;
    engine::AdvertService::ShowRewardedVideo(kDailyDealPlacement);
    AnalyticsManager::LogEventAd("eDailyDeal", "IMPRESSION", 0, 0, "SUCCESS", "");
    return;
  }
  engine::Log::Info("DailyDeal video ready:" + std::to_string(ready) + " capped:" + std::to_string(capped));
  TipsUIManager::Instance().Show(ETips::Tips_AdNotReady, {});
}

// --- a section ---

void DailyDealUICtrl::OnInit() {
  // The token prevents a second subscription, and the weekly section never subscribes. This stands
  // before the Initialize check so that a section set up again after OnDeinit, which zeroes the
  // token, listens again. The handler holds a Ref and does nothing once the section is gone.
  if (!Weekly() && mRewardToken == 0) {
    const engine::Ref<DailyDealUICtrl> self(this);
    mRewardToken = engine::AdvertService::OnRewardedVideoAdRewarded += [self](const std::string& placement) {
      if (self) self->OnReward(placement);
    };
  }
  if (Initialize) {
    OnRefresh();
    return;
  }
  listData.clear();
  for (const Shop* row : Weekly() ? Shops().GetWeeklyDealRecords() : Shops().GetDailyDealRecords()) {
    // A negative ShowCond keeps a daily row off the list; weekly rows are listed whatever theirs
    // is.
    if (row != nullptr && (Weekly() || row->ShowCond >= 0)) listData.push_back(row);
  }
  if (loopList) {
    loopList->onItem = [this](int32_t index, engine::GameObject* view) { OnItem(index, view); };
    loopList->SetItemCount(static_cast<int32_t>(listData.size()));
  }
  Initialize = true;
}

void DailyDealUICtrl::OnItem(int32_t index, engine::GameObject* view) {
  if (index < 0 || index >= static_cast<int32_t>(listData.size()) || view == nullptr) {
    engine::Log::Info(std::to_string(index) + " Reward index not found");
    return;
  }
  DailyDealItemOne* card = view->GetComponent<DailyDealItemOne>();
  if (card == nullptr) return;
  card->SetItemData(listData[static_cast<size_t>(index)]);
  card->Init();
}

void DailyDealUICtrl::OnRefresh() {
  if (loopList) loopList->Refresh();
}

void DailyDealUICtrl::OnDeinit() {
  // OnDestroy calls this too; a token already zeroed makes that call skip the removal. listData
  // and Initialize stay, so the next OnInit only subscribes and refreshes.
  if (mRewardToken != 0) engine::AdvertService::OnRewardedVideoAdRewarded.Remove(mRewardToken);
  mRewardToken = 0;
  bAskedVideo = false;
}

void DailyDealUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("Title_DailyDeal"));
}
void WeeklyDealUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("Title_WeeklyDeal"));
}

void DailyDealUICtrl::OnReward(const std::string& placement) {
  if (placement != kDailyDealPlacement) {
    engine::Log::Info("DailyDeal: reward of another placement " + placement);
    return;
  }
  LocalSave* save = LocalSave::InstanceIfExists();
  LocalSave::DailyDealData* record = save != nullptr ? save->mDailyDeal() : nullptr;
  // Only the section whose card asked, once; and the free deal is free once a day.
  if (!bAskedVideo || record == nullptr || record->isDealPurchased(DailyDealItemOne::kFreeDealRow)) {
    engine::Log::Info("DailyDeal: a reward this section did not ask for, or the free deal is taken");
    return;
  }
  // Lowered before the grant, so a second event for the same video stops at the test above.
  bAskedVideo = false;
  const Shop* row = Shops().GetBeanById(DailyDealItemOne::kFreeDealRow);
  if (row == nullptr) return;
  const std::vector<DropModel::DropData> granted = save->GetDropFromString(row->PackValue, true, "Daily Deal");
  // Marked before OnRefresh, so the redrawn card finds itself bought and shows its mask.
  record->MarkAsBuyed(DailyDealItemOne::kFreeDealRow);
  BattlePageThin::Quest_CheckQuest(static_cast<int32_t>(QuestProp::PurchaseDailyPack), 1);
  engine::Log::Info("analytics daily_deal step=end id=301");
  WindowUI::ShowRewardSimple(granted, nullptr);
  OnRefresh();
}

void DailyDealUICtrl::LateUpdate() {
  const DealPeriodRecord* record = Record(Weekly());
  if (record == nullptr || !Text_TimeLeft) return;
  // A resetTime of 10000 at time 6400 leaves 3600. The weekly text is in days and hours, the daily
  // one in hours and minutes.
  const int64_t left = record->resetTime - Utils::GetTimeStamp();
  if (mTimeLeft.Shows(Text_TimeLeft.get(), left)) return;
  mTimeLeft.Show(Text_TimeLeft.get(), left,
                 Weekly() ? Utils::GetSecond2DayAndHour(left) : Utils::GetSecond2HourAndMinutes(left));
}

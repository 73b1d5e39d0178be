/*
 * Fills the deal list, moves the progress bar, handles the chests, and turns a tap into a store
 * purchase or a rewarded video. OnInit builds listData and prepares the chests, OnOpen subscribes
 * to the advert reward and refreshes, and OnClose ends the subscription. What is bought or claimed
 * lives in the save's deal record, read through Deals(), so a refresh is enough to bring the views
 * up to date. A row only starts the video; the grant arrives later through the controller's reward
 * handler. Chests are updated once the bar has finished moving, or at once without a slider.
 */
#include "src/screens/events/EventDealUICtrl.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/AdvertService.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/online/AnalyticsManager.h"
#include "src/screens/events/ChestLook.h"
#include "src/save/EventDealData.h"
#include "src/save/LocalSave.h"
#include "src/save/SaveLinks.h"
#include "src/screens/main/BattlePageThin.h"
#include "src/screens/shop/PurchaseManager.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/ShopTables.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/ETips.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {

using DealRecord = LocalEventManager::EventDealData;

// Null without a save. The readers below then take it as nothing bought, no progress and no chest
// to claim.
DealRecord* Deals() {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save != nullptr ? save->mEventDealData() : nullptr;
}

}  // namespace

// --- EventDealUIData ---

bool EventDealUIData::isDealPurchased() const {
  const DealRecord* record = Deals();
  return DealData != nullptr && record != nullptr && record->isDealPurchased(DealData->ID);
}

std::vector<DropModel::DropData> EventDealUIData::DropDatas() const {
  return DealData != nullptr ? DropModel::GetDropDatas(DealData->PackValue) : std::vector<DropModel::DropData>{};
}

bool EventDealUIData::IsAd() const { return DealData != nullptr && DealData->PriceType == 0; }

// --- EventDealItemOne ---

void EventDealItemOne::Awake() { row_.Prepare(baseReward, panelRewards, defaultSpacing); }

void EventDealItemOne::Init() {
  // List views are recycled and OnItem calls this on each fill, so the flag keeps the handlers
  // from being wired again.
  if (initialised) return;
  initialised = true;
  // The handler reads _itemData when tapped, so a reused row buys the deal it shows now and not
  // the one it was first filled with.
  if (buttonBuy) buttonBuy->onClick = [this] { OnBuy(); };
  if (buttonWatchAds) buttonWatchAds->onClick = [this] { OnWatchAds(); };
}

void EventDealItemOne::SetItemData(const EventDealUIData& data) {
  _itemData = data;
  const Shop* row = data.DealData;
  if (row == nullptr) return;
  const bool bought = data.isDealPurchased();
  // At most one of the two buttons shows. An unbought deal with PriceType 0 gets the video button,
  // another unbought one gets the buy button, and a bought one gets neither, only the mask.
  if (buttonWatchAds) buttonWatchAds->gameObject()->SetActive(row->PriceType == 0 && !bought);
  if (buttonBuy) buttonBuy->gameObject()->SetActive(row->PriceType != 0 && !bought);
  if (BuyedMask) BuyedMask->SetActive(bought);
  // The title key is built from the row's ID: ID 101 looks up TimeOffer_Title_101. A new deal
  // therefore needs a text under its own key.
  if (PackageName) PackageName->SetText(UiTexts::Get("TimeOffer_Title_" + std::to_string(row->ID)));
  if (Free) Free->SetText(UiTexts::Get("商店_免费抽取"));
  if (price) {
    PurchaseManager* coordinator = PurchaseManager::Instance();
    price->SetText(coordinator != nullptr ? coordinator->GetProduct_localpricestring(row->ProductID) : "");
  }
  SetBaseRewardData(data.DropDatas());
}

void EventDealItemOne::SetBaseRewardData(const std::vector<DropModel::DropData>& drops) {
  // The list may fill this row before Awake has run. Whichever call comes first takes the fields,
  // and the later one returns at once.
  row_.Prepare(baseReward, panelRewards, defaultSpacing);
  row_.Show(drops, [](ItemOneShowInfo& cell, const DropModel::DropData& drop) { cell.Init(drop.id, drop.count, drop.type); });
}

void EventDealItemOne::OnBuy() {
  // Checked again at the tap because the row shows the state of its last fill, and the deal may
  // have been bought since.
  if (_itemData.DealData == nullptr || _itemData.isDealPurchased()) return;
  if (PurchaseManager* coordinator = PurchaseManager::Instance())
    coordinator->OnPurchaseClicked(_itemData.DealData->ProductID, [](bool, const CRespInAppPurchase&) {});
}

void EventDealItemOne::OnWatchAds() {
  if (_itemData.isDealPurchased()) return;
  // The connection is tested before the advert state, so being offline gives its own tip rather
  // than the one for a video that is not ready.
  if (!SaveLinks::Get().IsNetConnect()) {
    TipsUIManager::Instance().Show(ETips::Tips_NetError, {});
    return;
  }
  const bool ready = engine::AdvertService::IsRewardedVideoAvailable();
  const bool capped = engine::AdvertService::IsRewardedVideoPlacementCapped(kPlacement);
  if (ready && !capped) {
    // This only starts the video; nothing is granted here. The reward comes back as an event
    // carrying the same placement, which EventDealUICtrl checks against kPlacement.
    engine::AdvertService::ShowRewardedVideo(kPlacement);
    AnalyticsManager::LogEventAd("eSeasonalEvent", "IMPRESSION", 0, 0, "SUCCESS", "");
    return;
  }
  engine::Log::Debug("SeasonalEvent video ready:" + std::to_string(ready) + " capped:" + std::to_string(capped));
  TipsUIManager::Instance().Show(ETips::Tips_AdNotReady, {});
}

// --- EventDealRewardOne ---

void EventDealRewardOne::Prepare() {
  // References set in the prefab win; the search only fills the empty ones. The button must be
  // found before the image, which is looked up beneath it.
  if (!shakeAnim) shakeAnim = GetComponentInChildren<engine::Animation>(true);
  if (!buttonChest) buttonChest = GetComponentInChildren<ButtonCtrl>(true);
  // The image under the button, not the button's own.
  if (!chestSprite && buttonChest && buttonChest->transform()->childCount() > 0)
    chestSprite = buttonChest->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>();
  if (buttonChest) buttonChest->onClick = [this] { OnClickChest(); };
}

void EventDealRewardOne::UpdateView() {
  const DealRecord* record = Deals();
  // Both flags are cached for OnClickChest, so a tap acts on the state that the chest last showed.
  _chestCanClaim = record != nullptr && record->canClaimThisChest(ChestNumber);
  _isChestOpened = record != nullptr && record->isChestClaimed(ChestNumber);
  ChestLook::Show(chestSprite.get(), shakeAnim.get(), _chestCanClaim, _isChestOpened);
}

void EventDealRewardOne::OnClickChest() {
  // A claimable chest pays out and is then read again from the record. In any other state, opened
  // or still locked, the tap falls through to the reward preview.
  if (_chestCanClaim && !_isChestOpened) {
    if (DealRecord* record = Deals()) record->DistributedReward(ChestNumber);
    UpdateView();
    return;
  }
  if (reviewCallBack) reviewCallBack();
}

void EventDealRewardOne::SetEventChestUI(std::function<void()> callback) {
  UpdateView();
  reviewCallBack = std::move(callback);
}

// --- EventDealUICtrl ---

void EventDealUICtrl::OnInit() {
  listData.clear();
  // Each entry points at a Shop row it does not own, so those rows must outlive listData.
  for (const Shop* row : LocalModelManager::Instance().ShopModel().GetEventDealRecords()) listData.push_back({row});
  if (loopList) {
    loopList->onItem = [this](int32_t index, engine::GameObject* view) { OnItem(index, view); };
    loopList->SetItemCount(static_cast<int32_t>(listData.size()));
  }
  const ConfigEventDeal* chests = ConfigManager::Instance().configEventDeal.get();
  for (size_t i = 0; i < listChest.size(); ++i) {
    if (!listChest[i]) continue;
    // Chests pair with config rows by index, but ChestNumber holds the row's ClaimCondition, the
    // value the record is asked about. With three config rows, a fourth chest gets 0.
    const bool known = chests != nullptr && i < chests->GetAllConfig().size();
    listChest[i]->ChestNumber = known ? chests->GetAllConfig()[i].ClaimCondition : 0;
    listChest[i]->Prepare();
  }
  if (mReview) mReview->gameObject()->SetActive(false);
}

void EventDealUICtrl::OnItem(int32_t index, engine::GameObject* view) {
  if (index < 0 || index >= static_cast<int32_t>(listData.size())) {
    engine::Log::Debug(std::to_string(index));
    engine::Log::Debug("Reward index not found");
    return;
  }
  auto* one = view != nullptr ? view->GetComponent<EventDealItemOne>() : nullptr;
  if (one == nullptr) return;
  one->Init();
  one->SetItemData(listData[static_cast<size_t>(index)]);
}

void EventDealUICtrl::OnOpen() {
  // Zero means not subscribed. Without this test, a second OnOpen before OnClose would add another
  // handler and lose the first token, leaving that handler impossible to remove.
  if (rewardToken_ == 0) {
    // The event outlives this screen, so the handler holds a Ref and tests it instead of capturing
    // a bare pointer.
    const engine::Ref<EventDealUICtrl> self(this);
    rewardToken_ = engine::AdvertService::OnRewardedVideoAdRewarded += [self](const std::string& placement) {
      if (self) self->RewardedVideoAdRewardedEvent(placement);
    };
  }
  RefreshView();
}

void EventDealUICtrl::OnClose() {
  // Clearing the token makes a repeated call harmless, which OnDestroy relies on when the screen
  // was already closed.
  if (rewardToken_ != 0) engine::AdvertService::OnRewardedVideoAdRewarded.Remove(rewardToken_);
  rewardToken_ = 0;
}

void EventDealUICtrl::OnDestroy() { OnClose(); }

void EventDealUICtrl::RefreshView() {
  const DealRecord* record = Deals();
  const float progress = record != nullptr ? static_cast<float>(record->GetCurrentProgress()) : 0.0f;
  if (ProgressSlider) {
    // The tween runs for 0.4 seconds, during which the slider or the screen may be destroyed, so
    // its callbacks hold Refs and test them before use.
    const engine::Ref<engine::Slider> slider = ProgressSlider;
    const engine::Ref<EventDealUICtrl> self(this);
    // The bar starts from its present value, so a refresh during a move continues from there. The
    // progress is passed unscaled, so the slider's range must use the same unit as
    // GetCurrentProgress.
    engine::Tween bar = engine::Tweens::To([slider] { return slider ? slider->value() : 0.0f; },
                                           [slider](float v) {
                                             if (slider) slider->SetValue(v);
                                           },
                                           progress, kBarSeconds);
    bar.SetUpdate(true).SetLink([slider] { return static_cast<bool>(slider); }).OnComplete([self] {
      if (self) self->UpdateChests();
    });
  } else {
    UpdateChests();
  }
  // Unbought deals come first, then lower Position. If the deals at positions 1, 2 and 3 include a
  // bought first one, the order becomes 2, 3, 1. The number of rows does not change, so a Refresh
  // is enough afterwards.
  std::stable_sort(listData.begin(), listData.end(), [](const EventDealUIData& a, const EventDealUIData& b) {
    const bool boughtA = a.isDealPurchased();
    const bool boughtB = b.isDealPurchased();
    if (boughtA != boughtB) return !boughtA;
    return (a.DealData ? a.DealData->Position : 0) < (b.DealData ? b.DealData->Position : 0);
  });
  if (loopList) loopList->Refresh();
}

void EventDealUICtrl::UpdateChests() {
  for (engine::Ref<EventDealRewardOne>& chest : listChest) {
    if (!chest) continue;
    chest->UpdateView();
    const engine::Ref<EventDealRewardOne> target = chest;
    const engine::Ref<ProgressRewardReviewUICtrl> review = mReview;
    // The rewards are looked up at the tap, not when the callback is made, so the preview follows
    // the record. Without a record it opens with an empty list.
    chest->reviewCallBack = [target, review] {
      if (!target || !review) return;
      const DealRecord* record = Deals();
      review->gameObject()->SetActive(true);
      review->SetData(record != nullptr ? record->GetChestReward(target->ChestNumber) : std::vector<DropModel::DropData>{},
                      target->transform()->position());
    };
  }
}

void EventDealUICtrl::OnHandleNotification(const Notification& notification) {
  if (notification.Name == NotifyConst::EventUI::UpdateEventDeal) RefreshView();
}

void EventDealUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("ui_event_offer"));
  if (Text_Description) Text_Description->SetText(UiTexts::Get("ui_event_offer_desc"));
}

void EventDealUICtrl::RewardedVideoAdRewardedEvent(const std::string& placement) {
  // The reward event is shared by the game's placements, so a video started by another screen also
  // arrives here and must not pay out this deal.
  if (placement != EventDealItemOne::kPlacement) {
    engine::Log::Debug("EventDeal: reward of another placement " + placement);
    return;
  }
  Rewarding();
}

void EventDealUICtrl::Rewarding() {
  DealRecord* record = Deals();
  // A second reward for a deal already bought (a repeated or late event) grants nothing.
  if (record == nullptr || record->isDealPurchased(DealRecord::kFreeDeal)) {
    engine::Log::Info("EventDeal: the free deal is already bought, the video reward grants nothing");
    return;
  }
  // The row is fetched before anything is granted, so a missing row leaves the deal unbought.
  const Shop* row = LocalModelManager::Instance().ShopModel().GetBeanById(DealRecord::kFreeDeal);
  if (row == nullptr) return;
  const std::vector<DropModel::DropData> granted = LocalSave::Instance()->GetDropFromString(row->PackValue, true, "Event Deal");
  // Marking the deal makes the check above refuse the next event. The window then shows the very
  // drops that were granted.
  record->MarkAsBuyed(DealRecord::kFreeDeal);
  WindowUI::ShowRewardSimple(granted, nullptr);
}

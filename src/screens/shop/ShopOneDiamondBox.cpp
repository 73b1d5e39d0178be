/*
 * Turns a click, a rewarded video or a repeat from the result window into a chest opening:
 * ChestSpend decides the cost from the save as it stands, the drops are rolled and recorded, a
 * window is shown through a proxy, and any gems are charged. Timed chests, extra chests and the
 * timer's start live in the save, and the one-button and two-button normal cards use the same box
 * type there, so either can change what the other finds. OnInit has to run before a card is of
 * use, because it loads the chapter's row, prices and interval. From then on Update turns elapsed
 * time into timed chests, until OnDeinit drops the normal cards' subscription to video rewards.
 */
#include "src/screens/shop/ShopOneDiamondBox.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/AdvertService.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/online/AnalyticsManager.h"
#include "src/online/NetManager.h"
#include "src/online/PlayFabManager.h"
#include "src/save/LocalSave_Guide.h"
#include "src/save/SaveLinks.h"
#include "src/save/StandInClasses.h"
#include "src/screens/battle/BattleScreensThin.h"
#include "src/screens/main/BattlePageThin.h"
#include "src/screens/shop/ShopScreensThin.h"
#include "src/save/ProtocolMessages.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChestModels.h"
#include "src/ui/ETips.h"
#include "src/ui/Facade.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/Proxy.h"
#include "src/ui/RedNodeType.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"

namespace {

using Box = LocalSave::TimeBoxType;

LocalSave& Save() { return *LocalSave::Instance(); }

// Clamps count to the ladder, so the last price repeats for good: with {50, 80, 120}, count 1
// gives 80, count 5 gives 120 and count -1 gives 50. An empty ladder gives 0, which
// ChestSpend::Single takes as having no price.
int32_t LadderAt(const std::vector<int32_t>& ladder, int32_t count) {
  if (ladder.empty()) return 0;
  const size_t i = static_cast<size_t>(std::clamp<int32_t>(count, 0, static_cast<int32_t>(ladder.size()) - 1));
  return ladder[i];
}

void Quest(QuestProp prop, int32_t value) { BattlePageThin::Quest_CheckQuest(static_cast<int32_t>(prop), value); }

void ShowTip(ETips tip) { TipsUIManager::Instance().Show(tip, {}); }

void GotoShop(const char* section) {
  Facade::Instance().SendNotification(NotifyConst::MainUI::GotoShop, std::string(section));
}

// The proxy goes in before the window is shown, so the window finds this transfer. Closing first
// matters on a repeat, when the window from the previous opening may still be up.
void ReopenSingle(const std::shared_ptr<BoxOpenSingleProxy::Transfer>& transfer) {
  Facade::Instance().RegisterProxy(std::make_shared<Proxy>(BoxOpenSingleProxy::NAME, transfer));
  WindowUI::CloseWindow(WindowID::WindowID_BoxOpenSingle);
  WindowUI::ShowWindow(WindowID::WindowID_BoxOpenSingle);
}

void Upload() { PlayFabManager::Instance().SetUserDataToServer(false); }

void SetActive(const engine::Ref<engine::GameObject>& o, bool value) {
  if (o) o->SetActive(value);
}

// The countdown to the next timed chest, its time in the card's own words.
void DrawCountDown(CountDownCtrl* ctrl, int64_t remaining, int32_t per) {
  // A per of 0 would divide by zero in the fraction below.
  if (ctrl == nullptr || per <= 0) return;
  // The fraction is the part already waited: 900 seconds remaining of 3600 gives 1 - 0.25 = 0.75.
  ctrl->Refresh(remaining, 1.0f - static_cast<float>(remaining) / static_cast<float>(per), "diamondbox1_freetime");
}

// One timer step shared by the cards: whole intervals elapsed become timed chests (the start moves on by
// them, so a partial interval carries over while the box is below its maximum). True when chests came.
bool TimerStep(Box type, int32_t per, int64_t& start, int64_t& now, int32_t& n, int64_t& remaining) {
  LocalSave& save = Save();
  now = Utils::GetTimeStamp();
  // The cast drops the partial interval: start 1000, per 3600 and now 9000 give 8000 / 3600 = 2.2,
  // so n is 2. A clock behind start gives 0 or less, and then nothing is added.
  n = static_cast<int32_t>(static_cast<float>(now - start) / static_cast<float>(per));
  if (n > 0) {
    save.Modify_TimeBoxCount(type, n, false);
    // Moves by whole intervals instead of to now. In the example start becomes 8200, so the next
    // step has 8200 + 3600 - 9000 = 2800 seconds remaining and the 800 already waited still count.
    start += static_cast<int64_t>(n) * per;
    save.SetTimeBoxTime(type, start);
    return true;
  }
  // Set on this path alone; after a true result the caller must redraw from the save and not use
  // remaining.
  remaining = start + per - now;
  return false;
}

// A normal-chest video: the network's when it has one, else (uncapped) the in-house one; the tip shows
// whenever the network's did not.
bool AskVideo(const char* source, std::function<void()> inhouseFinish) {
  // The result is true only when the network's video was shown, and callers keep it in
  // bAskedVideo. The in-house video reports through inhouseFinish instead, so it must not leave a
  // card waiting for a network reward.
  const bool ready = engine::AdvertService::IsRewardedVideoAvailable();
  const bool capped = engine::AdvertService::IsRewardedVideoPlacementCapped(kNormalChestPlacement);
  if (ready && !capped) {
    engine::AdvertService::ShowRewardedVideo(kNormalChestPlacement);
    AnalyticsManager::LogEventAd(source, "IMPRESSION", 0, 0, "SUCCESS", "");
    return true;
  }
  // When the placement is capped, inhouseFinish is dropped uncalled and nothing opens.
  if (!capped) WindowUI::ShowAdInsideUI(AdInsideProxy::EnterSource::eKey, std::move(inhouseFinish));
  engine::Log::Info("NormalChest video ready:" + std::to_string(ready) + " capped:" + std::to_string(capped));
  ShowTip(ETips::Tips_AdNotReady);
  return false;
}

// The row follows the current chapter and may be null. Cards fetch it in OnInit and keep the
// pointer, so a chapter change reaches their prices at the next OnInit.
const ChestNormal* NormalRow() {
  return LocalModelManager::Instance().ChestNormalModel().GetBeanById(Save().Stage_GetCurrentChapter());
}
const ChestEpic* EpicRow() {
  return LocalModelManager::Instance().ChestEpicModel().GetBeanById(Save().Stage_GetCurrentChapter());
}

// A gem chest's item request, built for the record and not sent; its equipment goes into the bag now.
void RecordChest(const std::vector<DropModel::DropData>& list) {
  NetManager::GetItemPacket(&list, true)->m_nPacketType = static_cast<uint16_t>(eItemType::EDiamondType);
}

void ReportNoRow(const char* table) {
  SdkManager::Bugly_Report("ShopOneDiamondBox", std::string(table) + " has no row for chapter " +
                                                     std::to_string(Save().Stage_GetCurrentChapter()));
}

}  // namespace

// --- what an opening costs ---

ChestSpend ChestSpend::Single(int32_t timed, int32_t extra, int64_t diamonds, const std::vector<int32_t>& ladder,
                              int32_t count) {
  // Starts as Refused with noPrice false, so falling through every branch means too few gems. With
  // no free chests, ladder {50, 80} and count 1, holding 100 gems gives Gems with 80 to charge,
  // while holding 70 stays Refused.
  ChestSpend spend;
  if (timed >= 1) {
    spend.kind = Kind::Timed;
  } else if (extra >= 1) {
    spend.kind = Kind::Extra;
    spend.extraSpent = 1;
  } else if (ladder.empty() || LadderAt(ladder, count) <= 0) {
    // A price of 0 or less is refused, not given away, so a missing row cannot hand out chests.
    spend.noPrice = true;
  } else if (diamonds >= LadderAt(ladder, count)) {
    spend.kind = Kind::Gems;
    spend.gems = LadderAt(ladder, count);
  }
  return spend;
}

ChestSpend ChestSpend::Ten(int32_t extra, int64_t diamonds, int32_t price) {
  ChestSpend spend;
  // Extra chests and gems are not mixed: 12 held spends 10, while 9 held spends none and the full
  // gem price applies.
  if (extra >= 10) {
    spend.kind = Kind::Extra;
    spend.extraSpent = 10;
  } else if (price <= 0) {
    spend.noPrice = true;
  } else if (diamonds >= price) {
    spend.kind = Kind::Gems;
    spend.gems = price;
  }
  return spend;
}

// --- the one-button card ---

void ShopItemDiamondBoxBase::Awake() {
  if (Text_Free) {
    // Keeps the label's laid-out x, which the normal card's OnInit puts back.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(Text_Free->transform())) Text_FreeX = rt->anchoredPosition().x;
  }
  if (Button_Get) {
    Button_Get->SetDepondNet(true);
    Button_Get->onClick = [this] { ClickButton(); };
  }
  // Comes last, so the card's own setup finds the label position stored and the button bound.
  OnAwake();
}

void ShopItemDiamondBoxBase::Init(int32_t index) {
  mIndex = index;
  // The type is set before OnInit, because the cards' OnInit reaches update_red, which sets the
  // value.
  if (mRedCtrl) mRedCtrl->SetType(RedNodeType::eRedCount);
  OnInit();
}

void ShopItemDiamondBoxBase::set_red(int32_t value) {
  if (mRedCtrl) mRedCtrl->SetValue(value);
}

void ShopItemDiamondBoxBase::update_red() { set_red(Save().GetDiamondBoxFreeCount(mBoxType)); }

bool ShopItemDiamondBoxBase::CheckCanOpen(int32_t type, int64_t price) {
  LocalSave& save = Save();
  if (type == 2) {
    // A price of 0 passes here with any balance from 0 up. A card with an empty ladder therefore
    // gets through to TakeOpening, which refuses it and reports the missing price.
    if (save.GetDiamond() >= price) return true;
    ShowTip(ETips::Tips_DiamondNotEnough);
    GotoShop("ShopOneDiamond");
    return false;
  }
  if (type == 1) {
    if (save.GetGold() >= price) return true;
    ShowTip(ETips::Tips_GoldNotEnough);
    GotoShop("ShopOneGold");
    return false;
  }
  // Any other type is refused silently, without a tip or a change of section.
  return false;
}

void ShopItemDiamondBoxBase::FreeShow(bool value) {
  if (!value) {
    // Redrawn on each call with false, even when the free state is unchanged, because the extra
    // count can change by itself. One or more extra chests replace the price with a text such as
    // "3/1".
    const int32_t e = Save().GetDiamondExtraCount(mBoxType);
    SetActive(extraparent, e >= 1);
    if (mGoldCtrl) mGoldCtrl->gameObject()->SetActive(e < 1);
    if (Text_Content) Text_Content->SetEnabled(e < 1);
    if (e >= 1 && Text_Extra) Text_Extra->SetText(std::to_string(e) + "/1");
  }
  // bFreeShow starts true, so the first FreeShow(false), from OnInit, gets past this check and
  // sets both parents. Later calls with the same value, which UpdateTimer makes each frame, stop
  // here.
  if (value == bFreeShow) return;
  bFreeShow = value;
  SetActive(FreeParent, value);
  SetActive(NotFreeParent, !value);
}

void ShopItemDiamondBoxBase::CountDownShow(bool value) {
  if (mCountDownCtrl) mCountDownCtrl->Show(value);
}

void ShopItemDiamondBoxBase::UpdateBox() {
  LocalSave& save = Save();
  // The start is read back from the save, which replaces the card's own copy after an opening or a
  // timer step.
  mStartTime = save.GetTimeBoxTime(mBoxType);
  const int32_t c = save.GetTimeBoxCount(mBoxType);
  FreeShow(c > 0);
  CountDownShow(c < 1);
  update_red();
}

void ShopItemDiamondBoxBase::SetInterval(int32_t minutes, const char* table) {
  // Minutes become seconds: 30 gives 1800. Zero and negative values both give 0, which UpdateTimer
  // takes as no timer.
  PerTime = minutes > 0 ? minutes * 60 : 0;
  // mRowReported limits this to one report per card, however often OnInit runs.
  if (PerTime == 0 && !mRowReported) {
    mRowReported = true;
    SdkManager::Bugly_Report("ShopOneDiamondBox", std::string(table) + " row has no free interval: no timed chest");
  }
}

void ShopItemDiamondBoxBase::Update() { UpdateTimer(); }

void ShopItemDiamondBoxBase::UpdateTimer() {
  // InstanceIfExists is asked first because Save() dereferences the instance without a check, and
  // this runs each frame.
  if (PerTime <= 0 || LocalSave::InstanceIfExists() == nullptr) return;
  LocalSave& save = Save();
  // A full box returns before TimerStep, so no further chests are added while it stays full.
  if (save.IsTimeBoxMax(mBoxType)) {
    CountDownShow(false);
    FreeShow(true);
    return;
  }
  FreeShow(false);
  CountDownShow(true);
  // When chests came, last was not updated, so UpdateBox redraws from the save and the countdown
  // waits for the next frame.
  if (TimerStep(mBoxType, PerTime, mStartTime, currenttime, count, last)) {
    UpdateBox();
    return;
  }
  DrawCountDown(mCountDownCtrl.get(), last, PerTime);
}

// --- the normal card ---

void ShopItemDiamondBoxNormal::OnAwake() {
  mBoxType = Box::BoxChoose_DiamondNormal;
  mTransfer->source = EquipSource::EDiamond_box_normal;
  mTransfer->boxtype = Box::BoxChoose_DiamondNormal;
  // The callback lives in the transfer, which is handed to the window through a proxy, so the card
  // is tested before use in case it has gone by then.
  const engine::Ref<ShopItemDiamondBoxNormal> self(this);
  mTransfer->retry_callback = [self] {
    // The count is read when the repeat is asked for, not when the callback is made, so the price
    // follows the openings done in between.
    if (self) self->ClickStep(self->mTransfer->count);
  };
}

void ShopItemDiamondBoxNormal::OnInit() {
  bWatchEnd = false;
  bAskedVideo = false;
  mData = NormalRow();
  if (mData == nullptr) ReportNoRow("ChestNormal");
  // Without a row the ladder is emptied, so prices from an earlier OnInit cannot linger.
  mTransfer->diamonds = mData != nullptr ? mData->Price1 : std::vector<int32_t>{};
  SetInterval(mData != nullptr ? mData->Time : 0, "ChestNormal");
  if (mGoldCtrl) mGoldCtrl->SetValue(LadderAt(mTransfer->diamonds, 0));
  FreeShow(false);
  UpdateBox();
  if (Image_Ad) Image_Ad->gameObject()->SetActive(true);
  if (Text_Free) {
    if (auto* rt = dynamic_cast<engine::RectTransform*>(Text_Free->transform()))
      rt->SetAnchoredPosition({Text_FreeX, rt->anchoredPosition().y});
  }
  // A nonzero token means already subscribed. Without this test a second OnInit would add another
  // handler, and the first token would be lost and never removed.
  if (mRewardToken == 0) {
    const engine::Ref<ShopItemDiamondBoxNormal> self(this);
    mRewardToken = engine::AdvertService::OnRewardedVideoAdRewarded += [self](const std::string& placement) {
      if (self) self->OnReward(placement);
    };
  }
  OnLanguageChange();
  // The guide's overlay is placed while the countdown is out of the way.
  if (mCountDownCtrl) mCountDownCtrl->gameObject()->SetActive(false);
  if (LocalSave::GuideData* guide = Save().mGuideData(); guide != nullptr && Button_Get)
    guide->CheckDiamondBox(Button_Get->gameObject()->GetComponent<engine::RectTransform>(), 1);
  if (mCountDownCtrl) mCountDownCtrl->gameObject()->SetActive(true);
}

// Reached from both Deinit and OnDestroy; the zeroed token makes the second call skip the removal.
// Clearing bAskedVideo keeps a pending request from carrying over into the next OnInit.
void ShopItemDiamondBoxNormal::OnDeinit() {
  if (mRewardToken != 0) engine::AdvertService::OnRewardedVideoAdRewarded.Remove(mRewardToken);
  mRewardToken = 0;
  bAskedVideo = false;
}

void ShopItemDiamondBoxNormal::OnDestroy() { OnDeinit(); }

void ShopItemDiamondBoxNormal::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("shopui_diamondbox_title_normal"));
  if (Text_BoxContent) Text_BoxContent->SetText(UiTexts::Get("shopui_diamondbox_content_normal"));
  if (Text_Free) Text_Free->SetText(UiTexts::Get("商店_免费抽取"));
  if (Text_Content) Text_Content->SetText(UiTexts::Get("商店_抽一次"));
}

void ShopItemDiamondBoxNormal::OnClickButton() {
  if (LocalSave::GuideData* guide = Save().mGuideData()) guide->SetGuideBoxIndex(2);
  // A fresh click starts again at the first price, while a repeat from the window enters at
  // ClickStep and keeps its count.
  mTransfer->count = 0;
  ClickStep(0);
}

void ShopItemDiamondBoxNormal::ClickStep(int32_t step) {
  if (mData == nullptr) return;  // reported when the card initialised
  LocalSave& save = Save();
  // A free chest skips the gem check. Otherwise CheckCanOpen has already shown its tip and moved
  // to the gem section when it fails.
  if (save.GetDiamondBoxFreeCount(mBoxType) <= 0 &&
      !CheckCanOpen(2, LadderAt(mTransfer->diamonds, std::max(step, 0))))
    return;
  if (!SaveLinks::Get().IsNetConnect()) {
    ShowTip(ETips::Tips_NetError);
    return;
  }
  // Without a timed chest the opening costs an extra chest or gems, so no video is asked for. With
  // one, the chest opens only after a video ends, through OnReward or the in-house callback.
  if (save.GetTimeBoxCount(mBoxType) < 1) {
    Open();
    return;
  }
  const engine::Ref<ShopItemDiamondBoxNormal> self(this);
  bAskedVideo = AskVideo("eDiamondNormal", [self] {
    if (self) self->Open();
  });
}

void ShopItemDiamondBoxNormal::OnReward(const std::string& placement) {
  // Both normal cards subscribe to the same event and ask for the same placement, so the name
  // alone does not tell whose video it was; bAskedVideo does.
  if (placement != kNormalChestPlacement) {
    engine::Log::Info("NormalChest card: reward of another placement " + placement);
    return;
  }
  if (!bAskedVideo) {
    // Another card's video, or a late or repeated reward: it opens nothing here.
    engine::Log::Info("NormalChest card " + std::to_string(mIndex) + ": reward it did not ask for");
    return;
  }
  // Cleared before opening, so a repeated reward for the same video stops at the check above.
  bAskedVideo = false;
  bWatchEnd = true;
  Open();
}

std::optional<std::vector<DropModel::DropData>> ShopItemDiamondBoxBase::TakeOpening(
    const char* table, ChestSpend& spend, std::vector<DropModel::DropData> (DropModel::*roll)()) {
  LocalSave& save = Save();
  // Reads the save now and does not rely on what the click saw. A refusal returns before anything
  // is rolled, recorded or spent.
  spend = ChestSpend::Single(save.GetTimeBoxCount(mBoxType), save.GetDiamondExtraCount(mBoxType), save.GetDiamond(),
                             mTransfer->diamonds, mTransfer->count);
  if (spend.kind == ChestSpend::Kind::Refused) {
    if (spend.noPrice) SdkManager::Bugly_Report("ShopOneDiamondBox", std::string(table) + " price ladder is empty: not opened");
    else ShowTip(ETips::Tips_DiamondNotEnough);
    return std::nullopt;
  }
  // The caller passes the DropModel method to roll with, which lets the normal and epic cards
  // share these steps.
  std::vector<DropModel::DropData> list = (LocalModelManager::Instance().DropModel().*roll)();
  RecordChest(list);
  // Timed and extra chests are taken here, but gems are not: the caller must charge spend.gems
  // itself.
  if (spend.kind == ChestSpend::Kind::Timed) {
    save.Modify_TimeBoxCount(mBoxType, -1, false);
    UpdateBox();
  } else if (spend.kind == ChestSpend::Kind::Extra) {
    save.Modify_DiamondExtraCount(mBoxType, -1);
  }
  // An empty roll still counts as an opening; the window then gets a default drop.
  mTransfer->data = list.empty() ? DropModel::DropData{} : list.front();
  // Only a gem opening calls AddCount, so free chests do not move the card along its price ladder.
  if (!spend.Free()) mTransfer->AddCount();
  return list;
}

void ShopItemDiamondBoxNormal::Open() {
  if (mData == nullptr) return;
  LocalSave& save = Save();
  // Read before TakeOpening, which may spend the last free chest; read afterwards, a free opening
  // could be logged as a gem purchase.
  const int32_t f = save.GetDiamondBoxFreeCount(mBoxType);
  ChestSpend spend;
  const std::optional<std::vector<DropModel::DropData>> opened =
      TakeOpening("ChestNormal", spend, &DropModel::GetDiamondBoxNormal);
  if (!opened) return;
  const std::vector<DropModel::DropData>& list = *opened;
  update_red();
  ReopenSingle(mTransfer);
  // Free openings have gems at 0 and skip the charge.
  if (spend.gems > 0) save.Modify_Diamond(-spend.gems, true, "Normal Chest");
  Quest(QuestProp::OpenSilverChest, 1);
  Quest(QuestProp::OpenChest, 1);
  ShopScreensThin::LogEventShop(f > 0 ? "normalpurchasefree" : "normalpurchasegems", 0, spend.gems,
                                list.empty() ? 0 : list.front().id, mTransfer->count);
  // Comes last, so the chest counts and gems have already changed when the user data is sent.
  Upload();
}

// --- the epic card ---

void ShopItemDiamondBoxLarge::OnAwake() {
  mBoxType = Box::BoxChoose_DiamondLarge;
  mTransfer->source = EquipSource::EDiamond_box_large;
  mTransfer->boxtype = Box::BoxChoose_DiamondLarge;
  const engine::Ref<ShopItemDiamondBoxLarge> self(this);
  mTransfer->retry_callback = [self] {
    if (self) self->ClickStep(self->mTransfer->count);
  };
}

// Unlike the normal card this one subscribes to no video, so it needs no OnDeinit of its own.
void ShopItemDiamondBoxLarge::OnInit() {
  mData = EpicRow();
  if (mData == nullptr) ReportNoRow("ChestEpic");
  mTransfer->diamonds = mData != nullptr ? mData->Price1 : std::vector<int32_t>{};
  SetInterval(mData != nullptr ? mData->Time : 0, "ChestEpic");
  if (mGoldCtrl) mGoldCtrl->SetValue(LadderAt(mTransfer->diamonds, 0));
  FreeShow(false);
  UpdateBox();
}

void ShopItemDiamondBoxLarge::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("shopui_diamondbox_title_large"));
  if (Text_BoxContent) Text_BoxContent->SetText(UiTexts::Get("shopui_diamondbox_content_large"));
  if (Text_Free) Text_Free->SetText(UiTexts::Get("商店_免费抽取"));
  if (Text_Content) Text_Content->SetText(UiTexts::Get("商店_抽一次"));
  // The guarantee text needs the save, so the line is left as it is when no save exists yet.
  if (Text_GuaranteeChestReward && LocalSave::InstanceIfExists() != nullptr)
    Text_GuaranteeChestReward->SetText(UiTexts::Get("UI_Guarantee", {Save().GetGuaranteeDrawLeft()}));
}

void ShopItemDiamondBoxLarge::OnClickButton() {
  mTransfer->count = 0;
  ClickStep(0);
}

void ShopItemDiamondBoxLarge::ClickStep(int32_t step) {
  if (mData == nullptr) return;
  // A timed epic chest opens at once, with no video and no connection check. The gem check runs
  // only when nothing is free.
  if (Save().GetDiamondBoxFreeCount(mBoxType) > 0 ||
      CheckCanOpen(2, LadderAt(mTransfer->diamonds, std::max(step, 0))))
    Open();
}

void ShopItemDiamondBoxLarge::Open() {
  if (mData == nullptr) return;
  LocalSave& save = Save();
  // Taken before the opening spends anything, because the log name below depends on it.
  const int32_t f = save.GetDiamondBoxFreeCount(mBoxType);
  ChestSpend spend;
  const std::optional<std::vector<DropModel::DropData>> opened =
      TakeOpening("ChestEpic", spend, &DropModel::GetDiamondBoxLarge);
  if (!opened) return;
  const std::vector<DropModel::DropData>& list = *opened;
  update_red();
  ReopenSingle(mTransfer);
  // The whole price shown and checked, not a 16-bit cut of it.
  if (spend.gems > 0) save.Modify_Diamond(-spend.gems, true, "Epic Chest");
  Quest(QuestProp::OpenGoldChest, 1);
  Quest(QuestProp::OpenChest, 1);
  ShopScreensThin::LogEventShop(f > 0 ? "largepurchasefree" : "largepurchasegems", 0, spend.gems,
                                list.empty() ? 0 : list.front().id, mTransfer->count);
  // Read again after the roll, so the line shows the save's number as this opening left it.
  if (Text_GuaranteeChestReward)
    Text_GuaranteeChestReward->SetText(UiTexts::Get("UI_Guarantee", {save.GetGuaranteeDrawLeft()}));
  Upload();
}

// --- the two-button normal card ---

void ShopItemBoxSilver::OnInit() {
  if (mRewardToken == 0) {
    const engine::Ref<ShopItemBoxSilver> self(this);
    mRewardToken = engine::AdvertService::OnRewardedVideoAdRewarded += [self](const std::string& placement) {
      if (self) self->OnReward(placement);
    };
  }
  bWatchEnd = false;
  bAskedVideo = false;
  mData = NormalRow();
  if (mData == nullptr) ReportNoRow("ChestNormal");
  // The same minutes to seconds rule as SetInterval, but without a report: a missing or
  // non-positive time gives 0 and UpdateTimer does nothing.
  PerTime = mData != nullptr && mData->Time > 0 ? mData->Time * 60 : 0;
  if (BtnAds) {
    BtnAds->SetDepondNet(true);
    BtnAds->onClick = [this] { OnClickAds(); };
  }
  if (mAdsRedCtrl) mAdsRedCtrl->SetType(RedNodeType::eRedCount);
  if (mBuyRedCtrl) mBuyRedCtrl->SetType(RedNodeType::eRedCount);
  UpdateAdsButton();
  UpdateAdsRedCount();
  mTransfer->source = EquipSource::EDiamond_box_normal;
  mTransfer->boxtype = mBoxType;
  // Has to come before GetPrice below, which reads the ladder from the transfer.
  mTransfer->diamonds = mData != nullptr ? mData->Price1 : std::vector<int32_t>{};
  if (mGoldCtrl) mGoldCtrl->SetValue(GetPrice(0));
  if (BtnBuy) BtnBuy->onClick = [this] { OnClickBuy(); };
  UpdateBuyButton();
  UpdateBuyRedCount();
  const engine::Ref<ShopItemBoxSilver> self(this);
  // The first callback goes through OnClickBuy and so starts at count 0. After a purchase BuyStep
  // replaces it with itself, and repeats then go on from the current count.
  mTransfer->retry_callback = [self] {
    if (self) self->OnClickBuy();
  };
  if (LocalSave::GuideData* guide = Save().mGuideData(); guide != nullptr && BtnBuy)
    guide->CheckDiamondBox(BtnBuy->gameObject()->GetComponent<engine::RectTransform>(), 1);
}

void ShopItemBoxSilver::OnDeinit() {
  if (mRewardToken != 0) engine::AdvertService::OnRewardedVideoAdRewarded.Remove(mRewardToken);
  mRewardToken = 0;
  bAskedVideo = false;
}

void ShopItemBoxSilver::OnDestroy() { OnDeinit(); }

void ShopItemBoxSilver::OnLanguageChange() {
  if (TxtTittle) TxtTittle->SetText(UiTexts::Get("shopui_diamondbox_title_normal"));
  if (TxtContent) TxtContent->SetText(UiTexts::Get("shopui_diamondbox_content_normal"));
}

void ShopItemBoxSilver::UpdateRed() {
  UpdateAdsRedCount();
  UpdateBuyRedCount();
}
void ShopItemBoxSilver::UpdateAdsRedCount() {
  if (mAdsRedCtrl) mAdsRedCtrl->SetValue(Save().GetTimeBoxCount(mBoxType));
}
void ShopItemBoxSilver::UpdateBuyRedCount() {
  if (mBuyRedCtrl) mBuyRedCtrl->SetValue(Save().GetDiamondExtraCount(mBoxType));
}

int32_t ShopItemBoxSilver::GetPrice(int32_t opencount) const { return LadderAt(mTransfer->diamonds, opencount); }

// The video button works only while a timed chest is held. The start time is reloaded here too, so
// the timer goes on from the saved value.
void ShopItemBoxSilver::UpdateAdsButton() {
  LocalSave& save = Save();
  mStartTime = save.GetTimeBoxTime(mBoxType);
  const bool none = save.GetTimeBoxCount(mBoxType) < 1;
  if (mCountDownCtrl) mCountDownCtrl->Show(none);
  if (BtnAds) BtnAds->SetEnable(!none);
}

void ShopItemBoxSilver::UpdateBuyButton() {
  // With an extra chest held the button shows a count such as "2/1" in place of the gem price,
  // matching BuyStep, which spends extra chests first.
  const int32_t e = Save().GetDiamondExtraCount(mBoxType);
  SetActive(ExtraParent, e >= 1);
  if (mGoldCtrl) mGoldCtrl->gameObject()->SetActive(e < 1);
  if (TxtContent) TxtContent->SetEnabled(e < 1);
  if (e >= 1 && TxtExtra) TxtExtra->SetText(std::to_string(e) + "/1");
}

void ShopItemBoxSilver::Update() { UpdateTimer(); }

void ShopItemBoxSilver::UpdateTimer() {
  if (PerTime <= 0 || LocalSave::InstanceIfExists() == nullptr) return;
  // With the box full there is nothing to count down to, and returning here keeps TimerStep from
  // adding more.
  if (Save().IsTimeBoxMax(mBoxType)) {
    if (mCountDownCtrl) mCountDownCtrl->Show(false);
    return;
  }
  if (mCountDownCtrl) mCountDownCtrl->Show(true);
  if (TimerStep(mBoxType, PerTime, mStartTime, currenttime, count, last)) {
    UpdateAdsButton();
    return;
  }
  DrawCountDown(mCountDownCtrl.get(), last, PerTime);
}

void ShopItemBoxSilver::OnClickAds() {
  // Without a timed chest the click does nothing, so no video is watched for an empty box.
  if (mData == nullptr || Save().GetTimeBoxCount(mBoxType) < 1) return;
  if (!SaveLinks::Get().IsNetConnect()) {
    ShowTip(ETips::Tips_NetError);
    return;
  }
  const engine::Ref<ShopItemBoxSilver> self(this);
  bAskedVideo = AskVideo("eDiamondNormal", [self] {
    if (self) self->VideoOpen();
  });
}

void ShopItemBoxSilver::OnReward(const std::string& placement) {
  if (placement != kNormalChestPlacement) {
    engine::Log::Info("NormalChest two-button card: reward of another placement " + placement);
    return;
  }
  if (!bAskedVideo) {
    engine::Log::Info("NormalChest two-button card: reward it did not ask for");
    return;
  }
  // Cleared first, so one request leads to one VideoOpen even if the reward is sent twice.
  bAskedVideo = false;
  bWatchEnd = true;
  VideoOpen();
}

void ShopItemBoxSilver::VideoOpen() {
  LocalSave& save = Save();
  // The one-button card may have taken the timed chest meanwhile: nothing is free then.
  if (mData == nullptr || save.GetTimeBoxCount(mBoxType) < 1) {
    engine::Log::Info("NormalChest two-button card: no timed chest left to open");
    return;
  }
  // The timed chest is taken directly, without ChestSpend, because the video button never falls
  // back to extra chests or gems.
  save.Modify_TimeBoxCount(mBoxType, -1, false);
  std::vector<DropModel::DropData> list = LocalModelManager::Instance().DropModel().GetDiamondBoxNormal();
  RecordChest(list);
  mTransfer->data = list.empty() ? DropModel::DropData{} : list.front();
  // Whichever retry callback is set at this point, OnClickBuy's or BuyStep's, a repeat after a
  // video chest starts at the first price. A repeat is a purchase, not another video.
  mTransfer->count = 0;
  UpdateAdsButton();
  UpdateAdsRedCount();
  ReopenSingle(mTransfer);
  Quest(QuestProp::OpenSilverChest, 1);
  Upload();
}

void ShopItemBoxSilver::OnClickBuy() {
  mTransfer->count = 0;
  if (LocalSave::GuideData* guide = Save().mGuideData()) guide->SetGuideBoxIndex(2);
  BuyStep();
}

void ShopItemBoxSilver::BuyStep() {
  if (mData == nullptr) return;
  LocalSave& save = Save();
  // The buy button takes extra chests and gems only; the timed chest is the video button's.
  const ChestSpend spend = ChestSpend::Single(0, save.GetDiamondExtraCount(mBoxType), save.GetDiamond(),
                                              mTransfer->diamonds, mTransfer->count);
  // A refusal leaves the transfer, the open window and its retry callback as they were.
  if (spend.kind == ChestSpend::Kind::Refused) {
    if (spend.noPrice) SdkManager::Bugly_Report("ShopOneDiamondBox", "ChestNormal price ladder is empty: not opened");
    else ShowTip(ETips::Tips_DiamondNotEnough);
    return;
  }
  std::vector<DropModel::DropData> list = LocalModelManager::Instance().DropModel().GetDiamondBoxNormal();
  RecordChest(list);
  if (spend.kind == ChestSpend::Kind::Extra) save.Modify_DiamondExtraCount(mBoxType, -1);
  mTransfer->data = list.empty() ? DropModel::DropData{} : list.front();
  if (!spend.Free()) mTransfer->AddCount();
  const engine::Ref<ShopItemBoxSilver> self(this);
  // Set after the opening is accepted, so repeating from the window does not reset the count as
  // OnClickBuy would.
  mTransfer->retry_callback = [self] {
    if (self) self->BuyStep();
  };
  UpdateBuyButton();
  UpdateBuyRedCount();
  ReopenSingle(mTransfer);
  // Spending an extra chest leaves spend.gems at 0, so the change passed here is then 0.
  save.Modify_Diamond(-spend.gems, true, "Normal Chest");
  Quest(QuestProp::OpenSilverChest, 1);
  Upload();
}

// --- ten epic chests ---

int32_t ShopItemBox10::Price() const { return mData != nullptr ? mData->Price10 : 0; }

void ShopItemBox10::OnInit() {
  mData = EpicRow();
  if (mData == nullptr) ReportNoRow("ChestEpic");
  mTransfer->source = EquipSource::EDiamond_box_10;
  mTransfer->gems = Price();
  if (mGoldCtrl) mGoldCtrl->SetValue(Price());
  // mBound keeps repeated OnInit calls from binding the click again. The handler reads mData when
  // clicked, so it still uses the newest row.
  if (Button_Open && !mBound) {
    mBound = true;
    Button_Open->onClick = [this] {
      if (Check()) Open();
    };
  }
  const engine::Ref<ShopItemBox10> self(this);
  mTransfer->retry_callback = [self] {
    // A repeat skips Check, so too few gems gives only the tip from Open and does not move the
    // shop to its gem section.
    if (self) self->Open();
  };
  CheckChestCount();
}

void ShopItemBox10::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("Shop_Epic_Chest_x10_Title"));
  if (Text_Content) Text_Content->SetText(UiTexts::Get("Shop_Epic_Chest_x10_Desc"));
  if (Text_Guaranteed) Text_Guaranteed->SetText(UiTexts::Get("Shop_Epic_Chest_x10_Guaranteed"));
}

void ShopItemBox10::CheckChestCount() {
  const int32_t e = Save().GetDiamondExtraCount(mBoxType);
  if (e >= 10 && Text_KeyCount) Text_KeyCount->SetText(std::to_string(e) + "/10");
  // Exactly one of the two parents shows: 12 extra chests show "12/10", while 9 show the gem
  // price.
  SetActive(KeyParent, e >= 10);
  SetActive(GemParent, e < 10);
}

bool ShopItemBox10::Check() {
  if (mData == nullptr) return false;
  LocalSave& save = Save();
  // The same limit as the 10 in ChestSpend::Ten; the two must stay in step, or Check would pass an
  // opening that Open refuses.
  if (save.GetDiamondExtraCount(mBoxType) > 9) return true;
  // A row with a price of 0 passes here, and Open then refuses and reports it.
  if (save.GetDiamond() >= Price()) return true;
  ShowTip(ETips::Tips_DiamondNotEnough);
  GotoShop("ShopOneDiamond");
  return false;
}

void ShopItemBox10::Open() {
  if (mData == nullptr) return;
  LocalSave& save = Save();
  // Decided again here because the window's repeat reaches Open without Check.
  const ChestSpend spend = ChestSpend::Ten(save.GetDiamondExtraCount(mBoxType), save.GetDiamond(), Price());
  if (spend.kind == ChestSpend::Kind::Refused) {
    if (spend.noPrice) SdkManager::Bugly_Report("ShopOneDiamondBox", "ChestEpic has no ten-chest price: not opened");
    else ShowTip(ETips::Tips_DiamondNotEnough);
    return;
  }
  std::vector<DropModel::DropData> list = LocalModelManager::Instance().DropModel().GetChestTenTimes();
  for (const DropModel::DropData& d : list)
    AnalyticsManager::LogEventEquipment("GET", d.id, 1, 1, EquipSourceName(EquipSource::EDiamond_box_10), 0);
  RecordChest(list);
  mTransfer->data = list;
  // The drops are already in the transfer at this point, and the proxy is registered before the
  // window is shown.
  Facade::Instance().RegisterProxy(std::make_shared<Proxy>(BoxOpen10Proxy::NAME, mTransfer));
  WindowUI::CloseWindow(WindowID::WindowId_BoxOpen10);
  WindowUI::ShowWindow(WindowID::WindowId_BoxOpen10);
  // Refused has returned above, so the other branch is a gem purchase at the full price.
  if (spend.kind == ChestSpend::Kind::Extra) save.Modify_DiamondExtraCount(mBoxType, -10);
  else save.Modify_Diamond(-spend.gems, true, "Epic Chest 10 times");
  Quest(QuestProp::OpenGoldChest, 1);
  Quest(QuestProp::OpenChest, 10);
  // Redraws after the payment: with 12 extra chests held, 2 are left and the gem price comes back.
  CheckChestCount();
}

// --- the section ---

void ShopOneDiamondBox::OnInit() {
  // An empty slot is skipped but keeps its number, so a card's index is its place in the list.
  for (size_t i = 0; i < mList.size(); ++i)
    if (mList[i]) mList[i]->Init(static_cast<int32_t>(i));
  if (mBoxSilver) mBoxSilver->OnInit();
  if (mBox10) mBox10->OnInit();
  // Needed after the cards' OnInit, because the epic, two-button and ten-chest cards set no titles
  // there.
  OnLanguageChange();
}

void ShopOneDiamondBox::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("商店_宝箱标题"));
  for (const auto& card : mList)
    if (card) card->LanguageChange();
  if (mBox10) mBox10->OnLanguageChange();
  if (mBoxSilver) mBoxSilver->OnLanguageChange();
}

// Redraws counts and red marks from the save without reloading rows, prices or timers, which takes
// OnInit.
void ShopOneDiamondBox::OnRefresh() {
  if (mBox10) mBox10->CheckChestCount();
  if (mBoxSilver) {
    mBoxSilver->UpdateAdsRedCount();
    mBoxSilver->UpdateBuyRedCount();
  }
  for (const auto& card : mList)
    if (card) card->update_red();
}

// The ten-chest card is left out because it holds no subscription to drop.
void ShopOneDiamondBox::OnDeinit() {
  for (const auto& card : mList)
    if (card) card->Deinit();
  if (mBoxSilver) mBoxSilver->OnDeinit();
}

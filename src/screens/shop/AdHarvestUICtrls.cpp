/*
 * Runs the two idle reward windows on one shared base that lays out reward cells and plays
 * experience into the level bar. Each window listens for the rewarded video event from OnOpen to
 * OnClose, and the event leads to the same kind of payout as a button: the idle window collects
 * the harvest record, the quick window pays the list it took at opening. Payouts are wrapped in
 * LocalSave::OneChange so that their writes are saved together. InitList must run in OnInit before
 * ShowList can show a cell.
 */
#include "src/screens/shop/AdHarvestUICtrls.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/AdvertService.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/GameTools.h"
#include "src/core/LocalObjctPool.h"
#include "src/core/Utils.h"
#include "src/online/AnalyticsManager.h"
#include "src/online/NetManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/SaveLinks.h"
#include "src/save/StandInClasses.h"
#include "src/screens/battle/BattleScreensThin.h"
#include "src/screens/main/BattlePageThin.h"
#include "src/screens/shop/ShopVideo.h"
#include "src/save/ProtocolMessages.h"
#include "src/tables/GameEnums.h"
#include "src/ui/CurrencyFlyCtrl.h"
#include "src/ui/ETips.h"
#include "src/ui/Facade.h"
#include "src/ui/PropOneEquip.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UIResourceCreator.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr float kCellGap = 0.03f;     // seconds between two cells appearing
constexpr int32_t kScrollItem = 30101;
constexpr int32_t kSoulStoneItem = 30105;

LocalSave::HarvestData* Harvest() { return LocalSave::Instance()->mHarvest(); }
LocalSave::HarvestFastData* HarvestFast() { return LocalSave::Instance()->mHarvestFast(); }

// A null text is skipped, so callers pass optional fields straight in. The x position is set to 0
// each time; only y and the font size vary.
void SetTextAt(engine::Text* text, float y, int32_t size) {
  if (text == nullptr) return;
  text->SetFontSize(size);
  if (auto* rt = dynamic_cast<engine::RectTransform*>(text->transform())) rt->SetAnchoredPosition({0.0f, y});
}

// Listens to the network's rewarded event while the window lives; the window checks it is open.
template <typename Ctrl>
uint64_t Listen(Ctrl* ctrl) {
  engine::Ref<Ctrl> self = ctrl;
  // The event belongs to the whole application, not to a window, so the returned token must be
  // kept and given to StopListening. The handler tests its Ref before the call in case the window
  // has gone.
  return engine::AdvertService::OnRewardedVideoAdRewarded += [self](const std::string& placement) {
    if (self) self->OnAdReward(placement);
  };
}
// A token of 0 means not subscribed. Zeroing it makes a second call do nothing, which lets both
// OnClose and OnDestroy call this, and lets the next OnOpen subscribe again.
void StopListening(uint64_t& token) {
  if (token != 0) engine::AdvertService::OnRewardedVideoAdRewarded.Remove(token);
  token = 0;
}
}  // namespace

// --- The shared list ---

engine::Vector2 AdHarvestListBase::CellPosition(int32_t i) {
  return {static_cast<float>(i % LineCount) * CellPitch + 10.0f, -static_cast<float>(i / LineCount) * CellPitch - 10.0f};
}

float AdHarvestListBase::ContentHeight(int32_t n) {
  // Rounds up to whole lines: 13 cells give (13 + 5) / 6 = 3 lines and a height of 420, while an
  // empty list gives 0.
  return static_cast<float>((n + LineCount - 1) / LineCount) * CellPitch;
}

// Makes one cell as the hidden model for the pool. If no cell can be made, mPool stays null and
// ShowList later sizes the content but shows nothing.
void AdHarvestListBase::InitList() {
  PropOneEquip* cell = UIResourceCreator::Instance().GetPropOneEquip(transform());
  if (cell == nullptr) return;
  cell->gameObject()->SetActive(false);
  mPool = LocalObjctPool::Create(transform());
  mPool->CreateCache<PropOneEquip>(cell->gameObject());
}

void AdHarvestListBase::StopList() {
  // The sequence goes first: its pending callbacks would otherwise switch on cells that are
  // already back in the pool.
  mCellSeq.Kill();
  if (mPool) mPool->Collect<PropOneEquip>();
  mCells.clear();
}

void AdHarvestListBase::ShowList(const std::vector<DropModel::DropData>& list) {
  StopList();
  const int32_t n = static_cast<int32_t>(list.size());
  if (mScrollContent) {
    mScrollContent->SetSizeDelta({mScrollContent->sizeDelta().x, ContentHeight(n)});
    // Back to the top, as the last list may have been left scrolled down.
    mScrollContent->SetAnchoredPositionY(0.0f);
  }
  // Two lines hold 12 cells, so scrolling starts with the 13th.
  if (mScrollView) mScrollView->SetEnabled(n > 2 * LineCount);
  if (mPool == nullptr || !mScrollContent) return;
  mCellSeq = engine::Tweens::NewSequence().SetUpdate(true);
  for (int32_t i = 0; i < n; ++i) {
    PropOneEquip* cell = mPool->DeQueue<PropOneEquip>();
    if (cell == nullptr) break;
    GameTools::SetParentNormal(cell->gameObject(), mScrollContent->gameObject());
    if (auto* rt = cell->gameObject()->GetComponent<engine::RectTransform>()) {
      // CellPosition measures from the top left corner, so anchors and pivot must both sit there;
      // with others the same numbers would put the cell elsewhere.
      rt->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
      rt->SetPivot({0.0f, 1.0f});
      rt->SetAnchoredPosition(CellPosition(i));
    }
    cell->InitProp(list[static_cast<size_t>(i)]);
    // Cells are all filled and placed now but kept hidden; the sequence only switches them on.
    // Cell i appears i * 0.03 s after the start, so the fifth one shows at 0.12 s.
    cell->gameObject()->SetActive(false);
    mCells.push_back(cell);
    engine::Ref<PropOneEquip> shown = cell;
    mCellSeq.AppendCallback([shown] {
      if (shown) shown->gameObject()->SetActive(true);
    });
    mCellSeq.AppendInterval(kCellGap);
  }
}

void AdHarvestListBase::PlayExp(int64_t exp) {
  // Stopping a running show loses no experience, because the amount was written when that show was
  // set up.
  mExpSeq.Kill();
  if (!mLevelCtrl) {
    // No bar to show it: the experience still counts.
    if (exp > 0) {
      // GetExp() + exp is worked out in 64 bits and capped at INT32_MAX before the cast, so a huge
      // reward stops at the limit and does not wrap to a negative value.
      LocalSave* save = LocalSave::Instance();
      save->SetExp(static_cast<int32_t>(std::min<int64_t>(save->GetExp() + exp, INT32_MAX)));
    }
    return;
  }
  engine::Ref<AdHarvestListBase> self = this;
  mExpSeq = engine::Tweens::NewSequence().SetUpdate(true);
  // The fills start 0.5 s in: 0.2 s of waiting, 0.2 s of scaling and a 0.1 s pause. The bar is
  // switched on only after the first wait, since both windows hide it when they open.
  mExpSeq.AppendInterval(0.2f);
  mExpSeq.AppendCallback([self] {
    if (self && self->mLevelCtrl) self->mLevelCtrl->gameObject()->SetActive(true);
  });
  mExpSeq.Append(engine::TransformTweens::Scale(mLevelCtrl->transform(), 0.9f, 0.2f).SetEase(engine::Ease::OutBack));
  mExpSeq.AppendInterval(0.1f);
  // The bar writes the experience and the levels now; the sequence only plays the fills after.
  if (exp > 0) mLevelCtrl->AddExpAnimation(static_cast<int32_t>(std::min<int64_t>(exp, INT32_MAX)), &mExpSeq);
}

void AdHarvestListBase::OnDestroy() {
  // The experience is written already; only its showing stops with the view.
  mCellSeq.Kill();
  mExpSeq.Kill();
  MediatorCtrlBase::OnDestroy();
}

// --- Idle reward window (39) ---

void AdHarvestUICtrl::OnInit() {
  reward_interval = 60;
  InitList();
  if (Button_Close) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_AdHarvest); };
  if (Button_Shadow) Button_Shadow->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_AdHarvest); };
  if (Button_Harvest) Button_Harvest->onClick = [this] { onClickButtonHavest(false); };
  // The double is offered only while the remote switch allows it; then the button asks for its video.
  if (Button_Double) Button_Double->onClick = [this] { onClickButtonAds(); };
  if (Btn_QuickReward) Btn_QuickReward->onClick = [] { WindowUI::ShowWindow(WindowID::WindowID_AdHarvestFast); };
}

void AdHarvestUICtrl::OnOpen() {
  mOpen = true;
  bCanReward = Harvest()->can_reward();
  // The check keeps a single subscription even if the window is opened twice without a close; two
  // would deliver one video's reward twice.
  if (mRewardToken == 0) mRewardToken = Listen(this);
  const bool doubleOn = BattleScreensThin::GetBoolConfig(DoubleSwitch, false);
  // Needs a collectable reward, a loaded video, a placement below its cap and the remote switch.
  // The button's visibility depends on the switch alone, so a visible button can still end in the
  // not-ready tip.
  isAdsAvailable = bCanReward && engine::AdvertService::IsRewardedVideoAvailable() &&
                   !engine::AdvertService::IsRewardedVideoPlacementCapped(AdPlacement) && doubleOn;
  if (Button_Double) Button_Double->gameObject()->SetActive(doubleOn);
  // Alone, the collect button stands in the middle.
  if (auto* rt = Button_Harvest ? dynamic_cast<engine::RectTransform*>(Button_Harvest->transform()) : nullptr) {
    rt->SetAnchoredPositionX(doubleOn ? -140.0f : 0.0f);
  }
  if (mLevelCtrl) mLevelCtrl->UpdateLevel();
  // Must come before UpdateTime, which puts mTimeText in front of the idle time; that text is
  // loaded here.
  OnLanguageChange();
  UpdateList();
  UpdateTime();
}

void AdHarvestUICtrl::UpdateList() {
  // Brings the waiting rewards up to date before GetList reads them, so the cells match the
  // present idle time.
  Harvest()->refresh_rewards();
  ShowList(Harvest()->GetList());
  // The bar stays hidden until PlayExp switches it on.
  if (mLevelCtrl) mLevelCtrl->gameObject()->SetActive(false);
  if (Text_GoldDouble) Text_GoldDouble->SetText("x2 " + UiTexts::Get("adharvest_gold"));
  if (quickparent) quickparent->SetActive(HarvestFast()->unlocked);
}

void AdHarvestUICtrl::UpdateTime() {
  LocalSave::HarvestData* harvest = Harvest();
  idleSeconds = harvest->harvest_time();
  // After 45 idle seconds 15 are left; past 60 the result stays 0. It only feeds the countdown
  // text: whether the button works is decided by can_reward.
  waitSeconds = std::max<int64_t>(0, reward_interval - idleSeconds);
  if (Text_Reward) Text_Reward->SetText(mTimeText + " " + Utils::GetSecond3String(idleSeconds));
  bCanReward = harvest->can_reward();
  if (Button_Harvest) Button_Harvest->SetEnable(bCanReward);
  if (bCanReward) {
    if (Text_reward1) Text_reward1->SetText(UiTexts::Get("adharvest_button"));
    // Ready, the button has one large line near its middle. While waiting it has two: the smaller
    // countdown at 24 and the second text below it at -16, which keeps its own font size.
    SetTextAt(Text_reward1.get(), 4.0f, 45);
    if (Text_reward2) Text_reward2->gameObject()->SetActive(false);
    if (Text_EmptyNotice) Text_EmptyNotice->SetText("");
  } else {
    if (Text_reward1) Text_reward1->SetText(UiTexts::Get("adharvest_reward1", {Utils::GetSecond3String(waitSeconds)}));
    SetTextAt(Text_reward1.get(), 24.0f, 35);
    if (Text_reward2) {
      Text_reward2->SetText(UiTexts::Get("adharvest_reward2"));
      Text_reward2->gameObject()->SetActive(true);
      SetTextAt(Text_reward2.get(), -16.0f, Text_reward2->fontSize());
    }
    if (Text_EmptyNotice) Text_EmptyNotice->SetText(UiTexts::Get("no_reward_UI"));
  }
}

void AdHarvestUICtrl::FixedUpdate() {
  if (!mOpen) return;
  UpdateTime();
  // The cells are rebuilt only when refresh_rewards reports a change. Rebuilding on each tick
  // would hide them and restart their appearance over and over.
  if (Harvest()->refresh_rewards()) UpdateList();
}

void AdHarvestUICtrl::OnLanguageChange() {
  LocalSave* save = LocalSave::Instance();
  const std::string minute = UiTexts::Get("adharvest_minute");
  if (Text_Gold) Text_Gold->SetText("+" + std::to_string(save->Card_GetHarvestGold()) + "/" + minute);
  if (Text_LevelExp) Text_LevelExp->SetText("+" + std::to_string(save->Card_GetHarvestExp()) + "/" + minute);
  if (Text_Title) Text_Title->SetText(UiTexts::Get("adharvest_title"));
  mTimeText = UiTexts::Get("adharvest_time");
  if (Text_reward2) Text_reward2->SetText(UiTexts::Get("adharvest_reward2"));
  if (Text_QuickReward) Text_QuickReward->SetText(UiTexts::Get("UI_FastReward"));
}

void AdHarvestUICtrl::onClickButtonHavest(bool doubled) {
  LocalSave::HarvestData* harvest = Harvest();
  // A second tap in the same frame, or a late reward, finds nothing left to collect.
  if (!harvest->can_reward()) return;
  // Stands after the can_reward check, so a tap that collects nothing does not count toward the
  // quest.
  BattlePageThin::Quest_CheckQuest(static_cast<int32_t>(QuestProp::ClaimOfflineReward), 1);
  // The gold, the experience and the emptied idle record reach the disk together before this returns:
  // a quit or a kill right after the tap neither loses the collection nor lets it be collected again.
  LocalSave::OneChange change(LocalSave::Instance());
  // A copy taken before Get_to_pack empties the record, because the packet and the doubling below
  // both need the entries.
  const std::vector<DropModel::DropData> list = harvest->GetList();
  NetManager::GetItemPacket(&list, false)->m_nPacketType = static_cast<uint16_t>(eItemType::EGameHarvestType);
  // Only gold is doubled. An entry of 300 gold adds 300 here, on top of what Get_to_pack collects;
  // other entries are paid once.
  if (doubled) {
    LocalSave* save = LocalSave::Instance();
    for (const DropModel::DropData& d : list) {
      if (d.type == PropType::eCurrency && d.id == static_cast<int32_t>(CurrencyType::Gold)) {
        save->Modify_Gold(d.count, true, "AfkDoubleReward");
      }
    }
  }
  const int64_t exp = harvest->Get_to_pack();
  PlayExp(exp);
  WindowUI::CloseWindow(WindowID::WindowID_AdHarvest);
}

void AdHarvestUICtrl::onClickButtonAds() {
  if (isAdsAvailable) {
    // Nothing is paid here. The reward comes later through OnAdReward, and only if the window is
    // still open.
    engine::AdvertService::ShowRewardedVideo(AdPlacement);
    AnalyticsManager::LogEventAd("eAfkDouble", "IMPRESSION", 0, 0, "SUCCESS", "");
    return;
  }
  engine::Log::Info("AdHarvest video ready:" + std::to_string(engine::AdvertService::IsRewardedVideoAvailable()) +
                    " capped:" + std::to_string(engine::AdvertService::IsRewardedVideoPlacementCapped(AdPlacement)));
  TipsUIManager::Instance().Show(ETips::Tips_AdNotReady, {});
}

void AdHarvestUICtrl::OnAdReward(const std::string& placement) {
  if (!mOpen) return;
  // Both reward windows hear the same event, and the idle window's quick reward button opens the
  // other without a close call of its own. The placement decides which of them pays.
  if (placement != AdPlacement) {
    engine::Log::Info("AdHarvest reward of another placement: " + placement);
    return;
  }
  onClickButtonHavest(true);
}

void AdHarvestUICtrl::OnClose() {
  // Clearing the flag stops FixedUpdate and late rewards. Only the cell sequence is killed:
  // onClickButtonHavest starts the experience sequence just before closing, and that one runs on
  // until it ends or the view is destroyed.
  mOpen = false;
  StopListening(mRewardToken);
  mCellSeq.Kill();
}

void AdHarvestUICtrl::OnDestroy() {
  // Covers a view destroyed without being closed first; after a normal close the token is already
  // 0.
  StopListening(mRewardToken);
  AdHarvestListBase::OnDestroy();
}

// --- Quick reward window (81) ---

void AdHarvestFastUICtrl::OnInit() {
  InitList();
  if (Button_Close) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_AdHarvestFast); };
  if (Button_Shadow) Button_Shadow->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_AdHarvestFast); };
  if (Button_Ads) Button_Ads->onClick = [this] { OnClickAds(); };
  if (Button_Diamond) Button_Diamond->onClick = [this] { OnClickDiamond(); };
}

void AdHarvestFastUICtrl::OnOpen() {
  mOpen = true;
  if (mRewardToken == 0) mRewardToken = Listen(this);
  if (mLevelCtrl) mLevelCtrl->UpdateLevel();
  // The list is taken once and kept, so Grant pays exactly the entries that were shown.
  lstDrop = HarvestFast()->GetFastReward();
  ShowList(lstDrop);
  if (Text_Title) Text_Title->SetText(UiTexts::Get("UI_FastReward"));
  if (Text_Content) Text_Content->SetText(UiTexts::Get("UI_FastReward_Content"));
  if (Text_Ads) Text_Ads->SetText(UiTexts::Get("BoxChoose_Free"));
  if (Text_Diamond) Text_Diamond->SetText(std::to_string(diamond_cost));
  if (mLevelCtrl) mLevelCtrl->gameObject()->SetActive(false);
  UpdateAvailable();
}

void AdHarvestFastUICtrl::UpdateAvailable() {
  LocalSave::HarvestFastData* fast = HarvestFast();
  const int64_t wait = std::max<int64_t>(0, fast->GetWaitTime());
  if (Text_NA) Text_NA->SetText("Available in: " + UiTexts::Get("adharvest_reward1", {Utils::GetSecond3String(wait)}));
  // Exactly one of the two groups is visible: the buttons when the reward is both due and
  // unlocked, the notice otherwise.
  const bool ready = fast->IsAvailable() && fast->unlocked;
  if (Text_NotAvailable) Text_NotAvailable->SetActive(!ready);
  if (Button_Group) Button_Group->SetActive(ready);
}

void AdHarvestFastUICtrl::FixedUpdate() {
  if (mOpen) UpdateAvailable();
}

// Only asks for the video; the payout waits for OnAdReward.
void AdHarvestFastUICtrl::OnClickAds() { RequestShopVideo(AdPlacement, "eAfkFast", "AdHarvestFast"); }

void AdHarvestFastUICtrl::OnAdReward(const std::string& placement) {
  if (!mOpen) return;
  if (placement != AdPlacement) {
    engine::Log::Info("AdHarvestFast reward of another placement: " + placement);
    return;
  }
  // One grant per opening: a repeated event finds the window closed.
  if (!HarvestFast()->IsAvailable()) return;
  // Closing leaves lstDrop alone, so Grant still has its entries afterwards.
  WindowUI::CloseWindow(WindowID::WindowID_AdHarvestFast);
  LocalSave::OneChange change(LocalSave::Instance());
  HarvestFast()->SetLastTime();
  Grant();
}

void AdHarvestFastUICtrl::OnClickDiamond() {
  LocalSave* save = LocalSave::Instance();
  // With a cost of 50, a balance of 49 is refused and 50 passes, leaving 0 before the reward is
  // added.
  if (save->GetDiamond() < diamond_cost) {
    TipsUIManager::Instance().Show(std::string("Insufficient diamond!"));
  } else if (HarvestFast()->IsAvailable()) {
    LocalSave::OneChange change(save);  // the gems, the reward and its time written as one
    HarvestFast()->SetLastTime();
    save->Modify_Diamond(-diamond_cost, true, "Fast Reward");
    Grant();
  }
  WindowUI::CloseWindow(WindowID::WindowID_AdHarvestFast);
}

// Must run inside the caller's OneChange, as it writes several balances one after another. The
// four sums are for the log line only; each entry is paid as it is met.
void AdHarvestFastUICtrl::Grant() {
  LocalSave* save = LocalSave::Instance();
  int64_t gold = 0, exp = 0, scroll = 0, soul = 0;
  for (const DropModel::DropData& d : lstDrop) {
    switch (static_cast<CurrencyType>(d.id)) {
      case CurrencyType::Gold:
        gold += d.count;
        save->Modify_Gold(d.count, true, "Fast Reward");
        CurrencyFlyCtrl::PlayGet(CurrencyType::Gold, d.count, nullptr, nullptr, false);
        break;
      case CurrencyType::Diamond:
        save->Modify_Diamond(d.count, true, "Fast Reward");
        CurrencyFlyCtrl::PlayGet(CurrencyType::Diamond, d.count, nullptr, nullptr, false);
        break;
      case CurrencyType::EquipScroll_Random:
        scroll += d.count;
        // The entry carries a currency id, but scrolls and soul stones are stored as items, so a
        // new drop with the fixed item id is added in its place.
        save->AddProp(DropModel::DropData(PropType::eEquip, kScrollItem, d.count));
        CurrencyFlyCtrl::PlayGet(CurrencyType::EquipScroll_Random, d.count, nullptr, nullptr, false);
        break;
      case CurrencyType::SoulStone:
        soul += d.count;
        save->AddProp(DropModel::DropData(PropType::eEquip, kSoulStoneItem, d.count));
        CurrencyFlyCtrl::PlayGet(CurrencyType::SoulStone, d.count, nullptr, nullptr, false);
        break;
      case CurrencyType::LevelExp:
        exp += d.count;
        CurrencyFlyCtrl::PlayGet(CurrencyType::LevelExp, d.count, nullptr, nullptr, false);
        // PlayExp is what writes the experience, not just its animation; without this call the
        // entry would only fly across the screen.
        PlayExp(d.count);
        break;
      default:
        break;
    }
  }
  // An emptied list means a second call before the next opening pays nothing; OnOpen fills it
  // again.
  lstDrop.clear();
  engine::Log::Info("analytics fast_reward step=end result=success reason= gold=" + std::to_string(gold) +
                    " exp=" + std::to_string(exp) + " scroll=" + std::to_string(scroll) + " soulstone=" + std::to_string(soul));
  // Sent last, so whoever handles it reads the balances with the reward included.
  Facade::Instance().SendNotification("MainUI_FastRewardUpdate");
}

void AdHarvestFastUICtrl::OnClose() {
  mOpen = false;
  StopListening(mRewardToken);
}

void AdHarvestFastUICtrl::OnDestroy() {
  StopListening(mRewardToken);
  AdHarvestListBase::OnDestroy();
}

/*
 * Runs the home window: a row of pages in a paged scroll view, the tab bar below and the badges on
 * its tabs. OnRegisterOnce finds the view's parts and builds the page table; OnRegisterEvery
 * subscribes to events, wires the controls and opens the start page, and OnRemoveAfter drops the
 * subscriptions. Tab clicks and navigation notes change page through TouchPage. The page table is
 * static, and the callbacks look up the static sCurrent when they run, so a late one finds the
 * registered mediator or does nothing.
 */
#include "src/screens/main/MainModuleMediator.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/online/AnalyticsManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/LocalSave_TimeBox.h"
#include "src/save/StandInRecords.h"
#include "src/save/LocalSave_Guide.h"
#include "src/screens/main/GuideManager.h"
#include "src/screens/main/MainScreenLinks.h"
#include "src/tables/models/DropModel.h"
#include "src/ui/CurrencyFlyCtrl.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/UiLinks.h"
#include "src/ui/WindowUI.h"

namespace {

using MainUI = NotifyConst::MainUI;

// The daily-quest ids the quest list's go button sends: the quest properties of the same numbers.
enum class NavigateQuest : int32_t {
  PurchaseDailyPack = 1,
  OpenGoldChest = 2,
  OpenSilverChest = 3,
  PurchaseRMPack = 7,
  UpgradeEquipment = 5,
  UpgradeHero = 6,
  PurchaseEnergy = 8,
  PlayExpeditionMode = 9,
  FuseEquipment = 12,
};

// Null when no tutorial is linked; callers must test it.
GuideManager* Guides() { return MainScreenLinks::Get().Guide(); }
// Each guide is of its own class
template <class G>
int32_t GuideState(G GuideManager::*guide) {
  GuideManager* manager = Guides();
  return manager != nullptr ? (manager->*guide).process : 0;
}
// The free-chest guide's record; none before the save exists.
LocalSave::GuideData* FreeChestGuide() {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save != nullptr ? save->mGuideData() : nullptr;
}

// A daily mission is flagged new.
bool DailyMissionHaveNew(LocalSave& save) {
  // A missing record counts as nothing new.
  const DailyMissionData* data = save.mDailyMissionData();
  return data != nullptr && data->HaveNew();
}

}  // namespace

// --- PageData ---

MainModuleMediator::PageData::PageData(int32_t page, engine::Transform* root, std::unique_ptr<MainUIPageBase> pagectrl)
    : Page(page), self(root), PageCtrl(std::move(pagectrl)) {
  // A tab that was not found leaves the widget refs empty; In, Out and Play test them, so the page
  // itself still opens and closes.
  if (root != nullptr) {
    if (engine::Transform* clipHolder = root->Find("child")) {
      animation = clipHolder->gameObject()->GetComponent<engine::Animation>();
    }
    if (engine::Transform* button = root->Find("child/child/Button")) {
      buttonrect = button->gameObject()->GetComponent<engine::RectTransform>();
      buttonctrl = button->gameObject()->GetComponent<ButtonCtrl>();
    }
    redctrl = root->gameObject()->GetComponentInChildren<RedNodeCtrl>(true);
  }
  // InitBefore runs for every page while the table is being built, whereas Init waits for the
  // first In, apart from the shop's.
  if (PageCtrl) PageCtrl->InitBefore();
}

void MainModuleMediator::PageData::init() {
  if (bInit) return;
  // Set before the call, so a page that gets back here during its own Init is not initialised
  // twice.
  bInit = true;
  if (PageCtrl) PageCtrl->Init();
}

// The order matters: the page is initialised before its first Open, and its texts are set after
// each Open.
void MainModuleMediator::PageData::In() {
  init();
  if (buttonrect) buttonrect->SetSizeDelta({kTabWidthSelected, buttonrect->sizeDelta().y});
  if (PageCtrl) {
    PageCtrl->Open();
    PageCtrl->OnLanguageChange();
  }
}

// TouchPage also calls this on pages it merely passes over. Going from 2 to 0 closes page 1 even
// if it was never opened or initialised, so a page's Close has to cope with that.
void MainModuleMediator::PageData::Out() {
  if (buttonrect) buttonrect->SetSizeDelta({kTabWidth, buttonrect->sizeDelta().y});
  if (PageCtrl) PageCtrl->Close();
}

void MainModuleMediator::PageData::Play(const std::string& name) {
  if (animation) animation->Play(name);
}

// --- the window ---

MainModuleMediator::MainModuleMediator() : WindowMediator("MainModuleMediator", "MainUIPanel") {}

// The list also holds names that OnHandleNotification has no branch for, because it forwards each
// note to the pages. Before removing a name, check the pages as well as the branches.
std::vector<std::string> MainModuleMediator::OnListNotificationInterests() {
  return {NotifyConst::PUB_UI_UPDATE_CURRENCY,
          MainUI::GetGold,
          MainUI::UpdateExp,
          MainUI::GotoShop,
          MainUI::MailUpdate,
          MainUI::LayerUpdate,
          MainUI::TimeBoxUpdate,
          MainUI::ShopRedCountUpdate,
          MainUI::EquipRedCountUpdate,
          MainUI::CardRedCountUpdate,
          MainUI::EventRedCountUpdate,
          MainUI::UpdatePage,
          MainUI::HarvestUpdate,
          NotifyConst::ShopUI::UpdateUI,
          NotifyConst::ShopUI::UpdateChestCount,
          MainUI::FastRewardUpdate,
          MainUI::QuestAndAchievement,
          MainUI::QuestNavigate,
          MainUI::SocialLinkReward,
          MainUI::DailyDeal,
          MainUI::WeeklyDeal,
          MainUI::InitBattlePass,
          MainUI::BattlePass,
          MainUI::LimitTimeOffer,
          MainUI::PersonalOffer,
          MainUI::GotoPage_4,
          MainUI::BackToTestHero,
          NotifyConst::EventUI::UpdateEventExchange,
          NotifyConst::EventUI::UpdateEventDailyLogin,
          NotifyConst::EventUI::UpdateEventDeal,
          NotifyConst::GrowthFunding::UpdateNoti,
          NotifyConst::GrowthFunding::UpdateUI,
          NotifyConst::RecurringUI::UpdateRecurringNoti,
          NotifyConst::RecurringUI::UpdateLuckyWheelNoti};
}

void MainModuleMediator::OnRegisterOnce() {
  engine::GameObject* view = View();
  engine::Transform* root = view->transform();
  engine::Transform* scroll = root->Find("ScrollView/ScrollView");
  mScrollRect = scroll ? scroll->gameObject()->GetComponent<ScrollRectBase>() : nullptr;
  engine::Transform* content = root->Find("ScrollView/ScrollView/Viewport/Content");
  grid = content ? content->gameObject()->GetComponent<engine::GridLayoutGroup>() : nullptr;
  engine::Transform* down = root->Find("Down");
  mDownCtrl = down ? down->gameObject()->GetComponent<MainDownCtrl>() : nullptr;
  // Lets the tab bar's ApplyLocks reach the scroll view; without it the locks would not affect
  // paging.
  if (mDownCtrl) mDownCtrl->mScrollRect = mScrollRect;
  // Missing parts are reported but do not stop the set-up: the refs stay null and the pages hang
  // under the root instead of the content.
  if (scroll == nullptr || content == nullptr || down == nullptr) {
    SdkManager::Bugly_Report("MainModuleMediator", "the view lacks its scroll view, content or tab bar");
  }
  engine::Transform* parent = content != nullptr ? content : root;
  ScrollRectBase* s = mScrollRect.get();
  // The same index stands for the scroll page, the tab node Button_i and the entry in mPageDatas,
  // so reordering one means reordering all three.
  for (int32_t i = 0; i < kPageCount; ++i) {
    std::unique_ptr<MainUIPageBase> wrapper;
    switch (i) {
      case 0: wrapper = std::make_unique<MainUIPageShop>(parent, s); break;
      case 1: wrapper = std::make_unique<MainUIPageChar>(parent, s); break;
      case 2: wrapper = std::make_unique<MainUIPageBattle>(parent); break;
      case 3: wrapper = std::make_unique<MainUIPage3>(parent); break;
      default: wrapper = std::make_unique<MainUIPage4>(parent, s); break;
    }
    engine::Transform* tab = root->Find("Down/Button_" + std::to_string(i));
    mPageDatas[i] = std::make_unique<PageData>(i, tab, std::move(wrapper));
    // The shop is initialised now rather than on its first opening; its later In finds bInit set
    // and goes straight to Open.
    if (i == 0) mPageDatas[i]->init();
  }
  engine::Transform* front = root->Find("Down/Front");
  mButtonFront = front ? front->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  // The tab bar keeps its scale: the shrink by the design width scale fits a canvas narrower than the
  // 720-wide design, and ours is never narrower (a tall phone's is taller instead), where the shrunk bar
  // would leave the screen's sides bare and its bottom edge cut.
  if (mScrollRect && grid) {
    // Each page is exactly one scroll-view width.
    if (auto* rect = mScrollRect->gameObject()->GetComponent<engine::RectTransform>()) {
      // Only the width follows the scroll view; the cell height from the template is kept.
      grid->cellSize = {rect->rect().width, grid->cellSize.y};
    }
    mScrollRect->SetWhole(grid.get(), kPageCount);
  }
}

void MainModuleMediator::OnRegisterEvery() {
  // Set before anything is hooked up, since the callbacks below do nothing while sCurrent is null.
  sCurrent = this;
  AnalyticsManager::LogScreenShow("WindowID_Main", "MAIN");
  MainScreenLinks& links = MainScreenLinks::Get();
  // Guards against a second registration without a removal between, which would add each handler
  // twice and run it twice per event.
  if (!mSubscribed) {
    mSubscribed = true;
    if (links.OnOnlyMain != nullptr) {
      mOnlyMainToken = links.OnOnlyMain->Add([] {
        if (sCurrent != nullptr) sCurrent->OnOnlyMain();
      });
    }
    // These handlers capture no instance, so one that fires after removal finds sCurrent null
    // instead of a dead pointer.
    mGoldToken = LocalSave::GoldUpdateEvent.Add([](int64_t all, int64_t change) {
      if (sCurrent != nullptr) sCurrent->GoldUpdate(all, change);
    });
    mCardToken = LocalSave::CardUpdateEvent.Add([] {
      if (sCurrent != nullptr) sCurrent->UpdateCardRedCount();
    });
  }
  GameLogic::ResetMaxResolution();
  GetSeq().AppendInterval(kMusicDelay).AppendCallback([] { MainScreenLinks::Get().PlayMenuMusic(); });
  GameLogic::SetInGame(false);
  WindowUI::ShowCurrency(WindowID::WindowID_Currency);
  for (int32_t i = 0; i < kPageCount; ++i) {
    // The tab index is captured by value, because the loop variable has moved on by the time of a
    // click.
    if (mPageDatas[i]) mPageDatas[i]->AddButtonClick([i] {
      if (sCurrent != nullptr) sCurrent->OnTabClick(i);
    });
  }
  // Step 0 of the equipment, hero and artifact guides is given tab 1's button, and the card
  // guide's tab 3's. OnTabClick reports step 0 over for the same pairs, so change both places
  // together.
  if (GuideManager* guide = Guides()) {
    auto tabRect = [](int32_t i) { return mPageDatas[i] ? mPageDatas[i]->buttonrect.get() : nullptr; };
    guide->mEquip.GoNext(0, tabRect(1));
    guide->mHero.GoNext(0, tabRect(1));
    guide->mCard.GoNext(0, tabRect(3));
    guide->mArtifact.GoNext(0, tabRect(1));
  }
  if (mScrollRect) {
    mScrollRect->ValueChanged = [](engine::Vector2 value) {
      if (sCurrent != nullptr) sCurrent->OnValueChanged(value);
    };
    mScrollRect->EndDragItem = [](int32_t page) {
      if (sCurrent != nullptr) sCurrent->EndDragItem(page);
    };
  }
  // The start page is opened directly, because TouchPage returns early when the page equals
  // currentPage and would otherwise call Out on the pages between.
  currentPage = kStartPage;
  if (mPageDatas[kStartPage]) mPageDatas[kStartPage]->In();
  if (mScrollRect) mScrollRect->SetPage(kStartPage, false, nullptr);
  for (int32_t i = 0; i < kPageCount; ++i) {
    if (mPageDatas[i]) mPageDatas[i]->Play("Button_Init" + std::to_string(i));
  }
  // Comes last, so that locks and badges are set on a bar whose tabs are already wired and in
  // their initial pose.
  update_page();
}

void MainModuleMediator::OnRemoveAfter() {
  if (mSubscribed) {
    mSubscribed = false;
    // The link is looked up again and tested, as it may have gone since the subscription.
    if (MainScreenLinks::Get().OnOnlyMain != nullptr) MainScreenLinks::Get().OnOnlyMain->Remove(mOnlyMainToken);
    LocalSave::GoldUpdateEvent.Remove(mGoldToken);
    LocalSave::CardUpdateEvent.Remove(mCardToken);
  }
  // Another instance may have registered meanwhile; only the mediator's own entry is cleared, or
  // the new one would lose its callbacks.
  if (sCurrent == this) sCurrent = nullptr;
  // The free-chest guide's overlay belongs to the home screen: it must not cover the battle that follows.
  // Its step is kept, and the next only-main moment shows it again.
  if (LocalSave::GuideData* chest = FreeChestGuide()) chest->remove();
  // Counterpart of the ShowCurrency call in OnRegisterEvery.
  WindowUI::CloseCurrency();
}

void MainModuleMediator::OnLanguageChange() {
  // Closed pages are told as well, not just the current one.
  for (auto& page : mPageDatas) {
    if (page && page->PageCtrl) page->PageCtrl->OnLanguageChange();
  }
  if (mDownCtrl) mDownCtrl->OnLanguageChange();
}

// Asks the pages in index order and returns the first answer that holds a value; later pages are
// then not asked. An empty result means that no page knew the event.
std::any MainModuleMediator::GetEvent(const std::string& eventName) {
  for (auto& page : mPageDatas) {
    if (!page || !page->PageCtrl) continue;
    std::any answer = page->PageCtrl->OnGetEvent(eventName);
    if (answer.has_value()) return answer;
  }
  return {};
}

// Handles the note here first and then hands it to every page, whether or not a branch matched.
// After GotoShop, for instance, the shop has already been opened when its page receives the note.
void MainModuleMediator::OnHandleNotification(const Notification& notification) {
  const std::string& name = notification.Name;
  if (name == MainUI::GetGold) {
    PlayGetGold(notification.Body);
  } else if (name == MainUI::GotoShop) {
    if (currentPage != 0) TouchPage(0);
  } else if (name == MainUI::ShopRedCountUpdate) {
    UpdateShopRedCount();
  } else if (name == MainUI::EquipRedCountUpdate) {
    UpdateEquipRedCount();
  } else if (name == MainUI::CardRedCountUpdate) {
    UpdateCardRedCount();
  } else if (name == MainUI::EventRedCountUpdate) {
    UpdateEventRedCount();
  } else if (name == MainUI::UpdatePage) {
    update_page();
  } else if (name == MainUI::QuestNavigate) {
    // The quest list is closed first, so that it does not stay over the page or window the quest
    // leads to.
    WindowUI::CloseWindow(WindowID::WindowID_QuestAndAchieve);
    QuestNavigating(notification.Body);
  } else if (name == MainUI::GotoPage_4) {
    if (currentPage != 4) TouchPage(4);
  } else if (name == MainUI::BackToTestHero) {
    // The hero list follows a real page change only, kHeroListDelay after it begins; when page 1
    // is already current, nothing opens.
    if (currentPage != 1) {
      TouchPage(1);
      engine::Tweens::NewSequence().AppendInterval(kHeroListDelay).AppendCallback(
          [] { WindowUI::ShowWindow(WindowID::WindowID_HeroList); });
    }
  }
  for (auto& page : mPageDatas) {
    if (page && page->PageCtrl) page->PageCtrl->HandleNotification(notification);
  }
}

// --- pages ---

void MainModuleMediator::TouchPage(int32_t nextpage) {
  // The number is used as an index into mPageDatas below, so one outside the table is reported and
  // dropped before currentPage changes.
  if (nextpage < 0 || nextpage >= kPageCount) {
    SdkManager::Bugly_Report("MainModuleMediator", "TouchPage " + std::to_string(nextpage) + " is not a page");
    return;
  }
  const int32_t old = currentPage;
  // Stored before the scroll view and the pages are told, so that code they call back into already
  // sees the new page.
  currentPage = nextpage;
  if (old == nextpage) return;
  if (mScrollRect) mScrollRect->SetPage(nextpage, true, nullptr);
  const bool left = nextpage < old;
  const std::string dir = left ? "Left" : "Right";
  const int32_t step = left ? -1 : 1;
  // Walks from the old page up to, but not including, the new one. From 2 to 0 the step is -1:
  // page 2 plays Button_LeftOut2, page 1 plays Button_LeftOutMove1, and after the loop page 0
  // plays Button_LeftIn0.
  for (int32_t page = old; page != nextpage; page += step) {
    if (!mPageDatas[page]) continue;
    mPageDatas[page]->Out();
    mPageDatas[page]->Play("Button_" + dir + (page == old ? "Out" : "OutMove") + std::to_string(page));
  }
  if (mPageDatas[nextpage]) {
    mPageDatas[nextpage]->In();
    mPageDatas[nextpage]->Play("Button_" + dir + "In" + std::to_string(nextpage));
  }
}

void MainModuleMediator::OnValueChanged(engine::Vector2 value) {
  scrollpercentx = value.x;
  if (mButtonFront) {
    // Centres the marker's travel on zero: x = 0 gives minus half of kFrontTravel, 0.5 gives 0 and
    // 1 gives plus half.
    mButtonFront->SetAnchoredPosition({scrollpercentx * kFrontTravel - kFrontTravel / 2.0f,
                                       mButtonFront->anchoredPosition().y});
  }
}

// Guides and the badge react even when the clicked tab is already open; only the page change is
// skipped then.
void MainModuleMediator::OnTabClick(int32_t tab) {
  GuideManager* guide = Guides();
  if (tab == 1 && guide != nullptr) {
    guide->mEquip.CurrentOver(0);
    guide->mHero.CurrentOver(0);
    guide->mArtifact.CurrentOver(0);
  }
  if (tab == 3 && guide != nullptr) guide->mCard.CurrentOver(0);
  // OnOnlyMain passes 0 for the shop tab; this click moves the guide on to index 1.
  if (tab == 0 && FreeChestGuide() != nullptr) FreeChestGuide()->SetGuideBoxIndex(1);
  // Clicking the tab clears its badge. The style set here is temporary, as UpdateEventRedCount
  // sets eRedNew again on each refresh.
  if (tab == 4 && mDownCtrl) {
    mDownCtrl->SetRedNodeType(4, RedNodeType::eRedCount);
    mDownCtrl->SetRedCount(4, 0);
  }
  if (tab != currentPage) TouchPage(tab);
}

// --- badges ---

void MainModuleMediator::update_page() {
  // Must come first: it refreshes the locks that SetRedCount reads. The shop and event updates
  // below do not refresh their own lock, so with a stale one their badge would be blanked.
  if (mDownCtrl) mDownCtrl->UpdateUI();
  UpdateShopRedCount();
  UpdateEquipRedCount();
  UpdateCardRedCount();
  UpdateEventRedCount();
}

void MainModuleMediator::UpdateShopRedCount() {
  LocalSave* save = LocalSave::InstanceIfExists();
  if (save == nullptr || !mDownCtrl) return;
  // Both chest kinds share one number: 1 free large chest and 2 free normal ones show 3. Free
  // chests take precedence, and the mark for new offers is considered only when the sum is 0.
  const int32_t count = save->GetDiamondBoxFreeCount(LocalSave::TimeBoxType::BoxChoose_DiamondLarge) +
                        save->GetDiamondBoxFreeCount(LocalSave::TimeBoxType::BoxChoose_DiamondNormal);
  if (count > 0) {
    mDownCtrl->SetRedNodeType(0, RedNodeType::eRedCount);
    mDownCtrl->SetRedCount(0, count);
    return;
  }
  const LocalSave::ShopOfferData* offers = save->mShopOffer();
  mDownCtrl->SetRedNodeType(0, RedNodeType::eRedNew);
  mDownCtrl->SetRedCount(0, offers != nullptr && offers->newNoti ? 1 : 0);
}

void MainModuleMediator::UpdateEquipRedCount() {
  if (!mDownCtrl) return;
  // The lock is refreshed before any count, because SetRedCount shows 0 on a locked tab. If the
  // guide has just left 0, the badge would otherwise stay blank.
  mDownCtrl->UpdateLock(1);
  LocalSave* save = LocalSave::InstanceIfExists();
  if (save == nullptr || GuideState(&GuideManager::mEquip) == 0) {
    mDownCtrl->SetRedCount(1, 0);
    return;
  }
  // The first non-zero count wins: wearable items, then new ones, then possible upgrades. With 2
  // wearable and 5 new, the badge shows 2 in the wear style.
  if (const int32_t wear = save->Equip_GetCanWearCount(); wear >= 1) {
    mDownCtrl->SetRedNodeType(1, RedNodeType::eRedWear);
    mDownCtrl->SetRedCount(1, wear);
  } else if (const int32_t fresh = save->Equip_GetNewCount(); fresh >= 1) {
    mDownCtrl->SetRedNodeType(1, RedNodeType::eRedNew);
    mDownCtrl->SetRedCount(1, fresh);
  } else {
    // The old number is cleared before the style changes, so it does not appear for a moment as an
    // upgrade count.
    mDownCtrl->SetRedCount(1, 0);
    mDownCtrl->SetRedNodeType(1, RedNodeType::eGreenCount);
    mDownCtrl->SetRedCount(1, save->Equip_GetCanUpCount());
  }
}

void MainModuleMediator::UpdateCardRedCount() {
  if (!mDownCtrl) return;
  mDownCtrl->UpdateLock(3);
  LocalSave* save = LocalSave::InstanceIfExists();
  // Every condition has to hold: a save, a started card guide, a card left to raise, enough gold
  // and the needed level. Gold equal to the price is enough. The null test must stay first, as the
  // rest reads the save.
  const bool mark = save != nullptr && GuideState(&GuideManager::mCard) >= 1 && !save->Card_GetAllMax() &&
                    save->GetGold() >= static_cast<int64_t>(save->Card_GetRandomGold()) &&
                    save->GetMainLevel() >= save->Card_GetNeedLevel();
  mDownCtrl->SetRedNodeType(3, RedNodeType::eGreenUp);
  // The badge is a yes or no mark, so it gets 1 rather than a number of cards.
  mDownCtrl->SetRedCount(3, mark ? 1 : 0);
}

void MainModuleMediator::UpdateEventRedCount() {
  if (!mDownCtrl) return;
  LocalSave* save = LocalSave::InstanceIfExists();
  // Chapter 2 is also where UpdateUI unlocks this tab, so the two limits should change together.
  const bool mark = save != nullptr && save->Stage_GetCurrentChapter() >= 2 && DailyMissionHaveNew(*save);
  mDownCtrl->SetRedNodeType(4, RedNodeType::eRedNew);
  mDownCtrl->SetRedCount(4, mark ? 1 : 0);
}

// --- other handlers ---

int32_t MainModuleMediator::BodyInt(const std::any& body) {
  // any_cast matches the exact type: a body holding an unsigned number or an enum gives 0, just
  // like an empty one. A 64-bit value is cut to 32 bits.
  if (const auto* v = std::any_cast<int32_t>(&body)) return *v;
  if (const auto* v = std::any_cast<int64_t>(&body)) return static_cast<int32_t>(*v);
  return 0;
}

void MainModuleMediator::PlayGetGold(const std::any& body) {
  const int32_t count = BodyInt(body);
  // Also stops a note without a readable number, which BodyInt turns into 0.
  if (count <= 0) return;
  CurrencyFlyCtrl::PlayGet(CurrencyType::Gold, count, nullptr, nullptr, true);
}

void MainModuleMediator::QuestNavigating(const std::any& body) {
  // An id without a case, such as 4, lands in default and leads to the start page, and so does an
  // unreadable body, which arrives as 0.
  switch (static_cast<NavigateQuest>(BodyInt(body))) {
    case NavigateQuest::PurchaseDailyPack:
      WindowUI::ShowWindow(WindowID::WindowID_ResetOffer);
      break;
    case NavigateQuest::OpenGoldChest:
    case NavigateQuest::OpenSilverChest:
    case NavigateQuest::PurchaseRMPack:
      TouchPage(0);
      break;
    case NavigateQuest::UpgradeEquipment:
      TouchPage(1);
      break;
    case NavigateQuest::UpgradeHero:
      // The page is switched first, so that closing the upgrade window leaves the player on the
      // page it belongs to.
      TouchPage(1);
      WindowUI::ShowWindow(WindowID::WindowID_HeroUpgrade);
      break;
    case NavigateQuest::PurchaseEnergy:
      WindowUI::ShowWindow(WindowID::WindowID_KeyBuy);
      break;
    case NavigateQuest::PlayExpeditionMode:
      WindowUI::ShowWindow(WindowID::WindowID_Tower);
      break;
    case NavigateQuest::FuseEquipment:
      TouchPage(1);
      WindowUI::ShowWindow(WindowID::WindowID_EquipCombine);
      break;
    default:
      TouchPage(kStartPage);
      break;
  }
}

void MainModuleMediator::OnOnlyMain() {
  // The free-chest guide points at the shop tab; the shop's normal chest cards take it on and end it.
  if (LocalSave::GuideData* chest = FreeChestGuide())
    chest->CheckDiamondBox(mPageDatas[0] ? mPageDatas[0]->buttonrect.get() : nullptr, 0);
  if (GuideManager* guide = Guides()) guide->mArtifact.StartGuide();
}

void MainModuleMediator::Guide() { WindowUI::ShowWindow(WindowID::WindowID_Battle); }

// Clears the found parts, the page table and sCurrent, so that a test does not meet an earlier
// one's pages. Event subscriptions are left in place, but their callbacks do nothing while
// sCurrent is null.
void MainModuleMediator::ResetForTest() {
  mScrollRect = nullptr;
  grid = nullptr;
  mButtonFront = nullptr;
  for (auto& page : mPageDatas) page.reset();
  mDownCtrl = nullptr;
  sCurrent = nullptr;
}

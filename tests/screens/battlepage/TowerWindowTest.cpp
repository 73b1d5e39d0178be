// The tower window and its two pop-ups on the home screen: the floors around the current one, play
// needing a ticket without spending one, tickets bought for gems or a video reaching the save at once
// while the display catches up as they land, and the current floor's rules stacked by their heights.
#include <gtest/gtest.h>

#include <cctype>
#include <string_view>

#include "src/battle/BattleLinks.h"
#include "src/hub/HoldManager.h"
#include "src/hub/LanguageManager.h"
#include "src/save/LocalSave_Extra.h"
#include "src/screens/main/MainUIPageBattlePlusCtrl.h"
#include "src/screens/progression/TowerPopupsUICtrl.h"
#include "src/screens/progression/TowerUICtrl.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/DropModel.h"
#include "src/tables/models/TowerModels.h"
#include "src/ui/Facade.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/battlepage/BattlePageTestEnv.h"

namespace {

using engine::UiTestDriver;
constexpr int32_t kFloor1 = 10010001;

// A countdown as the window shows it: hh:mm:ss, two digits each.
bool IsClock(std::string_view text) {
  if (text.size() != 8) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (i % 3 == 2 ? text[i] != ':' : !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

class TowerWindowTest : public BattlePageTest {
 protected:
  void SetUp() override {
    BattlePageTest::SetUp();
    mPlay = BattleLinks::Get().PlayBattle_Tower;
    BattleLinks::Get().PlayBattle_Tower = [this] { ++plays; };
  }
  void TearDown() override {
    BattleLinks::Get().PlayBattle_Tower = mPlay;
    BattlePageTest::TearDown();
  }
  static void SetTower(int32_t floorId, int32_t tickets) {
    LocalSave* save = LocalSave::Instance();
    save->mTowerData()->CurrentFloorID = floorId;
    save->Modify_TowerTicket(tickets - save->GetTowerTicket(), true);
  }
  template <typename T>
  static T* Open(WindowID id) {
    WindowUI::ShowWindow(id);
    UiTestDriver::Frames(2);
    return engine::Object::FindObjectOfType<T>();
  }
  std::function<void()> mPlay;
  int32_t plays = 0;
};

TEST_F(TowerWindowTest, TheTowerButtonOpensTheFloorsAroundTheCurrentOne) {
  SetCampaign(1, 100, 1, 20);
  SetTower(kFloor1, 2);
  MainUIPageBattlePlusCtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  page->Tower.button->onClick();
  UiTestDriver::Frames(2);
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Tower));
  auto* window = engine::Object::FindObjectOfType<TowerUICtrl>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->txtTicket->text(), "2/" + std::to_string(GameConfig::GetTowerMaxTicketCount()));
  EXPECT_TRUE(IsClock(window->txtTime->text())) << window->txtTime->text();
  WindowUI::CloseWindow(WindowID::WindowID_Tower);
  UiTestDriver::Frames(2);

  struct Case {
    int32_t floor;
    int32_t first, last, scroll;
  };
  for (const Case& c : {Case{1, 1, 3, 0}, Case{2, 1, 4, 1}, Case{3, 1, 5, 2}}) {
    SCOPED_TRACE(c.floor);
    SetTower(kFloor1 - 1 + c.floor, 1);
    window = Open<TowerUICtrl>(WindowID::WindowID_Tower);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(static_cast<int32_t>(window->listData.size()), c.last - c.first + 1);
    EXPECT_EQ(window->listData.front()->ID, kFloor1 - 1 + c.first);
    EXPECT_EQ(window->listData.back()->ID, kFloor1 - 1 + c.last);
    EXPECT_EQ(TowerUICtrl::ScrollIndex(static_cast<int32_t>(window->listData.size())), c.scroll);
    EXPECT_TRUE(window->btnPlay->gameObject()->activeSelf());
    UiTestDriver::Frames(10);
    // The current floor fills its reward cells one after another; floors below show only their mark.
    engine::GameObject* current = window->LoopListView->ViewOf(c.floor - c.first);
    ASSERT_NE(current, nullptr);
    TowerVO* vo = current->GetComponent<TowerVO>();
    const Tower* row = LocalModelManager::Instance().TowerModel().GetBeanById(kFloor1 - 1 + c.floor);
    EXPECT_EQ(vo->RewardCount(), static_cast<int32_t>(DropModel::GetDropDatas(row->Reward).size()));
    EXPECT_TRUE(vo->objRewardsParent->activeSelf());
    if (c.floor > 1) {
      engine::GameObject* view = window->LoopListView->ViewOf(c.floor - c.first - 1);
      ASSERT_NE(view, nullptr);
      TowerVO* below = view->GetComponent<TowerVO>();
      EXPECT_TRUE(below->objCleared->activeSelf());
      EXPECT_FALSE(below->objDoor->activeSelf());
    }
    if (c.floor == 2) Shot("TowerWindow");
    WindowUI::CloseWindow(WindowID::WindowID_Tower);
    UiTestDriver::Frames(2);
  }

  // Past the last floor the tower is cleared: every floor shows its mark and nothing is left to play.
  const int32_t last = LocalModelManager::Instance().TowerModel().GetAllBeans().back().ID;
  SetTower(last + 1, 3);
  window = Open<TowerUICtrl>(WindowID::WindowID_Tower);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->listData.empty());
  EXPECT_FALSE(window->btnPlay->gameObject()->activeSelf());
}

TEST_F(TowerWindowTest, PlayNeedsATicketAndSpendsNone) {
  SetTower(kFloor1, 0);
  auto* window = Open<TowerUICtrl>(WindowID::WindowID_Tower);
  ASSERT_NE(window, nullptr);
  window->btnPlay->onClick();
  UiTestDriver::Frames(2);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_TowerTicketBuy));
  EXPECT_EQ(plays, 0);
  WindowUI::CloseWindow(WindowID::WindowID_TowerTicketBuy);
  UiTestDriver::Frames(20);

  SetTower(kFloor1, 1);
  AnalyticsLines analytics;
  window->btnPlay->onClick();
  UiTestDriver::Frames(60);
  EXPECT_EQ(plays, 1);
  EXPECT_EQ(analytics.Take(), std::vector<std::string>{"tower step=play result= floor=1"});
  EXPECT_EQ(LocalSave::Instance()->GetTowerTicket(), 1);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_TowerTicketBuy));
}

// Gems equal to the price buy a full set above the maximum: the save holds them at once, the display
// rises one ticket at a time as they land.
TEST_F(TowerWindowTest, BoughtTicketsReachTheSaveAtOnceAndTheDisplayCatchesUp) {
  LocalSave* save = LocalSave::Instance();
  const int32_t max = GameConfig::GetTowerMaxTicketCount();
  const int32_t price = GameConfig::GetTowerFullTickerPriceInDiamond();
  SetTower(kFloor1, max);
  save->Modify_Diamond(price - save->GetDiamond(), true, "Test");
  auto* tower = Open<TowerUICtrl>(WindowID::WindowID_Tower);
  ASSERT_NE(tower, nullptr);
  // Both taps land: the ticket window opens above the tower window.
  ASSERT_TRUE(UiTestDriver::Click(PathOf(tower->btnTowerTicket->gameObject()), 2));
  auto* shop = engine::Object::FindObjectOfType<TowerTicketBuyUICtrl>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->txtDiamondTicketCount->text(), "x" + std::to_string(max));
  EXPECT_EQ(shop->txtAdsTicketCount->text(), "x" + std::to_string(GameConfig::GetTowerTicketAdsGain()));
  UiTestDriver::Frames(30);
  Shot("TowerTicketBuy");
  ASSERT_TRUE(UiTestDriver::Click(PathOf(shop->btnDiamond->gameObject())));
  EXPECT_EQ(save->GetDiamond(), 0);
  EXPECT_EQ(save->GetTowerTicket(), 2 * max);
  EXPECT_EQ(tower->currentTicketCount, max);
  UiTestDriver::Frames(3);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_TowerTicketBuy));
  EXPECT_LT(tower->currentTicketCount, 2 * max);
  UiTestDriver::Frames(120);
  EXPECT_EQ(tower->currentTicketCount, 2 * max);
  EXPECT_EQ(tower->txtTicket->text(), std::to_string(2 * max) + "/" + std::to_string(max));

  // Short of gems: the gem shop is asked for, nothing is spent and no ticket comes.
  shop = Open<TowerTicketBuyUICtrl>(WindowID::WindowID_TowerTicketBuy);
  ASSERT_NE(shop, nullptr);
  shop->btnDiamond->onClick();
  EXPECT_EQ(save->GetDiamond(), 0);
  EXPECT_EQ(save->GetTowerTicket(), 2 * max);

  // A video reward of another placement adds nothing; the window's own adds the video's tickets.
  const uint32_t trans = save->SaveExtra()->mTransID;
  shop->RewardedVideoAdRewardedEvent("Energy");
  EXPECT_EQ(save->GetTowerTicket(), 2 * max);
  EXPECT_EQ(save->SaveExtra()->mTransID, trans);
  shop->RewardedVideoAdRewardedEvent(TowerTicketBuyUICtrl::AdPlacement);
  EXPECT_EQ(save->GetTowerTicket(), 2 * max + GameConfig::GetTowerTicketAdsGain());
  EXPECT_EQ(save->SaveExtra()->mTransID, trans + 1);  // the advert's item request

  // An empty purchase flies nothing.
  UiTestDriver::Frames(120);
  const int32_t shown = tower->currentTicketCount;
  Facade::Instance().SendNotification(NotifyConst::TowerUI::UpdateTicket, int32_t{0});
  UiTestDriver::Frames(120);
  EXPECT_EQ(tower->currentTicketCount, shown);
  EXPECT_EQ(save->GetTowerTicket(), shown);
}

TEST_F(TowerWindowTest, TheFloorRulesStackTheirLinesByHeight) {
  // The first floor with two rules.
  const Tower* floor = nullptr;
  for (const Tower& row : LocalModelManager::Instance().TowerModel().GetAllBeans()) {
    if (row.Event.size() >= 2) {
      floor = &row;
      break;
    }
  }
  ASSERT_NE(floor, nullptr);
  SetTower(floor->ID, 1);
  auto* tower = Open<TowerUICtrl>(WindowID::WindowID_Tower);
  ASSERT_NE(tower, nullptr);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(tower->btnInfo->gameObject()), 2));
  auto* info = engine::Object::FindObjectOfType<TowerFloorInfoUICtrl>();
  ASSERT_NE(info, nullptr);
  std::vector<TowerEventVO*> shown;
  for (auto& line : info->listEventVO) {
    if (line && line->gameObject()->activeSelf()) shown.push_back(line.get());
  }
  ASSERT_EQ(shown.size(), floor->Event.size());
  for (size_t k = 0; k < shown.size(); ++k) {
    EXPECT_EQ(shown[k]->txtEvent->text(), UiTexts::Get("Tower_Event_" + std::to_string(floor->Event[k])));
    EXPECT_GT(shown[k]->GetHeight(), shown[k]->defaultSpacing);
    if (k > 0) {
      EXPECT_FLOAT_EQ(shown[k]->rectTrans->anchoredPosition().y,
                      shown[k - 1]->rectTrans->anchoredPosition().y - shown[k - 1]->GetHeight());
    }
  }
  Shot("TowerFloorInfo");
}

// The ticket window sells tower tickets, not the energy of the energy window, in every language.
TEST_F(TowerWindowTest, TheTicketWindowsTitleNamesTowerTicketsAndFitsInEachLanguage) {
  HoldManager* hold = engine::Object::FindObjectOfType<HoldManager>();
  ASSERT_NE(hold, nullptr);
  for (const char* language : {"EN", "CN_s", "CN_t", "KR", "JP", "FR", "DE", "ES_ES", "PT_BR", "ID", "RU", "VN", "TH"}) {
    SCOPED_TRACE(language);
    hold->Language()->ChangeLanguage(language);
    auto* shop = Open<TowerTicketBuyUICtrl>(WindowID::WindowID_TowerTicketBuy);
    ASSERT_NE(shop, nullptr);
    UiTestDriver::Frames(30);
    EXPECT_NE(shop->txtTittle->text(), UiTexts::Get("key_buy_title"));
    EXPECT_EQ(UiTestDriver::TextsThatDoNotFit(), std::vector<std::string>{});
    if (std::string(language) == "FR") Shot("TowerTicketBuy_FR");
    WindowUI::CloseWindow(WindowID::WindowID_TowerTicketBuy);
    UiTestDriver::Frames(20);
  }
  hold->Language()->ChangeLanguage("EN");
}

}  // namespace

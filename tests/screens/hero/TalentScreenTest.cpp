// The talent page on the shipped templates and tables, reached by its tab on the home screen: the grid,
// the button and level line, the paid draw with its roll onto the drawn card, the card level-up window
// and its rows, the gold purchase for a short upgrade, a draw that gives nothing, and a close during
// the roll; the page mid-roll and window 41 drawn to PNGs.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "src/core/Registries.h"
#include "src/save/LocalSave_Card.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/screens/hero/CardLevelUpUICtrl.h"
#include "src/screens/hero/CardOneCtrl.h"
#include "src/screens/hero/CardUICtrl.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "src/screens/main/MainModuleMediator.h"
#include "src/tables/models/ProgressModels.h"
#include "src/ui/Facade.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/main/MainScreenTestEnv.h"

namespace {

// Tests share one live page: OpenPage opens the main window, finds the page and fills page and
// pagePath, so Tap, Upgrade, PagePath and RollTime may be used only after it. The save is changed
// directly or through SetGold, the button or a cell is pressed, frames are run, and the save, the
// window state and the shown texts are compared. The sound hook set in SetUp gathers hops while
// the roll plays.
class TalentScreenTest : public MainScreenTest {
 protected:
  void SetUp() override {
    MainScreenTest::SetUp();
    Registries::Game().Fill({RegisterScreensHero});
    save = LocalSave::Instance();
    save->userInfo->Level = 1;
    // The facade outlives a single test, so a purchase request left by an earlier one could
    // otherwise be taken for the one the short upgrade has to register.
    Facade::Instance().RemoveProxy(GoldBuyModuleProxy::NAME);
    guide.mCard.process = 1;  // the talent tab opens with the card guide started
    SetChapter(2);
    hops.clear();
    // Each play of this sound stores where the roll's marker stands, which gives the test the
    // exact hop sequence without checking every frame. The null test on page matters because
    // sounds may play before OpenPage has set it.
    UiLinks::Get().PlaySound = [this](int32_t id) {
      if (id == 1000005 && page != nullptr && page->randomobj) hops.push_back(page->randomobj->anchoredPosition());
    };
  }

  // Modify_Gold takes a change, not a total, so the difference is passed: with 1000 held and 300
  // wanted it gets -700.
  void SetGold(int64_t gold) { save->Modify_Gold(gold - save->GetGold(), false, "test"); }

  // Main on the talent page with the grid laid out.
  void OpenPage() {
    OpenMain();
    ASSERT_TRUE(engine::UiTestDriver::Click(TabButton(3), 3));
    engine::UiTestDriver::Frames(30);
    ASSERT_EQ(MainModuleMediator::Current()->currentPage, 3);
    engine::GameObject* root = Find(std::string(kMain) + "/ScrollView/ScrollView/Viewport/Content/3_card/3Card");
    ASSERT_NE(root, nullptr) << "the talent page is not built";
    pagePath = PathOf(root);
    page = root->GetComponent<CardUICtrl>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->bInitOver);
  }
  std::string PagePath(const std::string& rest) const { return pagePath + "/" + rest; }
  // Turns a recorded position back into its cell index by trying each cell's centre, with under
  // half a unit of tolerance on both axes. A position on no cell gives -1, so two stray hops in a
  // row count as equal and fail the hop test too.
  static int32_t CellAt(engine::Vector2 p) {
    for (int32_t i = 0; i < CardUICtrl::kMaxCells; ++i) {
      const engine::Vector2 c = CardUICtrl::CellPosition(i);
      if (std::abs(c.x - p.x) < 0.5f && std::abs(c.y - p.y) < 0.5f) return i;
    }
    return -1;
  }
  // The card guide started for the tab covers the grid with its mask, so a cell is tapped directly.
  void Tap(int32_t cell) {
    // The index is not checked, so cell must be below the number of cards laid out.
    CardOneCtrl* one = page->mCardList[static_cast<size_t>(cell)];
    one->Event_Click(one);
  }
  bool Upgrade() { return engine::UiTestDriver::Click(PagePath("window/Upgrade/Button_Upgrade")); }
  // The roll's length: 12 fast hops, 8 slowing down, 6 blinks and the last wait.
  float RollTime() const {
    // Adds the wait of each hop from 0 to SpeedDownCount - 1, then the fixed tail of 6 * 0.2 + 0.5
    // = 1.7 seconds. HopWait is the page's own, so a change of hop timing carries over here, while
    // a change to the blinks or the last wait must be copied by hand.
    float t = 0.0f;
    for (int32_t c = 0; c < CardUICtrl::SpeedDownCount; ++c) t += page->HopWait(c);
    return t + 6 * 0.2f + 0.5f;
  }

  LocalSave* save = nullptr;
  CardUICtrl* page = nullptr;
  std::vector<engine::Vector2> hops;
  std::string pagePath;
};

TEST_F(TalentScreenTest, ThePageLaysOutEveryCardAndNamesThePriceTheCountOrTheLevelNeeded) {
  SetGold(1000);
  OpenPage();
  EXPECT_EQ(page->mCardList.size(), save->GetCardsList().size());
  for (size_t i = 0; i < page->mCardList.size(); ++i) {
    // The list order is the id order from 101 up without gaps. The roll test relies on this to
    // turn a drawn id into an index.
    EXPECT_EQ(page->mCardList[i]->carddata->CardID, 101 + static_cast<int32_t>(i));  // by card id
    EXPECT_FALSE(page->mCardList[i]->Image_Icon->gameObject()->activeSelf()) << "a card not owned shows face down";
  }
  EXPECT_EQ(engine::UiTestDriver::ReadText(PagePath("window/Upgrade/Text_UpgradeCount")), "Upgrades: 0");
  EXPECT_EQ(engine::UiTestDriver::ReadText(PagePath("window/Upgrade/Button_Upgrade/mGoldCtrl/Text")),
            "x" + std::to_string(save->Card_GetRandomGold()));
  EXPECT_FALSE(Active(PagePath("window/Upgrade/LevelLimit/child")));

  // The account level below the next upgrade's need: the line names it and the button goes.
  save->mSaveData()->mFakeCardCost.fakerid = 2;
  // The save was edited directly, so the page is made to read it again through its language
  // refresh before anything is checked.
  page->OnLanguageChange();
  EXPECT_FALSE(Active(PagePath("window/Upgrade/Button_Upgrade")));
  EXPECT_TRUE(Active(PagePath("window/Upgrade/LevelLimit/child")));
  EXPECT_EQ(engine::UiTestDriver::ReadText(PagePath("window/Upgrade/LevelLimit/child/levelrect/Text_Level")),
            std::to_string(save->Card_GetNeedLevel()));

  // Every card at its limit: neither.
  for (auto& [id, card] : save->mSaveData()->mCardData.mList) card.level = card.data()->LevelLimit;
  page->OnLanguageChange();
  EXPECT_FALSE(Active(PagePath("window/Upgrade/Button_Upgrade")));
  EXPECT_FALSE(Active(PagePath("window/Upgrade/LevelLimit/child")));
}

TEST_F(TalentScreenTest, AnUpgradeWithExactlyThePricePaysDrawsRollsOntoTheCardAndOpensItsWindow) {
  OpenPage();
  // Read before the press, since the draw moves the upgrade count on.
  const int32_t price = save->Card_GetRandomGold();
  SetGold(price);
  page->OnHandleNotification(Notification(NotifyConst::PUB_UI_UPDATE_CURRENCY));
  ASSERT_TRUE(Upgrade());
  EXPECT_EQ(WindowUI::MaskCount(), 1);
  EXPECT_EQ(save->GetGold(), 0);
  // The draw is settled at the press: the card, its level, the count and the payment are all in
  // the save before the first hop. The roll only shows a result that already stands.
  ASSERT_NE(page->randomcard, nullptr);
  const int32_t drawn = page->randomcard->CardID;
  EXPECT_EQ(page->randomcard->level, 1);
  EXPECT_EQ(save->Card_GetRandomCount(), 1);

  engine::UiTestDriver::Frames(static_cast<int32_t>(std::ceil(RollTime() * 0.5f * 60.0f)));
  Shot("TalentPageRolling");
  // The two halves are each rounded up at 60 frames a second, so together they overshoot the roll
  // by less than two frames. Taking 6 off puts the next check 4 to 6 frames before the end, and
  // the 12 frames after it cross the end.
  engine::UiTestDriver::Frames(static_cast<int32_t>(std::ceil(RollTime() * 0.5f * 60.0f)) - 6);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_CardLevelUp)) << "opened before the roll's end";
  engine::UiTestDriver::Frames(12);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_CardLevelUp));
  EXPECT_EQ(WindowUI::MaskCount(), 0);

  // 12 fast hops and 8 slowing ones. Only neighbouring hops must differ; a cell may come up again
  // later in the roll.
  ASSERT_EQ(hops.size(), 20u);
  for (size_t i = 1; i < hops.size(); ++i) EXPECT_NE(CellAt(hops[i]), CellAt(hops[i - 1])) << "hop " << i;
  // Card 103, for example, sits at index 2.
  const int32_t drawnIndex = drawn - 101;
  EXPECT_TRUE(page->mCardList[static_cast<size_t>(drawnIndex)]->Image_Icon->gameObject()->activeSelf());
  EXPECT_FALSE(page->randomobj->gameObject()->activeSelf());

  // The window: the card's name and one unlock row; then the tap closes it and the page counts one.
  engine::UiTestDriver::Frames(90);
  // Looking the panel up before asking for its component lets a missing window fail the assertion
  // below instead of crashing the test.
  auto* ctrl = engine::GameObject::Find("CardLevelUpUIPanel") != nullptr
                   ? engine::GameObject::Find("CardLevelUpUIPanel")->GetComponentInChildren<CardLevelUpUICtrl>(true)
                   : nullptr;
  ASSERT_NE(ctrl, nullptr);
  // A card drawn for the first time fills mAtt2List, the unlock rows. A card drawn again fills
  // mAttList with before and after values.
  ASSERT_EQ(ctrl->mAtt2List.size(), 1u);
  EXPECT_TRUE(ctrl->mAtt2List[0]->gameObject()->activeSelf());
  EXPECT_EQ(ctrl->mAtt2List[0]->Text_Value->text(),
            page->randomcard->GetTypeName(0) + " + " + page->randomcard->GetCurrentAttribute(0));
  EXPECT_TRUE(ctrl->mCloseCtrl->child->activeSelf());
  Shot("CardLevelUpWindow");
  ASSERT_TRUE(engine::UiTestDriver::Click(PathOf(ctrl->mCloseCtrl->Button_Close->gameObject()), 3));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_CardLevelUp));
  EXPECT_EQ(engine::UiTestDriver::ReadText(PagePath("window/Upgrade/Text_UpgradeCount")), "Upgrades: 1");
}

TEST_F(TalentScreenTest, AShortUpgradeAsksForTheMissingGoldAndRunsAgainOnThePurchase) {
  OpenPage();
  const int32_t price = save->Card_GetRandomGold();
  SetGold(price - 30);
  ASSERT_TRUE(Upgrade());
  auto proxy = Facade::Instance().RetrieveProxy(GoldBuyModuleProxy::NAME);
  // The pointer form of any_cast gives null for a body of another type, so a wrong request fails
  // the assertion instead of throwing.
  const auto* t = proxy ? std::any_cast<GoldBuyModuleProxy::Transfer>(&proxy->Data) : nullptr;
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->gold, 30);
  EXPECT_EQ(t->buytype, CoinExchangeSource::ETALENT);
  EXPECT_EQ(save->Card_GetRandomCount(), 0);
  // Stands in for the purchase: the gold is raised to the full price first, because the callback
  // runs the upgrade again and that has to find enough.
  SetGold(price);
  t->callback(30);
  EXPECT_EQ(save->GetGold(), 0);
  EXPECT_EQ(save->Card_GetRandomCount(), 1);
  // A mask left up by the short press would make this 2.
  EXPECT_EQ(WindowUI::MaskCount(), 1);
}

TEST_F(TalentScreenTest, ADrawThatGivesNothingTakesNoGoldAndLowersTheMask) {
  OpenPage();
  SetGold(5000);
  save->mSaveData()->mDropCard.dropid = 999999;  // no such row: the draw gives nothing
  ASSERT_TRUE(Upgrade());
  // The price is taken only when a card comes out, so an empty draw leaves both gold and count as
  // they were.
  EXPECT_EQ(save->GetGold(), 5000);
  EXPECT_EQ(save->Card_GetRandomCount(), 0);
  EXPECT_EQ(WindowUI::MaskCount(), 0);
  EXPECT_FALSE(page->bRolling);
}

TEST_F(TalentScreenTest, ClosingThePageMidRollLowersTheMaskAndShowsTheDrawnCardAtOnce) {
  OpenPage();
  SetGold(5000);
  ASSERT_TRUE(Upgrade());
  // Well inside the roll: its closing 1.7 seconds alone are 102 frames at 60 a second.
  engine::UiTestDriver::Frames(20);
  ASSERT_TRUE(page->bRolling);
  page->Close();
  EXPECT_EQ(WindowUI::MaskCount(), 0);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_CardLevelUp));
  // Closing early neither undoes the draw nor repeats it; it only skips the rest of the show.
  EXPECT_EQ(save->Card_GetRandomCount(), 1);
}

TEST_F(TalentScreenTest, TheLevelUpWindowShowsChangeRowsForADrawnAgainCardAndTheIdleCardUnlocksIdleRewards) {
  OpenMain();
  // Both calls use the same id, so the second raises this entry's level and the pointer still
  // refers to the card the window will show.
  LocalSave::CardOne* attack = save->AddCard(101, 1);
  save->AddCard(101, 1);  // level 2
  // Registered before ShowWindow, because the window gets its card from this proxy when it opens.
  Facade::Instance().RegisterProxy(std::make_shared<CardLevelUpProxy>(attack, std::function<void()>()));
  WindowUI::ShowWindow(WindowID::WindowID_CardLevelUp);
  engine::UiTestDriver::Frames(90);
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_CardLevelUp));
  engine::GameObject* view = engine::GameObject::Find("CardLevelUpUIPanel");
  ASSERT_NE(view, nullptr);
  auto* ctrl = view->GetComponentInChildren<CardLevelUpUICtrl>(true);
  ASSERT_NE(ctrl, nullptr);
  ASSERT_EQ(ctrl->mAttList.size(), 1u);
  EXPECT_EQ(ctrl->mAttList[0]->Text_Before->text(), "+" + attack->GetCurrentAttribute(0));
  EXPECT_EQ(ctrl->mAttList[0]->Text_After->text(), "+" + attack->GetNextAttribute(0));
  // Without this, the two checks above would also pass for a card whose value does not change.
  EXPECT_NE(ctrl->mAttList[0]->Text_Before->text(), ctrl->mAttList[0]->Text_After->text());
  WindowUI::CloseWindow(WindowID::WindowID_CardLevelUp);
  engine::UiTestDriver::Frames(2);

  EXPECT_FALSE(save->mHarvestFast()->unlocked);
  LocalSave::CardOne* idle = save->AddCard(LocalSave::Card_GetHarvestID(), 1);
  Facade::Instance().RegisterProxy(std::make_shared<CardLevelUpProxy>(idle, std::function<void()>()));
  // Read after AddCard and before the window opens, so the single step checked below belongs to
  // the opening and not to the added card.
  const uint32_t trans = save->SaveExtra()->mTransID;
  WindowUI::ShowWindow(WindowID::WindowID_CardLevelUp);
  engine::UiTestDriver::Frames(90);
  EXPECT_TRUE(save->mHarvestFast()->unlocked);
  EXPECT_EQ(save->SaveExtra()->mTransID, trans + 1) << "the unlock's item request";
  EXPECT_GT(save->mHarvest()->LastTime, 0);
  // ctrl comes from the first opening and is still used here, which relies on the view being kept
  // when the window closes.
  ASSERT_FALSE(ctrl->mAtt2List.empty());
  EXPECT_EQ(ctrl->mAtt2List[0]->Text_Value->text(), idle->GetTypeName(0)) << "the idle card shows its name alone";
}

}  // namespace

namespace {

TEST_F(TalentScreenTest, ATappedCardShowsItsPanelKeptInsideTheScreen) {
  // Added before the page opens, so cell 0 is owned while cell 1, card 102, is not.
  save->AddCard(101, 1);
  OpenPage();
  struct Case {
    int32_t cell;
    float shift;  // the panel's edges are 170 either side of the cell's centre
  };
  // The panel at cell 0 moves 20 to the right, at cell 1 it stays centred, and at cell 2 it moves
  // 20 to the left. The panel is not hidden between taps, so each tap must also replace the shift
  // left by the one before.
  for (const Case& c : {Case{0, 20.0f}, Case{1, 0.0f}, Case{2, -20.0f}}) {
    Tap(c.cell);
    ASSERT_TRUE(page->mInfoCtrl->IsShown()) << c.cell;
    EXPECT_FLOAT_EQ(page->mInfoCtrl->bgparent->anchoredPosition().x, c.shift) << c.cell;
  }
  // The owned card names itself with its value; a card not owned is a question.
  Tap(0);
  EXPECT_EQ(page->mInfoCtrl->Text_Name->text(), UiTexts::Get("宝物名称101"));
  // The value is looked for inside the text because the line holds more than the number.
  EXPECT_NE(page->mInfoCtrl->Text_Info->text().find(save->GetCardByID(101)->GetNextAttribute(0)), std::string::npos);
  Tap(1);
  EXPECT_EQ(page->mInfoCtrl->Text_Name->text(), "?");
  Shot("TalentPageInfo");
  // The background hides it.
  page->Button_BG->onClick();
  EXPECT_FALSE(page->mInfoCtrl->IsShown());
}

}  // namespace

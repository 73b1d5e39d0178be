// The reward reveal windows: the single-reward window's grades, its tap and its 1 s close; the grid's
// layout; the chest window without and with its arguments; the reel landing on its result; window 34's
// batch through window 43 and the grid. And the battle pass windows: the bar, a gain's level-ups, claims,
// the level purchase, the chest preview and the information window's states.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "src/core/Registries.h"
#include "src/save/BattlePassData.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/SaveLinks.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/screens/shop/BattlePassUICtrls.h"
#include "src/screens/shop/BoxRevealUICtrls.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/BattlePassModels.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/Facade.h"
#include "src/ui/Proxy.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/shop/PurchaseTestEnv.h"

namespace {

using engine::UiTestDriver;

void Seconds(float s) { UiTestDriver::Frames(static_cast<int32_t>(s / UiTestDriver::kFrameDelta + 0.5f)); }

class RevealTest : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    Registries::Game().Fill({RegisterScreensMain, RegisterScreensHero});
    InstallBoxRevealLinks();
  }
  static void ShowOne(const DropModel::DropData& data) {
    Facade::Instance().RegisterProxy(std::make_shared<Proxy>("BoxOpenOneProxy", data));
    WindowUI::ShowWindow(WindowID::WindowID_BoxOpenOne);
    UiTestDriver::Frames(2);
  }
  static BoxOpenOneUICtrl* One() { return engine::Object::FindObjectOfType<BoxOpenOneUICtrl>(); }
};

TEST(RevealPieces, GradesAndGridPositions) {
  for (auto [count, grade] : std::vector<std::pair<int32_t, int32_t>>{{5, 1}, {6, 2}, {10, 2}, {11, 3}})
    EXPECT_EQ(BoxOpenOneEquipCtrl::Grade(count), grade) << count;
  struct Case {
    int32_t i, n;
    float x, y;
  } cases[] = {{0, 4, -225, 0}, {1, 4, -75, 0}, {2, 4, 75, 0}, {3, 4, 225, 0}, {0, 1, 0, 0},
               {3, 5, 225, 0}, {4, 5, -225, -150}, {7, 9, 225, -150}, {8, 9, -225, -300}};
  for (const Case& c : cases) {
    const engine::Vector2 p = BoxOpenGetCtrl::CellPosition(c.i, c.n);
    EXPECT_EQ(p.x, c.x) << c.i << "/" << c.n;
    EXPECT_EQ(p.y, c.y) << c.i << "/" << c.n;
  }
}

TEST_F(RevealTest, ATapEndsThePresentationAndTheWindowClosesASecondLater) {
  int closed = 0;
  DropModel::DropData reward(PropType::eEquip, LocalModelManager::Instance().EquipStatModel().GetAllBeans().front().Id, 6);
  reward.OnClose = [&closed] { ++closed; };
  ShowOne(reward);
  BoxOpenOneUICtrl* one = One();
  ASSERT_NE(one, nullptr);
  EXPECT_TRUE(one->mEquipCtrl->gameObject()->activeSelf());
  EXPECT_EQ(one->mEquipCtrl->Text_Title->text(), UiTexts::Get("BoxOpenOne_EquipTitle2") + "!");
  EXPECT_EQ(one->mEquipCtrl->Text_Count->text(), "x6");
  one->OnClickClose();  // jumps to the end: the close is a second away
  EXPECT_EQ(one->state, 1);
  Seconds(0.8f);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_BoxOpenOne));
  Seconds(0.4f);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BoxOpenOne));
  EXPECT_EQ(closed, 1);

  // A second tap closes at once.
  ShowOne(reward);
  One()->OnClickClose();
  One()->OnClickClose();
  UiTestDriver::Frames(2);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BoxOpenOne));
  EXPECT_EQ(closed, 2);

  // The whole presentation, as the player sees it before the window closes.
  ShowOne(reward);
  Seconds(2.2f);
  Shot("BoxOpenOne");
}

TEST_F(RevealTest, RevivesShowTheirTextAndAnotherTypeClosesAfterASecond) {
  ShowOne(DropModel::DropData(PropType::eCurrency, 4, 2));
  BoxOpenOneUICtrl* one = One();
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->mCurrencyCtrl->Text_Content->text(), UiTexts::Get("currency_reborn"));
  EXPECT_FALSE(one->mCurrencyCtrl->Image_Icon->gameObject()->activeSelf());
  WindowUI::CloseWindow(WindowID::WindowID_BoxOpenOne);
  UiTestDriver::Frames(2);

  ShowOne(DropModel::DropData(PropType::eHero, 1, 1));
  EXPECT_FALSE(One()->mEquipCtrl->gameObject()->activeSelf());
  EXPECT_FALSE(One()->mCurrencyCtrl->gameObject()->activeSelf());
  Seconds(1.2f);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BoxOpenOne));
}

TEST_F(RevealTest, TheChestWindowWithoutArgumentsPresentsNothingAndWithThemEndsOnTheGrid) {
  Facade::Instance().RemoveProxy(BoxOpenProxy::NAME);
  WindowUI::ShowWindow(WindowID::WindowID_BoxOpen);
  Seconds(2.0f);
  auto* chest = engine::Object::FindObjectOfType<BoxOpenUICtrl>();
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->mTransfer, nullptr);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BoxOpenOne));
  WindowUI::CloseWindow(WindowID::WindowID_BoxOpen);
  UiTestDriver::Frames(2);

  // The save's chest roll registers the arguments; five rewards end as a row of four and one below.
  std::vector<DropModel::DropData> rewards;
  for (int32_t i = 1; i <= 5; ++i) rewards.emplace_back(PropType::eCurrency, 1, 100 * i);
  SaveLinks::Get().RegisterBoxOpenProxy(rewards);
  WindowUI::ShowWindow(WindowID::WindowID_BoxOpen);
  for (int32_t i = 0; i < 5; ++i) {
    Seconds(i == 0 ? 1.8f : 0.1f);
    ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_BoxOpenOne)) << i;
    One()->OnClickClose();
    One()->OnClickClose();
    UiTestDriver::Frames(2);
  }
  Seconds(4.0f);
  EXPECT_EQ(chest->mState, BoxOpenUICtrl::EState::eDone);
  ASSERT_NE(chest->mGetCtrl->getparent, nullptr);
  int32_t shown = 0;
  for (engine::Transform* t : chest->mGetCtrl->getparent->transform()->children()) shown += t->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 5);
  UiTestDriver::Frames(30);  // the window has faded in
  Shot("BoxOpen");
}

TEST_F(RevealTest, TheReelLandsOnItsResult) {
  Facade::Instance().RemoveProxy(BoxOpenProxy::NAME);
  WindowUI::ShowWindow(WindowID::WindowID_BoxOpen);
  UiTestDriver::Frames(2);
  auto* chest = engine::Object::FindObjectOfType<BoxOpenUICtrl>();
  ASSERT_NE(chest, nullptr);
  BoxOpenScrollCtrl* reel = chest->mBoxCtrl->mScrollCtrl.get();
  ASSERT_NE(reel, nullptr);
  bool ended = false;
  reel->OnScrollEnd = [&ended] { ended = true; };
  chest->mBoxCtrl->Init();
  UiTestDriver::Frames(2);
  EXPECT_EQ(reel->state, 1);
  Seconds(0.5f);
  const int32_t result = reel->mEquips[static_cast<size_t>((reel->currentindex + 5) % reel->mEquips.size())];
  reel->ReceiveData(DropModel::DropData(PropType::eEquip, result, 1));
  EXPECT_EQ(reel->state, 2);
  EXPECT_EQ(reel->mEquips[static_cast<size_t>(reel->resultindex)], result);
  Seconds(8.0f);
  EXPECT_EQ(reel->state, 3);
  EXPECT_LE(reel->framealldis, reel->maxlength + 0.01f);
  EXPECT_TRUE(ended);
}

TEST_F(RevealTest, WindowThirtyFourPlaysItsBatchThroughTheSingleWindowAndTheGrid) {
  std::vector<DropModel::DropData> rewards{{PropType::eCurrency, 1, 50}, {PropType::eCurrency, 2, 5}};
  WindowUI::ShowRewardUI(rewards);
  for (size_t i = 0; i < rewards.size(); ++i) {
    Seconds(0.5f);
    ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_BoxOpenOne)) << i;
    One()->OnClickClose();
    One()->OnClickClose();
    UiTestDriver::Frames(2);
  }
  Seconds(2.0f);
  auto* grid = engine::Object::FindObjectOfType<BoxOpenGetCtrl>();
  ASSERT_NE(grid, nullptr);
  ASSERT_TRUE(grid->child);
  EXPECT_TRUE(grid->child->activeSelf());
  EXPECT_EQ(grid->Text_Title->text(), UiTexts::Get("BoxOpen_GetTitle"));
}

// --- the battle pass ---

class PassTest : public RevealTest {
 protected:
  void SetUp() override {
    RevealTest::SetUp();
    LocalModelManager::Instance().BattlePassModel().InitDefaultData();
    BattlePassManager::BattlePassData* pass = Pass();
    pass->dataDic.clear();
    pass->passUnlocked = false;
    pass->CreateBattlePassData();
    Save()->UserInfo_SetDiamond(1000);
    // An earlier test's purchases are neither bought packs nor logged transactions here.
    for (auto& [id, bought] : Save()->mShopOffer()->purchaseHistory) bought = false;
    Save()->mPurchase()->mList.clear();
  }
  static BattlePassManager::BattlePassData* Pass() { return Save()->mBattlePass(); }
  static int32_t Top() { return LocalModelManager::Instance().BattlePassModel().maxBPLevel(); }
  BattlePassUICtrl* Open() {
    WindowUI::ShowWindow(WindowID::WindowID_BattlePass);
    UiTestDriver::Frames(3);
    return engine::Object::FindObjectOfType<BattlePassUICtrl>();
  }
  static BattlePassOneItem* Row(BattlePassUICtrl* window, int32_t level) {
    for (int32_t i = 0; i < window->loopList->itemCount(); ++i) {
      engine::GameObject* view = window->loopList->ViewOf(i);
      auto* one = view != nullptr ? view->GetComponentInChildren<BattlePassOneItem>(true) : nullptr;
      if (one != nullptr && one->gameObject()->activeSelf() && one->mData.Level == level) return one;
    }
    return nullptr;
  }
};

TEST_F(PassTest, AFreshPassShowsLevelTwoAtZeroAndTheBuyElementAtOneHundredGems) {
  BattlePassUICtrl* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->mExpCtrl->Text_Level->text(), "2");
  EXPECT_EQ(window->mExpCtrl->Text_Progress->text(), "0/100");
  BattlePassOneItem* two = Row(window, 2);
  ASSERT_NE(two, nullptr);
  EXPECT_TRUE(two->Obj_BuyLevel->activeSelf());
  EXPECT_EQ(two->Text_BuyPrice->text(), "100");
  EXPECT_TRUE(window->BuyBattlePass->activeSelf());
  UiTestDriver::Frames(30);  // the window has faded in
  Shot("BattlePass");
}

TEST_F(PassTest, AGainOf250From180LevelsUpThreeTimesThenFillsToThirty) {
  Pass()->passExp = 180;
  BattlePassUICtrl* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->mExpCtrl->Text_Level->text(), "2");
  Pass()->AddPassExp(250);
  window->SetUIBP();
  EXPECT_EQ(window->originalExp, 430);
  Seconds(4.0f);
  EXPECT_EQ(window->mExpCtrl->Text_Level->text(), "5");
  EXPECT_EQ(window->mExpCtrl->Text_Progress->text(), "30/100");
}

TEST_F(PassTest, AGainThatReachesTheLastLevelEndsWithTheBarFull) {
  Pass()->passExp = (Top() - 1) * 100 + 50;
  BattlePassUICtrl* window = Open();
  ASSERT_NE(window, nullptr);
  Pass()->AddPassExp(120);
  window->SetUIBP();
  Seconds(3.0f);
  EXPECT_EQ(window->mExpCtrl->Text_Level->text(), "");
  EXPECT_TRUE(window->mExpCtrl->Obj_FullBG->activeSelf());
  EXPECT_EQ(window->mExpCtrl->Text_Progress->text(), "100/100");
}

TEST_F(PassTest, AFreeClaimThenThePassThenAPaidClaimAreSaved) {
  BattlePassUICtrl* window = Open();
  ASSERT_NE(window, nullptr);
  BattlePassOneItem* one = Row(window, 1);
  ASSERT_NE(one, nullptr);
  // The paid side without the pass: refused, and its chest's preview opens.
  ASSERT_TRUE(UiTestDriver::Click(PathOf(one->mPaid->Button->gameObject())));
  EXPECT_FALSE(Pass()->dataDic[1].paidRewardClaimed);
  EXPECT_EQ(window->mChestPreview->mCanvasGroup->alpha(), 1.0f);
  window->mChestPreview->Hide();
  ASSERT_TRUE(UiTestDriver::Click(PathOf(one->mFree->Button->gameObject())));
  EXPECT_TRUE(Pass()->dataDic[1].freeRewardClaimed);
  WindowUI::CloseWindow(WindowID::WindowID_RewardSimple);
  UiTestDriver::Frames(5);

  BattlePassUICtrl::BuyPass();
  UiTestDriver::Frames(10);
  EXPECT_TRUE(Pass()->passUnlocked);
  EXPECT_FALSE(window->BuyBattlePass->activeSelf());
  one = Row(window, 1);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(one->mPaid->Button->gameObject())));
  EXPECT_TRUE(Pass()->dataDic[1].paidRewardClaimed);
  Save()->FlushAtQuit();
  auto file = FileUtils::GetXml<BattlePassManager::BattlePassData>("localbattlepass.txt");
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(file->passUnlocked);
  EXPECT_TRUE(file->dataDic[1].freeRewardClaimed);
  EXPECT_TRUE(file->dataDic[1].paidRewardClaimed);
  Restart(true);
  EXPECT_TRUE(Pass()->passUnlocked);
  EXPECT_TRUE(Pass()->dataDic[1].freeRewardClaimed);
  EXPECT_TRUE(Pass()->dataDic[1].paidRewardClaimed);
}

TEST_F(PassTest, TheLevelPurchaseCountsTheGemsOnConfirm) {
  Pass()->passExp = 250;
  Save()->UserInfo_SetDiamond(40);
  BattlePassOneItem::ConfirmBuyLevel(true);
  EXPECT_EQ(Pass()->passExp, 250);
  Save()->UserInfo_SetDiamond(60);
  BattlePassOneItem::ConfirmBuyLevel(false);
  EXPECT_EQ(Pass()->passExp, 250);
  BattlePassOneItem::ConfirmBuyLevel(true);
  EXPECT_EQ(Pass()->passExp, 300);
  EXPECT_EQ(Save()->GetDiamond(), 10);
}

TEST_F(PassTest, AChestPreviewOfSevenItemsHasFourColumnsAndTwoRows) {
  BattlePassUICtrl* window = Open();
  ASSERT_NE(window, nullptr);
  int32_t chest = 0;
  for (int32_t id = 601; id <= 604 && chest == 0; ++id)
    if (LocalModelManager::Instance().BattlePassChestModel().GetPreviewChestItem(id).size() == 7) chest = id;
  if (chest == 0) GTEST_SKIP() << "no shipped chest previews seven items";
  window->mChestPreview->Show(chest, window->ButtonToolTips->transform());
  EXPECT_EQ(window->mChestPreview->columns, 4);
  EXPECT_EQ(window->mChestPreview->rowsShown, 2);
  const float size = window->mChestPreview->size;
  EXPECT_EQ(window->mChestPreview->rewardPanel->sizeDelta().x, 20.0f + (10.0f + size) * 4.0f);
  EXPECT_EQ(window->mChestPreview->rewardPanel->sizeDelta().y, 45.0f + (10.0f + size) * 2.0f);
}

TEST_F(PassTest, TheInformationWindowSwitchesToBoughtAndAnEmptyBenefitListIsTwentyHigh) {
  WindowUI::ShowWindow(WindowID::WindowID_BattlePassInfo);
  UiTestDriver::Frames(3);
  auto* info = engine::Object::FindObjectOfType<BattlePassInfoUICtrl>();
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->Button_Buy->gameObject()->activeSelf());
  EXPECT_FALSE(info->text_unlocked->gameObject()->activeSelf());
  UiTestDriver::Frames(30);  // the window has faded in
  Shot("BattlePassInfo");
  BattlePassUICtrl::BuyPass();
  UiTestDriver::Frames(10);
  EXPECT_FALSE(info->Button_Buy->gameObject()->activeSelf());
  EXPECT_TRUE(info->text_unlocked->gameObject()->activeSelf());

  info->listIcon.clear();
  info->listKeyLocalize.clear();
  info->InitAttribute();
  EXPECT_EQ(info->attributeParent->sizeDelta().y, 20.0f);
}

}  // namespace

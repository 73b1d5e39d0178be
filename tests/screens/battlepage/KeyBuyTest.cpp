// The key purchase window: gems for a full set of keys (more with the battle pass, past the maximum),
// the gem shop when gems are short, and the video offer with its placement capped.
#include <gtest/gtest.h>

#include "src/save/LocalSave_Extra.h"
#include "src/screens/shop/KeyBuyUICtrl.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableLinks.h"
#include "src/tables/models/LogicModel.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/battlepage/BattlePageTestEnv.h"
#include "tests/screens/AdvertsForTest.h"

namespace {

using engine::UiTestDriver;

class KeyBuyTest : public BattlePageTest {
 protected:
  void SetUp() override {
    BattlePageTest::SetUp();
    mPass = TableLinks::Get().BattlePassUnlocked;
  }
  void TearDown() override {
    TableLinks::Get().BattlePassUnlocked = mPass;
    BattlePageTest::TearDown();
  }
  std::function<bool()> mPass;
  KeyBuyUICtrl* Open() {
    WindowUI::ShowWindow(WindowID::WindowID_KeyBuy);
    UiTestDriver::Frames(2);
    return engine::Object::FindObjectOfType<KeyBuyUICtrl>();
  }
};

TEST_F(KeyBuyTest, GemsBuyAFullSetOfKeysAndThePassAddsItsShare) {
  LocalSave* save = LocalSave::Instance();
  const int32_t price = GameConfig::GetKeyBuyDiamond();
  TableLinks::Get().BattlePassUnlocked = [] { return true; };
  const LogicModel& logic = LocalModelManager::Instance().LogicModel();
  const int32_t keys = static_cast<int32_t>(logic.GetBeanById(1001)->Value + logic.GetBeanById(1044)->Value);
  // Keys already at the maximum: the purchase goes past it.
  save->UserInfo_SetKey(GameConfig::GetMaxKeyCount());
  save->Modify_Diamond(price + 7 - save->GetDiamond(), true, "Test");
  KeyBuyUICtrl* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->KeyCount, keys);
  EXPECT_EQ(window->Text_DiamondCount->text(), "x" + std::to_string(keys));
  EXPECT_EQ(window->Text_Content->text(), UiTexts::Get("key_buy_content", {keys}));
  Shot("KeyBuy");
  window->Button_Buy->onClick();
  UiTestDriver::Frames(2);
  EXPECT_EQ(save->GetKey(), GameConfig::GetMaxKeyCount() + keys);
  EXPECT_EQ(save->GetDiamond(), 7);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_KeyBuy));

  // Short of gems: the gem shop is asked for and nothing is spent.
  window = Open();
  ASSERT_NE(window, nullptr);
  const int32_t before = save->GetKey();
  window->Button_Buy->onClick();
  EXPECT_EQ(save->GetKey(), before);
  EXPECT_EQ(save->GetDiamond(), 7);
}

TEST_F(KeyBuyTest, ACappedPlacementSaysSoAndTheVideoButtonAnswersWithATip) {
  SetOnline(true);
  ReadyAdverts({KeyBuyUICtrl::AdPlacement});
  KeyBuyUICtrl* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Text_AdLast->text(), UiTexts::Get("UI_Ad_Not_Available"));
  TipsUIManager::Instance().ResetForTest();
  window->RequestVideo();
  EXPECT_EQ(TipsUIManager::Instance().TipCount(), 1u);

  // Not capped: the reward of the window's own placement adds the video keys past the maximum.
  ReadyAdverts();
  WindowUI::CloseWindow(WindowID::WindowID_KeyBuy);
  UiTestDriver::Frames(20);
  window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Text_AdLast->text(), "");
  LocalSave* save = LocalSave::Instance();
  save->UserInfo_SetKey(GameConfig::GetMaxKeyCount());
  const uint32_t trans = save->SaveExtra()->mTransID;
  window->OnAdReward("TurnTable");
  EXPECT_EQ(save->GetKey(), GameConfig::GetMaxKeyCount());
  EXPECT_EQ(save->SaveExtra()->mTransID, trans);
  window->OnAdReward(KeyBuyUICtrl::AdPlacement);
  EXPECT_EQ(save->GetKey(), GameConfig::GetMaxKeyCount() + GameConfig::GetAdKeyCount());
  EXPECT_EQ(save->SaveExtra()->mTransID, trans + 1);  // the advert's item request
  EXPECT_TRUE(window->bAdReward);
}

// The window listens to the network only while it is open: a video watched to its end pays the keys
// once; a reward that comes after the window closed pays nothing.
TEST_F(KeyBuyTest, TheNetworksRewardWhileOpenPaysTheVideoKeys) {
  SetOnline(true);
  ReadyAdverts();
  LocalSave* save = LocalSave::Instance();
  save->UserInfo_SetKey(0);
  KeyBuyUICtrl* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(window->Button_Ad->gameObject())));
  EXPECT_TRUE(engine::AdvertService::IsShowing());
  for (int i = 0; i < 40; ++i) engine::AdvertService::Update(0.5f);
  EXPECT_EQ(save->GetKey(), GameConfig::GetAdKeyCount());
  UiTestDriver::Frames(2);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_KeyBuy));
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke(KeyBuyUICtrl::AdPlacement);
  EXPECT_EQ(save->GetKey(), GameConfig::GetAdKeyCount());
}

}  // namespace

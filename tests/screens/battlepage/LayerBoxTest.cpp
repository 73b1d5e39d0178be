// The layer chests from the battle page's chest shortcut: the next chest in order, its claim at exactly
// its stage total, keys past their maximum and revives granted, the claim button hidden until the
// redraw, and the ladder's end.
#include <gtest/gtest.h>

#include "src/save/LocalSave_Extra.h"
#include "src/screens/main/MainUIPageBattlePlusCtrl.h"
#include "src/screens/progression/LayerBoxUICtrl.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChestModels.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/battlepage/BattlePageTestEnv.h"

namespace {

using engine::UiTestDriver;

// Each case writes the two save fields through SetChests and only then calls Open, so the window
// shows the state under test. BoxLayerID is the last chest claimed and TotalStageCleared the
// stages the next one is measured against.
class LayerBoxTest : public BattlePageTest {
 protected:
  static void SetChests(int32_t claimed, int32_t cleared) {
    LocalSave* save = LocalSave::Instance();
    save->mStage()->BoxLayerID = claimed;
    save->mStage()->TotalStageCleared = cleared;
  }
  // Returns null when no window came up, so callers assert on the result before they use it.
  LayerBoxUICtrl* Open() {
    WindowUI::ShowWindow(WindowID::WindowID_LayerBox);
    UiTestDriver::Frames(2);
    return engine::Object::FindObjectOfType<LayerBoxUICtrl>();
  }
  // The frames after the close let it finish, so that the next Open does not look up a window that
  // is still on its way out.
  static void Close() {
    WindowUI::CloseWindow(WindowID::WindowID_LayerBox);
    UiTestDriver::Frames(20);
  }
  // Reads the x positions in the order of mRewards, which is the order shown. Every reward cell
  // must sit on a RectTransform, as the cast is not checked.
  static std::vector<float> RewardXs(const LayerBoxUICtrl* w) {
    std::vector<float> xs;
    for (const auto& cell : w->mRewards) xs.push_back(dynamic_cast<engine::RectTransform*>(cell->transform())->anchoredPosition().x);
    return xs;
  }
};

TEST_F(LayerBoxTest, RewardsSitInACentredRowKeysThenGoldThenTheRest) {
  // The arguments are index and count. Neighbours stand 160 apart around 0, so two rewards land at
  // -80 and 80 and a single one at 0.
  EXPECT_FLOAT_EQ(LayerBoxUICtrl::RewardX(0, 1), 0.0f);
  EXPECT_FLOAT_EQ(LayerBoxUICtrl::RewardX(0, 2), -80.0f);
  EXPECT_FLOAT_EQ(LayerBoxUICtrl::RewardX(1, 2), 80.0f);
  // Ids 1, 2 and 3 are gold, gems and keys. The input order 2, 1, 3 has to come out as 3, 1, 2.
  const auto sorted = LayerBoxUICtrl::SortRewards({{PropType::eCurrency, 2, 5}, {PropType::eCurrency, 1, 7}, {PropType::eCurrency, 3, 9}});
  ASSERT_EQ(sorted.size(), 3u);
  EXPECT_EQ(sorted[0].id, 3);
  EXPECT_EQ(sorted[1].id, 1);
  EXPECT_EQ(sorted[2].id, 2);
}

TEST_F(LayerBoxTest, TheShortcutShowsTheNextChestAndClaimsItAtExactlyItsTotal) {
  const BoxChapterModel& chests = LocalModelManager::Instance().BoxChapterModel();
  const BoxChapter* first = chests.GetBeanById(1);
  ASSERT_NE(first, nullptr);
  LocalSave* save = LocalSave::Instance();
  SetCampaign(1, first->TotalStage - 1, 1, 20);
  // One stage short of the first chest's total: the chest is shown with its target text, but
  // without a claim button.
  SetChests(0, first->TotalStage - 1);
  MainUIPageBattlePlusCtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  page->LayerBox.button->onClick();
  UiTestDriver::Frames(2);
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_LayerBox));
  auto* window = engine::Object::FindObjectOfType<LayerBoxUICtrl>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->currentid, 1);
  EXPECT_FALSE(window->Button_Get->gameObject()->activeSelf());
  EXPECT_TRUE(window->Text_Target->gameObject()->activeSelf());
  EXPECT_EQ(RewardXs(window), (std::vector<float>{-80.0f, 80.0f}));
  Close();

  // Exactly at the chest's total: claimable; the claim pays, moves the ladder and hides the button.
  SetChests(0, first->TotalStage);
  window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->Button_Get->gameObject()->activeSelf());
  Shot("LayerBox");
  const int64_t gold = save->GetGold();
  const int64_t gems = save->GetDiamond();
  // The transaction id goes up by one per item request, so comparing it with this value counts the
  // requests sent.
  const uint32_t trans = save->SaveExtra()->mTransID;
  // Must exist before the press to catch its line. Take also empties the list, so the later Take
  // sees only what a second press would add.
  AnalyticsLines analytics;
  window->Button_Get->onClick();
  EXPECT_EQ(analytics.Take().front(), "claim_stage id=1");
  EXPECT_EQ(save->mStage()->BoxLayerID, 1);
  EXPECT_EQ(save->SaveExtra()->mTransID, trans + 1);  // the claim's item request
  EXPECT_FALSE(window->Button_Get->gameObject()->activeSelf());
  // The expected payment is summed from the chest table by drop id, so the test holds when the
  // table's amounts change.
  int64_t paidGold = 0, paidGems = 0;
  for (const auto& d : chests.GetDrops(1)) {
    paidGold += d.id == 1 ? d.count : 0;
    paidGems += d.id == 2 ? d.count : 0;
  }
  EXPECT_EQ(save->GetGold(), gold + paidGold);
  EXPECT_EQ(save->GetDiamond(), gems + paidGems);
  // A second press before the redraw claims nothing.
  window->SendLayer(1);
  EXPECT_EQ(save->mStage()->BoxLayerID, 1);
  EXPECT_EQ(save->SaveExtra()->mTransID, trans + 1);
  EXPECT_TRUE(analytics.Take().empty());
  // The redraw comes well after the claim; 150 frames are 2.5 s at 60 a second. Only then does the
  // window move on to chest 2.
  UiTestDriver::Frames(150);
  EXPECT_EQ(window->currentid, 2);
}

TEST_F(LayerBoxTest, KeysPassTheirMaximumAndRevivesArriveTooAndTheLadderEnds) {
  const BoxChapterModel& chests = LocalModelManager::Instance().BoxChapterModel();
  LocalSave* save = LocalSave::Instance();
  // The row count doubles as the highest chest id, which relies on ids running from 1 without
  // gaps.
  const int32_t rows = static_cast<int32_t>(chests.GetAllBeans().size());
  for (int32_t id = 1; id <= rows; ++id) {
    SCOPED_TRACE(id);
    int64_t keys = 0, revives = 0;
    for (const auto& d : chests.GetDrops(id)) {
      keys += d.id == 3 ? d.count : 0;
      revives += d.id == 4 ? d.count : 0;
    }
    if (keys == 0 && revives == 0) continue;
    // Starting at the maximum makes a capped grant visible: the count would stay where it is
    // instead of rising by the chest's keys.
    save->UserInfo_SetKey(GameConfig::GetMaxKeyCount());
    const int32_t reborn = save->GetRebornCount();
    // The chest before this one is the last claimed and the cleared stages are exactly what this
    // one asks for, so for id 3 the save says 2 claimed.
    SetChests(id - 1, chests.GetNextLevel(id));
    LayerBoxUICtrl* window = Open();
    ASSERT_NE(window, nullptr);
    window->SendLayer(id);
    EXPECT_EQ(save->GetKey(), GameConfig::GetMaxKeyCount() + keys);
    EXPECT_EQ(save->GetRebornCount(), reborn + revives);
    UiTestDriver::Frames(150);
    Close();
  }

  // Every chest is claimed, so there is no next one to show, however many stages are cleared.
  SetChests(rows, 999);
  LayerBoxUICtrl* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->mRewards.empty());
  EXPECT_TRUE(window->Text_Got->gameObject()->activeSelf());
  EXPECT_FALSE(window->Button_Get->gameObject()->activeSelf());
  EXPECT_FALSE(window->Text_Target->gameObject()->activeSelf());
  // The scroll index counts from 0, so the view rests on the last chest rather than running past
  // it.
  EXPECT_EQ(window->mScrollInt->CurrentIndex(), rows - 1);
}

}  // namespace

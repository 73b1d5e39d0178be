// The quest and achievement window (44) over the shipped tables and the player's records, as a player
// meets them.
#include <gtest/gtest.h>

#include "tests/screens/events/QuestMailWindowsTestEnv.h"

namespace {

using engine::UiTestDriver;

// Checks the quest and achievement window against the save record behind it. The first two tests
// need no window: they call the row sort and the chest sprite choice directly. The window tests
// change the record, open the window, run frames so the controls catch up, then tap and compare
// both the record and the pane's list. A record changed while the window is open shows only after
// the pane's Refresh, so each such change is followed by one.
TEST(QuestRowOrder, ClaimableFirstThenInProgressThenClaimed) {
  using P = QuestManager::QuestProperty;
  // The two numbers are progress and target: 6 of 5 is as claimable as 5 of 5, while 1 of 5 is
  // still going. The rows below hold pointers to these locals, so the properties must outlive
  // them.
  P claimed("a", 5, 5, true, true), ready("b", 6, 5, false, true), going("c", 1, 5, false, true), ready2("d", 5, 5, false, true);
  std::vector<QuestUIData> rows{{1, &claimed}, {2, &going}, {3, &ready}, {4, &ready2}};
  SortQuestRows(rows);
  std::vector<int32_t> keys;
  for (const QuestUIData& r : rows) keys.push_back(r.Key);
  EXPECT_EQ(keys, (std::vector<int32_t>{3, 4, 2, 1})) << "equal rows keep their order";
}

TEST(QuestChestLook, SpriteByReachedAndOpened) {
  struct Case {
    // The opened flag counts only once the chest is reached: false with true still gives the plain
    // closed sprite.
    bool canOpen, opened;
    const char* sprite;
  } cases[] = {{false, false, "sp_chest_gold"}, {false, true, "sp_chest_gold"}, {true, false, "sp_chest_gold_Fx"}, {true, true, "sp_chest_gold_open"}};
  for (const Case& c : cases) EXPECT_STREQ(QuestChestOne::SpriteFor(c.canOpen, c.opened), c.sprite) << c.canOpen << c.opened;
}

TEST_F(QuestMailWindowsTest, QuestsClaimFlyPointsAndChestsOpenOrPreview) {
  QuestManager::QuestData& quests = Quests();
  ASSERT_FALSE(quests.IsEmpty());
  QuestManager::QuestProperty* first = quests.GetQuestPropByID(4);
  ASSERT_NE(first, nullptr);
  // Set before the window opens, so the list is already built and sorted with this quest
  // claimable.
  first->mCurrentProgress = first->mQuestTarget + 3;  // progress may pass the target
  WindowUI::ShowWindow(WindowID::WindowID_QuestAndAchieve);
  UiTestDriver::Frames(40);
  auto* view = FindCtrl<QuestAndAchieveView>();
  ASSERT_NE(view, nullptr);
  QuestUICtrl* pane = view->mQuestUI.get();
  ASSERT_FALSE(pane->listData.empty());
  EXPECT_EQ(pane->listData.front().Key, 4) << "the claimable quest comes first";
  // Compared with the record's own count instead of a fixed value, so the check holds however many
  // other daily quests are claimable.
  EXPECT_EQ(view->redNodeQuest->childActive(), quests.CountRewardAvailable(QuestType::Daily) > 0);
  EXPECT_TRUE(UiTestDriver::TextsThatDoNotFit().empty());
  Shot("quest_window");

  // The row is looked up by quest key, not by position, because the grid recycles its views.
  auto* row = RowOf<QuestOneCtrl>(pane->loopList.get(), [](const QuestOneCtrl& r) { return r._keyQuest == 4; });
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->buttonClaim->gameObject()->activeSelf());
  EXPECT_FALSE(row->buttonGoto->gameObject()->activeSelf());
  // The text shows the raw progress, not one cut at the target: a target of 5 would read "8/5".
  EXPECT_EQ(row->textSliderProgress->text(), std::to_string(first->mQuestTarget + 3) + "/" + std::to_string(first->mQuestTarget));
  // Both totals are read before the tap, since the claim raises the points and lowers the badge by
  // one.
  const int32_t points = quests.TotalQuestPoint();
  const int32_t badge = quests.CountRewardAvailable(QuestType::Daily);
  ASSERT_TRUE(Tap(row->buttonClaim.get(), 60));
  EXPECT_TRUE(first->isDone);
  EXPECT_GT(quests.TotalQuestPoint(), points);
  EXPECT_EQ(pane->listData.back().Key, 4) << "a claimed quest moves to the end";
  EXPECT_EQ(quests.CountRewardAvailable(QuestType::Daily), badge - 1);

  // 150 points: the bar stops at its top of 100, the text says 150.
  quests.totalQuestPoint = 150;
  // The points were written straight into the record, so the pane has to be told to read them
  // again.
  pane->Refresh();
  UiTestDriver::Frames(40);
  QuestProgressUICtrl* bar = pane->questProgress.get();
  EXPECT_FLOAT_EQ(bar->QuestProgressSlider->value(), 100.0f);
  EXPECT_EQ(bar->CurrentProgress->text(), "150");
  // The list counts from 0 but chest ids from 1: the front chest is id 1 and the back one id 5.
  QuestChestOne* chest = bar->listChest.front().get();
  ASSERT_TRUE(chest->_chestCanClaim);
  ASSERT_FALSE(chest->_isChestOpened);
  ASSERT_TRUE(Tap(chest->buttonChest.get(), 30));
  EXPECT_TRUE(quests.isChestClaimed(1));
  EXPECT_FLOAT_EQ(bar->QuestProgressSlider->value(), 100.0f) << "chests leave the bar as it is";
  // The reward window has to go before the next chest is tapped, or it would still lie over the
  // quest window.
  WindowUI::CloseWindow(WindowID::WindowID_RewardSimple);
  UiTestDriver::Frames(10);
  // A chest out of reach previews its rewards instead.
  quests.totalQuestPoint = 0;
  // With 0 points the last chest is out of reach, so the tap below must leave it unclaimed.
  pane->Refresh();
  UiTestDriver::Frames(40);
  ASSERT_TRUE(Tap(bar->listChest.back()->buttonChest.get()));
  EXPECT_TRUE(bar->mReview->gameObject()->activeSelf());
  EXPECT_FALSE(quests.isChestClaimed(5));
  UiTestDriver::Frames(2);
  // The bubble stands above the tapped chest, its pointer between them, and covers no quest row.
  auto box = [](const engine::Component* c) {
    engine::Vector3 corners[4];
    // The cast holds only for UI controls, whose transform is a RectTransform. Two opposite
    // corners are enough for the comparisons below.
    static_cast<const engine::RectTransform*>(c->transform())->GetWorldCorners(corners);
    return std::pair<engine::Vector3, engine::Vector3>{corners[0], corners[2]};  // lower left, upper right
  };
  const auto bubble = box(bar->mReview.get());
  const auto tapped = box(bar->listChest.back()->buttonChest.get());
  const auto pointer = box(bar->mReview->objArrow->GetComponent<engine::RectTransform>());
  // World y grows upwards, and an overlap of up to 4 units is allowed: with the chest's top at
  // 100, a bubble bottom at 96 still passes.
  EXPECT_GE(bubble.first.y, tapped.second.y - 4) << "above the chest";
  EXPECT_LE(pointer.first.y, bubble.first.y + 1);
  EXPECT_GE(pointer.first.y, tapped.second.y - 4);
  EXPECT_NEAR((pointer.first.x + pointer.second.x) / 2, (tapped.first.x + tapped.second.x) / 2, 1.0f);
  int rows = 0;
  for (QuestOneCtrl* one : engine::Object::FindObjectsOfType<QuestOneCtrl>()) {
    // Inactive rows are not on screen, so their boxes would say nothing about what the bubble
    // covers.
    if (!one->gameObject()->activeInHierarchy()) continue;
    ++rows;
    // Being clear on one side is enough for two boxes to be apart, and edges that just touch count
    // as clear.
    const auto r = box(one);
    const bool apart = r.second.y <= bubble.first.y || r.first.y >= bubble.second.y || r.second.x <= bubble.first.x ||
                       r.first.x >= bubble.second.x;
    EXPECT_TRUE(apart) << "row " << one->_keyQuest;
  }
  // Without this the loop would pass even if it had found no visible row.
  EXPECT_GT(rows, 0);
  Shot("quest_window_preview");
}

TEST_F(QuestMailWindowsTest, AchievementsAboveTheirTargetListFirstAndStayClaimable) {
  AchievementManager::AchievementData& record = *Save()->mAchievement();
  auto& rows = ConfigManager::Instance().configAchivement->GetAllConfig();
  ASSERT_GE(rows.size(), 3u);
  // The third table row is used, so reaching the front of the list must come from sorting and not
  // from table order.
  const int32_t id = rows[2].id;
  AchievementManager::AchievementProperty* p = record.GetDataByAchievementId(id);
  ASSERT_NE(p, nullptr);
  // Far enough past the target that one claim cannot use it up: an activation value of 5 gives
  // 1500.
  p->mCurrentValue = p->mActivationValue * 100 + 1000;
  WindowUI::ShowWindow(WindowID::WindowID_QuestAndAchieve);
  UiTestDriver::Frames(30);
  auto* view = FindCtrl<QuestAndAchieveView>();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(view->gameObject()) + "/bg/tabs/tabAchieve", 20));
  AchieveUICtrl* pane = view->mAchieveUI.get();
  ASSERT_TRUE(pane->gameObject()->activeInHierarchy());
  EXPECT_EQ(pane->listData.front().AchiveConfig->id, id);
  EXPECT_TRUE(view->redNodeAchieve->childActive());
  EXPECT_TRUE(UiTestDriver::TextsThatDoNotFit().empty());
  Shot("achievement_window");
  auto* row = RowOf<AchieveOneCtrl>(pane->loopList.get(), [id](const AchieveOneCtrl& r) { return r._itemData.AchiveConfig->id == id; });
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->buttonClaimSprite->sprite(), SpriteManager::GetUICommon("ButtonSmall_Yellow"));
  const int64_t gems = Save()->GetDiamond();
  ASSERT_TRUE(Tap(row->buttonClaim.get(), 30));
  // Only a rise is required, so the test does not depend on the reward's size in the table.
  EXPECT_GT(Save()->GetDiamond(), gems);
  EXPECT_TRUE(p->canClaim()) << "far above the target it can be claimed again at once";
  EXPECT_EQ(pane->listData.front().AchiveConfig->id, id);
}

}  // namespace

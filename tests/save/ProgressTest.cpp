// Chapter and stage progress over three chapters of 10, 15 and 5 stages (chests at 5 and 10 stages in
// chapter 1, at 25 in chapter 2): the chapter that follows from cleared stages and opened chests, stage
// numbers as chapter and stage, unlocking the next chapter, the chapter chests, the tower floors, the
// challenge ladder and the activity counts.
#include "engine/base/Log.h"
#include "tests/save/SaveRulesEnv.h"

namespace {

// Adds only a shortcut for opening chests and keeps no state of its own. The save, the recorded
// windows and the temporary folder come from SaveRulesEnv.
class ProgressTest : public save_test::SaveRulesEnv {
 protected:
  // Opens chests by chest ID, not by chapter. The reward texts returned by OpenBoxChapter are
  // dropped here, and an empty list leaves the chests as they were.
  void OpenChests(LocalSave& save, std::initializer_list<int32_t> ids) {
    for (int32_t id : ids) save.mBoxChapter()->OpenBoxChapter(id);
  }
};

// Stages alone do not move the chapter on. With 12 cleared, chapter 1's 10 stages are done, so
// chests 1 and 2 both open give chapter 2, while chest 2 left closed holds the save at chapter 1.
TEST_F(ProgressTest, TheChapterFollowsClearedStagesAndOpenedChests) {
  struct Case {
    const char* what;
    int32_t cleared;
    std::initializer_list<int32_t> open;
    int32_t chapter;
  } cases[] = {
      {"nothing cleared", 0, {}, 1},
      {"12 cleared, chapter 1 chests open", 12, {1, 2}, 2},
      {"12 cleared, a chapter 1 chest closed", 12, {1}, 1},
      {"25 cleared, the chapter 2 chest closed", 25, {1, 2}, 2},
      {"everything cleared and open stops at the last chapter", 30, {1, 2, 3}, 3},
  };
  for (const Case& c : cases) {
    LocalSave& save = Start();
    // Chests go first because the chapter is checked straight after InitMaxLevel, with no later
    // step that could take a newly opened chest into account.
    OpenChests(save, c.open);
    save.mStage()->InitMaxLevel(c.cleared);
    EXPECT_EQ(save.Stage_GetCurrentChapter(), c.chapter) << c.what;
    EXPECT_TRUE(Sent("MainUI_LayerUpdate")) << c.what;
    EXPECT_EQ(MainFileAfterWriter()->mStage.CurrentChapter, c.chapter) << c.what;
    // Each row needs an empty save. Without the restart and the deleted folder, the next Start()
    // could pick up this row's stages and open chests.
    Restart();
    std::filesystem::remove_all(dir_ / "Save");
  }
}

TEST_F(ProgressTest, StageNumbersAsChapterAndStage) {
  // The same n is read in two ways. As a count, 10 cleared stages stand at the start of chapter 2
  // (2, 0); as a stage number, 10 is the last stage of chapter 1 (1, 10). Inside a chapter both
  // agree: 12 - 10 = 2 gives (2, 2). Past the 30 stages, 31 is held at (3, 5).
  struct Case {
    int32_t n;
    int32_t clearedChapter, clearedStage;  // GetStageLayer: n stages cleared
    int32_t boxChapter, boxStage;          // GetLayerBoxStageLayer: stage number n
  } cases[] = {
      {0, 1, 0, 1, 0}, {10, 2, 0, 1, 10}, {12, 2, 2, 2, 2}, {25, 3, 0, 2, 15}, {30, 3, 5, 3, 5}, {31, 3, 5, 3, 5},
  };
  LocalSave& save = Start();
  for (const Case& c : cases) {
    // No row expects -1, so an output that the first call leaves unwritten shows up as a failure.
    int32_t chapter = -1, stage = -1;
    save.mStage()->GetStageLayer(c.n, chapter, stage);
    EXPECT_EQ(std::make_pair(chapter, stage), std::make_pair(c.clearedChapter, c.clearedStage)) << c.n;
    save.mStage()->GetLayerBoxStageLayer(c.n, chapter, stage);
    EXPECT_EQ(std::make_pair(chapter, stage), std::make_pair(c.boxChapter, c.boxStage)) << c.n;
  }
  // GetCurrentMaxLevel counts within the chapter, 12 - 10 = 2, while the MaxLevel printed by
  // ToString is the total of 12.
  save.mStage()->TotalStageCleared = 12;
  EXPECT_EQ(save.mStage()->GetCurrentMaxLevel(), 2);
  save.mStage()->CurrentChapter = 2;
  EXPECT_EQ(save.mStage()->ToString(), "Stage:2, FirstIn:False, MaxLevel:12");
}

TEST_F(ProgressTest, UnlockingTheNextChapter) {
  engine::LogCapture log;
  std::vector<int32_t> battleChapter;
  // Hooked up before Start(), so the later comparison with exactly {2} also shows that starting
  // the save sends no chapter to the battle.
  SaveLinks::Get().SetCurrentChapter = [&](int32_t c) { battleChapter.push_back(c); };
  LocalSave& save = Start();
  // Precondition for the hero check below: if the save began with hero 1008, finding it after the
  // unlock would prove nothing.
  ASSERT_FALSE(save.mHero()->IsContainHero(1008));
  save.UnlockNextChapter();
  EXPECT_EQ(save.Stage_GetCurrentChapter(), 2);
  EXPECT_TRUE(save.Stage_GetFirstIn());
  EXPECT_EQ(windows, std::vector<int32_t>{82});
  EXPECT_EQ(battleChapter, std::vector<int32_t>{2});
  EXPECT_TRUE(save.mHero()->IsContainHero(1008));  // chapter 2 brings hero 1008
  EXPECT_TRUE(save.mShopOffer()->newNoti);
  EXPECT_TRUE(log.Contains("analytics complete_chapter1"));
  EXPECT_TRUE(log.Contains("achievement 6 1"));
  // Takes no argument and clears the flag, which the unlock had raised.
  save.Stage_SetFirstIn();
  EXPECT_FALSE(save.Stage_GetFirstIn());

  // The count is taken between the two unlocks, so the comparison does not depend on how many
  // heroes a new save starts with.
  const size_t heroes = save.GetUnlockedHeroCount();
  save.UnlockNextChapter();
  EXPECT_EQ(save.Stage_GetCurrentChapter(), 3);
  EXPECT_EQ(static_cast<size_t>(save.GetUnlockedHeroCount()), heroes);  // chapter 3 brings no hero
  // At the last chapter only the completion is logged.
  log.Clear();
  // Log, windows and the first-entry flag are all emptied before the third unlock, so whatever the
  // checks below find can come only from that call.
  windows.clear();
  save.Stage_SetFirstIn();
  save.UnlockNextChapter();
  EXPECT_EQ(save.Stage_GetCurrentChapter(), 3);
  EXPECT_FALSE(save.Stage_GetFirstIn());
  EXPECT_TRUE(windows.empty());
  EXPECT_TRUE(log.Contains("analytics complete_chapter3"));

  // An unlock touches two files: the chapter goes to the main file and the hero to localhero.txt.
  // Both have to be written for the two to agree after a restart.
  auto file = MainFileAfterWriter();
  EXPECT_EQ(file->mStage.CurrentChapter, 3);
  EXPECT_TRUE(FileAfterWriter<LocalSave::HeroData>("localhero.txt")->IsContainHero(1008));
}

TEST_F(ProgressTest, UnlockChecksOfTheBattlePageAndTheChestWidget) {
  LocalSave& save = Start();
  // Written straight to the field, not through InitMaxLevel, so the chapter stays at 1 until
  // CheckUnlockNewChapter is called.
  save.mStage()->TotalStageCleared = 9;
  save.CheckUnlockNewChapter();
  EXPECT_EQ(save.Stage_GetCurrentChapter(), 1);
  EXPECT_FALSE(save.CanUnlockNextChapter());  // the chapter's last chest asks for 10
  save.mStage()->TotalStageCleared = 10;
  EXPECT_TRUE(save.CanUnlockNextChapter());
  save.CheckUnlockNewChapter();  // chests are not consulted here
  EXPECT_EQ(save.Stage_GetCurrentChapter(), 2);
  save.mStage()->CurrentChapter = 3;
  // All 10 + 15 + 5 stages are cleared, so only the lack of a fourth chapter can make the answer
  // false.
  save.mStage()->TotalStageCleared = 30;
  EXPECT_FALSE(save.CanUnlockNextChapter());  // the last chapter
}

TEST_F(ProgressTest, ABattleOnlyRaisesTheBestButAlwaysReportsIt) {
  engine::LogCapture log;
  LocalSave& save = Start();
  save.mStage()->UpdateMaxLevel(12);
  EXPECT_EQ(save.mStage()->TotalStageCleared, 12);
  EXPECT_TRUE(save.mStage()->bNewBestLevel);
  // Reset by hand, since a flag still true from the first battle would look as if 7 had been a new
  // best.
  save.mStage()->bNewBestLevel = false;
  log.Clear();
  save.mStage()->UpdateMaxLevel(7);
  EXPECT_EQ(save.mStage()->TotalStageCleared, 12);
  EXPECT_FALSE(save.mStage()->bNewBestLevel);
  // The achievement gets the best of 12, not the 7 just played.
  EXPECT_TRUE(log.Contains("achievement 0 12"));
}

TEST_F(ProgressTest, TheBattlesOwnChapterCheck) {
  engine::LogCapture log;
  int32_t battleChapter = 1;
  // The battle's own chapter comes through this link and stays 1 for the whole test, even after
  // the save has moved to chapter 2.
  SaveLinks::Get().GetCurrentChapter = [&] { return battleChapter; };
  LocalSave& save = Start();
  save.Stage_CheckUnlockNext(7);
  EXPECT_EQ(save.Stage_GetCurrentChapter(), 1);
  save.Stage_CheckUnlockNext(8);  // chapter 2 opens from room 8 of chapter 1
  EXPECT_EQ(save.Stage_GetCurrentChapter(), 2);
  EXPECT_TRUE(save.Stage_GetFirstIn());
  // Reaching room 8 opens the next chapter without completing this one; completion is logged at
  // the last room, 10.
  EXPECT_FALSE(log.Contains("complete_chapter"));
  save.Stage_CheckUnlockNext(10);  // the chapter's last room; the save is on chapter 2 already
  EXPECT_TRUE(log.Contains("analytics complete_chapter2"));
  EXPECT_EQ(save.Stage_GetCurrentChapter(), 2);
}

TEST_F(ProgressTest, ChapterChestsFollowTheirTable) {
  LocalSave& save = Start();
  // A reference to the save's live list, so the insertion further down changes the save itself and
  // not a copy.
  auto& chests = save.mBoxChapter()->listBoxes;
  ASSERT_EQ(chests.size(), 3u);
  EXPECT_EQ(save.mBoxChapter()->GetListBoxByChapter(1).size(), 2u);
  EXPECT_EQ(save.mBoxChapter()->OpenBoxChapter(2), (std::vector<std::string>{"1,2,20", "1,22,1"}));
  // An ID that is not in the list gives no rewards instead of an error.
  EXPECT_TRUE(save.mBoxChapter()->OpenBoxChapter(77).empty());
  // Only chest 2 has been opened and chest 1 is still closed. The argument here is a chapter
  // number, unlike OpenBoxChapter's chest ID.
  EXPECT_FALSE(save.mBoxChapter()->IsOpenAllBoxChapter(1));
  EXPECT_TRUE(save.mBoxChapter()->IsOpenAllBoxChapter(3));  // a chapter without chests
  // A chest the table lost goes at the next start.
  LocalSave::BoxChapterOne orphan;
  orphan.ID = 99;
  // Placed at the front, so that removing it shifts the others: chests 1, 2 and 3 must keep their
  // order, and chest 2, then at index 1, must still be open.
  chests.insert(chests.begin(), orphan);
  save.mBoxChapter()->Init();
  std::vector<int32_t> ids;
  for (const auto& one : chests) ids.push_back(one.ID);
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3}));
  auto file = MainFileAfterWriter();
  ASSERT_EQ(file->mBoxChapter.listBoxes.size(), 3u);
  EXPECT_TRUE(file->mBoxChapter.listBoxes[1].IsOpen);
}

TEST_F(ProgressTest, TowerFloorsAroundTheCurrentOne) {
  engine::LogCapture log;
  // The list reaches up to two floors either side of the current one and is cut at the ends: floor
  // 4 gives 2 to 6, floor 1 has nothing below it and gives 1 to 3.
  struct Case {
    int32_t floorId;
    std::vector<int32_t> ids;
  } cases[] = {
      {10010001, {10010001, 10010002, 10010003}},
      {10010004, {10010002, 10010003, 10010004, 10010005, 10010006}},
      {10010006, {10010004, 10010005, 10010006}},
  };
  LocalSave& save = Start();
  for (const Case& c : cases) {
    save.mTowerData()->CurrentFloorID = c.floorId;
    std::vector<int32_t> ids;
    for (const Tower* row : save.mTowerData()->GetListTower()) ids.push_back(row->ID);
    EXPECT_EQ(ids, c.ids) << c.floorId;
  }
  // The last row left the save on 10010006, so one unlock leads to 10010007, whose floor number is
  // 7.
  save.mTowerData()->UnlockNextFloor();
  EXPECT_EQ(save.mTowerData()->GetCurrentFloor(), 7);
  EXPECT_TRUE(log.Contains("achievement 7 1"));
  EXPECT_EQ(MainFileAfterWriter()->mTowerData.CurrentFloorID, 10010007);
}

TEST_F(ProgressTest, ChallengesAndActivities) {
  engine::LogCapture log;
  LocalSave& save = Start();
  // One success moves the ladder on to 2102, counts one pass and raises the first-entry flag,
  // which Challenge_SetFirstIn then clears.
  save.ChallengeSucceed();
  EXPECT_EQ(save.Challenge_GetID(), 2102);
  EXPECT_EQ(save.Challenge_GetPassCount(), 1);
  EXPECT_TRUE(save.Challenge_IsFirstIn());
  save.Challenge_SetFirstIn();
  EXPECT_FALSE(save.Challenge_IsFirstIn());

  // One entry per activity type, in mode order, with the type's first play count.
  ASSERT_EQ(save.GetActives()->size(), 2u);
  EXPECT_EQ(save.GetActiveCount(0), 3);
  EXPECT_EQ(save.GetActiveCount(1), 5);
  // Only indexes 0 and 1 exist. Any other index answers 0 and logs the list's size instead of
  // reading past its end.
  EXPECT_EQ(save.GetActiveCount(5), 0);
  EXPECT_TRUE(log.Contains("GetActiveCount[5] is out of range, mActiveData.list.Count = 2"));
  auto file = MainFileAfterWriter();
  EXPECT_EQ(file->mChallengeData.ChallengeID, 2102);
  EXPECT_EQ(file->mActiveData.list.size(), 2u);
}

}  // namespace

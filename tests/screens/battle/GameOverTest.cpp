// The game-over window and the chapter settlement: reward factors on gold and loot, the loot list's
// cells, artifacts by chapter, endless and defence stages, the account's top level, a mode without
// experience, one settlement per run, the gold kept on this screen, the close; and the rating prompt
// before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/LocalSave_Stage.h"
#include "src/screens/battle/GameOverUICtrl.h"
#include "src/screens/main/RateModuleMediator.h"
#include "src/screens/main/RateUrlManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/ProgressModels.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/battle/FlowWindowsTestEnv.h"
#include "tests/ui/NoteRecorder.h"

namespace {

using engine::UiTestDriver;

constexpr int32_t kPiece = 1010101;  // a bow: one bag entry per piece
constexpr int32_t kStack = 30101;    // scrolls: one stack

// Every log line while it lives.
class LogLines {
 public:
  // The sink keeps a pointer to this object, so the object must stay at its address until the
  // destructor removes the sink. Only lines logged after this point are seen, which is why the
  // tests create it before they open the window.
  LogLines() {
    mId = engine::Log::AddSink([this](engine::LogLevel, std::string_view line) {
      std::lock_guard<std::mutex> lock(mMutex);
      // The text is copied into a string, because the view need not stay valid after the sink
      // returns.
      mLines.emplace_back(line);
    });
  }
  // The destructor's body runs before the members are destroyed, so the sink is removed while the
  // list and its mutex still exist.
  ~LogLines() { engine::Log::RemoveSink(mId); }
  // Counts lines and not occurrences: a line that holds the part twice counts once. The lock is
  // taken here too, as a line may arrive from another thread during the count.
  int32_t Count(const std::string& part) {
    std::lock_guard<std::mutex> lock(mMutex);
    return static_cast<int32_t>(std::count_if(mLines.begin(), mLines.end(),
                                              [&](const std::string& l) { return l.find(part) != std::string::npos; }));
  }

 private:
  int mId = 0;
  std::mutex mMutex;
  std::vector<std::string> mLines;
};

// A test describes a finished run with Run and then calls Open, which shows the window and settles
// the run. A further settlement in the same test needs GameOverModuleMediator::NewRun in between.
class GameOverTest : public FlowWindowsTest {
 protected:
  void SetUp() override {
    FlowWindowsTest::SetUp();
    BareHero();
    LocalSave* save = LocalSave::Instance();
    // A known start, level 1 with no experience, lets a test recognise whatever the settlement
    // adds.
    save->SetLevel(1);
    save->SetExp(0);
  }
  static LocalSave::EquipOne Loot(int32_t id, int32_t count) {
    LocalSave::EquipOne e;
    e.EquipID = id;
    e.Count = count;
    return e;
  }
  // Writes the state a run would have left behind, without playing it. Nothing is granted here, so
  // values to compare with can still be read between Run and Open.
  void Run(int32_t mode, int32_t daily, int32_t chapter, int32_t layer, float gold,
           std::vector<LocalSave::EquipOne> loot = {}, int32_t rewardType = 0) {
    BattleModuleData& d = Data();
    d.mMode = mode;
    d.dailyID = daily;
    // The save's chapter is raised when needed and never lowered: after a run in chapter 2, a run
    // in chapter 1 leaves it at 2.
    LocalSave::Instance()->mStage()->CurrentChapter = std::max(chapter, LocalSave::Instance()->mStage()->CurrentChapter);
    d.Level_CurrentChapter(chapter);
    d.layer = layer;
    d.gold = gold;
    d.mEquips = std::move(loot);
    // Type 0 leaves the rewards as they are, and type 19 triples them in the cases below.
    d.mRewardType = static_cast<TurnTableType>(rewardType);
  }
  // The result is null when the current controller is of another kind or there is none, so callers
  // check it first. The controller belongs to the mediator, and the pointer is good only as long
  // as the mediator keeps it.
  GameOverLevelCtrl* Open() {
    WindowUI::ShowWindow(WindowID::WindowID_GameOver);
    return dynamic_cast<GameOverLevelCtrl*>(GameOverModuleMediator::mCurrentModeCtrl.get());
  }
  static int32_t BagCount(int32_t id) {
    int32_t n = 0;
    // An entry that stacks counts with its Count, any other as one: a single entry of 12 scrolls
    // gives 12, three separate bows give 3.
    for (auto& [key, e] : LocalSave::Instance()->GetEquips()->list)
      if (e.EquipID == id) n += e.Overlying() ? e.Count : 1;
    return n;
  }
  static int32_t Cells(GameOverLevelCtrl* c) {
    int32_t n = 0;
    engine::Transform* content = c->mScrollContent->transform();
    // Only active children count as cells; a hidden one is passed over.
    for (int32_t i = 0; i < content->childCount(); ++i) n += content->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(GameOverTest, RewardFactorsMultiplyGoldAndLootAndTheCellsFillRowsOfFive) {
  struct Case {
    const char* name;
    float gold;
    std::vector<LocalSave::EquipOne> loot;
    int32_t rewardType;
    // The expected values: gold_ is the payout, while gold above is what the run collected. Gold
    // takes one cell when there is some, a stack takes one cell, and each separate piece takes its
    // own.
    int32_t gold_, stack, pieces, cells;
    // Each started row of five adds 130: 5 cells give 130, 10 give 260 and 11 give 390. The mask
    // is expected only at three rows.
    float height;
    bool mask;
  };
  // In the first case the gold loses its fraction before the factor: 10.9 becomes 10 and then 30,
  // where multiplying first would give 32. The 4 scrolls become 12 in one cell and the bow becomes
  // 3 pieces, so with the gold there are 1 + 1 + 3 = 5 cells.
  const Case cases[] = {
      {"Reward_All3", 10.9f, {Loot(kStack, 4), Loot(kPiece, 1)}, 19, 30, 12, 3, 5, 130, false},
      {"ten cells", 0.0f, std::vector<LocalSave::EquipOne>(10, Loot(kPiece, 1)), 0, 0, 0, 10, 10, 260, false},
      {"eleven cells", 5.0f, std::vector<LocalSave::EquipOne>(10, Loot(kPiece, 1)), 0, 5, 0, 10, 11, 390, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    LocalSave* save = LocalSave::Instance();
    // The bag is emptied so that the counts below belong to this case alone. The gold is left as
    // it is and compared by its difference.
    save->GetEquips()->list.clear();
    const int64_t gold = save->GetGold();
    // Rewards are granted once per run, so without a new run the second and third case would be
    // shown but pay nothing.
    GameOverModuleMediator::NewRun();
    Run(1001, 0, 1, 3, k.gold, k.loot, k.rewardType);
    GameOverLevelCtrl* c = Open();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(GameLogic::Paused());
    EXPECT_EQ(c->getgold, k.gold_);
    // Written at the settlement: a quit on this screen keeps them.
    EXPECT_EQ(save->GetGold(), gold + k.gold_);
    EXPECT_EQ(BagCount(kStack), k.stack);
    EXPECT_EQ(BagCount(kPiece), k.pieces);
    // Gold and bag are checked before this wait because the opening itself grants them. The cells
    // and the close button are checked after it, when the reveal has had time to finish.
    Seconds(8.0f);
    EXPECT_EQ(Cells(c), k.cells);
    EXPECT_FLOAT_EQ(c->mScrollContent->sizeDelta().y, k.height);
    EXPECT_EQ(c->viewpoint->enabled(), k.mask);
    EXPECT_TRUE(c->Button_Close->gameObject()->activeSelf());
    if (k.rewardType == 19) Shot("GameOverLevel");
    WindowUI::CloseWindow(WindowID::WindowID_GameOver);
    EXPECT_FALSE(GameLogic::Paused());
  }
}

TEST_F(GameOverTest, ArtifactsUnlockByChapterEndAndByEndlessAndDefenceStages) {
  ChapterStatModel& chapters = LocalModelManager::Instance().ChapterStatModel();
  // The chapter's length comes from the table, so the first two cases stay on the last stage and
  // one before it whatever the length is.
  const int32_t chapter2 = chapters.GetTotalStageOfChapter(2);
  struct Case {
    const char* name;
    int32_t mode, daily, chapter, layer;
    std::vector<int32_t> artifacts;
  };
  // Endless and defence share mode 5001 and are told apart by the daily id. The stages sit on both
  // sides of a limit: 24 gives artifact 1 alone and 25 adds artifact 6, while 19 gives nothing in
  // defence and 20 gives artifact 7.
  const Case cases[] = {
      {"chapter 2's last stage", 1001, 0, 2, chapter2, {4}},
      {"one stage short", 1001, 0, 2, chapter2 - 1, {}},
      {"endless 10", 5001, 302, 1, 10, {1}},
      {"endless 24", 5001, 302, 1, 24, {1}},
      {"endless 25", 5001, 302, 1, 25, {1, 6}},
      {"defence 19", 5001, 401, 1, 19, {}},
      {"defence 20", 5001, 401, 1, 20, {7}},
  };
  LocalSave::EquipData& bag = *LocalSave::Instance()->mEquip();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Unlocks stay in the save between cases. Without this reset, artifacts 1 and 6 from endless
    // 25 would still be unlocked in defence 19, which expects none.
    for (ArtifactOne& a : bag.Artifacts) a.IsUnlock = a.IsNew = false;
    GameOverModuleMediator::NewRun();
    Run(k.mode, k.daily, k.chapter, k.layer, 0.0f);
    GameOverLevelCtrl* c = Open();
    ASSERT_NE(c, nullptr);
    // A chapter passed to its end is called cleared, any other run is over.
    engine::Transform* title = c->Image_Title->transform()->Find("Text");
    ASSERT_NE(title, nullptr);
    // The mode is part of the condition because a stage number alone says too little: if chapter 2
    // had 20 stages, defence 20 would otherwise count as cleared.
    const bool cleared = k.mode == 1001 && k.layer == chapter2;
    EXPECT_EQ(title->gameObject()->GetComponent<engine::Text>()->text(), UiTexts::Get(cleared ? "GameOver_Cleared" : "GameOver_Title"));
    // Artifact 3 is expected in no case, so it shows that nothing beyond the listed ones is
    // unlocked.
    for (int32_t a : {1, 3, 4, 6, 7}) {
      const bool expected = std::find(k.artifacts.begin(), k.artifacts.end(), a) != k.artifacts.end();
      ASSERT_NE(bag.ArtifactGetByID(a), nullptr) << a;
      EXPECT_EQ(bag.ArtifactGetByID(a)->IsUnlock, expected) << a;
    }
    WindowUI::CloseWindow(WindowID::WindowID_GameOver);
  }
}

TEST_F(GameOverTest, TheChapterRunSettlesExperienceBestStageAndOneGameEndOnce) {
  LocalSave* save = LocalSave::Instance();
  LogLines log;
  // Starting from zero makes the expected total equal to the run's layer, 4.
  save->mStage()->TotalStageCleared = 0;
  const int32_t overs = save->SaveExtra()->overopencount;
  Run(1001, 0, 1, 4, 7.0f, {Loot(kPiece, 1)});
  // The call names neither chapter nor layer, so it is made after Run has set both.
  const int32_t exp = LocalModelManager::Instance().ChapterStatModel().GetExp();
  GameOverLevelCtrl* c = Open();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->getexp, exp);
  // Level and experience are joined into one number, so the check holds with or without a
  // level-up: the start is 100000, 50 experience would give 100050, and level 2 with none left
  // gives 200000.
  EXPECT_GT(save->GetMainLevel() * 100000 + save->GetExp(), 100000);  // the experience is in the save
  EXPECT_EQ(save->mStage()->TotalStageCleared, 4);
  // A stored 0 stands for a new best. The default of -1 makes the check fail if the value was
  // never written.
  EXPECT_EQ(LocalPrefsEncrypt::GetInt("game_end_newbest", -1), 0);
  EXPECT_EQ(save->SaveExtra()->overopencount, overs + 1);
  EXPECT_EQ(log.Count("analytics game_end"), 1);
  EXPECT_EQ(log.Count("quest "), 3);
  // Taken after the first settlement, these are the values the second opening must leave alone.
  const int32_t level = save->GetMainLevel();
  const int64_t gold = save->GetGold();
  const int32_t pieces = BagCount(kPiece);
  // A second opening for the same run shows it again and grants nothing.
  WindowUI::CloseWindow(WindowID::WindowID_GameOver);
  // There is no NewRun before this call, and that is what makes it the same run.
  Open();
  EXPECT_EQ(save->GetMainLevel(), level);
  EXPECT_EQ(save->GetGold(), gold);
  EXPECT_EQ(BagCount(kPiece), pieces);
  EXPECT_EQ(log.Count("analytics game_end"), 1);
  EXPECT_EQ(LocalPrefsEncrypt::GetInt("game_end_newbest", -1), 1);  // no new best this time
  // This counter follows openings and not settlements, so it rises again although nothing was
  // granted.
  EXPECT_EQ(save->SaveExtra()->overopencount, overs + 2);
}

TEST_F(GameOverTest, AGoldRunAndTheTopLevelAddNoExperience) {
  LocalSave* save = LocalSave::Instance();
  LogLines log;
  // Mode 1010 gives no experience and logs no game end, but its three quest lines still come, so
  // the quest reports do not depend on the other two.
  Run(1010, 0, 1, 6, 3.0f);
  GameOverLevelCtrl* c = Open();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->getexp, 0);
  EXPECT_EQ(log.Count("analytics game_end"), 0);
  EXPECT_EQ(log.Count("quest "), 3);
  WindowUI::CloseWindow(WindowID::WindowID_GameOver);

  // The top level is read from the table. With the experience at 0, any amount added by mistake
  // would show in the save.
  const int32_t top = LocalModelManager::Instance().AccountLevelModel().GetMaxLevel();
  save->SetLevel(top);
  save->SetExp(0);
  GameOverModuleMediator::NewRun();
  Run(1001, 0, 1, 2, 0.0f);
  c = Open();
  ASSERT_NE(c, nullptr);
  // The wait comes before the level-up check, since a window that opens with a delay would
  // otherwise be missed.
  Seconds(6.0f);
  EXPECT_EQ(save->GetMainLevel(), top);
  EXPECT_EQ(save->GetExp(), 0);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_LevelUp));
  // No reward: the block stays low and the close comes without a loot reveal.
  EXPECT_FLOAT_EQ(c->topnode->anchoredPosition().y, -200.0f);
  EXPECT_FALSE(c->bShowGot);
  EXPECT_TRUE(c->Button_Close->gameObject()->activeSelf());
}

TEST_F(GameOverTest, TheCloseFliesTheGoldHomeWithoutAddingItAgain) {
  LocalSave* save = LocalSave::Instance();
  Run(1010, 0, 1, 6, 12.0f);
  GameOverLevelCtrl* c = Open();
  ASSERT_NE(c, nullptr);
  // Read after the opening, this balance already holds the run's 12 gold, so the close must leave
  // it unchanged.
  const int64_t gold = save->GetGold();
  Seconds(5.0f);
  // The recorder is created after the wait and just before the click, so the single note expected
  // below can only come from the close.
  NoteRecorder notes({NotifyConst::MainUI::GetGold});
  ASSERT_TRUE(UiTestDriver::Click(PathOf(c->Button_Close->gameObject())));
  Seconds(3.0f);
  EXPECT_EQ(notes.notes(), std::vector<std::string>{NotifyConst::MainUI::GetGold});
  EXPECT_EQ(save->GetGold(), gold);
}

class RatePromptTest : public FlowWindowsTest {
 protected:
  void SetUp() override {
    FlowWindowsTest::SetUp();
    opened.clear();
    // Addresses are collected instead of being opened in a browser. The function holds this
    // fixture, so TearDown has to clear it before the fixture is gone.
    RateUrlManager::Opener = [this](const std::string& url) { opened.push_back(url); };
    LocalSave::Instance()->SaveExtra()->alreadyRating = false;
  }
  void TearDown() override {
    RateUrlManager::Opener = nullptr;
    FlowWindowsTest::TearDown();
  }
  engine::GameObject* View() { return UiTestDriver::Find(ViewPath()); }
  static std::string ViewPath() {
    engine::GameObject* o = nullptr;
    // The search includes inactive objects and does not stop at the first match, so with several
    // panels of that name the last one found is used. Without a panel the path is empty.
    for (auto* t : engine::Object::FindObjectsOfType<engine::Transform>(true))
      if (t->gameObject()->name() == "RateUIPanel") o = t->gameObject();
    return o ? PathOf(o) : "";
  }
  // The star nodes are numbered from 0, so Star(2) is the third star and pressing it gives a
  // rating of three.
  std::string Star(int32_t i) { return ViewPath() + "/Middle/StarParent/" + std::to_string(i); }
  std::string Sprite(int32_t i) {
    // The star's node has to exist when this is called; a missing image or sprite gives an empty
    // name.
    auto* image = UiTestDriver::Find(Star(i))->GetComponent<engine::Image>();
    return image && image->sprite() ? image->sprite()->name() : "";
  }
  std::vector<std::string> opened;
};

TEST_F(RatePromptTest, OkWithoutTouchingTheStarsOpensTheStoreAndClosesIntoTheGameOver) {
  WindowUI::ShowWindow(WindowID::WindowID_Rate);
  EXPECT_TRUE(GameLogic::Paused());
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(Sprite(i), "icon_star") << i;
  Shot("RateUIPanel");
  const size_t tips = TipsUIManager::Instance().TipCount();
  ASSERT_TRUE(UiTestDriver::Click(ViewPath() + "/Middle/ok/Button_ok"));
  EXPECT_EQ(opened, std::vector<std::string>{RateUrlManager::getAppUrl()});
  EXPECT_EQ(TipsUIManager::Instance().TipCount(), tips + 1);  // the thanks
  EXPECT_TRUE(LocalSave::Instance()->SaveExtra()->alreadyRating);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Rate));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_GameOver));
}

TEST_F(RatePromptTest, ThreeStarsOpenTheFormAndAnotherOpeningShowsFiveAgain) {
  WindowUI::ShowWindow(WindowID::WindowID_Rate);
  ASSERT_TRUE(UiTestDriver::Click(Star(2)));
  EXPECT_EQ(Sprite(2), "icon_star");
  // Star 3 is the first one above the chosen rating, so this pair of checks marks the border
  // between filled and empty.
  EXPECT_EQ(Sprite(3), "icon_star_slot");
  ASSERT_TRUE(UiTestDriver::Click(ViewPath() + "/Middle/ok/Button_ok"));
  // Three stars lead to the form and not to the store, so no address may have been collected.
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(LocalSave::Instance()->SaveExtra()->alreadyRating);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Rate));  // the form is shown over it
  // Closing the form ends the prompt as well, and the game over follows as it does after the
  // store.
  ASSERT_TRUE(UiTestDriver::Click(ViewPath() + "/UserReportingPrefab/Button_Close"));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Rate));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_GameOver));
  WindowUI::CloseWindow(WindowID::WindowID_GameOver);
  // The next opening starts from five stars and shows five.
  WindowUI::ShowWindow(WindowID::WindowID_Rate);
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(Sprite(i), "icon_star") << i;
}

TEST_F(RatePromptTest, CancelLeavesThePromptForTheNextRunAndResumesTheGame) {
  WindowUI::ShowWindow(WindowID::WindowID_Rate);
  const size_t tips = TipsUIManager::Instance().TipCount();
  ASSERT_TRUE(UiTestDriver::Click(ViewPath() + "/Middle/cancel/Button_Cancel"));
  EXPECT_EQ(TipsUIManager::Instance().TipCount(), tips);  // no thanks for feedback not given
  // The flag stays false, and that keeps the prompt available for a later run.
  EXPECT_FALSE(LocalSave::Instance()->SaveExtra()->alreadyRating);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_GameOver));
  WindowUI::CloseWindow(WindowID::WindowID_GameOver);
  // Prompt and game over both hold the game paused, so the pause is checked only after both are
  // closed.
  EXPECT_FALSE(GameLogic::Paused());
}

TEST(RateUrlManagerTest, OnlyHttpAddressesAreOpened) {
  struct Case {
    const char* url;
    bool ok;
  };
  const Case cases[] = {{"https://store.example/app", true}, {"http://a.example", true},
                        {"file:///etc/passwd", false},        {"javascript:alert(1)", false},
                        {"https://", false},                  {"https:///x", false},
                        {"https://a.example/ x", false},      {"https://a.example/;rm$(id)", true},
                        {"", false}};
  std::vector<std::string> opened;
  // The function refers to the local list, so it has to be cleared before the test returns.
  RateUrlManager::Opener = [&opened](const std::string& url) { opened.push_back(url); };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.url);
    // Emptied for each case, so a refused address must leave the list empty and an accepted one
    // exactly one entry.
    opened.clear();
    EXPECT_EQ(RateUrlManager::OpenURL(k.url), k.ok);
    // An address is passed whole, as one argument.
    EXPECT_EQ(opened, k.ok ? std::vector<std::string>{k.url} : std::vector<std::string>{});
  }
  RateUrlManager::Opener = nullptr;
}

}  // namespace

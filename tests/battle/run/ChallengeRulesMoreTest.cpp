// The challenge rules, continued: the defeat on the first hit, the defence match and the match against a
// rival, the falling-bomb cells, and the adventure tasks.
#include "tests/battle/run/ChallengeRulesTestFixture.h"

namespace {

using challenge_test::Cells;
using challenge_test::ChallengeRulesTest;

// The mode is started first because the rules act on a live hero. Make then builds
// ChallengeMode102 from "102:60", a 60 s survival, with 201 as its condition.
TEST_F(ChallengeRulesTest, TheFirstHitOnTheHeroLosesAtOnce) {
  Data().SetMode(GameMode::eLevel, BattleSource::eWorld);
  HookBuilder();
  Mode()->Init();
  ASSERT_NE(Hero(), nullptr);
  ChallengeModeBase* c = Make({"102:60", "201"});
  ASSERT_NE(c, nullptr);
  c->Start();
  Step(2.0f);
  EXPECT_EQ(GameOvers(), 0);
  Hero()->OnHitted.Invoke(nullptr, -5);
  EXPECT_EQ(GameOvers(), 1);
  EXPECT_FALSE(Data().Win());
  Hero()->OnHitted.Invoke(nullptr, -5);
  Step(60.0f);  // neither the second hit nor the survived clock reports again
  EXPECT_EQ(GameOvers(), 1);
  EXPECT_FALSE(Data().Win());
}

TEST_F(ChallengeRulesTest, TheDefenceMatchAnswersItsSeededGeneratorOnlyAfterASeed) {
  ChallengeModeBase* c = Make({"106:120"});
  ASSERT_NE(c, nullptr);
  engine::LogCapture log;
  EXPECT_FALSE(c->GetEvent("MatchDefenceTime_get_random_int").has_value());
  EXPECT_TRUE(log.Contains("OnGetEvent get_random_int mRandom is null.")) << log.Text();
  EXPECT_FALSE(c->GetEvent("MatchDefenceTime_get_xrandom").has_value());
  c->SendEvent("MatchDefenceTime_set_random_seed", int64_t{5});
  XRandom expected(5);
  // By its first answer the match has spent one draw bounded by 3, so the reference generator
  // drops one too; without this the two sequences are a step apart.
  expected.nextInt(3);
  // any_cast wants the exact stored type and throws on an empty any, so this also proves that the
  // seed made a generator.
  EXPECT_EQ(std::any_cast<int32_t>(c->GetEvent("MatchDefenceTime_get_random_int")), expected.nextInt());
  EXPECT_EQ(std::any_cast<int32_t>(c->GetEvent("MatchDefenceTime_get_random_roomid_row")), 0);
  EXPECT_FALSE(c->GetEvent("another").has_value());
}

// Both matches run out a 3 s clock against a rival at 50: 60 wins and an equal 50 loses, so a tie
// is a defeat.
TEST_F(ChallengeRulesTest, TheMatchIsWonOnlyWithMoreThanTheRival) {
  for (const auto& [mine, won] : {std::pair{60, true}, std::pair{50, false}}) {
    ChallengeModeBase* c = Make({"106:3"});
    c->Start();
    c->SendEvent("MatchDefenceTime_me_updatescore", int32_t{mine});
    c->SendEvent("MatchDefenceTime_other_updatescore", int32_t{50});
    windows.clear();
    Step(3.1f);
    EXPECT_EQ(GameOvers(), 1) << mine;
    EXPECT_EQ(Data().Win(), won) << mine;
    // Make replaces the previous rules without a DeInit, so each match is shut down here before
    // the next pass.
    c->DeInit();
  }
}

TEST_F(ChallengeRulesTest, AFallingBombWaveNeverCoversEveryFreeCell) {
  // The last room has only its four corners free, so a wave there must leave at least one corner
  // without a bomb, however many of the 32 are asked for.
  const std::vector<std::vector<std::string>> rooms = {
      {"...........", "..#.....#..", "...........", ".....#.....", "...........", "..#.....#..", "..........."},
      {"...", "...", "..."},
      {".#.", "###", ".#."},
  };
  for (const auto& rows : rooms) {
    for (int64_t seed = 1; seed <= 60; ++seed) {
      XRandom random(seed);
      BombWaveCells wave(Cells(rows));
      int32_t placed = 0;
      for (int32_t bomb = 0; bomb < 32; ++bomb) {
        const std::optional<GridCell> cell = wave.TakeSafeCell(200, [&](int32_t bound) { return random.nextInt(bound); });
        if (!cell) continue;
        ++placed;
        EXPECT_EQ(rows[cell->y][cell->x], '.');
        EXPECT_FALSE(wave.AllCovered()) << "seed " << seed << " bomb " << bomb;
      }
      // Refusing every bomb would also keep the room uncovered, so at least one must land.
      EXPECT_GE(placed, 1) << "seed " << seed;
    }
  }
}

TEST_F(ChallengeRulesTest, AFullRoomSkipsTheBombAfterItsDraws) {
  BombWaveCells wave(Cells({"###", "###"}));
  int32_t draws = 0;
  EXPECT_FALSE(wave.TakeSafeCell(50, [&](int32_t) { return ++draws, 0; }).has_value());
  EXPECT_EQ(draws, 100);  // two a cell, 50 cells drawn
  BombWaveCells one(Cells({"#.#"}));
  // The one free cell: its bomb would leave nothing unreached.
  EXPECT_FALSE(one.TakeSafeCell(50, [](int32_t bound) { return bound == 3 ? 1 : 0; }).has_value());
}

TEST_F(ChallengeRulesTest, AdventureTask1001TwoHitsKeepItFinishedAndTheThirdEndsIt) {
  AdventureTaskMgr& tasks = AdventureTaskMgr::Instance();
  tasks.Reset();
  EXPECT_TRUE(tasks.IsTaskFinish());
  EXPECT_EQ(tasks.GetShowTaskString(), "ID:-1 is error.");
  tasks.InitAdventureTask();
  std::vector<std::string> shown;
  tasks.SetUIUpdateEvent([&](const std::string& text) { shown.push_back(text); });
  tasks.OnHitted(nullptr);
  tasks.OnHitted(nullptr);
  EXPECT_TRUE(tasks.IsTaskFinish());
  EXPECT_EQ(tasks.GetShowTaskString(), "受击次数 : 2/3");
  tasks.OnHitted(nullptr);
  EXPECT_FALSE(tasks.IsTaskFinish());
  EXPECT_EQ(shown, (std::vector<std::string>{"受击次数 : 1/3", "受击次数 : 2/3", "受击次数 : 3/3"}));
  // Task 1002 runs the other way from 1001: it starts unfinished and is reached at a count, 19
  // crits being one short.
  std::unique_ptr<AdventureTaskBase> crits = AdventureTaskBase::Registry().Create("AdventureTask1002");
  ASSERT_NE(crits, nullptr);
  for (int32_t i = 0; i < 19; ++i) crits->Event_OnCrit(nullptr, 1);
  EXPECT_FALSE(crits->IsTaskFinish());
  crits->Event_OnCrit(nullptr, 1);
  EXPECT_TRUE(crits->IsTaskFinish());
  // The manager is a shared instance, so its failed task would otherwise outlive this test.
  tasks.Reset();
}

}  // namespace

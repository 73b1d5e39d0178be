// The challenge rules and conditions made from an activity's Args, with their clocks and HUD texts, the
// falling-bomb cells, and the adventure tasks.
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/ui/Text.h"
#include "src/battle/room/ChallengeModeBase.h"
#include "src/battle/run/AdventureTaskMgr.h"
#include "src/battle/run/ChallengeRules.h"
#include "src/core/FormatArg.h"
#include "src/core/XRandom.h"
#include "src/tables/models/ActivityModels.h"
#include "src/tables/models/LanguageModel.h"
#include "src/ui/UiLinks.h"
#include "src/ui/WindowID.h"
#include "tests/battle/run/RunTestSupport.h"

namespace {

// A room of raw cells: '.' free, '#' an obstacle.
CellGrid<int32_t> Cells(const std::vector<std::string>& rows) {
  CellGrid<int32_t> grid(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()));
  for (int32_t y = 0; y < grid.height(); ++y) {
    for (int32_t x = 0; x < grid.width(); ++x) grid.at(x, y) = rows[y][x] == '#' ? 21002 : 0;
  }
  return grid;
}

class ChallengeRulesTest : public RunTest {
 protected:
  // Rules made from Args as an activity row holds them, on a HUD with the texts the rules look for.
  ChallengeModeBase* Make(std::vector<std::string> args) {
    activity.ID = 9001;
    activity.Args = std::move(args);
    hud = engine::GameObject::Create("challenge_parent");
    for (const char* path : {"Text_Value", "Condition1", "Condition2"}) engine::GameObject::Create(path, hud->transform());
    for (const char* parent : {"Condition1", "Condition2"}) {
      engine::GameObject::Create("Text_Value", hud->transform()->Find(parent))->AddComponent<engine::Text>();
    }
    hud->transform()->Find("Text_Value")->gameObject()->AddComponent<engine::Text>();
    const std::string first = activity.Args.empty() ? std::string() : activity.Args[0].substr(0, activity.Args[0].find(':'));
    rules = ChallengeModeBase::Registry().Create("ChallengeMode" + first);
    if (!rules) return nullptr;
    rules->Init(activity);
    rules->SetUIParent(hud);
    return rules.get();
  }
  std::string TextAt(const char* path) { return hud->transform()->Find(path)->gameObject()->GetComponent<engine::Text>()->text(); }
  int32_t GameOvers() const { return static_cast<int32_t>(std::count(windows.begin(), windows.end(), static_cast<int32_t>(WindowID::WindowID_GameOver))); }
  void TearDown() override {
    if (rules) rules->DeInit();
    rules.reset();
    RunTest::TearDown();
  }

  Activity activity;
  engine::GameObject* hud = nullptr;
  std::unique_ptr<ChallengeModeBase> rules;
};

TEST_F(ChallengeRulesTest, EveryShippedActivityNamesRulesAndConditionsThatExist) {
  for (int32_t id : {1001, 1002, 1011, 2101, 2102, 2103, 2104, 2105, 3101}) {
    const Activity* found = LocalModelManager::Instance().ActivityModel().GetBeanById(id);
    ASSERT_NE(found, nullptr) << id;
    const Activity& row = *found;
    if (row.Args.empty()) continue;
    engine::LogCapture log;
    ChallengeModeBase* c = Make(row.Args);
    ASSERT_NE(c, nullptr) << row.ID;
    EXPECT_EQ(c->Conditions().size(), row.Args.size() - 1) << row.ID;
    EXPECT_EQ(log.ErrorCount(), 0) << row.ID << "\n" << log.Text();
    for (const auto& condition : c->Conditions()) {
      EXPECT_EQ(LocalModelManager::Instance().LanguageModel().GetBeanDic().count("Challenge_Condition" + std::to_string(condition->ID)), 1u);
    }
    c->DeInit();
  }
}

// How to win is told in the player's language: each rules class asks for its own text row with its
// numbers, and every row has every language, with the numbers' places and no Chinese outside Chinese
// and Japanese.
TEST_F(ChallengeRulesTest, TheSuccessTextsAreLanguageRowsFilledInEveryLanguage) {
  const auto saved = UiLinks::Get().GetLanguageByTIDArgs;
  UiLinks::Get().GetLanguageByTIDArgs = [](const std::string& tid, const FormatArg* args, size_t count) {
    std::string asked = tid;
    for (size_t i = 0; i < count; ++i) asked += " " + args[i].ToString();
    return asked;
  };
  struct Case {
    std::vector<std::string> args;
    std::string asked;
    int32_t numbers;
  } cases[] = {{{"101:180"}, "Challenge_Success101 3", 1},   {{"102:45"}, "Challenge_Success102 45", 1},
               {{"103:30,12"}, "Challenge_Success103 30 12", 2}, {{"104"}, "Challenge_Success104", 0},
               {{"105:60"}, "Challenge_Success102 60", 1}};
  const auto& texts = LocalModelManager::Instance().LanguageModel().GetBeanDic();
  auto hasHan = [](const std::string& text) {
    for (unsigned char c : text) {
      if (c >= 0xE4 && c <= 0xE9) return true;  // the lead byte of U+4000..U+9FFF
    }
    return false;
  };
  for (const Case& c : cases) {
    ChallengeModeBase* rules = Make(c.args);
    ASSERT_NE(rules, nullptr) << c.args[0];
    EXPECT_EQ(rules->GetSuccessString(), c.asked);
    rules->DeInit();
    const std::string tid = c.asked.substr(0, c.asked.find(' '));
    ASSERT_EQ(texts.count(tid), 1u) << tid;
    const Language& row = *texts.at(tid);
    const std::pair<const char*, const std::string*> columns[] = {
        {"CN_s", &row.CN_s}, {"CN_t", &row.CN_t}, {"EN", &row.EN},     {"FR", &row.FR},       {"DE", &row.DE},
        {"ID", &row.ID},     {"JP", &row.JP},     {"KR", &row.KR},     {"PT_BR", &row.PT_BR}, {"RU", &row.RU},
        {"ES_ES", &row.ES_ES}, {"VN", &row.VN},   {"TH", &row.TH}};
    for (const auto& [code, text] : columns) {
      for (int32_t n = 1; n <= c.numbers; ++n) EXPECT_NE(text->find("%s" + std::to_string(n)), std::string::npos) << tid << " " << code;
      const std::string language = code;
      if (language != "CN_s" && language != "CN_t" && language != "JP") {
        EXPECT_FALSE(hasHan(*text)) << tid << " " << code;
      }
    }
  }
  UiLinks::Get().GetLanguageByTIDArgs = saved;
}

TEST_F(ChallengeRulesTest, ClearInTimeCountsDownInMinutesAndSecondsAndFailsAtZero) {
  ChallengeModeBase* c = Make({"101:180", "202"});
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetSuccessString(), "Challenge_Success101");  // the text id: this scene has no language
  EXPECT_FALSE(c->RecoverHP);  // condition 202
  c->Start();
  EXPECT_EQ(TextAt("Text_Value"), "03:00");
  Step(1.0f);
  EXPECT_EQ(TextAt("Text_Value"), "02:59");
  GameLogic::SetPause(true);
  Step(30.0f);  // paused play does not count
  GameLogic::SetPause(false);
  EXPECT_EQ(TextAt("Text_Value"), "02:59");
  Step(178.5f);
  EXPECT_EQ(TextAt("Text_Value"), "00:01");
  EXPECT_EQ(GameOvers(), 0);
  Step(0.6f);
  EXPECT_EQ(GameOvers(), 1);
  EXPECT_FALSE(Data().Win());
}

TEST_F(ChallengeRulesTest, KillTargetWinsHalfASecondAfterTheLastKillAndLaterResultsAreIgnored) {
  ChallengeModeBase* c = Make({"103:60,20"});
  ASSERT_NE(c, nullptr);
  c->Start();
  EXPECT_EQ(TextAt("Condition1/Text_Value"), "60");
  EXPECT_EQ(TextAt("Condition2/Text_Value"), "0/20");
  for (int32_t i = 0; i < 20; ++i) c->MonsterDead();
  EXPECT_EQ(TextAt("Condition2/Text_Value"), "20/20");
  c->MonsterDead();
  EXPECT_EQ(TextAt("Condition2/Text_Value"), "20/20");  // beyond the target the text stays
  Step(0.45f);
  EXPECT_EQ(GameOvers(), 0);
  Step(0.1f);
  EXPECT_EQ(GameOvers(), 1);
  EXPECT_TRUE(Data().Win());
  Step(70.0f);  // the clock ended with the win: no failure follows
  EXPECT_EQ(GameOvers(), 1);
  EXPECT_TRUE(Data().Win());
}

TEST_F(ChallengeRulesTest, BadDataAndMissingClassesAreReportedAndTheRestRuns) {
  engine::LogCapture log;
  ChallengeModeBase* c = Make({"103:60", "299", "x:1", "203"});
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(log.Contains("[60] length < 2.")) << log.Text();
  EXPECT_TRUE(log.Contains("ChallengeCondition299 has no class")) << log.Text();
  ASSERT_EQ(c->Conditions().size(), 1u);  // 203 only: the unknown id and the non-number are skipped
  EXPECT_FALSE(c->DropExp);
  EXPECT_EQ(Make({"999:5"}), nullptr);
}

TEST_F(ChallengeRulesTest, FlagConditionsSetTheirRules) {
  ChallengeModeBase* c = Make({"104", "204", "205", "206:2"});
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetSuccessString(), "Challenge_Success104");
  EXPECT_TRUE(c->GetMonsterHide());
  EXPECT_FLOAT_EQ(c->GetMonsterHideRange(), 8.0f);
  EXPECT_FALSE(c->AttackEnable);
  EXPECT_TRUE(c->BombermanEnable);
  EXPECT_FLOAT_EQ(c->BombermanTime, 2.0f);
  engine::LogCapture log;
  EXPECT_FLOAT_EQ(Make({"104", "206:soon"})->BombermanTime, 0.0f);
  EXPECT_TRUE(log.Contains("[soon] is not a int value.")) << log.Text();
}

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
  expected.nextInt(3);
  EXPECT_EQ(std::any_cast<int32_t>(c->GetEvent("MatchDefenceTime_get_random_int")), expected.nextInt());
  EXPECT_EQ(std::any_cast<int32_t>(c->GetEvent("MatchDefenceTime_get_random_roomid_row")), 0);
  EXPECT_FALSE(c->GetEvent("another").has_value());
}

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
    c->DeInit();
  }
}

TEST_F(ChallengeRulesTest, AFallingBombWaveNeverCoversEveryFreeCell) {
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
  std::unique_ptr<AdventureTaskBase> crits = AdventureTaskBase::Registry().Create("AdventureTask1002");
  ASSERT_NE(crits, nullptr);
  for (int32_t i = 0; i < 19; ++i) crits->Event_OnCrit(nullptr, 1);
  EXPECT_FALSE(crits->IsTaskFinish());
  crits->Event_OnCrit(nullptr, 1);
  EXPECT_TRUE(crits->IsTaskFinish());
  tasks.Reset();
}

}  // namespace

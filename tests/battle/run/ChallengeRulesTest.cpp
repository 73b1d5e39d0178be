// The challenge rules and conditions made from an activity's Args, with their clocks and HUD texts.
// ChallengeRulesMoreTest.cpp has the defeat on a hit, the matches, the falling-bomb cells and the
// adventure tasks.
#include "tests/battle/run/ChallengeRulesTestFixture.h"

namespace {

using challenge_test::ChallengeRulesTest;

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

}  // namespace

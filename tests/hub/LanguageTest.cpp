/*
 * Drives LanguageManager over the small fixture tables: how it picks its language number, how that
 * number leads to a code and a text, and how arguments, skill names and times are put into texts.
 * A start takes the stored LocalLanguage number if there is one, else the device's, which the
 * tests pin through a static setter. Several numbers can share one code, so number and code are
 * checked apart. Log captures and the note recorder catch what return values cannot show: reports
 * and change notes.
 */
#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/base/WallClock.h"
#include "engine/scene/GameObject.h"
#include "src/hub/GameLinks.h"
#include "src/hub/HoldManager.h"
#include "src/hub/LanguageManager.h"
#include "src/core/Utils.h"
#include "src/ui/WindowUI.h"
#include "tests/ui/NoteRecorder.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave_Stage.h"
#include "src/tables/BattleTables.h"
#include "src/tables/HeroTables.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/LanguageModel.h"
#include "src/tables/models/SkillModels.h"
#include "tests/hub/HubTestSupport.h"

namespace {

class LanguageTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    hub_fixtures::LoadCoreTables();
    // 10 is the number stored for EN, so a manager built with nothing stored starts in English.
    LanguageManager::SetDeviceSystemLanguageForTest(10);
    recorder = std::make_unique<NoteRecorder>(std::vector<std::string>{"PUB_LANGUAGE_UPDATE"});
  }
  void TearDown() override {
    LanguageManager::SetDeviceSystemLanguageForTest(-1);
    // Dropped before the base tear-down; as a member it would otherwise live until the fixture is
    // destroyed, which comes after TearDown.
    recorder.reset();
    HubTest::TearDown();
  }
  std::unique_ptr<NoteRecorder> recorder;
};

TEST_F(LanguageTest, FirstStartFollowsTheDeviceLanguage) {
  struct Case {
    int32_t device;
    int32_t current;
    const char* code;
    const char* hello;
  };
  const Case cases[] = {
      {6, 40, "CN_s", "你好"},    // generic Chinese becomes simplified Chinese
      {21, 21, "EN", "Hello"},    // Italian has no texts: English through the map
      {30, 30, "RU", "Привет"},
      {41, 41, "CN_t", "你好t"},
  };
  for (const Case& c : cases) {
    LanguageManager::SetDeviceSystemLanguageForTest(c.device);
    LanguageManager texts;
    EXPECT_EQ(texts.GetLanguage(), c.current) << c.device;
    EXPECT_EQ(texts.GetLanguageString(), c.code) << c.device;
    EXPECT_EQ(texts.GetLanguageByTID("hello"), c.hello) << c.device;
    // A first start must not store what it picked: a stored number wins over the device, so the
    // next row would start in this row's language.
    EXPECT_FALSE(LocalPrefsEncrypt::HasKey("LocalLanguage")) << c.device;
  }
}

TEST_F(LanguageTest, ChangingTheLanguageStoresTheFirstNumberOfItsCode) {
  struct Case {
    const char* code;
    int32_t stored;
    const char* logged;
  };
  // A code can belong to several numbers and the first is stored. RU is read from device number 30
  // in the test above, yet choosing RU stores 3, which is why the log names Belarusian.
  const Case cases[] = {{"RU", 3, "Quarnel:change language -> Belarusian"},
                        {"CN_s", 6, "Quarnel:change language -> Chinese"},
                        {"EN", 10, "Quarnel:change language -> English"},
                        {"TH", 36, "Quarnel:change language -> Thai"}};
  LanguageManager texts;
  for (const Case& c : cases) {
    engine::LogCapture log;
    texts.ChangeLanguage(c.code);
    EXPECT_EQ(LocalPrefsEncrypt::GetInt("LocalLanguage", -1), c.stored) << c.code;
    EXPECT_EQ(texts.GetLanguageString(), c.code);
    EXPECT_TRUE(log.Contains(c.logged)) << c.code;
  }
  // Four accepted changes give four notes; the two unknown codes below must add none and leave TH
  // in place.
  EXPECT_EQ(recorder->notes(), std::vector<std::string>(4, "PUB_LANGUAGE_UPDATE"));
  texts.ChangeLanguage("ru");  // codes compare exactly
  texts.ChangeLanguage("XX");
  EXPECT_EQ(recorder->notes().size(), 4u);
  EXPECT_EQ(texts.GetLanguageString(), "TH");
  // The stored choice wins over the device at the next start.
  LanguageManager::SetDeviceSystemLanguageForTest(14);
  // Built while the store holds 36 from the TH row, so the device's 14 is passed over.
  LanguageManager next;
  EXPECT_EQ(next.GetLanguage(), 36);
}

TEST_F(LanguageTest, AStoredNumberWithoutACodeReadsEnglish) {
  LocalPrefsEncrypt::SetInt("LocalLanguage", 99);
  LanguageManager texts;
  // The unknown number is kept as it is; only the lookups of its code and texts fall back to
  // English, and its name is the number written out.
  EXPECT_EQ(texts.GetLanguage(), 99);
  EXPECT_EQ(texts.GetLanguageString(), "EN");
  EXPECT_EQ(texts.GetLanguageByTID("hello"), "Hello");
  EXPECT_EQ(LanguageManager::SystemLanguageName(99), "99");
}

TEST_F(LanguageTest, Placeholders) {
  LanguageManager texts;
  struct Case {
    const char* name;
    std::string got;
    const char* want;
    const char* report;  // nullptr: none
  };
  // Must exist before the rows are filled, because the lookups run and report while the rows are
  // being built, not in the loop that checks them.
  engine::LogCapture log;
  std::vector<Case> cases;
  cases.push_back({"two args", texts.GetLanguageByTID("two_args", 3, 10), "3 and 10", nullptr});
  // Placeholders count from 1: the single argument 3 fills %s1, while %s2 stays in the text and is
  // reported.
  cases.push_back({"too few args", texts.GetLanguageByTID("two_args", 3), "3 and %s2", " tid:two_args need more args!!!!"});
  cases.push_back({"repeated placeholder", texts.GetLanguageByTID("twice", "x"), "x-x", nullptr});
  cases.push_back({"ten args", texts.GetLanguageByTID("ten_args", 1, 2, 3, 4, 5, 6, 7, 8, 9, "ten"),
                   "1 2 3 4 5 6 7 8 9 ten", nullptr});
  cases.push_back({"an argument too many", texts.GetLanguageByTID("one_arg", 5, 6), "got 5",
                   "English tid:one_arg dont have %s2"});
  // A placeholder right before a digit of the text, or before the next placeholder.
  cases.push_back({"digit after a placeholder", texts.GetLanguageByTID("digit_after", 3, 7), "35 left, 37", nullptr});
  // The argument holds two characters, a backslash and an n, and they come out as one line break,
  // so the conversion also covers what arguments bring in.
  cases.push_back({"line break pair from an argument", texts.GetLanguageByTID("one_arg", "a\\nb"), "got a\nb", nullptr});
  cases.push_back({"unknown id", texts.GetLanguageByTID("nope"), "", "GetLanguageByTID:TID:[nope] is not invalid."});
  for (const Case& c : cases) {
    EXPECT_EQ(c.got, c.want) << c.name;
    if (c.report) {
      EXPECT_TRUE(log.Contains(c.report)) << c.name << "\n" << log.Text();
    }
  }
  // Three rows name a report, so a total of 3 also shows that the rows with nullptr logged no
  // error.
  EXPECT_EQ(log.ErrorCount(), 3);
}

TEST_F(LanguageTest, ComposedTexts) {
  LanguageManager texts;
  EXPECT_EQ(texts.Level(), "Level");
  EXPECT_EQ(texts.Count(), "Count");
  EXPECT_EQ(texts.GetSecond(42), "42s");
  EXPECT_EQ(texts.GetEquipSpecialInfo(1001), "Sharp edge");
  EXPECT_EQ(texts.GetEquipSpecialInfo(9999), "");
  // The numerals end at 12; the numbers just outside, 0 and 13, give an empty text.
  EXPECT_EQ(texts.GetRomanNumber(12), "XII");
  EXPECT_EQ(texts.GetRomanNumber(0), "");
  EXPECT_EQ(texts.GetRomanNumber(13), "");
  // The save's stage record splits a stage count into its chapter and the stage within it.
  int32_t chapter = 0, layer = 0;
  LocalSave::Instance()->mStage()->GetLayerBoxStageLayer(57, chapter, layer);
  // The expected text is built from the save's own split, so this checks that both agree on
  // chapter and stage without fixing the numbers.
  EXPECT_EQ(texts.GetStageLayer(57), std::to_string(chapter) + "-" + std::to_string(layer));
  // A skill of the magician table keeps its id; another takes its battle row's icon (5 -> 77).
  EXPECT_EQ(texts.GetSkillName(1001), "Fireball");
  // The content comes back with its placeholder unfilled; putting the values in is left to the
  // caller.
  EXPECT_EQ(texts.GetSkillContent(1001), "Burns %s1");
  EXPECT_EQ(texts.GetSkillName(5), "Icon skill");
  EXPECT_EQ(LanguageManager::languagedic()[1].second, "简体中文");
}

TEST_F(LanguageTest, KeptLookupsFollowTheLanguageAndTheTables) {
  LanguageManager texts;
  // The language's column is found again whenever the number changes, by ChangeLanguage or directly.
  const uint64_t english = texts.TextsStamp();
  EXPECT_EQ(texts.GetLanguageByTID("hello"), "Hello");
  texts.ChangeLanguage("RU");
  EXPECT_EQ(texts.GetLanguageByTID("hello"), "Привет");
  EXPECT_NE(texts.TextsStamp(), english);
  // Writes the field directly, so no change call is there to refresh a kept column; the lookup
  // itself has to notice the new number.
  texts.CurrentLanguage = 36;
  EXPECT_EQ(texts.GetLanguageByTID("hello"), "สวัสดี");
  texts.CurrentLanguage = 10;
  EXPECT_EQ(texts.GetLanguageByTID("hello"), "Hello");
  // Back at 10 the stamp equals the first one, so it follows from the language and does not count
  // changes: whatever was kept under it holds again.
  EXPECT_EQ(texts.TextsStamp(), english);
  LanguageManager other;
  EXPECT_NE(other.TextsStamp(), texts.TextsStamp());  // another manager may hold other rows

  // A skill's names follow the tables they come from: other tables give other names.
  EXPECT_EQ(texts.GetSkillName(1001), "Fireball");
  ConfigSkillBattle battle;
  battle.LoadFromTextAsset("ConfigSkillBattle",
                           "SkillID\tShow\tSkillIcon\tAttributes\tEffects\tBuffs\tDebuffs\tLearnEffectID\tArgs\tAttsLang\n"
                           "1001\ttrue\t77\t\t\t\t\t0\t\t\n");
  LocalModelManager models;
  // Only the battle table is filled here, so 1001 is no longer found as a magician skill and takes
  // the name of its row's icon 77, as skill 5 does in the shared tables.
  models.SkillBattleModel().Init(battle);
  LocalModelManager::SetInstanceForTest(&models);
  EXPECT_EQ(texts.GetSkillName(1001), "Icon skill");
  // Must come before the end of the test: the instance points at a local, which would be left
  // dangling. Fireball below shows that the shared tables answer again.
  LocalModelManager::SetInstanceForTest(nullptr);
  EXPECT_EQ(texts.GetSkillName(1001), "Fireball");

  // A skill in neither table is reported on every ask.
  engine::LogCapture log;
  EXPECT_EQ(texts.GetSkillName(4242), "");
  EXPECT_EQ(texts.GetSkillContent(4242), "");
  // GetSkillName and GetSkillContent ask once each, so two hits mean that a failed lookup is not
  // kept and passed over in silence.
  size_t reports = 0;
  for (size_t at = log.Text().find("skill 4242 is in neither skill table"); at != std::string::npos;
       at = log.Text().find("skill 4242 is in neither skill table", at + 1))
    ++reports;
  EXPECT_EQ(reports, 2u);
}

TEST_F(LanguageTest, CountdownAndTimeAgoTexts) {
  InstallHubLinks();
  engine::GameObject::Create("GameRoot")->AddComponent<HoldManager>();
  EXPECT_EQ(Utils::GetSecond2HourAndMinutes(3 * 3600 + 25 * 60), "3h {25}m");  // doubled braces become one
  // The 70 seconds left after two days and five hours are dropped, not rounded up.
  EXPECT_EQ(Utils::GetSecond2DayAndHour(2 * 86400 + 5 * 3600 + 70), "2d 5h");
  engine::WallClock::SetFixedUtcMs(1710506096000LL);
  const int64_t now = 1710506096;
  struct Case {
    int64_t ago;
    const char* want;
  };
  // Each age goes to its largest whole unit, rounded down: 125 s is 2 minutes, and 40 days is 1
  // month, with the plural word kept.
  const Case cases[] = {{30, "30 seconds ago"},   {125, "2 minutes ago"},    {3 * 3600 + 5, "3 hours ago"},
                        {5 * 86400, "5 days ago"}, {40 * 86400, "1 months ago"}, {800 * 86400, "2 years ago"}};
  for (const Case& c : cases) EXPECT_EQ(Utils::GetTimeGo(now - c.ago), c.want) << c.ago;
  // The fixed time is static and would outlast this test, so it is lifted here.
  engine::WallClock::SetFixedUtcMs(std::nullopt);
}

}  // namespace

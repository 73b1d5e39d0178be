// The record files: compact JSON of each root record, enciphered, as Base64 text; and reading them back.
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/crypto/Crypto.h"
#include "src/save/BattlePassData.h"
#include "src/save/LocalSave_BattleIn.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/PassWordHelper.h"
#include "tests/JsonForTest.h"
#include "tests/save/SaveTestEnv.h"
#include "src/save/StandInRecords.h"

namespace {

std::string Fixture(const std::string& name) {
  auto text = engine::Files::ReadAll(std::string(DORVELIN_FIXTURES_DIR) + "/save/" + name);
  EXPECT_TRUE(text.has_value()) << name;
  return text.value_or("");
}

// Parses a fixture into T and writes it back.
template <class T>
std::string RoundTrip(const std::string& json) {
  auto record = FileUtils::DeserializeObject<T>(json);
  EXPECT_TRUE(record) << json;
  return record ? FileUtils::SerializeObject(*record).value_or("") : "";
}

// Writes the text as a record file, reads the file back as the game does and writes the record again.
template <class T>
std::string ThroughFile(const std::string& json) {
  EXPECT_TRUE(FileUtils::WriteRecordText(FileUtils::GetFullPath("record.txt"), json));
  return FileUtils::SerializeObject(*FileUtils::GetXml<T>("record.txt")).value_or("");
}

template <class T>
std::string DefaultJson() {
  return FileUtils::SerializeObject(T()).value_or("");
}

using RecordFiles = SaveTestEnv;

TEST_F(RecordFiles, EveryRootRecordHasItsExactFileForm) {
  struct Case {
    const char* fixture;
    std::string (*defaultJson)();
    std::string (*roundTrip)(const std::string&);
    std::string (*throughFile)(const std::string&);
  };
#define DORVELIN_ROOT(T) DefaultJson<T>, RoundTrip<T>, ThroughFile<T>
  const Case cases[] = {
      {"localsave", DORVELIN_ROOT(LocalSave::SaveData)},
      {"localevent", DORVELIN_ROOT(LocalSave::LocalEventData)},
      {"localhero", DORVELIN_ROOT(LocalSave::HeroData)},
      {"localequip", DORVELIN_ROOT(LocalSave::EquipData)},
      {"localbattlepass", DORVELIN_ROOT(BattlePassManager::BattlePassData)},
      {"localdailymission", DORVELIN_ROOT(DailyMissionData)},
      {"localrecurringevent", DORVELIN_ROOT(RecurringEventData)},
      {"battle", DORVELIN_ROOT(LocalSave::BattleInBase)},
  };
#undef DORVELIN_ROOT
  for (const auto& c : cases) {
    const std::string fresh = Fixture(std::string("default_") + c.fixture + ".json");
    EXPECT_EQ(c.defaultJson(), fresh) << c.fixture;
    EXPECT_EQ(c.roundTrip(fresh), fresh) << c.fixture;
    EXPECT_EQ(c.throughFile(fresh), fresh) << c.fixture;
  }
  // Filled records: big and negative numbers, enumeration-keyed and numeric-keyed maps, texts that need
  // escaping and non-ASCII text, nulls inside lists, floats at the edge of their range.
  const std::string main = Fixture("filled_localsave.json");
  const std::string bag = Fixture("filled_localequip.json");
  const std::string run = Fixture("filled_battle.json");
  EXPECT_EQ(ThroughFile<LocalSave::SaveData>(main), main);
  // A main file written before the quest, achievement, mail, social-link and calendar records had their
  // fields loads whole; those records start with their defaults.
  EXPECT_EQ(RoundTrip<LocalSave::SaveData>(Fixture("filled_localsave_before_records.json")), main);
  EXPECT_EQ(ThroughFile<LocalSave::EquipData>(bag), bag);
  EXPECT_EQ(ThroughFile<LocalSave::BattleInBase>(run), run);
}

TEST_F(RecordFiles, FileIsTheBase64OfTheCipherOfTheJson) {
  const auto examples = test_json::Json::parse(Fixture("cipher_examples.json"));
  EXPECT_EQ(PassWordHelper::FormatByte(FileUtils::EncryptKey()).value(), examples["recordKey"].get<std::string>());
  for (const auto& example : examples["records"].items()) {
    const std::string plain = example["plain"].get<std::string>();
    const std::string stored = example["stored"].get<std::string>();
    EXPECT_EQ(NetEncrypt::Encrypt_UTF8(plain, FileUtils::EncryptKey()).value(), stored);
    EXPECT_EQ(NetEncrypt::DesDecrypt(stored, FileUtils::EncryptKey()).value(), plain);
  }
  // A written file holds exactly that text: no byte-order mark, no line end.
  LocalSave::HeroData hero;
  hero.CurrentHeroID = 3;
  ASSERT_TRUE(FileUtils::WriteXmlThread("localhero.txt", hero));
  const std::string json = FileUtils::SerializeObject(hero).value();
  EXPECT_EQ(Raw("localhero.txt"), NetEncrypt::Encrypt_UTF8(json, FileUtils::EncryptKey()).value());
  EXPECT_EQ(FileUtils::GetXml<LocalSave::HeroData>("localhero.txt")->CurrentHeroID, 3);
}

TEST_F(RecordFiles, KeyDerivationNeedsTenBytes) {
  EXPECT_EQ(PassWordHelper::FormatByte("abcdefghij").value(), "YWJJZGVMZ2HPAG==");
  EXPECT_FALSE(PassWordHelper::FormatByte("abcdefghi").has_value());
  EXPECT_FALSE(NetEncrypt::Encrypt_UTF8("{}", "short").has_value());
  EXPECT_EQ(FileUtils::Encrypt("x").size() % 4, 0u);
}

TEST_F(RecordFiles, FloatsUseTheirShortestExactForm) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {{0.0f, "0.0"},           {-0.0f, "-0.0"},          {1.5f, "1.5"},
               {0.1f, "0.1"},           {100.0f, "100.0"},        {16777216.0f, "16777216.0"},
               {1e-7f, "1e-07"},        {3.4028235e38f, "3.4028235e+38"}, {1.17549435e-38f, "1.1754944e-38"}};
  for (const auto& c : cases) {
    LocalSave::BattleInBase snapshot;
    snapshot.mp = c.value;
    const std::string json = FileUtils::SerializeObject(snapshot).value();
    EXPECT_NE(json.find(std::string("\"mp\":") + c.text + ","), std::string::npos) << c.text;
    const float back = FileUtils::DeserializeObject<LocalSave::BattleInBase>(json)->mp;
    EXPECT_EQ(std::memcmp(&back, &c.value, sizeof back), 0) << c.text;
  }
  LocalSave::BattleInBase snapshot;
  snapshot.exp = std::nanf("");
  snapshot.mp = -INFINITY;
  const std::string json = FileUtils::SerializeObject(snapshot).value();
  auto back = FileUtils::DeserializeObject<LocalSave::BattleInBase>(json);
  EXPECT_TRUE(std::isnan(back->exp));
  EXPECT_EQ(back->mp, -INFINITY);
}

// A record whose constructor already fills a list and a map.
struct Prefilled {
  std::vector<int32_t> slots{7, 8};
  std::map<int32_t, int32_t> counts{{1, 10}};
  std::optional<std::string> note = "made";
  LocalSave::TowerData tower;
  template <class V>
  void Fields(V& v) {
    v("slots", slots);
    v("counts", counts);
    v("note", note);
    v("tower", tower);
  }
};

TEST_F(RecordFiles, ReadingFillsTheConstructedRecord) {
  // A list from the file replaces the constructor's (it does not grow on every load); a map receives the
  // file's entries over the constructor's; null empties a nullable member; absent members keep their value.
  auto r = FileUtils::DeserializeObject<Prefilled>(R"({"slots":[1],"counts":{"2":20},"note":null,"extra":5})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->slots, std::vector<int32_t>{1});
  EXPECT_EQ(r->counts, (std::map<int32_t, int32_t>{{1, 10}, {2, 20}}));
  EXPECT_FALSE(r->note.has_value());
  EXPECT_EQ(r->tower.CurrentFloorID, 10010001);
  // Reading the text the record writes and reading it again changes nothing.
  const std::string once = FileUtils::SerializeObject(*r).value();
  EXPECT_EQ(RoundTrip<Prefilled>(once), once);
}

TEST_F(RecordFiles, TextsThatDoNotFitTheRecordFailWhole) {
  engine::LogCapture log;
  for (const char* bad : {R"({"slots":"x"})", R"({"slots":[1.5]})", R"({"counts":{"a":1}})", R"([1,2])", "{", "5",
                          R"({"tower":{"CurrentFloorID":99999999999}})"}) {
    EXPECT_FALSE(FileUtils::DeserializeObject<Prefilled>(bad)) << bad;
  }
  EXPECT_TRUE(log.Contains("FileUtils.DeserializeObject:a record text of 1 bytes did not parse"));
  // The deciphered text itself never reaches the log: it may hold the player's account.
  EXPECT_FALSE(FileUtils::DeserializeObject<Prefilled>(R"({"slots":"secret-token"})"));
  EXPECT_FALSE(log.Contains("secret-token"));
  EXPECT_FALSE(FileUtils::DeserializeObject<Prefilled>(""));  // empty: no record, and no report
  // A whole number written with a decimal point still reads.
  EXPECT_EQ(FileUtils::DeserializeObject<Prefilled>(R"({"slots":[3.0]})")->slots, std::vector<int32_t>{3});
}

}  // namespace

// The record files: compact JSON of each root record, enciphered, as Base64 text; and reading them back.
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/json/Json.h"
#include "src/save/BattlePassData.h"
#include "src/save/LocalSave_BattleIn.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/PassWordHelper.h"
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
  const auto examples = engine::Json::parse(Fixture("cipher_examples.json"));
  EXPECT_EQ(PassWordHelper::FormatByte(FileUtils::EncryptKey()).value(), examples["recordKey"].get<std::string>());
  for (const auto& example : examples["records"]) {
    const std::string plain = example["plain"];
    const std::string stored = example["stored"];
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

TEST_F(RecordFiles, NumbersPastThe64BitTypesDoNotFit) {
  // The JSON reader holds such numbers as doubles, and 2^64 and 2^63 compared equal to the types' tops
  // (found by fuzzing the save records).
  for (const char* bad : {R"({"userInfo":{"ServerUserID":18446744073709551616}})",
                          R"({"userInfo":{"ServerUserID":1.8446744073709552e19}})",
                          R"({"userInfo":{"lastLocalLogin":9.223372036854775808e18}})"}) {
    EXPECT_FALSE(FileUtils::DeserializeObject<LocalSave::SaveData>(bad)) << bad;
  }
  auto low = FileUtils::DeserializeObject<LocalSave::SaveData>(R"({"userInfo":{"lastLocalLogin":-9.223372036854775808e18}})");
  ASSERT_TRUE(low);
  EXPECT_EQ(low->userInfo.lastLocalLogin, INT64_MIN);
}

TEST_F(RecordFiles, TextThatIsNotUtf8IsRepairedNotLost) {
  // Each bad sequence becomes U+FFFD: one broken text never keeps a whole root off the disk.
  struct Case {
    const char* text;
    const char* want;
  } cases[] = {
      {"broken \xC3", "broken \xEF\xBF\xBD"},            // cut short
      {"caf\xE9!", "caf\xEF\xBF\xBD!"},                  // a Latin-1 byte
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},        // overlong
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
      {"Mira \xC3\x96sk \xF0\x9F\x98\x80", "Mira \xC3\x96sk \xF0\x9F\x98\x80"},  // valid stays
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ValidUtf8(c.text), c.want) << c.text;
    // The writer repairs on its own pass; it must agree, also with the bad byte past a 16-byte block.
    for (const std::string& prefix : {std::string(), std::string(21, 'a')}) {
      LocalSave::SaveData record;
      record.userInfo.UserName = prefix + c.text;
      auto back = FileUtils::DeserializeObject<LocalSave::SaveData>(*FileUtils::SerializeObject(record));
      ASSERT_TRUE(back) << c.text;
      EXPECT_EQ(back->userInfo.UserName, prefix + c.want) << c.text;
    }
  }
  LocalSave::SaveData data;
  data.userInfo.UserName = "caf\xE9";
  data.userInfo.Gold = 800;
  ASSERT_TRUE(FileUtils::WriteXmlThread("localsave.txt", data));
  auto back = FileUtils::GetXml<LocalSave::SaveData>("localsave.txt");
  EXPECT_EQ(back->userInfo.Gold, 800);
  EXPECT_EQ(back->userInfo.UserName, "caf\xEF\xBF\xBD");
}

TEST_F(RecordFiles, TextsWithEscapesReadBackAsWritten) {
  std::string controls;
  for (char c = 1; c < 0x20; ++c) controls.push_back(c);
  const std::string texts[] = {
      std::string(40, 'x'),                                   // plain, longer than one block
      std::string(17, 'q') + "\"quoted\" and \\ back\\",     // escapes just past a block
      controls + controls,                                    // every control character
      std::string(15, 'u') + "\xC3\x96" + std::string(20, 'v'),  // a sequence across a block edge
      "\xF0\x9F\x98\x80\n\t\"",                                // ends on escapes
      std::string(),
  };
  for (const std::string& text : texts) {
    LocalSave::SaveData record;
    record.userInfo.UserName = text;
    const std::string json = *FileUtils::SerializeObject(record);
    auto back = FileUtils::DeserializeObject<LocalSave::SaveData>(json);
    ASSERT_TRUE(back) << json;
    EXPECT_EQ(back->userInfo.UserName, text) << json;
  }
}

TEST_F(RecordFiles, FilesThatDoNotReadLoadFreshAndAreKeptAside) {
  engine::LogCapture log;
  engine::Files::CreateDirectories(dir_.string() + "/Save");
  struct Case {
    const char* what;
    std::string content;
    bool keptAside;
  } cases[] = {
      {"empty", "", false},
      {"plain JSON", R"({"userInfo":{"Gold":77}})", false},
      {"other password", NetEncrypt::Encrypt_UTF8(R"({"userInfo":{"Gold":77}})", "another password!").value(), true},
      {"cut short", NetEncrypt::Encrypt_UTF8(R"({"userInfo":{"Gold":77}})", FileUtils::EncryptKey())->substr(0, 20), true},
      {"garbage", "\x01\x02not a save", true},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(dir_ / "Save");
    engine::Files::CreateDirectories(SaveFile(""));
    ASSERT_TRUE(engine::Files::WriteAtomic(SaveFile("localsave.txt"), c.content));
    auto data = FileUtils::GetXml<LocalSave::SaveData>("localsave.txt");
    ASSERT_TRUE(data) << c.what;
    EXPECT_EQ(data->userInfo.Gold, std::string(c.what) == "plain JSON" ? 77 : 0) << c.what;
    const auto names = engine::Files::List(SaveFile(""));
    const bool aside = names.size() == 1 && names[0].rfind("localsave.txt.bad-", 0) == 0;
    EXPECT_EQ(aside, c.keptAside) << c.what;
    if (c.keptAside) {
      EXPECT_EQ(engine::Files::ReadAll(SaveFile(names[0])).value(), c.content) << c.what;
    }
  }
  EXPECT_TRUE(log.Contains("kept the unreadable file aside"));
  // A missing file is simply a new record.
  std::filesystem::remove_all(dir_ / "Save");
  EXPECT_EQ(FileUtils::GetXml<LocalSave::SaveData>("localsave.txt")->mTowerData.CurrentFloorID, 10010001);
}

TEST_F(RecordFiles, PlainTextFilesOfTheDataFolder) {
  FileUtils::WriteError("first");
  FileUtils::WriteError("second");
  EXPECT_EQ(engine::Files::ReadAll(dir_.string() + "/ErrorLog.txt").value(), "second\r\n");
  FileUtils::CreateFile(dir_.string(), "notes.txt", "a");
  FileUtils::CreateFile(dir_.string(), "notes.txt", "b");
  EXPECT_EQ(engine::Files::ReadAll(dir_.string() + "/notes.txt").value(), "a\r\nb\r\n");
}

TEST_F(RecordFiles, DownloadedDataFiles) {
  EXPECT_EQ(FileUtils::GetConfig("game_config.json"), "");  // no "data/config" folder
  const std::string enciphered = FileUtils::GetEncrpytPath("data/config");
  EXPECT_EQ(enciphered, FileUtils::Encrypt("data") + "/" + FileUtils::Encrypt("config"));
  EXPECT_EQ(FileUtils::GetEncrpytPath("data/config"), enciphered);
  const std::string content = R"({"key_max_start":40})";
  ASSERT_TRUE(FileUtils::CreateFileOverride("data/config/game_config.json", content));
  EXPECT_EQ(FileUtils::GetConfig("game_config.json"), content);
  // The file's bytes are AES(UTF-8(Base64(content))).
  const auto raw = engine::Files::ReadAll(FileUtils::GetEncryptFullPath("data/config/game_config.json")).value();
  EXPECT_EQ(FileUtils::DesDecrypt(engine::Crypto::Base64Encode(raw)), engine::Crypto::Base64Encode(content));
  // A file that does not decipher gives empty content.
  ASSERT_TRUE(engine::Files::WriteAtomic(FileUtils::GetEncryptFullPath("data/config/bad.json"), std::string(32, 'z')));
  EXPECT_EQ(FileUtils::GetFileBytes("data/config", "bad.json").value(), "");
}

}  // namespace

// The record files read back: numbers and texts that do not fit, text that is not UTF-8 or holds escapes,
// files that do not read, and the data folder's plain and downloaded files.
#include <cstring>

#include "engine/base/Log.h"
#include "engine/crypto/Crypto.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/PassWordHelper.h"
#include "tests/save/SaveTestEnv.h"

namespace {

using RecordFiles = SaveTestEnv;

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

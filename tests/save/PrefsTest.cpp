// Enciphered preferences: MD5-hex keys, AES-256-CBC values with zero padding, typed reads.
#include <locale>

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalPrefsMgr.h"
#include "tests/JsonForTest.h"
#include "tests/save/SaveTestEnv.h"

namespace {

using Prefs = SaveTestEnv;
using engine::Preferences;

std::string StoredValue(const std::string& key) { return Preferences::GetString(LocalPrefsEncrypt::GetHash(key), ""); }

TEST_F(Prefs, StoredFormMatchesTheWorkedExamples) {
  const auto examples =
      test_json::Json::parse(engine::Files::ReadAll(std::string(DORVELIN_FIXTURES_DIR) + "/save/cipher_examples.json").value());
  for (const auto& k : examples["prefKeys"].items())
    EXPECT_EQ(LocalPrefsEncrypt::GetHash(k["name"].get<std::string>()), k["stored"].get<std::string>());
  for (const auto& v : examples["prefValues"].items()) {
    LocalPrefsEncrypt::SetString("example", v["text"].get<std::string>());
    EXPECT_EQ(StoredValue("example"), v["stored"].get<std::string>());
    EXPECT_EQ(LocalPrefsEncrypt::GetString("example", ""), v["text"].get<std::string>());
  }
  // 16 bytes fill one block exactly; 17 need two.
  LocalPrefsEncrypt::SetString("a", std::string(16, 'x'));
  EXPECT_EQ(StoredValue("a").size(), 24u);
  LocalPrefsEncrypt::SetString("a", std::string(17, 'x'));
  EXPECT_EQ(StoredValue("a").size(), 44u);
}

TEST_F(Prefs, TypedValuesRoundTrip) {
  LocalPrefsEncrypt::SetInt("SettingQuality", -2);
  LocalPrefsEncrypt::SetUInt("u", 4000000000u);
  LocalPrefsEncrypt::SetLong("Currency_Key_Time", 1719878400123);
  LocalPrefsEncrypt::SetULong("ul", 18446744073709551615ull);
  LocalPrefsEncrypt::SetFloat("f", 0.25f);
  LocalPrefsEncrypt::SetBool("Sound", true);
  LocalPrefsEncrypt::SetBool("Music", false);
  ASSERT_TRUE(Preferences::Save());
  Preferences::Reload();
  EXPECT_EQ(LocalPrefsEncrypt::GetInt("SettingQuality", 0), -2);
  EXPECT_EQ(LocalPrefsEncrypt::GetUInt("u", 0), 4000000000u);
  EXPECT_EQ(LocalPrefsEncrypt::GetLong("Currency_Key_Time", 0), 1719878400123);
  EXPECT_EQ(LocalPrefsEncrypt::GetULong("ul", 0), 18446744073709551615ull);
  EXPECT_EQ(LocalPrefsEncrypt::GetFloat("f", 0.0f), 0.25f);
  EXPECT_TRUE(LocalPrefsEncrypt::GetBool("Sound", false));
  EXPECT_FALSE(LocalPrefsEncrypt::GetBool("Music", true));
  EXPECT_EQ(LocalPrefsEncrypt::Decrypt(StoredValue("Sound")), "True");
  EXPECT_EQ(LocalPrefsEncrypt::Decrypt(StoredValue("Music")), "False");
  // The key names never reach the store, only their digests.
  const std::string file = engine::Files::ReadAll(dir_.string() + "/prefs.json").value();
  for (const char* name : {"SettingQuality", "Currency_Key_Time", "Sound", "Music"}) {
    EXPECT_EQ(file.find(name), std::string::npos) << name;
  }
}

// A machine whose locale writes decimal commas (as one set to German would) stores and reads floats
// the same: the stored text is "1.5" both ways, and a float written before such a locale reads back.
TEST_F(Prefs, FloatsIgnoreTheMachinesLocale) {
  struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  LocalPrefsEncrypt::SetFloat("before", 2.75f);
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  LocalPrefsEncrypt::SetFloat("f", 1.5f);
  EXPECT_EQ(LocalPrefsEncrypt::Decrypt(StoredValue("f")), "1.5");
  EXPECT_EQ(LocalPrefsEncrypt::GetFloat("f", 0.0f), 1.5f);
  EXPECT_EQ(LocalPrefsEncrypt::GetFloat("before", 0.0f), 2.75f);
  EXPECT_EQ(LocalPrefsEncrypt::GetFloat("missing", 0.125f), 0.125f);
  std::locale::global(previous);
  EXPECT_EQ(LocalPrefsEncrypt::GetFloat("f", 0.0f), 1.5f);
}

TEST_F(Prefs, MissingOddAndBrokenValues) {
  engine::LogCapture log;
  EXPECT_EQ(LocalPrefsEncrypt::GetInt("first_cg", 5), 5);
  EXPECT_FALSE(LocalPrefsEncrypt::HasKey("first_cg"));  // reading stores nothing
  LocalPrefsEncrypt::SetString("n", "not a number");
  EXPECT_EQ(LocalPrefsEncrypt::GetInt("n", 5), 0);
  EXPECT_FALSE(LocalPrefsEncrypt::GetBool("n", true));
  LocalPrefsEncrypt::SetString("b", "tRuE");
  EXPECT_TRUE(LocalPrefsEncrypt::GetBool("b", false));
  // A stored text equal to the default comes back as the default, undeciphered.
  Preferences::SetString(LocalPrefsEncrypt::GetHash("raw"), "7");
  EXPECT_EQ(LocalPrefsEncrypt::GetString("raw", "7"), "7");
  EXPECT_EQ(log.ErrorCount(), 0);
  // A value that does not decipher gives the default, reported, without stopping the caller.
  for (const char* broken : {"!!!!", "QUJD", ""}) {
    Preferences::SetString(LocalPrefsEncrypt::GetHash("broken"), broken);
    EXPECT_EQ(LocalPrefsEncrypt::GetInt("broken", 9), std::string(broken).empty() ? 0 : 9) << broken;
  }
  EXPECT_TRUE(log.Contains("does not decipher"));
  // Trailing NULs of a text do not survive the zero padding.
  LocalPrefsEncrypt::SetString("z", std::string("ab\0\0", 4));
  EXPECT_EQ(LocalPrefsEncrypt::GetString("z", ""), "ab");
  LocalPrefsEncrypt::DeleteKey("z");
  EXPECT_FALSE(LocalPrefsEncrypt::HasKey("z"));
  Preferences::SetInt("ServerTimestamp", 1);
  LocalPrefsEncrypt::DeleteAll();
  EXPECT_FALSE(Preferences::HasKey("ServerTimestamp"));
}

TEST_F(Prefs, CountersReachTheStoreOnlyWhenFlushed) {
  {
    LocalPrefsMgr mgr;
    mgr.gametime.value = 17;
    mgr.apptime.value = 3;
    mgr.apptime.flush();
  }
  ASSERT_TRUE(Preferences::Save());
  Preferences::Reload();
  LocalPrefsMgr next;
  EXPECT_EQ(next.gametime.value, 0);
  EXPECT_EQ(next.apptime.value, 3);
  EXPECT_EQ(LocalPrefsEncrypt::GetInt("LocalPrefsMgr_apptime", 0), 3);
}

}  // namespace

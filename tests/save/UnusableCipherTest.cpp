// Save settings that cannot make the ciphers: the save reads, sets aside, moves and writes no file, and a
// preference keeps its stored value instead of becoming "".
#include <tuple>

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/save/SaveSettings.h"
#include "tests/save/SaveTestEnv.h"

namespace {

using UnusableCipherTest = SaveTestEnv;

TEST_F(UnusableCipherTest, NoSaveFileOrPreferenceIsTouched) {
  // A player's save and preference, stored while the settings were good.
  LocalSave* save = LocalSave::Instance();
  save->InitData();
  save->userInfo->Gold = 300;
  ASSERT_TRUE(save->FlushAtQuit());
  LocalPrefsEncrypt::SetInt("SettingQuality", 3);
  Restart();
  const std::vector<std::string> files = engine::Files::List(SaveFile(""));
  const std::string main = Raw("localsave.txt");
  const std::string stored = engine::Preferences::GetString(LocalPrefsEncrypt::GetHash("SettingQuality"), "");
  ASSERT_FALSE(stored.empty());

  for (const auto& [key, prefsKey, iv] : {std::tuple<const char*, const char*, const char*>{"", "", ""},
                                          {"", "0123456789abcdef0123456789abcdef", "AAAAAAAAAAAAAAAAAAAAAA=="},
                                          {"password", "short", "AAAAAAAAAAAAAAAAAAAAAA=="}}) {
    SaveSettings::SetForTest(key, prefsKey, iv);
    EXPECT_FALSE(SaveSettings::CipherUsable());
    save = LocalSave::Instance();
    save->InitData();
    save->userInfo->Gold = 5;
    save->userInfo->Refresh();
    save->FlushAtQuit();
    if (std::string(prefsKey).size() != 32) {  // the preference cipher itself is unusable
      LocalPrefsEncrypt::SetInt("SettingQuality", 1);
      EXPECT_EQ(engine::Preferences::GetString(LocalPrefsEncrypt::GetHash("SettingQuality"), ""), stored) << prefsKey;
    }
    EXPECT_EQ(engine::Files::List(SaveFile("")), files) << key;
    EXPECT_EQ(Raw("localsave.txt"), main) << key;
    LocalSave::ResetForTest();
  }
  // With the settings back, the save is as the player left it.
  SaveSettings::Reload();
  save = LocalSave::Instance();
  save->InitData();
  EXPECT_EQ(save->userInfo->Gold, 300);
  EXPECT_EQ(LocalPrefsEncrypt::GetInt("SettingQuality", 0), 3);
}

}  // namespace

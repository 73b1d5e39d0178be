// The preference file (prefs.json in the data folder) as the game finds it at start, with the enciphered
// values of the keys the game reads through LocalPrefsEncrypt. Every getter of every key is asked, the
// input is also deciphered as one stored value, and a value set after the load must survive a save and
// a restart.
#include <cstdint>
#include <string>

#include "engine/base/Files.h"
#include "engine/base/Preferences.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/SaveSettings.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

const char* const kKeys[] = {"SettingQuality", "LocalLanguage", "Currency_Key_Time", "before_purchase_time",
                             "LocalPrefsMgr_gametime", "LocalPrefsMgr_apptime", "Fuzz"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SetUpFolders(DORVELIN_CONTENT_DIR);
  SaveSettings::Reload();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(fuzz::Text(data, size));
  if (!engine::Files::WriteAtomic(engine::Files::Join(fuzz::DataFolder(), "prefs.json"), text)) __builtin_trap();
  engine::Preferences::Reload();
  for (const char* key : kKeys) {
    (void)LocalPrefsEncrypt::GetInt(key, -1);
    (void)LocalPrefsEncrypt::GetUInt(key, 1);
    (void)LocalPrefsEncrypt::GetLong(key, 0);
    (void)LocalPrefsEncrypt::GetULong(key, 0);
    (void)LocalPrefsEncrypt::GetFloat(key, 0.5f);
    (void)LocalPrefsEncrypt::GetBool(key, true);
    (void)LocalPrefsEncrypt::GetString(key, "");
    (void)engine::Preferences::GetInt(key, 0);
    (void)engine::Preferences::GetFloat(key, 0.0f);
  }
  if (const auto plain = LocalPrefsEncrypt::Decrypt(text)) {
    // What deciphers enciphers again to a text that deciphers to it, less the zero padding.
    const auto back = LocalPrefsEncrypt::Decrypt(LocalPrefsEncrypt::Encrypt(*plain));
    if (!back || *back != *plain) __builtin_trap();
  }

  LocalPrefsEncrypt::SetLong("Currency_Key_Time", 1234567);
  if (!engine::Preferences::Save()) __builtin_trap();
  engine::Preferences::Reload();
  if (LocalPrefsEncrypt::GetLong("Currency_Key_Time", 0) != 1234567) __builtin_trap();
  fuzz::EmptyDataFolder();
  return 0;
}

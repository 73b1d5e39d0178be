/*
 * Loads three cipher settings from a JSON file on first use and hands them out from one
 * process-wide copy. The getters and the usability check go through Loaded(), which reads the file
 * under a mutex unless the loaded flag is set. Tests either put in values and set that flag, or
 * clear it so that the next getter reads the file again.
 */
#include "src/save/SaveSettings.h"

#include <atomic>
#include <mutex>

#include "engine/base/Files.h"
#include "engine/crypto/Crypto.h"
#include "engine/json/Json.h"
#include "src/core/SdkManager.h"

namespace {

struct Values {
  std::string encryptKey;
  std::string prefsKey;
  std::string prefsIV;
};

// Never destroyed: the save writer may still read them while the process ends.
std::mutex& g_mutex = *new std::mutex;
// Guarded by g_mutex, as is the content of g_values. True means a load was tried, not that it
// succeeded.
bool g_loaded = false;
Values& g_values = *new Values;

// Runs with g_mutex held, so nothing called from here may ask for a setting: the mutex is not
// recursive.
std::string Member(const engine::Json& doc, const char* name) {
  auto it = doc.find(name);
  if (it == doc.end() || !it->is_string()) {
    SdkManager::Bugly_Report("SaveSettings", std::string("settings/save.json lacks \"") + name + "\"");
    return "";
  }
  return it->get<std::string>();
}

const Values& Loaded() {
  std::lock_guard lock(g_mutex);
  if (!g_loaded) {
    // Set before the read, so a failed load is not repeated and reported at every getter call.
    g_loaded = true;
    const std::string path = engine::Files::Join(engine::Paths::ContentDir(), "settings/save.json");
    auto text = engine::Files::ReadAll(path);
    // With exceptions off, a broken text gives a value that is no object, as does the null for an
    // unreadable file; both take the branch below.
    auto doc = text ? engine::Json::parse(*text, nullptr, false) : engine::Json(nullptr);
    if (!doc.is_object()) {
      // Without the password nothing can be written: every save write fails and is reported.
      SdkManager::Bugly_Report("SaveSettings", path + " is missing or does not read");
      g_values = {};
    } else {
      g_values = {Member(doc, "EncryptKey"), Member(doc, "PrefsKey"), Member(doc, "PrefsIV")};
    }
  }
  return g_values;
}

}  // namespace

bool SaveSettings::CipherUsable() {
  const Values& v = Loaded();
  auto iv = engine::Crypto::Base64Decode(v.prefsIV);
  // The key is measured as text, 32 characters, but the vector after decoding: 16 bytes are 24
  // characters of padded Base64.
  const bool usable = !v.encryptKey.empty() && v.prefsKey.size() == 32 && iv && iv->size() == 16;
  static std::atomic<bool> reported{false};
  // The exchange runs only when unusable, so good calls do not use up the single report. Reload
  // does not re-arm it.
  if (!usable && !reported.exchange(true)) {
    SdkManager::Bugly_Report("SaveSettings", "the save cipher cannot be made from settings/save.json: no save file "
                                             "is read or written, and the game cannot keep a save");
  }
  return usable;
}

const std::string& SaveSettings::EncryptKey() { return Loaded().encryptKey; }
const std::string& SaveSettings::PrefsKey() { return Loaded().prefsKey; }
const std::string& SaveSettings::PrefsIV() { return Loaded().prefsIV; }

void SaveSettings::SetForTest(const std::string& encryptKey, const std::string& prefsKey, const std::string& prefsIV) {
  std::lock_guard lock(g_mutex);
  g_loaded = true;
  g_values = {encryptKey, prefsKey, prefsIV};
}

void SaveSettings::Reload() {
  std::lock_guard lock(g_mutex);
  // The old values stay in place until the next getter loads over them.
  g_loaded = false;
}

#include "src/save/SaveLinks.h"

#include <charconv>
#include <random>

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/base/WallClock.h"
#include "engine/crypto/Crypto.h"
#include "src/online/SdkManager.h"

namespace {

int64_t DefaultTimeStamp() {
  const std::string stored = engine::Preferences::GetString("ServerTimestamp", "");
  int64_t ms = 0;
  auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), ms);
  const int64_t since = static_cast<int64_t>(engine::RealtimeSinceStartup());
  if (stored.empty() || ec != std::errc() || end != stored.data() + stored.size() || ms <= 0) {
    return engine::WallClock::UtcNowSeconds();
  }
  return ms / 1000 + since;
}

std::string DefaultDeviceId() {
  static const char* kKey = "device_unique_identifier";
  std::string id = engine::Preferences::GetString(kKey, "");
  if (id.empty()) {
    std::random_device rd;
    std::string bytes;
    for (int i = 0; i < 16; ++i) bytes.push_back(static_cast<char>(rd() & 0xFF));
    id = engine::Crypto::ToHex(bytes);
    engine::Preferences::SetString(kKey, id);
  }
  return id;
}

SaveLinks Defaults() {
  SaveLinks links;
  links.GetTimeStamp = DefaultTimeStamp;
  links.GetPlayFabId = [] { return std::string(); };
  links.DeviceUniqueIdentifier = DefaultDeviceId;
  links.SendNotification = [](const std::string&) {};
  links.ShowTip = [](const std::string& textId) { engine::Log::Info("tip: " + textId); };
  links.GetMaxKeyStartCount = [] { return 0; };
  links.GetTowerMaxTicketCount = [] { return 0; };
  links.GetDefaultCoin = [] { return int64_t{0}; };
  links.GetDefaultDiamond = [] { return int64_t{0}; };
  links.GetKeyTrustCount = [] { return int16_t{0}; };
  links.DistributeReward = [](const std::string& rewards, const std::string&, const std::string&) {
    SdkManager::Bugly_Report("LocalSave", "no reward grant yet for \"" + rewards + "\"");
  };
  links.SerializeNetCache = [] { return std::optional<std::string>(); };
  links.GetBattleMode = [] { return 0; };
  links.GetCurrentChapter = [] { return 0; };
  links.ResumeBattle = [](int32_t, int32_t) {};
  return links;
}

}  // namespace

SaveLinks& SaveLinks::Get() {
  static SaveLinks links = Defaults();
  return links;
}

void SaveLinks::Reset() { Get() = Defaults(); }

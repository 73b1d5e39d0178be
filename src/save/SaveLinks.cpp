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

std::string DefaultUUID() {
  static std::mt19937_64 generator{std::random_device{}()};
  std::string bytes;
  for (int i = 0; i < 2; ++i) {
    const uint64_t word = generator();
    for (int b = 0; b < 8; ++b) bytes.push_back(static_cast<char>((word >> (8 * b)) & 0xFF));
  }
  std::string id = engine::Crypto::ToHex(bytes);
  const std::string number = std::to_string(generator() % 100000);
  return id + std::string(5 - number.size(), '0') + number;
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
  links.GenerateUUID = DefaultUUID;
  links.StartCardGuide = [] {};
  links.StartHeroGuide = [] {};
  links.StartEquipGuide = [] {};
  links.GuideInit = [] {};
  links.EquipGuideProcess = [] { return 0; };
  links.ShowWindow = [](int32_t id) { engine::Log::Info("window " + std::to_string(id)); };
  links.ShowPushNotiReward = [](const std::vector<DropModel::DropData>& rewards, const std::string&,
                                const std::string& titleId) {
    engine::Log::Info("push reward " + titleId + " (" + std::to_string(rewards.size()) + " rewards)");
  };
  links.RegisterBoxOpenProxy = [](const std::vector<DropModel::DropData>&) {};
  links.PlaySound = [](int32_t) {};
  links.EquipWear = [](const LocalSave::EquipOne&, SelfAttributeData&) {};
  links.SdkLogin = [](std::function<void()> onSignedIn) {
    if (onSignedIn) onSignedIn();
  };
  links.SdkTryLogin = [](std::function<void(LoginType, const std::string&, const std::string&)> onAnswer) {
    if (onAnswer) onAnswer(LoginType::eInvalid, "", "");
  };
  links.ShuShu_Login = [](const std::string&) {};
  // The request client is not built: every attempt is answered as not delivered.
  links.SendInternal = [](std::shared_ptr<CProtocolBase>, SendType, std::function<void(const NetResponse&)> callback) {
    if (callback) callback(NetResponse{});
  };
  links.SetNetTime = [](int64_t) {};
  links.IsNetConnect = [] { return engine::Preferences::GetString("ServerTimestamp", "") != "-1"; };
  links.SerializeNetCache = [] { return std::optional<std::string>(); };
  links.GetBattleMode = [] { return 0; };
  links.GetCurrentChapter = [] { return 1; };
  links.SetCurrentChapter = [](int32_t) {};
  links.InitChapter = [] {};
  links.Battle_ad_use = [] {};
  links.HasDroppedEquip = [] { return false; };
  links.ResumeBattle = [](int32_t, int32_t) {};
  return links;
}

}  // namespace

SaveLinks& SaveLinks::Get() {
  static SaveLinks links = Defaults();
  return links;
}

void SaveLinks::Reset() { Get() = Defaults(); }

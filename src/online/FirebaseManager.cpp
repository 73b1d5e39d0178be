// The messaging and remote-configuration service: its start, the pushes' token and polling, and the
// switches read from the backend with their defaults.
#include "src/online/FirebaseManager.h"

#include "engine/base/Log.h"
#include "engine/culture/Culture.h"
#include "engine/json/JsonText.h"
#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/InstallIdentity.h"
#include "engine/scene/Time.h"
#include "src/online/BackendClient.h"
#include "src/online/GPGSManager.h"
#include "src/online/OnlineLinks.h"
#include "src/online/PlayFabManager.h"

namespace {

// InitRemoteConfig gives each of these the default "false". The names are those of the
// RemoteConfigKey enumerators.
constexpr const char* kSwitches[] = {"claim_demon_skill_byAds", "claim_angel_skill_byAds", "refresh_skill_byAds",
                                     "double_afkreward_byAds", "enable_skill_description"};

// The match is exact and case-sensitive: "1" is true, empty text is false, and "True" or "2" is
// neither, which leaves the choice to the caller.
std::optional<bool> AsBool(const std::string& text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0" || text.empty()) return false;
  return std::nullopt;
}

}  // namespace

void FirebaseManager::Initialization() {
  // The flag is static and outlives the instance; a true left by an earlier manager would make
  // Initialize return before the sign-in and the remote configuration start.
  IsAvalable = false;
  Initialize();
}

// OnInitializeComplete runs on each of the three ways out, so it says only that the start is over;
// a listener has to read IsAvalable to learn whether it worked.
void FirebaseManager::Initialize() {
  if (IsAvalable) {
    if (OnInitializeComplete) OnInitializeComplete();
    return;
  }
  const std::string status = engine::AnalyticsSink::CheckDependencies();
  // The sign-in does not wait for the analytics check: it leads to the account log-in.
  GPGSManager::Initialize();
  // Without the dependencies there is no push token, no polling and no fetch from here, so the
  // config readers go on returning their fallbacks.
  if (status != "available") {
    engine::Log::Error("Could not resolve all Firebase dependencies: " + status);
    if (OnInitializeComplete) OnInitializeComplete();
    return;
  }
  engine::Log::Debug("Firebase ready: dorvelin");
  // Set before the callback, so that a listener already sees the service as available.
  IsAvalable = true;
  if (OnInitializeComplete) OnInitializeComplete();
  // The push service's token for this install.
  FirebaseMessaging_TokenReceived("push-" + engine::InstallIdentity::Get().installId());
  InitRemoteConfig();
}

void FirebaseManager::FirebaseMessaging_TokenReceived(const std::string& token) {
  MessageToken = token;
  PlayFabManager::Instance().pushToken = token;
}

void FirebaseManager::FirebaseMessaging_MessageReceived(const Payload& data) { HandleFirebaseData(data); }

void FirebaseManager::Update() {
  if (!IsAvalable) return;
  // A push that came during the start is handed over once the launcher has started the game.
  if (!pushDatas.empty() && OnlineLinks::Get().bInit()) {
    // HandleFirebaseData may append to pushDatas, so the parked messages are moved out first and
    // the loop never walks a vector that is growing.
    std::vector<Payload> parked;
    parked.swap(pushDatas);
    for (const Payload& data : parked) HandleFirebaseData(data);
  }
  // The first poll goes out as soon as a player id exists, since mNextPoll starts at 0. The next
  // one is timed from the send, not the answer: a poll sent at 100 s is due again at 130 s, and if
  // its answer comes only at 145 s the next follows then.
  if (engine::Time::unscaledTime() >= mNextPoll && !mPollInFlight && !PlayFabManager::Instance().PlayfabId().empty()) {
    mNextPoll = engine::Time::unscaledTime() + kPushPollSeconds;
    PollPushes();
  }
}

void FirebaseManager::InitRemoteConfig() {
  // Once values have been loaded, a repeated call starts neither a fetch nor another delayed one.
  if (IsRemoteConfigAvailable) return;
  for (const char* name : kSwitches) mDefaults[name] = "false";
  FetchDataAsync();
  StartCoroutine(SecondFetch());
}

engine::Routine FirebaseManager::SecondFetch() {
  co_await engine::WaitForSeconds{kSecondFetchDelay};
  // Runs whether or not the first fetch succeeded, so it serves both as a retry and as a refresh.
  FetchDataAsync();
}

void FirebaseManager::FetchDataAsync() {
  engine::Log::Info("Fetching data...");
  // The answer may come after this object is gone; the Ref then tests false and the callbacks do
  // nothing.
  engine::Ref<FirebaseManager> self(this);
  BackendClient::Call(
      "/switches/read", "{}",
      [self](const std::string& result) {
        if (!self) return;
        engine::Json answer = engine::ParseJson(result);
        std::map<std::string, std::string> values;
        std::string fetchTime;
        if (answer.is_object() && answer.contains("values") && answer["values"].is_object()) {
          // Values are kept as text whatever their JSON type: true becomes "true" and 3 becomes
          // "3", so the typed readers parse every value the same way.
          for (const auto& [key, value] : answer["values"].items())
            values[key] = value.is_string() ? value.get<std::string>() : engine::DumpJson(value);
          if (answer.contains("fetchTime") && answer["fetchTime"].is_string()) fetchTime = answer["fetchTime"];
          self->FetchComplete(true, values, fetchTime);
        } else {
          self->FetchComplete(false, {}, "");
        }
      },
      [self](const BackendClient::Error&) {
        if (self) self->FetchComplete(false, {}, "");
      });
}

// A success replaces mValues as a whole, so a key the new answer leaves out drops back to its
// default. A failure changes nothing: when the second fetch fails, the values of the first stay in
// use.
void FirebaseManager::FetchComplete(bool ok, const std::map<std::string, std::string>& values,
                                    const std::string& fetchTime) {
  engine::Log::Info(ok ? "Fetch completed successfully!" : "Fetch encountered an error.");
  if (!ok) {
    engine::Log::Info("Fetch failed for unknown reason");
    return;
  }
  // Fetched and activated at once: the values read from now on are the backend's.
  mValues = values;
  IsRemoteConfigAvailable = true;
  engine::Log::Info("Remote data loaded and ready (last fetch time " + fetchTime + ").");
  DisplayAllKeys();
}

void FirebaseManager::DisplayAllKeys() {
  engine::Log::Info("Current Keys:");
  std::map<std::string, std::string> all = mDefaults;
  // Backend values overwrite the defaults, the same precedence that Lookup applies.
  for (const auto& [key, value] : mValues) all[key] = value;
  for (const auto& [key, value] : all) {
    engine::Log::Info("key: " + key);
    const std::optional<int32_t> number = engine::Culture::ParseInt32(value);
    // Each value is shown as boolean, raw text and integer, with False and 0 where it does not
    // parse: "3" logs "val: False,3,3".
    engine::Log::Info("val: " + std::string(AsBool(value).value_or(false) ? "True" : "False") + "," + value + "," +
                      std::to_string(number.value_or(0)));
  }
}

namespace {

// The result points into one of the two maps, so it must be used before either of them changes;
// nullptr means that neither holds the key.
const std::string* Lookup(const std::map<std::string, std::string>& values,
                          const std::map<std::string, std::string>& defaults, const std::string& key) {
  if (auto found = values.find(key); found != values.end()) return &found->second;
  if (auto found = defaults.find(key); found != defaults.end()) return &found->second;
  return nullptr;
}

}  // namespace

// The fallback covers two cases, no fetch completed yet and a value that does not parse. A key
// that neither map holds gives false, even when the fallback is true.
bool FirebaseManager::GetBoolConfig(const std::string& key, bool fallback) const {
  if (!IsRemoteConfigAvailable) return fallback;
  const std::string* value = Lookup(mValues, mDefaults, key);
  if (value == nullptr) return false;
  std::optional<bool> parsed = AsBool(*value);
  if (!parsed) {
    engine::Log::Error("GetBoolConfig " + key + ": \"" + *value + "\" is not a boolean");
    return fallback;
  }
  return *parsed;
}

int32_t FirebaseManager::GetIntConfig(const std::string& key, int32_t fallback) const {
  if (!IsRemoteConfigAvailable) return fallback;
  const std::string* value = Lookup(mValues, mDefaults, key);
  // As in GetBoolConfig, an unknown key gives zero and not the fallback.
  if (value == nullptr) return 0;
  std::optional<int64_t> parsed = engine::Culture::ParseInt64(*value);
  if (!parsed) {
    engine::Log::Error("GetIntConfig " + key + ": \"" + *value + "\" is not an integer");
    return fallback;
  }
  return static_cast<int32_t>(*parsed);
}

// The value is parsed and returned as a double; only the fallback passes through float.
double FirebaseManager::GetFloatConfig(const std::string& key, float fallback) const {
  if (!IsRemoteConfigAvailable) return fallback;
  const std::string* value = Lookup(mValues, mDefaults, key);
  if (value == nullptr) return 0.0;
  std::optional<double> parsed = engine::Culture::ParseDouble(*value);
  if (!parsed) {
    engine::Log::Info("GetFloatConfig " + key + ": \"" + *value + "\" is not a number");
    return fallback;
  }
  return *parsed;
}

std::string FirebaseManager::GetStringConfig(const std::string& key) const {
  // The defaults are consulted only after a successful fetch, as in the other readers.
  if (!IsRemoteConfigAvailable) return "";
  const std::string* value = Lookup(mValues, mDefaults, key);
  return value == nullptr ? std::string() : *value;
}

// Can be called before the manager exists or after it is gone.
bool FirebaseManager::GetBoolConfigOf(const std::string& key, bool fallback) {
  const FirebaseManager* manager = Instance();
  return manager != nullptr ? manager->GetBoolConfig(key, fallback) : fallback;
}

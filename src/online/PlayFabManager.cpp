// The player-account client: its instance, the calls its files share, the player data read after a
// log-in, the server-side functions, the push registration and the server time.
#include "src/online/PlayFabManager.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/json/JsonText.h"
#include "engine/platform/InstallIdentity.h"
#include "src/online/OnlineLinks.h"
#include "src/online/PlayFabCalls.h"

namespace {

std::unique_ptr<PlayFabManager>& TheInstance() {
  static std::unique_ptr<PlayFabManager> instance;
  return instance;
}

}  // namespace

namespace playfab_calls {

std::string Text(const engine::Json& object, const char* name) {
  auto found = object.find(name);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Both version texts stay empty because these starts come without a comparison of two saves;
// CompareVersion passes real ones through its own helper.
void Start(const std::string& reason) { OnlineLinks::Get().LauncherGame(reason, "", ""); }

void Tip(const char* textId) { OnlineLinks::Get().ShowTip(textId); }

void Close(int32_t windowId) { OnlineLinks::Get().CloseWindow(windowId); }

void Post(const std::string& route, const engine::Json& body, BackendClient::OnResult onResult,
          BackendClient::OnError onError) {
  BackendClient::Call(route, engine::DumpJson(body), std::move(onResult), std::move(onError));
}

void LogError(const std::string& what, const BackendClient::Error& error) {
  engine::Log::Info("[PlayFab] " + what + " failed: " + std::to_string(error.code) + " " + error.message);
}

// Returned by value, so each caller can add its own fields: the install log-in adds the title id
// and createAccount, the relink adds forceLink. The body carries the install's secret and should
// stay out of the log.
engine::Json InstallBody() {
  const engine::InstallIdentity& install = engine::InstallIdentity::Get();
  return {{"installId", install.installId()}, {"installSecret", install.installSecret()}};
}

}  // namespace playfab_calls

using namespace playfab_calls;

PlayFabManager& PlayFabManager::Instance() {
  if (!TheInstance()) TheInstance() = std::make_unique<PlayFabManager>();
  return *TheInstance();
}

void PlayFabManager::ResetForTest() { TheInstance() = std::make_unique<PlayFabManager>(); }

void PlayFabManager::SetPlayfabId(const std::string& id) {
  _playfabId = id;
  engine::Log::Info("CHANGE PFID: " + id);
  // An empty id clears the stored one but leaves the start screen as it was. LoginWithFacebook
  // relies on this when it drops the old id before its request.
  if (!id.empty()) OnlineLinks::Get().SetUIDShow(id);
}

// Runs two requests in a row: the server's timestamp, then the player data, which is asked for
// only once the first answer has passed its check. The player id is read when that second request
// is built, so it must be set before this is called.
void PlayFabManager::GetUserDataFromServer(bool bStart) {
  ExecuteCloudScript("GetServerTimestamp", {}, [this, bStart](bool ok, const std::string& result) {
    engine::Json parsed = ok ? engine::ParseJson(result) : engine::Json();
    bool integers = parsed.is_object() && parsed.contains("Timestamp");
    if (integers) {
      // Every member has to be an integer, not just the timestamp: {"Timestamp": 1700, "zone":
      // "x"} is refused. A failed call left a JSON null, which is no object and is refused too.
      for (const auto& [key, value] : parsed.items())
        if (!value.is_number_integer()) integers = false;
    }
    if (!integers) {
      // The chain stops here: the launcher's time-out starts the game.
      engine::Log::Error("DeserializeObject GetServerTimestamp failed" + (result.empty() ? "" : " " + result));
      return;
    }
    const int64_t timestamp = parsed["Timestamp"].get<int64_t>();
    engine::Log::Info("GetServerTimestamp " + std::to_string(timestamp));
    engine::Preferences::SetString("ServerTimestamp", std::to_string(timestamp));
    // A failure of this read is only logged as well, so at start-up the game again depends on the
    // launcher's time-out.
    Post(
        "/player-data/read", {{"playerId", _playfabId}},
        [this, bStart](const std::string& answer) { OnPlayerData(bStart, answer); },
        [](const BackendClient::Error& error) {
          engine::Log::Error("Got error retrieving user data: " + std::to_string(error.code) + " " + error.message);
        });
  });
}

// Decides what follows from the player data. An answer that is no object, or has no "data" object,
// counts as empty data: at start-up the local save is then uploaded and the game starts.
void PlayFabManager::OnPlayerData(bool bStart, const std::string& resultJson) {
  engine::Json answer = engine::ParseJson(resultJson);
  engine::Json data = answer.is_object() && answer.contains("data") && answer["data"].is_object()
                          ? answer["data"]
                          : engine::Json::object();
  CloudData cloud;
  // Only records with a string value reach the cloud copy, while hasLocalSave below looks at the
  // raw data. At start-up, a "localsave" record whose value is a number therefore still leads to
  // CompareVersion, which finds no such key and starts with its own reason.
  for (const auto& [key, record] : data.items()) {
    if (record.is_object() && record.contains("value") && record["value"].is_string())
      cloud[key] = record["value"].get<std::string>();
  }
  const bool hasLocalSave = data.contains("localsave");
  if (!bStart) {
    // A log-in the player asked for: the account's cloud copy replaces the running game; without one the
    // local save stays, now under the new player id.
    if (hasLocalSave) UpdateServerDataToLocal(cloud, false);
    return;
  }
  // Empty data and a missing main record take the same steps and differ only in the reason given.
  // The start does not depend on how the upload ends.
  if (data.empty()) {
    SetUserDataToServer(false);
    Start("getuserdata_silentlogin_datanullorempty");
  } else if (!hasLocalSave) {
    SetUserDataToServer(false);
    Start("getuserdata_silentlogin_nolocalsave");
  } else {
    // No Start here: CompareVersion itself starts the game or shows the import error.
    CompareVersion(cloud);
  }
}

void PlayFabManager::ExecuteCloudScript(const std::string& name, const std::map<std::string, std::string>& parameters,
                                        std::function<void(bool ok, const std::string& result)> callback) {
  engine::Json parameter = engine::Json::object();
  // Values go in as JSON strings, so a parameter "5" arrives as text and not as a number.
  for (const auto& [key, value] : parameters) parameter[key] = value;
  engine::Log::Info("ExecuteCloudScript param " + engine::DumpJson(parameter));
  Post(
      "/function", {{"functionName", name}, {"functionParameter", parameter}, {"revision", "latest"}},
      [callback](const std::string& result) {
        engine::Json answer = engine::ParseJson(result);
        const engine::Json function = answer.is_object() && answer.contains("functionResult")
                                          ? answer["functionResult"]
                                          : engine::Json();
        // A null or missing functionResult gives ok with an empty text, so callers must check the
        // text as well as the flag. An object is handed on as JSON: {"functionResult":
        // {"Timestamp": 5}} gives {"Timestamp":5}.
        if (callback) callback(true, function.is_null() ? std::string() : engine::DumpJson(function));
      },
      [name, callback](const BackendClient::Error& error) {
        LogError("server-side function " + name, error);
        if (callback) callback(false, "");
      });
}

void PlayFabManager::RegisterForPush() {
  // Returns silently until both the token and the player id are there. The log-ins call this after
  // setting the id; a token that arrives later needs another call.
  if (pushToken.empty() || _playfabId.empty()) return;
  Post(
      "/push/register",
      {{"token", pushToken},
       {"sendConfirmation", true},
       {"confirmationMessage", "Push notifications registered successfully"}},
      [](const std::string&) { engine::Log::Info("Push notifications registered successfully"); },
      [](const BackendClient::Error& error) { LogError("push registration", error); });
}

void PlayFabManager::GetServerTime(std::function<void(const std::string& time)> callback) {
  Post(
      "/server-time", engine::Json::object(),
      [callback](const std::string& result) {
        // An answer without a "time" text still runs the callback, with an empty string; after a
        // failed request the callback does not run at all.
        if (callback) callback(Text(engine::ParseJson(result), "time"));
      },
      [](const BackendClient::Error& error) { engine::Log::Info("Error " + error.message); });
}

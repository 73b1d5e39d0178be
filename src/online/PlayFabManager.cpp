#include "src/online/PlayFabManager.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/json/JsonText.h"
#include "engine/platform/InstallIdentity.h"
#include "engine/platform/SignInServices.h"
#include "src/core/SdkManager.h"
#include "src/online/FacebookManager.h"
#include "src/online/GPGSManager.h"
#include "src/online/OnlineLinks.h"
#include "src/online/TitleData.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/OfferModels.h"

namespace {

// The windows the account flows close (WindowID_SwitchAccount, WindowID_LinkAccount).
constexpr int32_t kWindowSwitchAccount = 87;
constexpr int32_t kWindowLinkAccount = 105;

std::unique_ptr<PlayFabManager>& TheInstance() {
  static std::unique_ptr<PlayFabManager> instance;
  return instance;
}

engine::Json Parse(const std::string& text) { return engine::ParseJson(text); }

std::string Text(const engine::Json& object, const char* name) {
  auto found = object.find(name);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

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

engine::Json InstallBody() {
  const engine::InstallIdentity& install = engine::InstallIdentity::Get();
  return {{"installId", install.installId()}, {"installSecret", install.installSecret()}};
}

}  // namespace

PlayFabManager& PlayFabManager::Instance() {
  if (!TheInstance()) TheInstance() = std::make_unique<PlayFabManager>();
  return *TheInstance();
}

void PlayFabManager::ResetForTest() { TheInstance() = std::make_unique<PlayFabManager>(); }

void PlayFabManager::SetPlayfabId(const std::string& id) {
  _playfabId = id;
  engine::Log::Info("CHANGE PFID: " + id);
  if (!id.empty()) OnlineLinks::Get().SetUIDShow(id);
}

std::pair<std::string, std::string> PlayFabManager::BanTexts(const BackendClient::Error& error) {
  // A ban without details has no reason or end to show: the notice shows neutral marks, and still no start.
  if (error.details.empty()) return {kNoBanReason, kNoBanReason};
  const auto& [reason, times] = *error.details.begin();
  return {reason, times.empty() ? std::string(kNoBanReason) : times.front()};
}

void PlayFabManager::Banned(const BackendClient::Error& error) {
  // The notice names the account refused, so that the player can quote it to support.
  if (!error.playerId.empty()) SetPlayfabId(error.playerId);
  auto [reason, time] = BanTexts(error);
  engine::Log::Info("[PlayFab] the account is banned: " + reason + " " + time);
  OnlineLinks::Get().BannedGame(reason, time);
}

void PlayFabManager::LoginWithGoogle(bool bStart) {
  if (!engine::SignInServices::IsAuthenticated()) {
    engine::Log::Info("[Social localUser] result not success");
    if (bStart) Start("begin auth gg fail, offline");
    return;
  }
  engine::Json body = {{"titleId", BackendClient::TitleId()},
                       {"serverAuthCode", engine::SignInServices::GetServerAuthCode()},
                       {"createAccount", bStart}};
  Post(
      "/login/game-services", body,
      [this, bStart](const std::string& result) {
        Close(kWindowSwitchAccount);
        SetPlayfabId(Text(Parse(result), "playerId"));
        RelinkAndroid();
        GetUserDataFromServer(bStart);
        RegisterForPush();
      },
      [this, bStart](const BackendClient::Error& error) {
        LogError("game-services log-in", error);
        if (error.code == BackendClient::kBanned) {
          Banned(error);
        } else if (bStart) {
          Start("begin login pf gg fail, offline");
        } else {
          Tip("UI_CONNECT_FAIL");
          Close(kWindowSwitchAccount);
          GPGSManager::Logout();
        }
      });
}

void PlayFabManager::LoginWithAndroid(bool bStart) {
  engine::Json body = InstallBody();
  body["titleId"] = BackendClient::TitleId();
  body["createAccount"] = true;
  Post(
      "/login/install", body,
      [this, bStart](const std::string& result) {
        SetPlayfabId(Text(Parse(result), "playerId"));
        GetUserDataFromServer(bStart);
        RegisterForPush();
      },
      [this](const BackendClient::Error& error) {
        LogError("install log-in", error);
        if (error.code == BackendClient::kBanned) {
          Banned(error);
          return;
        }
        Start("");
      });
}

void PlayFabManager::LoginWithFacebook(bool bStart) {
  SetPlayfabId("");
  engine::Json body = {{"titleId", BackendClient::TitleId()},
                       {"accessToken", engine::SignInServices::SocialAccessToken()},
                       {"createAccount", bStart}};
  Post(
      "/login/social", body,
      [this, bStart](const std::string& result) {
        Close(kWindowSwitchAccount);
        SetPlayfabId(Text(Parse(result), "playerId"));
        if (!bStart) RelinkAndroid();
        GetUserDataFromServer(bStart);
        RegisterForPush();
      },
      [this, bStart](const BackendClient::Error& error) {
        LogError("social log-in", error);
        SetPlayfabId("");
        if (error.code == BackendClient::kBanned) {
          Banned(error);
        } else if (bStart) {
          Start("8");
        } else {
          Tip("UI_CONNECT_FAIL");
          Close(kWindowSwitchAccount);
          FacebookManager::Logout();
        }
      });
}

void PlayFabManager::GetUserDataFromServer(bool bStart) {
  ExecuteCloudScript("GetServerTimestamp", {}, [this, bStart](bool ok, const std::string& result) {
    engine::Json parsed = ok ? Parse(result) : engine::Json();
    bool integers = parsed.is_object() && parsed.contains("Timestamp");
    if (integers) {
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
    Post(
        "/player-data/read", {{"playerId", _playfabId}},
        [this, bStart](const std::string& answer) { OnPlayerData(bStart, answer); },
        [](const BackendClient::Error& error) {
          engine::Log::Error("Got error retrieving user data: " + std::to_string(error.code) + " " + error.message);
        });
  });
}

void PlayFabManager::OnPlayerData(bool bStart, const std::string& resultJson) {
  engine::Json answer = Parse(resultJson);
  engine::Json data = answer.is_object() && answer.contains("data") && answer["data"].is_object()
                          ? answer["data"]
                          : engine::Json::object();
  CloudData cloud;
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
  if (data.empty()) {
    SetUserDataToServer(false);
    Start("getuserdata_silentlogin_datanullorempty");
  } else if (!hasLocalSave) {
    SetUserDataToServer(false);
    Start("getuserdata_silentlogin_nolocalsave");
  } else {
    CompareVersion(cloud);
  }
}

void PlayFabManager::ExecuteCloudScript(const std::string& name, const std::map<std::string, std::string>& parameters,
                                        std::function<void(bool ok, const std::string& result)> callback) {
  engine::Json parameter = engine::Json::object();
  for (const auto& [key, value] : parameters) parameter[key] = value;
  engine::Log::Info("ExecuteCloudScript param " + engine::DumpJson(parameter));
  Post(
      "/function", {{"functionName", name}, {"functionParameter", parameter}, {"revision", "latest"}},
      [callback](const std::string& result) {
        engine::Json answer = Parse(result);
        const engine::Json function = answer.is_object() && answer.contains("functionResult")
                                          ? answer["functionResult"]
                                          : engine::Json();
        if (callback) callback(true, function.is_null() ? std::string() : engine::DumpJson(function));
      },
      [name, callback](const BackendClient::Error& error) {
        LogError("server-side function " + name, error);
        if (callback) callback(false, "");
      });
}

void PlayFabManager::RegisterForPush() {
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
        if (callback) callback(Text(Parse(result), "time"));
      },
      [](const BackendClient::Error& error) { engine::Log::Info("Error " + error.message); });
}

void PlayFabManager::GetPlayerCombinedInfo_Account(std::function<void(const AccountInfo&)> callback,
                                                   std::function<void()> failed) {
  Post(
      "/account/combined-info", {{"infoRequest", {{"account", true}}}},
      [callback, failed](const std::string& result) {
        engine::Json answer = Parse(result);
        AccountInfo info;
        if (!answer.is_object()) {
          engine::Log::Error("[GetPlayerCombinedInfo_Account] the answer is no JSON object");
          if (failed) failed();
          return;
        }
        info.playerId = Text(answer, "playerId");
        const engine::Json account = answer.value("accountInfo", engine::Json::object());
        if (account.is_object()) {
          if (account.contains("install") && account["install"].is_object())
            info.installId = Text(account["install"], "installId");
          if (account.contains("gameServices") && account["gameServices"].is_object()) {
            info.gameServicesId = Text(account["gameServices"], "id");
            info.gameServicesEmail = Text(account["gameServices"], "email");
          }
          if (account.contains("social") && account["social"].is_object()) info.socialId = Text(account["social"], "id");
        }
        if (callback) callback(info);
      },
      [failed](const BackendClient::Error& error) {
        LogError("combined player info", error);
        if (failed) failed();
      });
}

void PlayFabManager::LinkWithGoogle() {
  if (!engine::SignInServices::IsAuthenticated()) return;
  Post(
      "/link/game-services", {{"serverAuthCode", engine::SignInServices::GetServerAuthCode()}},
      [](const std::string&) {
        Tip("UI_LINK_SUCCESS");
        Close(kWindowLinkAccount);
      },
      [](const BackendClient::Error& error) {
        LogError("game-services link", error);
        Tip("UI_LINK_FAIL");
        Close(kWindowLinkAccount);
        GPGSManager::Logout();
      });
}

void PlayFabManager::LinkWithFacebook() {
  Post(
      "/link/social", {{"accessToken", engine::SignInServices::SocialAccessToken()}, {"forceLink", false}},
      [](const std::string&) {
        Tip("UI_LINK_SUCCESS");
        Close(kWindowLinkAccount);
      },
      [](const BackendClient::Error& error) {
        LogError("social link", error);
        Tip("UI_LINK_FAIL");
        Close(kWindowLinkAccount);
        FacebookManager::Logout();
      });
}

void PlayFabManager::GetAccountInfo() {
  Post(
      "/account/info", {{"email", engine::SignInServices::GetEmail()}},
      [this](const std::string&) {
        FacebookManager::Logout();
        LoginWithGoogle(false);
      },
      [](const BackendClient::Error& error) {
        LogError("account info", error);
        Tip("UI_SWITCH_FAIL");
        Close(kWindowSwitchAccount);
        GPGSManager::Logout();
      });
}

void PlayFabManager::GetPlayFabIDFromFacebook() {
  Post(
      "/account/ids-for-social", {{"socialIds", engine::Json::array({engine::SignInServices::SocialUserId()})}},
      [this](const std::string& result) {
        engine::Json answer = Parse(result);
        std::string playerId;
        if (answer.is_object() && answer.contains("data") && answer["data"].is_array() && !answer["data"].empty() &&
            answer["data"][0].is_object())
          playerId = Text(answer["data"][0], "playerId");
        if (playerId.empty()) {
          Tip("UI_SWITCH_FAIL");
          Close(kWindowSwitchAccount);
          FacebookManager::Logout();
          return;
        }
        if (engine::SignInServices::IsAuthenticated()) GPGSManager::Logout();
        LoginWithFacebook(false);
      },
      [](const BackendClient::Error& error) {
        LogError("player ids for social ids", error);
        Tip("UI_CONNECT_FAIL");
        Close(kWindowSwitchAccount);
      });
}

void PlayFabManager::RelinkAndroid() {
  GetPlayerCombinedInfo_Account([](const AccountInfo& info) {
    const std::string mine = engine::InstallIdentity::Get().installId();
    if (info.installId && *info.installId == mine) return;
    auto link = [] {
      engine::Json body = InstallBody();
      body["forceLink"] = true;
      Post(
          "/link/install", body, [](const std::string&) { engine::Log::Info("[PlayFab] this install is linked"); },
          [](const BackendClient::Error& error) { LogError("install link", error); });
    };
    if (!info.installId || info.installId->empty()) {
      link();
      return;
    }
    Post(
        "/unlink/install", {{"installId", *info.installId}}, [link](const std::string&) { link(); },
        [](const BackendClient::Error& error) { LogError("install unlink", error); });
  });
}

void PlayFabManager::GetTileDataAfterLaunch() {
  // Without a log-in nothing is asked of the backend; the shipped documents give the battle pass its season.
  if (_playfabId.empty()) {
    TitleData::LoadShipped();
    return;
  }
  RequestTitleData([](bool failed, const std::string& error, const std::map<std::string, std::string>& data) {
    if (failed) {
      engine::Log::Error("Got error getting titleData: " + error);
      return;
    }
    TitleData::HandleDocuments(data);
  });
  Post(
      "/statistics/read", engine::Json::object(),
      [](const std::string& result) {
        engine::Json answer = Parse(result);
        if (!answer.is_object() || !answer.contains("statistics") || !answer["statistics"].is_array()) return;
        for (const auto& statistic : answer["statistics"]) {
          if (!statistic.is_object() || Text(statistic, "name") != "PersonalOfferTarget") continue;
          if (!statistic.contains("value") || !statistic["value"].is_number_integer()) continue;
          LocalModelManager::Instance().PersonalOfferModel().SetUserPlayfabSegment(
              static_cast<int32_t>(statistic["value"].get<int64_t>()));
        }
      },
      [](const BackendClient::Error& error) {
        engine::Log::Error("Got error getting personal offer: " + std::to_string(error.code) + " " + error.message);
      });
}

void PlayFabManager::RequestTitleData(
    std::function<void(bool failed, const std::string& error, const std::map<std::string, std::string>& data)>
        callback) {
  Post(
      "/title-data/read", engine::Json::object(),
      [callback](const std::string& result) {
        engine::Json answer = Parse(result);
        std::map<std::string, std::string> data;
        if (answer.is_object() && answer.contains("data") && answer["data"].is_object()) {
          for (const auto& [key, value] : answer["data"].items())
            if (value.is_string()) data[key] = value.get<std::string>();
        }
        if (callback) callback(false, "", data);
      },
      [callback](const BackendClient::Error& error) {
        if (callback) callback(true, std::to_string(error.code) + " " + error.message, {});
      });
}

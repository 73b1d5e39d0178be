// The player's accounts: the log-ins (game services, this install, the social account), the links of an
// account to them, and the switch from one account to another.
#include "src/online/PlayFabManager.h"

#include "engine/json/JsonText.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/platform/InstallIdentity.h"
#include "engine/platform/SignInServices.h"
#include "src/online/FacebookManager.h"
#include "src/online/GPGSManager.h"
#include "src/online/OnlineLinks.h"
#include "src/online/PlayFabCalls.h"

using namespace playfab_calls;

// Only the first detail and the first of its times are used; further ones are ignored. A reason
// "cheating" with no times gives "cheating" and "-".
std::pair<std::string, std::string> PlayFabManager::BanTexts(const BackendClient::Error& error) {
  // A ban without details has no reason or end to show: the notice shows neutral marks, and still no start.
  if (error.details.empty()) return {kNoBanReason, kNoBanReason};
  const auto& [reason, times] = *error.details.begin();
  return {reason, times.empty() ? std::string(kNoBanReason) : times.front()};
}

// Takes the place of a start: the log-ins test for a ban before their other failures and do not
// call Start after it.
void PlayFabManager::Banned(const BackendClient::Error& error) {
  // The notice names the account refused, so that the player can quote it to support.
  if (!error.playerId.empty()) SetPlayfabId(error.playerId);
  auto [reason, time] = BanTexts(error);
  engine::Log::Info("[PlayFab] the account is banned: " + reason + " " + time);
  OnlineLinks::Get().BannedGame(reason, time);
}

void PlayFabManager::LoginWithGoogle(bool bStart) {
  // Without a sign-in no request is made. At start-up the game goes on offline; a log-in the
  // player asked for ends here with just the log line, and the window is left open.
  if (!engine::SignInServices::IsAuthenticated()) {
    engine::Log::Info("[Social localUser] result not success");
    if (bStart) Start("begin auth gg fail, offline");
    return;
  }
  // createAccount follows bStart: a start-up log-in may make a new account, while a switch asked
  // for by the player must find an existing one.
  engine::Json body = {{"titleId", BackendClient::TitleId()},
                       {"serverAuthCode", engine::SignInServices::GetServerAuthCode()},
                       {"createAccount", bStart}};
  Post(
      "/login/game-services", body,
      [this, bStart](const std::string& result) {
        Close(kWindowSwitchAccount);
        // The id has to be stored before the calls below: the player data request sends it, and
        // RegisterForPush returns at once while it is empty.
        SetPlayfabId(Text(engine::ParseJson(result), "playerId"));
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
          // The running game goes on after a failed switch, so the player gets a tip instead of a
          // start, and the game-services sign-in made for the attempt is dropped.
          Tip("UI_CONNECT_FAIL");
          Close(kWindowSwitchAccount);
          GPGSManager::Logout();
        }
      });
}

// Logs in with the install's own identity and asks for an account to be created whatever bStart
// says. No relink follows on success, since the log-in itself already went by this install.
void PlayFabManager::LoginWithAndroid(bool bStart) {
  engine::Json body = InstallBody();
  body["titleId"] = BackendClient::TitleId();
  body["createAccount"] = true;
  Post(
      "/login/install", body,
      [this, bStart](const std::string& result) {
        SetPlayfabId(Text(engine::ParseJson(result), "playerId"));
        GetUserDataFromServer(bStart);
        RegisterForPush();
      },
      [this](const BackendClient::Error& error) {
        LogError("install log-in", error);
        if (error.code == BackendClient::kBanned) {
          Banned(error);
          return;
        }
        // Every failure other than a ban starts the game, with an empty reason; bStart plays no
        // part in this branch.
        Start("");
      });
}

void PlayFabManager::LoginWithFacebook(bool bStart) {
  // The old id goes before the request is sent. Until the answer arrives, SetUserDataToServer and
  // RegisterForPush find no id and send nothing, so no upload is made under the account being
  // left. A failure leaves the id empty.
  SetPlayfabId("");
  engine::Json body = {{"titleId", BackendClient::TitleId()},
                       {"accessToken", engine::SignInServices::SocialAccessToken()},
                       {"createAccount", bStart}};
  Post(
      "/login/social", body,
      [this, bStart](const std::string& result) {
        Close(kWindowSwitchAccount);
        SetPlayfabId(Text(engine::ParseJson(result), "playerId"));
        // Relinks only after a log-in the player asked for, unlike the game-services log-in, which
        // relinks at start-up too.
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

// Runs one of the two callbacks, if given, and never both: failed covers a refused request as well
// as an answer that is no object.
void PlayFabManager::GetPlayerCombinedInfo_Account(std::function<void(const AccountInfo&)> callback,
                                                   std::function<void()> failed) {
  Post(
      "/account/combined-info", {{"infoRequest", {{"account", true}}}},
      [callback, failed](const std::string& result) {
        engine::Json answer = engine::ParseJson(result);
        AccountInfo info;
        if (!answer.is_object()) {
          engine::Log::Error("[GetPlayerCombinedInfo_Account] the answer is no JSON object");
          if (failed) failed();
          return;
        }
        info.playerId = Text(answer, "playerId");
        // The default covers only a missing member; the test below catches one that is present
        // with another type, such as null. In both cases the callback gets an info without linked
        // identities.
        const engine::Json account = answer.value("accountInfo", engine::Json::object());
        if (account.is_object()) {
          // The object's presence alone sets the field, so an "install" object without a readable
          // id gives an empty string rather than no value. RelinkAndroid checks for both.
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

// Does nothing without a sign-in, and then shows no tip and closes no window. A refused link signs
// out of game services again, so that no sign-in remains without its link.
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
  // forceLink is false, so the request does not ask to take the social account away from another
  // player's account; a refusal ends as a failed link.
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

// Checks that the signed-in email has an account before switching to it. The answer's content is
// not read, success alone counts. Only then is the social sign-in dropped and the log-in made, so
// a failure leaves the social session and the player id as they were.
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
        engine::Json answer = engine::ParseJson(result);
        std::string playerId;
        // Only the first entry counts: {"data": [{"playerId": "A1"}]} gives "A1", and an empty
        // array gives an empty id, which ends the switch below.
        if (answer.is_object() && answer.contains("data") && answer["data"].is_array() && !answer["data"].empty() &&
            answer["data"][0].is_object())
          playerId = Text(answer["data"][0], "playerId");
        if (playerId.empty()) {
          Tip("UI_SWITCH_FAIL");
          Close(kWindowSwitchAccount);
          FacebookManager::Logout();
          return;
        }
        // The id found only proves that an account exists; the log-in below goes by the access
        // token and sets the id itself. The game-services sign-in is dropped only now, so a lookup
        // that finds nothing does not cost the player the present one.
        if (engine::SignInServices::IsAuthenticated()) GPGSManager::Logout();
        LoginWithFacebook(false);
      },
      [](const BackendClient::Error& error) {
        LogError("player ids for social ids", error);
        Tip("UI_CONNECT_FAIL");
        Close(kWindowSwitchAccount);
      });
}

// Makes this install the one linked to the account just logged in to. If the account already names
// this install nothing is sent; if it names none, the link is made directly; if it names another,
// that one is unlinked first. When the account cannot be read, the links stay as they are.
void PlayFabManager::RelinkAndroid() {
  GetPlayerCombinedInfo_Account([](const AccountInfo& info) {
    const std::string mine = engine::InstallIdentity::Get().installId();
    if (info.installId && *info.installId == mine) return;
    // Captures nothing, so it can be copied into the unlink callback and run after this function
    // has returned.
    auto link = [] {
      engine::Json body = InstallBody();
      // Forced because this install may still be linked to the account the player has just left.
      body["forceLink"] = true;
      Post(
          "/link/install", body, [](const std::string&) { engine::Log::Info("[PlayFab] this install is linked"); },
          [](const BackendClient::Error& error) { LogError("install link", error); });
    };
    if (!info.installId || info.installId->empty()) {
      link();
      return;
    }
    // The link is made only from the success callback; if the unlink fails, the account keeps its
    // old install and the error is logged.
    Post(
        "/unlink/install", {{"installId", *info.installId}}, [link](const std::string&) { link(); },
        [](const BackendClient::Error& error) { LogError("install unlink", error); });
  });
}

// The game's account on its backend: the start-up log-in chain (the game-services account when the
// silent sign-in succeeded, else this install), the server time and the player data that decide how the
// game starts, the ban notice, and later the linking, switching and relinking the account windows ask
// for, and the push token's registration. One instance for the app's life; main thread only. Everything
// that talks to the backend for a player (cloud save, title data, mail) needs the player id set here.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "src/online/BackendClient.h"

class PlayFabManager {
 public:
  // The account's linked identities (combined player info): each present when linked.
  struct AccountInfo {
    std::string playerId;
    std::optional<std::string> installId;  // this machine's stand-in for the Android device identity
    std::optional<std::string> gameServicesId;
    std::optional<std::string> gameServicesEmail;
    std::optional<std::string> socialId;
  };

  static PlayFabManager& Instance();
  // A fresh instance (tests).
  static void ResetForTest();

  const std::string& PlayfabId() const { return _playfabId; }
  // Logs "CHANGE PFID: " and the value; a non-empty id goes to the start screen (GameLauncher.SetUIDShow).
  void SetPlayfabId(const std::string& id);
  std::string GetPlayFabId() const { return _playfabId; }
  std::string pushToken;

  // The start-up chain and the player's own log-ins.
  void LoginWithGoogle(bool bStart);
  void LoginWithAndroid(bool bStart);
  void LoginWithFacebook(bool bStart);
  void GetUserDataFromServer(bool bStart);
  // A server-side function; the callback gets the function's result as JSON text ("" on failure).
  void ExecuteCloudScript(const std::string& name, const std::map<std::string, std::string>& parameters,
                          std::function<void(bool ok, const std::string& result)> callback);
  void RegisterForPush();
  // The backend's time as its ISO text ("2026-12-29T06:00:00.000Z"); an error is only logged.
  void GetServerTime(std::function<void(const std::string& time)> callback);
  // failed runs instead of callback when the backend gives no readable answer.
  void GetPlayerCombinedInfo_Account(std::function<void(const AccountInfo&)> callback,
                                     std::function<void()> failed = nullptr);
  void LinkWithGoogle();
  void LinkWithFacebook();
  void GetAccountInfo();
  void GetPlayFabIDFromFacebook();
  void RelinkAndroid();

  // The cloud copy of the save: the player data's values by key.
  using CloudData = std::map<std::string, std::string>;
  // The folder of the data folder that keeps, per import, the local files the import replaced.
  static constexpr const char* kCloudBackupFolder = "CloudBackup";
  // Uploads the seven root records (only a whole copy is sent); sw closes the Loading window at every end.
  void SetUserDataToServer(bool sw);
  // The start-up choice between the cloud copy and the main save file (by player id and save version):
  // one start of the game with its reason, or the import-error pop-up.
  void CompareVersion(const CloudData& cloud);
  // Hands the cloud copy to the save (LocalSave::ImportFromCloud); false, the local save untouched and the
  // import-error pop-up shown, when the copy does not read or cannot be imported.
  bool UpdateServerDataToLocal(const CloudData& cloud, bool bStart);
  // The save's records always serialise; a test names a section that then does not ("": none).
  static void FailSectionForTest(const std::string& key);
  // After the launch, for a signed-in player: the backend's title data to their owners (TitleData) and
  // the statistic "PersonalOfferTarget" to the personal offers. Without a log-in nothing is asked: the
  // shipped title documents stand in.
  void GetTileDataAfterLaunch();
  // The tables' title-data request: all title data, answered to the callback.
  void RequestTitleData(std::function<void(bool failed, const std::string& error,
                                           const std::map<std::string, std::string>& data)> callback);

  // The reason and time the ban notice shows for a ban error (its first detail; neutral texts without one).
  static std::pair<std::string, std::string> BanTexts(const BackendClient::Error& error);
  static constexpr const char* kNoBanReason = "-";

 private:
  void Banned(const BackendClient::Error& error);
  void OnPlayerData(bool bStart, const std::string& resultJson);
  std::string _playfabId;
};

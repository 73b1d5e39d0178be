// The account flow's stand-in until the online services are built: on its first frame (or after the
// delay the switch gives) it settles the log-in as the real flow would and calls the launcher. By
// default the log-in fails (offline) and the game starts at once with an empty reason. A switch file
// "account_standin.json" in the data folder changes the answer, for tests and for trying the paths:
//   {"answer": "offline" | "none" | "ban", "delaySeconds": 0, "accountId": "...", "banReason": "...",
//    "banTime": "..."}
// "none" never answers (the launcher's time-out starts the game), "ban" refuses the log-in with the ban
// notice. The other calls of the online services that the start makes are here in thin form.
#pragma once
#include <string>

#include "engine/scene/Behaviour.h"

class AccountFlow : public engine::Behaviour {
 public:
  static constexpr const char* SwitchFile = "account_standin.json";

  enum class Answer { Offline, None, Ban };
  struct Switch {
    Answer answer = Answer::Offline;
    float delaySeconds = 0.0f;
    std::string accountId;
    std::string banReason;
    std::string banTime;
  };
  // The switch file read; the default (offline at once) without one or with a broken one (reported).
  static Switch ReadSwitch();

  // The backend account id of the signed-in player; "" while none (offline).
  static const std::string& PlayFabId() { return mPlayFabId; }
  // The social SDK's start: nothing to start on this system.
  static void InitSdks();
  // On the very first start, the current UTC time in ticks (100 ns since 0001-01-01) in the enciphered
  // preference "set_first_setup_time"; never overwritten, but a Unix-seconds value of an earlier build
  // becomes the same instant in ticks.
  static void RecordFirstSetupTime();
  static constexpr const char* FirstSetupTimeKey = "set_first_setup_time";
  // The unsent-request queue and its polling: nothing is ever queued while the backend is not built.
  static void InitNetCaches() {}
  static void StartPing() {}
  // Title data: the shipped documents (TitleData::LoadShipped) until a backend serves them; the backend's
  // title data and the personal-offer statistic only for a player with a backend account.
  static void GetTileDataAfterLaunch();
  static void ResetForTest() { mPlayFabId.clear(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Settle();
  Switch mSwitch;
  bool mSettled = false;
  float mStartTime = 0.0f;
  static inline std::string mPlayFabId;
};

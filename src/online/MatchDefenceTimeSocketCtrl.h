// The connection of the two-player defence-time match (game mode 3101). The match has no server yet:
// the connection stays closed and every operation is empty, but the battle tells it of the hero's
// skills, death and revive, its score and the end of the time, so the calls stay where the match will
// want them. A scene singleton, made on first use.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/core/Singleton.h"

enum class MatchMessageType : int16_t {
  eInvalid = 0,
  eGameStart = 10,
  eGameEnd = 11,
  eUserComeIn = 12,
  eUserLeave = 13,
  eLearnSkill = 21,
  eDead = 22,
  eReborn = 23,
  eScoreUpdate = 24,
};

// One message of the match.
struct MatchMessage {
  std::string nickname;
  std::string userid;
  int16_t msgtype = 0;  // a MatchMessageType
  int32_t argint = 0;
  uint32_t time = 0;
};

class MatchDefenceTimeSocketCtrl : public Singleton<MatchDefenceTimeSocketCtrl> {
 public:
  enum class ConnectState : int32_t { eConnecting = 0, eConnected = 1, eClose = 2 };

  void init() {}
  void Deinit() {}
  void Connect() {}
  void Close() {}
  void Send(MatchMessageType /*msgtype*/, int32_t /*arg*/) {}
  void Send(const std::string& /*str*/) {}
  // The message's bytes as sent (the game's texts are UTF-8).
  static std::vector<uint8_t> getBytes(const std::string& message) { return {message.begin(), message.end()}; }

  ConnectState State() const { return mState; }
  bool IsConnected() const { return mState == ConnectState::eConnected; }

  // The match server's secure web-socket address (port 4443, "/matching"); empty while the match has no server.
  std::string url;
  std::string otheruserid;
  std::string myname;

 private:
  ConnectState mState = ConnectState::eClose;
};

// The battle's calls: to the connection when one can be had (none while the game quits).
inline void MatchSend(MatchMessageType msgtype, int32_t arg) {
  if (MatchDefenceTimeSocketCtrl* ctrl = MatchDefenceTimeSocketCtrl::Instance()) ctrl->Send(msgtype, arg);
}

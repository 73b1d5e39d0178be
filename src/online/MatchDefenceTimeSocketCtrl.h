// The connection of the two-player defence-time match. The match sends nothing yet: every operation is
// empty, but the battle tells it of the hero's skills, death and revive, so the calls stay where the
// match will want them.
#pragma once
#include <cstdint>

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

class MatchDefenceTimeSocketCtrl {
 public:
  static void Send(MatchMessageType /*msgtype*/, int32_t /*arg*/) {}
};

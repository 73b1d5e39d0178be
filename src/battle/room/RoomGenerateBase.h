// The room generator base of a battle run, in the thin form the map reader needs until the room sequence
// is built: the room kinds a map id names.
#pragma once
#include <cstdint>

class RoomGenerateBase {
 public:
  enum class RoomType : int32_t { eInvalid = 0, eNormal = 1, eEvent = 2, eBoss = 3, eDefence = 4 };
};

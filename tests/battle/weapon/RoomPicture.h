// A room drawn as a picture (the map tests' letters), read by the room grids: where its stones stand and
// the world rectangle of its cells. Apart from the arena's header, which carries the registry stand-in.
#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace weapon_test {

struct RoomPicture {
  std::vector<engine::Vector3> stones;
  float left = 0, right = 0, top = 0, bottom = 0;
};

RoomPicture ReadRoomPicture(const std::vector<std::string>& picture, float ox, float oy);

}  // namespace weapon_test

/*
 * Reads a drawn picture through the room grids and returns the world positions of its stones, the
 * cells holding good ID 1001, with the rectangle round the outer edges of its cells.
 */
#include "tests/battle/weapon/RoomPicture.h"

#include "tests/battle/RoomTestSupport.h"

namespace weapon_test {

RoomPicture ReadRoomPicture(const std::vector<std::string>& picture, float ox, float oy) {
  RoomGrids grids = room_test::GridsOf(picture, ox, oy);
  RoomPicture room;
  const engine::Vector3 first = grids.coordinates.GetWorldPosition(0, 0);
  const engine::Vector3 last = grids.coordinates.GetWorldPosition(grids.width() - 1, grids.height() - 1);
  // Half the row pitch; the division needs a picture of two rows or more.
  const float halfZ = (first.z - last.z) / static_cast<float>(grids.height() - 1) / 2;
  room.left = first.x - 0.5f;
  room.right = last.x + 0.5f;
  room.top = first.z + halfZ;
  room.bottom = last.z - halfZ;
  for (int32_t y = 0; y < grids.height(); ++y)
    for (int32_t x = 0; x < grids.width(); ++x)
      if (grids.GetGoodID(x, y) == 1001) room.stones.push_back(grids.coordinates.GetWorldPosition(x, y));
  return room;
}

}  // namespace weapon_test

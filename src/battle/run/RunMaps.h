// The map files as the running battle sees them: the map format with the path context of the run data
// (mode, chapter map set, activity difficulty, daily id). The room generator asks it which map ids exist
// and how tall a map is until the room builder answers these itself.
#pragma once
#include <string>

class RoomMapFormat;
struct MapPathContext;

class RunMaps {
 public:
  // The battle's map reader, its context refreshed from the run data.
  static RoomMapFormat& Maps();
  // The run data's path context: mode, chapter map set, activity difficulty, daily id, current room.
  static MapPathContext Context();
  static bool HaveTmx(const std::string& tmxid);
  static int32_t GetRoomHeight(const std::string& tmxid);
  // Tests: the cached map texts dropped.
  static void Clear();
};

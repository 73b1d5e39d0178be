// What the room run asks of the room builder: the room's map and goods. Each member holds its neutral
// answer until InstallBattleLinks fills it with the battle's own. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

class RoomControlBase;

struct RunLinks {
  // --- The room builder (MapCreator) ---
  // MapCreator.CreateMap with a Transfer (room controller, room number, template number, map id).
  std::function<void(RoomControlBase* ctrl, int32_t roomId, int32_t resourcesId, const std::string& tmxId)> CreateMap =
      [](RoomControlBase*, int32_t, int32_t, const std::string&) {};
  // MapCreator.CreateOneGoods / CreateGoodExtra: a map good by id at a grid cell.
  std::function<void(int32_t goodId, int32_t x, int32_t y)> CreateOneGoods = [](int32_t, int32_t, int32_t) {};
  std::function<void(int32_t goodId, int32_t x, int32_t y)> CreateGoodExtra = [](int32_t, int32_t, int32_t) {};

  static RunLinks& Get();
  static void Reset() { Get() = {}; }
};

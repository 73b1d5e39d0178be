// One cell of an editable tile map: in a defence room the room builder puts one on every cell, the build
// phase paints stone tiles and water onto the empty ones, and once the room's door opens the built
// terrain is cleared away. A tile that came filled from the map is locked.
#pragma once
#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class TileVO : public engine::Behaviour {
 public:
  static constexpr int32_t BuiltStone = 21002;  // map_good first id 20001 + goods 1001
  static constexpr int32_t BuiltWater = 21007;  // 20001 + 1006

  void Init(int32_t x, int32_t y, int32_t value);
  // Puts a copy of the template on the tile as its built terrain (keeping the template's local place).
  void SetTileData(int32_t id, const engine::GameObject* prefab);
  // Destroys what stands on the tile; the tile reads empty.
  void ResetTile();
  // Clears the built terrain: water at once, a drawn tile after a 1 s slide toward the viewer.
  void HideTerrain();
  // The developer editor's brush: a template with a collider on layer 31, run starts with their caps.
  void SetTile(int32_t id, const engine::GameObject* prefab);
  engine::GameObject* CreateSubGood(int32_t goodsid);
  bool IsWater() const { return Value % 10000 == 1007; }

  int32_t X = 0, Y = 0;
  int32_t Value = 0;
  bool IsLock = false;
  engine::Ref<engine::GameObject> child;
  engine::Ref<engine::GameObject> good;
};

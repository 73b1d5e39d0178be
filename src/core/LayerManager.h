// The physics layer numbers of the game's layers by name, and the masks built from them: what a bullet
// of each layer kind collides with, what blocks movement on the ground, what counts as map. Static;
// bit n of a mask stands for layer n.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

class LayerManager {
 public:
  // The layer number of a layer name; -1 for a name the game does not have.
  static int32_t NameToLayer(std::string_view name);

  static const int32_t UI;
  static const int32_t Player;
  static const int32_t Map;
  static const int32_t Goods;
  static const int32_t Fly;
  static const int32_t MapOutWall;
  static const int32_t Bullet;
  static const int32_t Bullet2Map;
  static const int32_t PlayerAbsorb;
  static const int32_t PlayerAbsorbImme;
  static const int32_t Entity2MapOutWall;
  static const int32_t Entity2Stone;
  static const int32_t Entity2Water;
  static const int32_t Stone;
  static const int32_t Waters;
  static const int32_t BattleHits;
  static const int32_t BulletResist;
  static const int32_t Hide;

  // By bullet layer kind: 0 hits the player, outer walls, map-blocking and resisting layers; 1 all but
  // the map-blocking layer; 2 only the player and resisting layers.
  static const std::array<int32_t, 3> BulletTriggers;
  static const int32_t HitEntity;
  static const int32_t MapAllInt;
  static const int32_t Move_Fly;
  static const int32_t Move_Ground;

  static constexpr int32_t RenderQueue_Fly = 3000;
  static constexpr int32_t RenderQueue_Default = 2000;

  // BulletTriggers[type] for the kinds 0, 1 and 2; other kinds are reported and give 0.
  static int32_t GetBullet(int32_t type);
  static bool IsCollisionMap(int32_t layer);
};

/*
 * Turns layer names into numbers through one constant table and builds the collision masks from
 * those numbers during start-up. The table is a compile-time constant, so NameToLayer works at any
 * time. The constants and masks may still be unset while static initialisers of other source files
 * run, so those should not read them.
 */
#include "src/core/LayerManager.h"

#include <string>

#include "src/core/SdkManager.h"

namespace {

struct NamedLayer {
  std::string_view name;
  int32_t layer;
};

// The scene's layer table: the engine's built-in UI layer and the game's own layers from 8 up.
constexpr NamedLayer kLayers[] = {
    {"Default", 0},           {"UI", 5},
    {"Player", 8},            {"Map", 9},
    {"Goods", 10},            {"Fly", 11},
    {"MapOutWall", 12},       {"Bullet", 13},
    {"Bullet2Map", 14},       {"PlayerAbsorb", 15},
    {"PlayerAbsorbImme", 16}, {"Entity2MapOutWall", 17},
    {"Entity2Stone", 18},     {"Entity2Water", 19},
    {"Stone", 20},            {"Waters", 21},
    {"BattleHits", 22},       {"BulletResist", 23},
    {"Hide", 24},
};

// An unknown name arrives as -1 and adds no bit, where shifting by it would be undefined. Bit(8)
// is 256; layers must stay below 32.
int32_t Bit(int32_t layer) { return layer < 0 ? 0 : static_cast<int32_t>(1u << layer); }

}  // namespace

int32_t LayerManager::NameToLayer(std::string_view name) {
  // The match is exact, including case.
  for (const NamedLayer& l : kLayers)
    if (l.name == name) return l.layer;
  return -1;
}

const int32_t LayerManager::UI = NameToLayer("UI");
const int32_t LayerManager::Player = NameToLayer("Player");
const int32_t LayerManager::Map = NameToLayer("Map");
const int32_t LayerManager::Goods = NameToLayer("Goods");
const int32_t LayerManager::Fly = NameToLayer("Fly");
const int32_t LayerManager::MapOutWall = NameToLayer("MapOutWall");
const int32_t LayerManager::Bullet = NameToLayer("Bullet");
const int32_t LayerManager::Bullet2Map = NameToLayer("Bullet2Map");
const int32_t LayerManager::PlayerAbsorb = NameToLayer("PlayerAbsorb");
const int32_t LayerManager::PlayerAbsorbImme = NameToLayer("PlayerAbsorbImme");
const int32_t LayerManager::Entity2MapOutWall = NameToLayer("Entity2MapOutWall");
const int32_t LayerManager::Entity2Stone = NameToLayer("Entity2Stone");
const int32_t LayerManager::Entity2Water = NameToLayer("Entity2Water");
const int32_t LayerManager::Stone = NameToLayer("Stone");
const int32_t LayerManager::Waters = NameToLayer("Waters");
const int32_t LayerManager::BattleHits = NameToLayer("BattleHits");
const int32_t LayerManager::BulletResist = NameToLayer("BulletResist");
const int32_t LayerManager::Hide = NameToLayer("Hide");

// Kind 2, for example, is bit 8 plus bit 23: 256 + 8388608 = 8388864.
const std::array<int32_t, 3> LayerManager::BulletTriggers = {
    Bit(NameToLayer("Player")) | Bit(NameToLayer("MapOutWall")) | Bit(NameToLayer("Bullet2Map")) |
        Bit(NameToLayer("BulletResist")),
    Bit(NameToLayer("Player")) | Bit(NameToLayer("MapOutWall")) | Bit(NameToLayer("BulletResist")),
    Bit(NameToLayer("Player")) | Bit(NameToLayer("BulletResist")),
};
const int32_t LayerManager::HitEntity = Bit(NameToLayer("Player"));
const int32_t LayerManager::MapAllInt =
    Bit(NameToLayer("Stone")) | Bit(NameToLayer("Waters")) | Bit(NameToLayer("MapOutWall"));
// An empty mask matches no layer.
const int32_t LayerManager::Move_Fly = 0;
// Bits 20 and 21 give 3145728; the outer walls are in MapAllInt but not here.
const int32_t LayerManager::Move_Ground = Bit(NameToLayer("Stone")) | Bit(NameToLayer("Waters"));

int32_t LayerManager::GetBullet(int32_t type) {
  // Keeps the index inside the three masks; the 0 returned otherwise matches no layer.
  if (type < 0 || type > 2) {
    SdkManager::Bugly_Report("LayerManager", "GetBullet type " + std::to_string(type) + " is not 0, 1 or 2");
    return 0;
  }
  return BulletTriggers[type];
}

// Takes a layer number, not a mask: 20 is true, 1 << 20 is false. The layers are those of
// MapAllInt, so change both together.
bool LayerManager::IsCollisionMap(int32_t layer) { return layer == Stone || layer == Waters || layer == MapOutWall; }

// The monster weapons' arena, shared by their two test files: a shooter, a weapon armed by class name
// and row, and the bullets of each frame read back and grouped by volley.
#pragma once
#include <algorithm>
#include <cmath>
#include <map>
#include <deque>
#include <fstream>
#include <typeinfo>
#include <set>

#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/weapon/Weapon1024.h"
#include "src/battle/weapon/WeaponMonsterBase.h"
#include "src/core/Updater.h"
#include "tests/battle/RoomTestSupport.h"
#include "tests/battle/weapon/WeaponTestSupport.h"

namespace weapon_test {

// A shipped row whose bullet is plain and does not move.
inline constexpr int32_t kStillRow = 5015;

class MonsterWeaponTest : public WeaponTest {
 protected:
  struct Shot {
    int frame;
    float x, z, heading;
    int64_t rebound;
    engine::Vector3 world;
  };
  // The fixture's helpers are out of line: compiled once for both of the weapons' test files.
  void TearDown() override;
  std::unique_ptr<WeaponBase> Arm(EntityBase* e, const std::string& name, int32_t row = kStillRow);
  Dummy* Shooter(float facing = 0.0f);
  // The bullets of the shooter flying now, taken back to their pool once read.
  void Collect(EntityBase* shooter, int frame, std::vector<Shot>& out);
  // Fires once and reads the bullets of each following frame.
  std::vector<Shot> Fire(EntityBase* shooter, WeaponBase& w, int frames);
  // The shots grouped by frame, each volley sorted by heading then offset.
  static std::vector<std::vector<Shot>> Volleys(const std::vector<Shot>& shots);
};

}  // namespace weapon_test

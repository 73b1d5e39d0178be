// The fixture of the split bullet tests, shared by SplitBulletsTest.cpp and SplitBulletsEndsTest.cpp:
// one file for all of the tests took too long to compile.
#pragma once
#include <cmath>
#include <set>
#include <vector>

#include "src/battle/room/MapCreator.h"
#include "src/battle/weapon/Bullet3035.h"
#include "src/battle/weapon/BulletBombBase.h"
#include "src/battle/weapon/BulletBombDodge.h"
#include "src/battle/weapon/BulletBomberman.h"
#include "src/battle/weapon/BulletCallBase.h"
#include "src/battle/weapon/BulletDivideBase.h"
#include "src/battle/weapon/BulletDivideRangeBase.h"
#include "src/battle/weapon/BulletFlyDivideBase.h"
#include "src/battle/weapon/BulletSlopeBase.h"
#include "src/battle/weapon/BulletSlopeCreateBase.h"
#include "tests/battle/RoomTestSupport.h"
#include "tests/battle/weapon/BulletBasesSupport.h"

namespace weapon_test::split_test {

inline constexpr int32_t kShot = 4001;   // speed 8, range 6, straight, no linger
inline constexpr int32_t kChild = 3001;  // speed 14, range 6

// How often a flight ended: each end of these runs OnOverDistance once.
template <typename Base>
class Counting : public Base {
 public:
  int ends = 0;

 protected:
  void OnOverDistance() override {
    ++ends;
    Base::OnOverDistance();
  }
};

class SplitTest : public BasesTest {
 protected:
  // Every bullet of the id the other pool made so far, out or back.
  int32_t Made(int32_t id) { return static_cast<int32_t>(Flying(id).size()) + release->Bullet()->IdleCount(id); }
  static std::multiset<int> Headings(const std::vector<BulletBase*>& bullets) {
    std::multiset<int> out;
    for (const BulletBase* b : bullets) out.insert(static_cast<int>(std::lround(b->bulletAngle)) % 360);
    return out;
  }
};

}  // namespace weapon_test::split_test

// The fixture of the second monster family's arena tests, shared by AI3041_3090Test.cpp,
// AI3041_3090MoreTest.cpp and AI3041_3090DeathTest.cpp: one file for all of the tests took too long to compile.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTestDriver.h"
#include "src/battle/ai/AITowerCallBase.h"
#include "src/battle/ai/behaviours/AI3041_3090.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/monster/EntityMonsterBase.h"
#include "src/battle/room/BattlePools.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/BulletRedLineCtrl.h"
#include "src/core/Utils.h"
#include "tests/battle/ai/AI3001_3040Support.h"
#include "tests/battle/ai/AITreeDescribe.h"

namespace secondfamily_test {

using ai_test::DescribeList;
using ai_test::Step;

// Sets up the arena with this family's behaviours registered and turns bullets in flight into
// headings that tests can compare. NewYaws compares the bullets now active with the set kept in
// flying_ from its previous call; Volleys repeats that each frame, and ExpectYaws matches the
// result against expected angles. Because of that kept set, a measurement starts with one call
// whose result is ignored.
class AI3041_3090Test : public ai_test::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterAI3041_3090(behaviours);
  }
  // Both hooks are global and may hold lambdas over a test's locals, so they go back to their
  // defaults before the next test can call them.
  void TearDown() override {
    BattleLinks::Get().BattleNeedGuide = BattleLinks().BattleNeedGuide;
    GameLogic::ScriptedRange = nullptr;
    FamilyTest::TearDown();
  }
  // A zero vector stands for "no place given" and becomes Cell(5, 4), so the origin itself cannot
  // be asked for. A failed spawn is reported and still returns null.
  EntityMonsterBase* Fighter(int32_t id, bool elite = false, engine::Vector3 at = {}) {
    EntityMonsterBase* m = Monster(id, at == engine::Vector3() ? Cell(5, 4) : at, elite);
    EXPECT_NE(m, nullptr) << id;
    if (m != nullptr && hero != nullptr) m->m_HatredTarget(hero);
    return m;
  }
  static AIBase* AIOfEntity(EntityBase* e) {
    auto* m = dynamic_cast<EntityMonsterBase*>(e);
    return m != nullptr ? m->GetAI() : nullptr;
  }
  // The bullets in flight now (pooled ones wait inactive).
  static std::set<BulletBase*> Bullets() {
    std::set<BulletBase*> all;
    for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>())
      if (b->gameObject()->activeInHierarchy()) all.insert(b);
    return all;
  }
  // The headings (degrees in [0, 360), sorted) of the bullets that took off since the last call.
  std::vector<float> NewYaws() {
    std::vector<float> yaws;
    const std::set<BulletBase*> now = Bullets();
    for (BulletBase* b : now)
      if (flying_.count(b) == 0) yaws.push_back(Fold(b->transform()->eulerAngles().y));
    // A bullet that lands drops out of the set and counts anew when the pool sends it off again,
    // provided a call came in between; hence one call a frame.
    flying_ = now;
    std::sort(yaws.begin(), yaws.end());
    return yaws;
  }
  // Steps n frames; each frame that made bullets gives their headings.
  std::vector<std::pair<int32_t, std::vector<float>>> Volleys(int32_t n) {
    std::vector<std::pair<int32_t, std::vector<float>>> out;
    NewYaws();
    for (int32_t f = 0; f < n; ++f) {
      Frames(1);
      std::vector<float> yaws = NewYaws();
      if (!yaws.empty()) out.push_back({engine::Time::frameCount(), yaws});
    }
    return out;
  }
  std::set<BulletBase*> flying_;
  // -30 becomes 330. Values that round to 360.0, such as 359.97, become 0, as they would otherwise
  // sort last and be paired with the wrong expected heading.
  static float Fold(float deg) {
    float d = std::fmod(deg, 360.0f);
    if (d < 0) d += 360.0f;
    return std::round(d * 10.0f) / 10.0f >= 360.0f ? 0.0f : d;
  }
  static std::vector<float> Folded(std::vector<float> yaws) {
    for (float& y : yaws) y = Fold(y);
    std::sort(yaws.begin(), yaws.end());
    return yaws;
  }
  // Pairs by index, so got must already be folded and sorted, as NewYaws returns it. A wrong count
  // ends only this helper, not the calling test.
  static void ExpectYaws(const std::vector<float>& got, const std::vector<float>& want, const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    const std::vector<float> w = Folded(want);
    for (size_t i = 0; i < got.size(); ++i) {
      float d = std::fabs(got[i] - w[i]);
      // Takes the shorter way round the circle: 359.8 against 0 differs by 0.2, not 359.8.
      d = std::min(d, 360.0f - d);
      EXPECT_LT(d, 0.6f) << what << " bullet " << i << ": " << got[i] << " vs " << w[i];
    }
  }
};

}  // namespace secondfamily_test

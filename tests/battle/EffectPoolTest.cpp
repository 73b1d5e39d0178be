#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "src/battle/room/BattlePools.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "tests/hub/HubTestSupport.h"

namespace {

class EffectPoolTest : public HubTest {
 protected:
  // Plays until the given seconds of game time have passed since the pool was made.
  void PlayFor(float seconds) {
    const float end = engine::Time::time() + seconds;
    for (int i = 0; i < 100000 && engine::Time::time() < end - 1e-3f; ++i) Frames(1, 0.25f);
  }
};

TEST_F(EffectPoolTest, AnUntouchedPathLosesItsLastIdleObjectAfter250Seconds) {
  EffectManager pool;
  pool.Cache(pool.Get("Effect/Hit/HitNormal"));
  PlayFor(246);
  EXPECT_EQ(pool.IdleCount("Effect/Hit/HitNormal"), 1);
  PlayFor(9);
  EXPECT_EQ(pool.IdleCount("Effect/Hit/HitNormal"), 0);
}

TEST_F(EffectPoolTest, FoodKeepsTwentyAfter195Seconds) {
  EffectManager pool;
  std::vector<engine::GameObject*> taken;
  for (int i = 0; i < 30; ++i) taken.push_back(pool.Get("Game/Food/3001"));
  for (engine::GameObject* o : taken) pool.Cache(o);
  PlayFor(189);
  EXPECT_EQ(pool.IdleCount("Game/Food/3001"), 30);
  PlayFor(6);   // 195 s idle
  PlayFor(4.5f);  // the next pass
  EXPECT_EQ(pool.IdleCount("Game/Food/3001"), 20);
}

TEST_F(EffectPoolTest, TrimmingStandsStillWhilePaused) {
  EffectManager pool;
  pool.Cache(pool.Get("Effect/Spark"));
  GameLogic::SetPause(true);
  Frames(1200, 0.25f);
  GameLogic::SetPause(false);
  EXPECT_EQ(pool.IdleCount("Effect/Spark"), 1);
}

TEST_F(EffectPoolTest, TakingAndReturning) {
  EffectManager pool;
  engine::GameObject* a = pool.Get("Effect/Spark");
  EXPECT_EQ(a->transform()->position().x, 10000.0f);
  EXPECT_EQ(a->name(), "Effect/Spark");
  a->transform()->SetPosition({1, 2, 3});
  pool.Cache(a);
  pool.Cache(a);  // queued once
  EXPECT_EQ(pool.IdleCount("Effect/Spark"), 1);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->transform()->parent(), GameNode::m_PoolParent());
  engine::GameObject* again = pool.Get("Effect/Spark");
  EXPECT_EQ(again, a);
  EXPECT_TRUE(again->activeSelf());
  EXPECT_EQ(again->transform()->position().x, 10000.0f);
  pool.Cache(nullptr);  // ignored
  pool.Release();
  EXPECT_EQ(pool.IdleCount("Effect/Spark"), 0);
}

}  // namespace

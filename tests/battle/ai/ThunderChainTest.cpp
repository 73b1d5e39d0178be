// The thunder chain in the arena: markers leave the caster one delay apart toward the room's quarters
// in turn and each strike's bullet comes 1.4 s after its marker; cancelling takes back the markers and
// the strikes to come; each marker goes back to the effect pool with its strike.
#include <gtest/gtest.h>

#include "src/battle/ai/ThunderContinueMgr.h"
#include "src/battle/room/BattlePools.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/core/Updater.h"
#include "tests/battle/ai/AITestSupport.h"

namespace {

class ThunderChainTest : public ai_test::AITest {
 protected:
  std::shared_ptr<ThunderContinueMgr::ThunderContinueReceive> Chain(EntityBase* caster) {
    ThunderContinueMgr::ThunderContinueData d;
    d.entity = caster;
    d.bulletid = 1001;
    d.count = 4;
    d.delay = 0.15f;
    return ThunderContinueMgr::GetThunderContinue(d);
  }
  int32_t Quarter(engine::Vector3 p) {
    const GridCell c = creator.GetRoomXY(p);
    const int32_t w = creator.GetGrids().width(), h = creator.GetGrids().height();
    return (c.x < w / 2 ? 0 : 1) + (c.y < h / 2 ? 0 : 2);
  }
};

TEST_F(ThunderChainTest, StrikesLandOneDelayApartInTheQuartersInTurn) {
  EntityBase* caster = Walker(Cell(5, 7));
  const float t0 = Updater::AliveTime();
  auto chain = Chain(caster);
  std::vector<float> strikes, markers;
  size_t out = release->Bullet()->OutCount(), seen = 0;
  for (int i = 0; i < 150; ++i) {
    Frames(1);
    for (; seen < chain->positions.size(); ++seen) markers.push_back(Updater::AliveTime() - t0);
    for (size_t now = release->Bullet()->OutCount(); out < now; ++out) strikes.push_back(Updater::AliveTime() - t0);
  }
  ASSERT_EQ(markers.size(), 4u);
  ASSERT_EQ(strikes.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(markers[i], 0.15f * i, 1.5f / 60.0f) << i;
    EXPECT_NEAR(strikes[i], 1.4f + 0.15f * i, 1.5f / 60.0f) << i;
    EXPECT_EQ(Quarter(chain->positions[i]), i) << i;
  }
  EXPECT_TRUE(chain->prev_effects.empty());  // each marker went back with its strike
}

TEST_F(ThunderChainTest, CancellingTakesBackTheMarkersAndTheStrikesToCome) {
  EntityBase* caster = Walker(Cell(5, 7));
  const size_t out = release->Bullet()->OutCount();
  auto chain = Chain(caster);
  Frames(60);
  EXPECT_EQ(chain->prev_effects.size(), 4u);
  std::vector<engine::GameObject*> markers;
  for (auto& m : chain->prev_effects) markers.push_back(m.get());
  chain->Deinit();
  EXPECT_TRUE(chain->prev_effects.empty());
  EXPECT_TRUE(chain->seqs.empty());
  for (engine::GameObject* m : markers) {
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->activeSelf());  // back in the pool
  }
  Frames(90);
  EXPECT_EQ(release->Bullet()->OutCount(), out);
  // A chain started again takes its markers from the pool.
  auto again = Chain(caster);
  Frames(2);
  ASSERT_FALSE(again->prev_effects.empty());
  EXPECT_EQ(again->prev_effects[0].get(), markers[0]);
}

}  // namespace

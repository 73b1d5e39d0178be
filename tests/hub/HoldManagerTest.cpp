/*
 * Checks the holder of the hub's services: it registers itself, makes each service once, warms the
 * battle pools from the preload table and keeps a persistent pool of its own. BattleDataReset
 * starts a run by applying row 0, and PreLoad then applies later rows as their ids come up. The
 * warmed bullets are counted in the ReleaseManager's pools, so both components sit on one root
 * object, and sounds go to a recorder.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/drop/DropManager.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/room/BattlePools.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/core/ResourceManager.h"
#include "src/hub/GameLinks.h"
#include "src/hub/HoldManager.h"
#include "src/screens/main/GuideManager.h"
#include "tests/hub/HubTestSupport.h"
#include "tests/hub/RecordingSound.h"

namespace {

class HoldManagerTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    engine::GameObject* root = engine::GameObject::Create("GameRoot");
    hold = root->AddComponent<HoldManager>();
    release = root->AddComponent<ReleaseManager>();
    hold->SetSound(&sound);
    // Preload rows 0 (bullets, effects, goods, sounds), 3 and 5 (empty).
    hub_fixtures::LoadCoreTables();
  }
  HoldManager* hold = nullptr;
  ReleaseManager* release = nullptr;
  RecordingSound sound;
};

TEST_F(HoldManagerTest, RegistersAndMakesItsServicesOnce) {
  EXPECT_EQ(GameLogic::Hold(), hold);
  EXPECT_EQ(GameLogic::Release(), release);
  EXPECT_EQ(hold->Drop(), hold->Drop());
  EXPECT_EQ(hold->Pool(), hold->Pool());
  EXPECT_TRUE(hold->Guide()->bBattleNeedGuide);
  EXPECT_EQ(hold->Sound(), &sound);
}

TEST_F(HoldManagerTest, PreloadWarmsThePools) {
  hold->Drop()->level_dropequip = 3;  // reloaded from the save (none here)
  hold->BattleDataReset();
  EXPECT_EQ(hold->Drop()->level_dropequip, 0);
  // PreLoadCount is the id of the last row applied, not a number of rows, so it is 0 after row 0.
  EXPECT_EQ(hold->PreLoadCount(), 0);
  // The player's bullets and the other bullets are warmed in separate pools.
  EXPECT_EQ(release->PlayerBullet()->IdleCount(3001), 5);
  EXPECT_EQ(release->Bullet()->IdleCount(1001), 2);
  EXPECT_EQ(CountByName("Effect/Hit"), 2);  // taken, not handed back
  EXPECT_EQ(CountByName("Game/Food/5001"), 3);
  EXPECT_EQ(sound.mPlayed, (std::vector<int32_t>{4001, 4002}));
  EXPECT_EQ(GameLogic::Release()->MapEffect()->check_is_map_effect(nullptr), false);
}

// An id at or below the last applied one is skipped, and an id without a row leaves the mark
// alone. After 5, asking for 3 again changes nothing.
TEST_F(HoldManagerTest, RowsApplyOncePerRunInIncreasingOrder) {
  struct Step {
    int32_t id;
    int32_t countAfter;
  };
  hold->BattleDataReset();        // row 0
  const Step steps[] = {
      {0, 0},  // again: nothing
      {3, 3},
      {4, 3},  // no row 4: the count stays
      {5, 5},
      {3, 5},  // lower: nothing
  };
  for (const Step& s : steps) {
    hold->PreLoad(s.id);
    EXPECT_EQ(hold->PreLoadCount(), s.countAfter) << s.id;
  }
  // Row 0 has two sounds, so a second application within the run would make this four.
  EXPECT_EQ(sound.mPlayed.size(), 2u);  // row 0 played its sounds once
  hold->BattleDataReset();  // a new run applies row 0 again
  EXPECT_EQ(hold->PreLoadCount(), 0);
  // Still 5 and not 10: the warmed bullets of two runs do not add up.
  EXPECT_EQ(release->PlayerBullet()->IdleCount(3001), 5);
}

TEST_F(HoldManagerTest, PersistentPoolSkipsADestroyedFront) {
  HoldPoolManager* pool = hold->Pool();
  engine::GameObject* first = pool->Get("Sound/Click");
  engine::GameObject* second = pool->Get("Sound/Click");
  EXPECT_EQ(first->name(), "Sound/Click");
  EXPECT_EQ(first->transform()->parent(), GameNode::SoundNode());
  pool->Cache(first);
  pool->Cache(second);
  EXPECT_FALSE(first->activeSelf());
  // The queue is now first, second, and its front dies while it waits. The next Get drops that
  // dead entry and makes a new object, leaving one queued, and only the Get after that reaches
  // second.
  engine::Object::Destroy(first);
  engine::FrameLoop::Step(0.1f);
  engine::GameObject* taken = pool->Get("Sound/Click");
  EXPECT_NE(taken, second);  // a fresh instance although a live one waits behind
  EXPECT_EQ(pool->QueuedCount("Sound/Click"), 1u);
  EXPECT_EQ(pool->Get("Sound/Click"), second);
  EXPECT_TRUE(second->activeSelf());
  // Handing back null must be harmless. The test shows it just by going on.
  pool->Cache(nullptr);
  InstallGameLogicLinks();  // the battle reaches the pool through its link
  EXPECT_EQ(BattleLinks::Get().HoldGet("Sound/Other")->name(), "Sound/Other");
}

}  // namespace

/*
 * Runs timed components frame by frame and checks when they give up their object or switch its
 * colliders. Frames last 0.25 s, which a float holds exactly, so the sums carry no rounding and a
 * limit is met on the very frame it falls due. Play time stops in a pause while real time runs on;
 * pausing in the middle of a count shows which of the two a component follows. The last test needs
 * no scene and feeds a speed curve its time by hand.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/AutoDespawn.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/core/Updater.h"
#include "src/battle/room/ReleaseManager.h"
#include "tests/hub/HubTestSupport.h"

namespace {

class TimedHelpersTest : public HubTest {
 protected:
  // Frames of 0.25 s until pred holds; the game time (scaled) when it did, or -1.
  template <typename Pred>
  static float TimeWhen(Pred pred, int maxFrames = 100) {
    // The frame runs before pred is asked, so the time returned is that of the frame that made it
    // true. With the default of 100 frames the search gives up after 25 s.
    for (int i = 0; i < maxFrames; ++i) {
      engine::FrameLoop::Step(0.25f);
      if (pred()) return Updater::AliveTime();
    }
    return -1;
  }
};

TEST_F(TimedHelpersTest, EffectGoesBackToItsPoolAfterTwoSecondsOfPlay) {
  engine::GameObject::Create("GameRoot")->AddComponent<ReleaseManager>();
  engine::GameObject* effect = BattleLogic::EffectGet("Effect/Boom");
  effect->AddComponent<AutoDespawn>();
  // TimeWhen returns the clock itself and not a span, so this also relies on play time standing at
  // 0 when the test begins: eight frames of 0.25 s make 2.0.
  EXPECT_FLOAT_EQ(TimeWhen([&] { return !effect->activeSelf(); }), 2.0f);
  EXPECT_EQ(effect->transform()->parent(), GameNode::m_PoolParent());
  // Taken again, it counts afresh; a 3 s pause in between delays it by 3 s of real play.
  effect = BattleLogic::EffectGet("Effect/Boom");
  // No AutoDespawn is added the second time: the count works because the pooled effect still
  // carries the component. Real time adds up to one frame of play (0.25 s), twelve paused frames
  // (3 s) and seven more frames of play (1.75 s), 5 s in all.
  const float unscaledStart = Updater::unscaleAliveTime();
  engine::FrameLoop::Step(0.25f);
  GameLogic::SetPause(true);
  Frames(12, 0.25f);
  GameLogic::SetPause(false);
  TimeWhen([&] { return !effect->activeSelf(); });
  EXPECT_NEAR(Updater::unscaleAliveTime() - unscaledStart, 5.0f, 1e-4);
}

TEST_F(TimedHelpersTest, SetDespawnTimeDoesNotRestartAFinishedCountdown) {
  engine::GameObject* effect = engine::GameObject::Create("Effect/Spark");
  effect->AddComponent<AutoDespawn>()->SetDespawnTime(0.5f);
  Frames(3, 0.25f);
  EXPECT_EQ(CountByName("Effect/Spark"), 0);  // ran out; without a battle the effect is destroyed
  AutoDespawn* despawn = engine::GameObject::Create("Effect/Other")->AddComponent<AutoDespawn>();
  // A cleared bStart is how a finished countdown looks. The new time of 0.25 s would run out
  // within the three frames below if setting it started the count again.
  despawn->bStart = false;
  despawn->SetDespawnTime(0.25f);
  Frames(3, 0.25f);
  EXPECT_EQ(CountByName("Effect/Other"), 1);
}

TEST_F(TimedHelpersTest, SoundsRunOutOnRealTime) {
  engine::GameObject* audio = engine::GameObject::Create("Sound/Hit");
  AutoDespawnSound* despawn = audio->AddComponent<AutoDespawnSound>();
  std::string handedBack;
  int32_t id = 0;
  despawn->sounddata.id = 17;
  despawn->callback = [&](const std::string& name, const SoundManager::SoundData& data) {
    handedBack = name;
    id = data.id;
  };
  despawn->SetDespawnTime(1.5f);
  GameLogic::SetPause(true);
  // Five frames make 1.25 s, just short of the 1.5 s; the sixth reaches it. The pause covers the
  // whole wait, so a count on play time would never get there.
  Frames(5, 0.25f);
  EXPECT_EQ(handedBack, "");
  engine::FrameLoop::Step(0.25f);
  EXPECT_EQ(handedBack, "Sound/Hit");  // 1.5 s later, pause or not
  EXPECT_EQ(id, 17);
  GameLogic::SetPause(false);
  // Without a callback the object is destroyed.
  engine::GameObject* loose = engine::GameObject::Create("Sound/Loose");
  loose->AddComponent<AutoDespawnSound>();
  Frames(5, 0.25f);
  EXPECT_EQ(CountByName("Sound/Loose"), 0);
}

TEST_F(TimedHelpersTest, AutoDestroyOnPlayTime) {
  engine::GameObject* o = engine::GameObject::Create("Decal");
  o->AddComponent<AutoDestroy>()->SetDestroyTime(0.5f);
  GameLogic::SetPause(true);
  // Two paused seconds are four times the decal's limit, yet it must stay. The three frames after
  // the pause give 0.75 s of play, enough for the 0.5 s.
  Frames(8, 0.25f);
  EXPECT_EQ(CountByName("Decal"), 1);
  GameLogic::SetPause(false);
  Frames(3, 0.25f);
  EXPECT_EQ(CountByName("Decal"), 0);
}

class FakeCollider : public engine::Behaviour {};

TEST_F(TimedHelpersTest, ColliderSwitches) {
  engine::GameObject* hitArea = engine::GameObject::Create("HitArea");
  FakeCollider* box = hitArea->AddComponent<FakeCollider>();
  FakeCollider* sphere = hitArea->AddComponent<FakeCollider>();
  CoreLinks::Get().Physics_GetColliders = [&](engine::GameObject* o) {
    CoreLinks::Colliders c;
    if (o == hitArea) {
      c.box = box;
      c.sphere = sphere;
    }
    return c;
  };
  // The object is inactive while the component is added and its fields are set, so that activation
  // already finds the delay and starts with both colliders off.
  hitArea->SetActive(false);
  ColliderEnable* delayed = hitArea->AddComponent<ColliderEnable>();
  delayed->DelayTime = 0.3f;
  delayed->bDelayEnable = true;
  hitArea->SetActive(true);
  EXPECT_FALSE(box->enabled());
  EXPECT_FALSE(sphere->enabled());
  const float start = Updater::AliveTime();
  float on = TimeWhen([&] { return box->enabled(); });
  EXPECT_FLOAT_EQ(on - start, 0.5f);  // the first frame at which 0.3 s have passed
  EXPECT_TRUE(sphere->enabled());

  // AutoDisable switches the sphere on, then off; without a sphere it only counts.
  engine::GameObject* area2 = engine::GameObject::Create("Area2");
  FakeCollider* sphere2 = area2->AddComponent<FakeCollider>();
  // Switched off beforehand, so that finding it on after AddComponent proves that AutoDisable did
  // it.
  sphere2->SetEnabled(false);
  CoreLinks::Get().Physics_GetColliders = [&](engine::GameObject* o) {
    CoreLinks::Colliders c;
    if (o == area2) c.sphere = sphere2;
    return c;
  };
  AutoDisable* disable = area2->AddComponent<AutoDisable>();
  EXPECT_TRUE(sphere2->enabled());
  Frames(4, 0.25f);
  EXPECT_FALSE(sphere2->enabled());
  // The link above answers only for Area2, so this object gets no colliders: mSphere stays null
  // and the count must still end within 1.25 s.
  AutoDisable* bare = engine::GameObject::Create("Bare")->AddComponent<AutoDisable>();
  Frames(5, 0.25f);
  EXPECT_FALSE(bare->bStart);
  EXPECT_EQ(bare->mSphere, nullptr);
  (void)disable;
}

TEST(KeySpeedAnimation, SpeedAlongPhases) {
  std::vector<float> speeds;
  // A phase is start speed, end speed and duration, and its length is the mean speed times the
  // duration: (0 + 10) / 2 * 2 = 10. Halfway, at 1 s, the speed is 5.
  KeySpeedAnimation curve({{0, 10, 2}}, [&](int32_t, float speed, float) { speeds.push_back(speed); });
  EXPECT_FLOAT_EQ(curve.GetTotalLength(), 10.0f);
  EXPECT_FALSE(curve.Update(1.0f));
  EXPECT_FLOAT_EQ(curve.speed, 5.0f);
  EXPECT_FALSE(curve.Update(1.5f));  // finishes the phase: no speed reported
  EXPECT_EQ(speeds.size(), 1u);
  // The update that ends the last phase still returned false; the end is reported by the next
  // call.
  EXPECT_TRUE(curve.Update(0.1f));
  curve.Reset();
  EXPECT_EQ(curve.phaseIndex, 0);
  KeySpeedAnimation two({{0, 4, 1}, {4, 4, 2}}, nullptr);
  EXPECT_FLOAT_EQ(two.GetTotalLength(), 2.0f + 8.0f);
  two.Update(1.25f);  // remainder 0.25 s carries into phase 2
  two.Update(0.25f);
  EXPECT_EQ(two.phaseIndex, 1);
  EXPECT_FLOAT_EQ(two.timeCount, 0.5f);
}

}  // namespace

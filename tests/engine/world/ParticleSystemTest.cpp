// Particles: bursts and rates, lifetimes, Simulate on a paused effect, scaled and unscaled time,
// Stop and Clear, and the same seed giving the same effect.
#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/ParticleSystem.h"
#include "WorldTestSupport.h"

namespace {

using engine::ParticleSystem;

class ParticleSystemTest : public worldtest::WorldTest {
 protected:
  ParticleSystem* Make(float rate, int32_t burst, float lifetime = 1.0f) {
    auto* p = engine::GameObject::Create("Fx")->AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->loop = false;
    p->duration = 1.0f;
    p->rateOverTime = rate;
    if (burst > 0) p->bursts.push_back({0.0f, burst});
    p->startLifetime = lifetime;
    p->maxParticles = 1000;
    return p;
  }
};

TEST_F(ParticleSystemTest, SimulateAdvancesAPausedEffectAndItStaysFrozen) {
  ParticleSystem* p = Make(20.0f, 10, 2.0f);
  engine::Time::SetTimeScale(0.0f);  // a pause screen
  p->Simulate(0.5f);
  EXPECT_TRUE(p->isPaused());
  EXPECT_FALSE(p->isPlaying());
  EXPECT_EQ(p->particleCount(), 10 + 10);  // the burst and half a second at 20 a second
  EXPECT_NEAR(p->time(), 0.5f, 1e-4f);
  engine::UiTestDriver::Frames(30);
  EXPECT_EQ(p->particleCount(), 20);
  EXPECT_NEAR(p->time(), 0.5f, 1e-4f);
  // Simulating on without restart goes on from there; a restart begins again.
  p->Simulate(0.25f, false);
  EXPECT_EQ(p->particleCount(), 25);
  p->Simulate(0.1f);
  EXPECT_EQ(p->particleCount(), 12);
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheirLifetimeAndAOnceEffectEnds) {
  ParticleSystem* p = Make(0.0f, 8, 0.5f);
  p->Play();
  engine::UiTestDriver::Frames(1);
  EXPECT_EQ(p->particleCount(), 8);
  engine::UiTestDriver::Frames(31);  // just past 0.5 s
  EXPECT_EQ(p->particleCount(), 0);
  engine::UiTestDriver::Frames(60);
  EXPECT_TRUE(p->isStopped());
  EXPECT_FALSE(p->IsAlive());
}

TEST_F(ParticleSystemTest, ScaledEffectsStopWithTheGameAndUnscaledOnesRunOn) {
  ParticleSystem* scaled = Make(30.0f, 0, 5.0f);
  ParticleSystem* unscaled = Make(30.0f, 0, 5.0f);
  unscaled->useUnscaledTime = true;
  scaled->Play();
  unscaled->Play();
  engine::Time::SetTimeScale(0.0f);
  engine::UiTestDriver::Frames(30);
  EXPECT_EQ(scaled->particleCount(), 0);
  EXPECT_EQ(unscaled->particleCount(), 15);
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(ParticleSystemTest, StopEndsEmissionClearEmptiesAndALoopBurstsEveryCycle) {
  ParticleSystem* p = Make(10.0f, 0, 10.0f);
  p->Play();
  engine::UiTestDriver::Frames(30);
  int32_t before = p->particleCount();
  EXPECT_EQ(before, 5);
  p->Stop();
  engine::UiTestDriver::Frames(30);
  EXPECT_EQ(p->particleCount(), before);  // the living play out
  p->Clear();
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_TRUE(p->isStopped());

  ParticleSystem* looped = Make(0.0f, 4, 10.0f);
  looped->loop = true;
  looped->duration = 0.5f;
  looped->Play();
  engine::UiTestDriver::Frames(62);  // a little over two cycles: three bursts
  EXPECT_EQ(looped->particleCount(), 12);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameEffectAndTheCapHolds) {
  ParticleSystem* a = Make(0.0f, 50);
  ParticleSystem* b = Make(0.0f, 50);
  a->seed = b->seed = 42;
  a->maxParticles = b->maxParticles = 30;
  a->Simulate(0.3f);
  b->Simulate(0.3f);
  EXPECT_EQ(a->particleCount(), 30);
  engine::Camera* camera = MakeCamera();
  (void)camera;
  engine::RenderTarget& first = Render();
  std::vector<engine::Color32> pixels;
  for (int y = 560; y < 720; y += 4)
    for (int x = 280; x < 440; x += 4) pixels.push_back(first.GetPixel(x, y));
  b->transform()->SetPosition(engine::Vector3(100, 0, 0));  // out of view: only a remains
  a->Simulate(0.3f);
  engine::RenderTarget& second = Render();
  size_t i = 0;
  int differing = 0;
  for (int y = 560; y < 720; y += 4)
    for (int x = 280; x < 440; x += 4) differing += second.GetPixel(x, y) != pixels[i++];
  EXPECT_EQ(differing, 0);
}

TEST_F(ParticleSystemTest, ABurstsRoomIsNoCapEmitByHandAndARateFillUpToTheCap) {
  // A burst of six makes room for six: more by hand, and a rate on top, still reach the cap and no further.
  ParticleSystem* p = Make(0.0f, 6, 10.0f);
  p->maxParticles = 50;
  p->Play();
  engine::UiTestDriver::Frames(1);
  EXPECT_EQ(p->particleCount(), 6);
  p->Emit(20);
  EXPECT_EQ(p->particleCount(), 26);
  p->Emit(40);
  EXPECT_EQ(p->particleCount(), 50);

  ParticleSystem* rate = Make(60.0f, 2, 10.0f);
  rate->maxParticles = 40;
  rate->Play();
  engine::UiTestDriver::Frames(30);
  EXPECT_EQ(rate->particleCount(), 32);  // the burst and half a second at 60 a second
  rate->Emit(100);
  EXPECT_EQ(rate->particleCount(), 40);
}

}  // namespace

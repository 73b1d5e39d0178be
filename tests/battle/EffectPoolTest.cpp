/*
 * Checks how pooled effect objects are taken, returned and trimmed as game time passes, and how a
 * timeline element reacts to the time it is given. The pool tests move the clock with PlayFor or
 * Frames and read the result from IdleCount. The element tests need no clock: they hand times
 * straight to a TracedElement and compare the hooks and local times it has written down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "src/battle/room/BattlePools.h"
#include "src/battle/room/SpecialEffectElement.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "tests/hub/HubTestSupport.h"

namespace {

// Fixture for both halves. PlayFor counts from the moment it is called, so calls in a row add up:
// 246 and then 9 is 255 seconds since the pool was made.
class EffectPoolTest : public HubTest {
 protected:
  // Plays until the given seconds of game time have passed since the pool was made.
  void PlayFor(float seconds) {
    const float end = engine::Time::time() + seconds;
    // The frame limit ends the loop even if game time stands still, and the 1e-3 slack keeps float
    // rounding from costing one frame too many.
    for (int i = 0; i < 100000 && engine::Time::time() < end - 1e-3f; ++i) Frames(1, 0.25f);
  }
};

TEST_F(EffectPoolTest, AnUntouchedPathLosesItsLastIdleObjectAfter250Seconds) {
  EffectManager pool;
  pool.Cache(pool.Get("Effect/Hit/HitNormal"));
  // 246 s is still short of the limit. The next 9 s reach 255, past 250 with room left for the
  // pass that trims.
  PlayFor(246);
  EXPECT_EQ(pool.IdleCount("Effect/Hit/HitNormal"), 1);
  PlayFor(9);
  EXPECT_EQ(pool.IdleCount("Effect/Hit/HitNormal"), 0);
}

TEST_F(EffectPoolTest, FoodKeepsTwentyAfter195Seconds) {
  EffectManager pool;
  std::vector<engine::GameObject*> taken;
  // All 30 are held at once, so the pool has to make 30 objects. Returning each before the next
  // Get would hand out the same one again.
  for (int i = 0; i < 30; ++i) taken.push_back(pool.Get("Game/Food/3001"));
  for (engine::GameObject* o : taken) pool.Cache(o);
  PlayFor(189);
  EXPECT_EQ(pool.IdleCount("Game/Food/3001"), 30);
  PlayFor(6);   // 195 s idle
  // 189 + 6 + 4.5 is 199.5 s. Ten of the 30 are gone by then, and the 20 that food keeps remain.
  PlayFor(4.5f);  // the next pass
  EXPECT_EQ(pool.IdleCount("Game/Food/3001"), 20);
}

TEST_F(EffectPoolTest, TrimmingStandsStillWhilePaused) {
  EffectManager pool;
  pool.Cache(pool.Get("Effect/Spark"));
  GameLogic::SetPause(true);
  // 1200 frames of 0.25 s are 300 s, longer than the 250 that empty a path, so the object survives
  // only because paused time does not count.
  Frames(1200, 0.25f);
  GameLogic::SetPause(false);
  EXPECT_EQ(pool.IdleCount("Effect/Spark"), 1);
}

TEST_F(EffectPoolTest, TakingAndReturning) {
  EffectManager pool;
  engine::GameObject* a = pool.Get("Effect/Spark");
  EXPECT_EQ(a->transform()->position().x, 10000.0f);
  EXPECT_EQ(a->name(), "Effect/Spark");
  // Moved away on purpose: the later check for x = 10000 then shows that a reused object is put
  // back at its starting place.
  a->transform()->SetPosition({1, 2, 3});
  pool.Cache(a);
  // If the second return were queued too, two later calls to Get would hand the same object to two
  // users.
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

// An element that writes down each hook the timeline calls, and the local times it is given.
class TracedElement : public SpecialEffectElement {
 public:
  std::string trace;
  std::vector<float> locals;

 protected:
  void _Init() override { trace += "init "; }
  void _PlayImpl() override { trace += "play "; }
  void _PauseImpl() override { trace += "pause "; }
  void _ResetImpl() override { trace += "reset "; }
  void _OnEnableElement() override { trace += "enable "; }
  void _OnDisableElement() override { trace += "disable "; }
  void _SetCurrPlayTime(float local) override { locals.push_back(local); }
  void _CustomOperate(float) override { trace += "custom "; }
  // The scale is cut to a whole number, so tests that read the trace should use whole speeds.
  void UpdateSpeed() override { trace += "speed" + std::to_string(static_cast<int>(speedScale)) + " "; }
};

// Makes an element with the given timing. The timing is set only after the component is added, and
// the trace is cleared last, so hooks run during creation do not show up in a test.
TracedElement* Element(SpecialEffectElement::ElementPlayStyle style, float start, float length) {
  engine::GameObject* o = engine::GameObject::Create("Element");
  auto* e = o->AddComponent<TracedElement>();
  e->playStyle = style;
  e->startTime = start;
  e->playTime = length;
  e->trace.clear();
  return e;
}

TEST_F(EffectPoolTest, AnElementsIntervalFollowsItsPlayStyle) {
  using Style = SpecialEffectElement::ElementPlayStyle;
  // Every case starts at 1. Once with length 2 covers 1 to 3, both ends included; Loop and Unreset
  // have no end, so 50 is inside; a length of 0 or less is never inside.
  struct Case {
    Style style;
    float length, time;
    bool inside;
  } cases[] = {{Style::Once, 2, 0.9f, false}, {Style::Once, 2, 1, true},  {Style::Once, 2, 3, true},
               {Style::Once, 2, 3.1f, false}, {Style::Loop, 2, 50, true}, {Style::Unreset, 2, 50, true},
               {Style::Loop, 0, 1.5f, false}, {Style::Unreset, -1, 5, false}};
  for (const Case& c : cases) {
    TracedElement* e = Element(c.style, 1, c.length);
    EXPECT_EQ(e->InInterval(c.time), c.inside) << static_cast<int>(c.style) << " " << c.length << " at " << c.time;
  }
}

TEST_F(EffectPoolTest, AnElementShowsPlaysAndHidesAsTheTimelinePasses) {
  TracedElement* e = Element(SpecialEffectElement::ElementPlayStyle::Once, 1, 2);
  e->gameObject()->SetActive(false);
  e->UpdateState(0.5f);
  EXPECT_FALSE(e->gameObject()->activeSelf());
  e->UpdateState(1.5f);
  EXPECT_TRUE(e->gameObject()->activeSelf());
  e->SetSpeedScale(3);
  // Cleared so that the trace holds only what UpdatePlayingState calls, not the speed change just
  // made.
  e->trace.clear();
  e->UpdatePlayingState(1.5f);
  EXPECT_TRUE(e->isPlaying);
  EXPECT_EQ(e->trace, "play speed1 play speed3 ");  // jumps to its place at normal speed
  // Local time is the timeline's time less the start: 1.5 - 1 = 0.5.
  EXPECT_EQ(e->locals, (std::vector<float>{0.5f}));
  EXPECT_FLOAT_EQ(e->speedScale, 3);
  e->trace.clear();
  // 3.5 is past the end at 1 + 2 = 3, so the element is reset and paused before it is hidden.
  e->UpdateState(3.5f);
  EXPECT_EQ(e->trace, "reset pause disable ");
  EXPECT_FALSE(e->isPlaying);
  EXPECT_FALSE(e->gameObject()->activeSelf());
  // Hidden by CanShow, the timeline neither shows it nor hides it; shown again, it follows the time.
  e->SetCurrPlayTime(2);
  // Time 2 lies inside 1 to 3, so CanShow alone is what keeps the element hidden here.
  e->CanShow(false);
  e->UpdateState(2);
  EXPECT_FALSE(e->gameObject()->activeSelf());
  e->trace.clear();
  e->CanShow(true);
  EXPECT_TRUE(e->gameObject()->activeSelf());
  EXPECT_EQ(e->trace, "enable custom ");
}

TEST_F(EffectPoolTest, ALoopingElementWrapsItsLocalTime) {
  TracedElement* e = Element(SpecialEffectElement::ElementPlayStyle::Loop, 1, 2);
  e->SetCurrPlayTime(2);
  e->SetCurrPlayTime(6.5f);
  e->SetCurrPlayTime(5);
  // Less the start, the times are 1, 5.5 and 4; wrapped by the length of 2 they become 1, 1.5 and
  // 0. A Once element does not wrap and gets the full 5.5.
  EXPECT_EQ(e->locals, (std::vector<float>{1, 1.5f, 0}));
  TracedElement* once = Element(SpecialEffectElement::ElementPlayStyle::Once, 1, 2);
  once->SetCurrPlayTime(6.5f);
  EXPECT_EQ(once->locals, (std::vector<float>{5.5f}));
  once->gameObject()->SetActive(false);
  once->SetCurrPlayTime(2);
  EXPECT_EQ(once->locals.size(), 1u) << "an inactive element is not moved";
  // The time is still stored while inactive, only the hook is left out.
  EXPECT_FLOAT_EQ(once->currPlayTime, 2);
}

TEST_F(EffectPoolTest, ElementsAreEqualByKindAndTiming) {
  using Style = SpecialEffectElement::ElementPlayStyle;
  TracedElement* a = Element(Style::Loop, 1, 2);
  TracedElement* b = Element(Style::Loop, 1, 2);
  // Same style, start and length as the other two, so only its class can make it unequal.
  SpecialEffectElement* plain = engine::GameObject::Create("Plain")->AddComponent<SpecialEffectElement>();
  plain->playStyle = Style::Loop;
  plain->startTime = 1;
  plain->playTime = 2;
  EXPECT_TRUE(*a == *b);
  EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
  EXPECT_FALSE(*a == *plain) << "another kind";
  b->playStyle = Style::Unreset;
  EXPECT_FALSE(*a == *b);
  b->playStyle = Style::Loop;
  b->playTime = 3;
  EXPECT_FALSE(*a == *b);
  // Equal elements must share a hash, but unequal ones may: after the length changes to 3 the
  // hashes still match.
  EXPECT_EQ(a->GetHashCode(), b->GetHashCode()) << "the hash is the start time's";
}

}  // namespace

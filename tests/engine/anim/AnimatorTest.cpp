// The animator's states, transitions, override clips and normalized time, and the clip player's speed
// and wrap modes. The queue and the players' order are in AnimatorTestPlayers.cpp, curves and bound
// paths in AnimatorTestCurves.cpp and AnimatorTestPaths.cpp.
#include "tests/engine/anim/AnimatorTestEnv.h"

namespace {

using namespace animator_test;

TEST_F(AnimatorTest, TimedStateEndsOnTheFrameItsClipEndsAndEventsFireOnce) {
  std::vector<std::string> events;
  Animator* a = MakeFighter(&events);
  FrameLoop::Step(0.1f);  // Idle's loop event at 0
  a->SetTrigger("Attack");
  FrameLoop::Step(0.1f);  // the trigger takes the Idle -> Attack transition
  ASSERT_EQ(State(a), "Attack");
  events.clear();
  std::vector<std::string> states;
  for (int i = 0; i < 6; ++i) {
    FrameLoop::Step(0.1f);
    states.push_back(State(a));
  }
  // The 0.5 s clip: frames at 0.1 .. 0.4 in Attack, 0.5 back in Idle.
  EXPECT_EQ(states, (std::vector<std::string>{"Attack", "Attack", "Attack", "Attack", "Idle", "Idle"}));
  EXPECT_EQ(std::count(events.begin(), events.end(), "OnAttackHit"), 1);
  EXPECT_FALSE(a->GetBool("Attack"));  // the trigger was used up
}

TEST_F(AnimatorTest, ScaledAnimatorStandsStillAtTimeScaleZeroUnscaledOneRuns) {
  Animator* scaled = MakeFighter();
  Animator* unscaled = MakeFighter();
  unscaled->updateMode = Animator::UpdateMode::UnscaledTime;
  FrameLoop::Step(0.1f);
  scaled->SetTrigger("Attack");
  unscaled->SetTrigger("Attack");
  FrameLoop::Step(0.1f);
  Time::SetTimeScale(0.0f);
  for (int i = 0; i < 5; ++i) FrameLoop::Step(0.1f);
  EXPECT_EQ(State(scaled), "Attack");
  EXPECT_NEAR(scaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-5f);
  EXPECT_EQ(State(unscaled), "Idle");
  Time::SetTimeScale(1.0f);
  for (int i = 0; i < 5; ++i) FrameLoop::Step(0.1f);
  EXPECT_EQ(State(scaled), "Idle");
}

TEST_F(AnimatorTest, ParametersDriveTransitions) {
  std::vector<std::string> events;
  Animator* a = MakeFighter(&events);
  a->SetBool("Moving", true);
  FrameLoop::Step(0.05f);
  EXPECT_EQ(State(a), "Run");
  // Run is 0.4 s with steps at 0.1 and 0.3; twice the speed through its speed parameter.
  a->SetFloat("RunSpeed", 2.0f);
  events.clear();
  for (int i = 0; i < 4; ++i) FrameLoop::Step(0.05f);  // 0.4 s of run at double speed
  EXPECT_EQ(events, (std::vector<std::string>{"OnFootstep:left", "OnFootstep:right"}));
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 1e-4f);
  a->SetBool("Moving", false);
  FrameLoop::Step(0.05f);
  EXPECT_EQ(State(a), "Idle");
  // Any state: the death transition wins from anywhere, over the state's own transitions, once.
  a->SetBool("Moving", true);
  a->SetInteger("Hp", 0);
  FrameLoop::Step(0.05f);
  EXPECT_EQ(State(a), "Dead");
  FrameLoop::Step(0.05f);
  EXPECT_EQ(State(a), "Dead");
  a->SetBool("Moving", false);
  // Parameters it does not have change nothing.
  LogCapture log;
  a->SetBool("NoSuchFlag", true);
  a->SetFloat("Moving", 1.0f);  // wrong type
  EXPECT_FALSE(a->HasParameter("NoSuchFlag"));
  EXPECT_FALSE(a->GetBool("Moving"));
}

TEST_F(AnimatorTest, OverrideClipsChangeTheTimingOfTheSameMachine) {
  Animator* a = MakeFighter();
  auto over = std::make_shared<AnimatorOverrideController>(a->runtimeAnimatorController(), "FighterQuick");
  over->SetClip("Attack", AnimationClips::Get("Anim/Samples/QuickAttack"));
  a->SetController(over);
  std::vector<int> hits;
  a->onEvent += [&](const AnimationEvent& e) { hits.push_back(e.intParameter); };
  a->Play("Attack");
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).length, 0.2f, 1e-6f);
  a->Update(0.1f);
  a->Update(0.1f);
  EXPECT_EQ(State(a), "Idle");
  EXPECT_EQ(hits, std::vector<int>{2});
}

TEST_F(AnimatorTest, AClipOverriddenWhileItsStatePlaysTimesTheStateFromTheNextFrame) {
  Animator* a = MakeFighter();
  auto over = std::make_shared<AnimatorOverrideController>(a->runtimeAnimatorController(), "FighterLate");
  a->SetController(over);
  a->Play("Attack");
  a->Update(0.05f);  // half a second of attack under way
  over->SetClip("Attack", AnimationClips::Get("Anim/Samples/QuickAttack"));
  a->Update(0.2f);  // past the quick clip's end, not the first one's
  EXPECT_EQ(State(a), "Idle");
  over->SetClip("Attack", nullptr);
  a->Play("Attack");
  a->Update(0.25f);
  EXPECT_EQ(State(a), "Attack");
}

TEST_F(AnimatorTest, PlayJumpsToNormalizedTimeAndCurvesFollow) {
  Animator* a = MakeFighter();
  a->Play("Attack", -1, 0.5f);  // 0.25 s: the scale curve's peak
  EXPECT_NEAR(a->transform()->localScale().x, 1.2f, 1e-4f);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-6f);
  // Without a time, a state playing goes on where it is and another starts at its beginning.
  EXPECT_TRUE(a->Play("Attack"));
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-6f);
  a->Play("Idle");
  a->Update(0.25f);
  a->Play("Attack");
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-6f);
  a->Play("Attack", 0, 1.0f);
  EXPECT_NEAR(a->transform()->localScale().x, 1.0f, 1e-4f);
  EXPECT_FALSE(a->Play("NoSuchState"));
}

TEST_F(AnimatorTest, ClipPlayerSpeedReverseAndWrapModes) {
  GameObject* go = GameObject::Create("Model");
  auto* player = go->AddComponent<Animation>();
  player->AddClip(AnimationClips::Get("Anim/Samples/Attack"));
  player->AddClip(AnimationClips::Get("Anim/Samples/Run"));
  std::vector<std::string> events;
  player->onEvent += [&](const AnimationEvent& e) { events.push_back(e.functionName + ":" + e.stringParameter); };
  ASSERT_NE((*player)["Attack"], nullptr);
  EXPECT_EQ((*player)["Nope"], nullptr);
  // Backwards from the end: the hit at 0.3 comes after 0.2 s, the clip stops at its start.
  (*player)["Attack"]->SetSpeed(-1.0f);
  ASSERT_TRUE(player->Play("Attack"));
  EXPECT_NEAR((*player)["Attack"]->normalizedTime(), 1.0f, 1e-6f);
  for (int i = 0; i < 2; ++i) FrameLoop::Step(0.1f);
  EXPECT_EQ(events, std::vector<std::string>{"OnAttackHit:"});
  for (int i = 0; i < 3; ++i) FrameLoop::Step(0.1f);
  EXPECT_FALSE(player->IsPlaying("Attack"));
  EXPECT_FLOAT_EQ((*player)["Attack"]->time(), 0.0f);
  // Play on a clip that plays goes on from where it is; a set time is where a stopped clip starts.
  (*player)["Attack"]->SetSpeed(1.0f);
  (*player)["Attack"]->SetTime(0.4f);
  player->Play("Attack");
  FrameLoop::Step(0.05f);
  player->Play("Attack");
  EXPECT_NEAR((*player)["Attack"]->time(), 0.45f, 1e-5f);
  // A looping clip runs on, its events every loop.
  events.clear();
  player->CrossFade("Run", 0.2f);
  for (int i = 0; i < 8; ++i) FrameLoop::Step(0.1f);  // two loops
  EXPECT_TRUE(player->IsPlaying("Run"));
  EXPECT_EQ(events.size(), 4u);
  EXPECT_NEAR((*player)["Run"]->normalizedTime(), 2.0f, 1e-4f);
}

}  // namespace

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationBindings.h"
#include "engine/anim/Animator.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameLoop::ResetForTest();
    Time::SetTimeScale(1.0f);
    Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  }
  void TearDown() override {
    Time::SetTimeScale(1.0f);
    FrameLoop::ResetForTest();
  }

  // An animated object with the sample fighter controller; events are recorded by name.
  Animator* MakeFighter(std::vector<std::string>* events = nullptr) {
    GameObject* go = GameObject::Create("Fighter");
    auto* animator = go->AddComponent<Animator>();
    auto controller = AnimatorController::Load("Anim/Samples/Fighter");
    EXPECT_TRUE(controller);
    animator->SetController(controller);
    if (events) {
      animator->onEvent += [events](const AnimationEvent& e) {
        events->push_back(e.functionName + (e.stringParameter.empty() ? "" : ":" + e.stringParameter));
      };
    }
    return animator;
  }
  static std::string State(Animator* a) { return a->GetCurrentAnimatorStateInfo(0).name; }
};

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

// A hit reaction played once, a looping walk and a death; events are recorded as "name@frame".
AnimationEvent At(float time, const char* name) {
  AnimationEvent e;
  e.time = time;
  e.functionName = name;
  return e;
}

Animation* MakeQueuePlayer(std::vector<std::string>& events) {
  GameObject* go = GameObject::Create("Model");
  auto* player = go->AddComponent<Animation>();
  player->playAutomatically = false;
  auto hit = std::make_shared<AnimationClip>("Hit", 0.25f, WrapMode::Once);
  hit->AddEvent(At(0.25f, "HitEnd"));
  auto walk = std::make_shared<AnimationClip>("Walk", 0.4f, WrapMode::Loop);
  walk->AddEvent(At(0.1f, "Step"));
  auto die = std::make_shared<AnimationClip>("Die", 0.3f, WrapMode::Once);
  die->AddEvent(At(0.02f, "Fall"));
  for (const auto& clip : {hit, walk, die}) player->AddClip(clip);
  player->onEvent += [&events](const AnimationEvent& e) {
    events.push_back(e.functionName + "@" + std::to_string(Time::frameCount()));
  };
  return player;
}

TEST_F(AnimatorTest, QueuedClipsPlayAfterTheCurrentOneToTheFrame) {
  std::vector<std::string> events;
  Animation* player = MakeQueuePlayer(events);
  // After a clip played once: the 0.05 s of the third frame past the hit's end already walk.
  ASSERT_TRUE(player->Play("Hit"));
  ASSERT_TRUE(player->PlayQueued("Walk"));
  EXPECT_FALSE(player->PlayQueued("Nope"));
  for (int i = 0; i < 3; ++i) FrameLoop::Step(0.1f);
  EXPECT_TRUE(player->IsPlaying("Walk"));
  EXPECT_NEAR((*player)["Walk"]->time(), 0.05f, 1e-5f);
  EXPECT_EQ(events, std::vector<std::string>{"HitEnd@3"});
  // After a looping clip: at the end of the loop it is in, not at once.
  FrameLoop::Step(0.1f);  // walk 0.15: its step
  ASSERT_TRUE(player->PlayQueued("Die"));
  EXPECT_EQ(player->queuedCount(), 1);
  FrameLoop::Step(0.1f);
  FrameLoop::Step(0.1f);
  EXPECT_TRUE(player->IsPlaying("Walk"));
  FrameLoop::Step(0.1f);  // walk 0.45 is past its loop at 0.4: death 0.05 in
  EXPECT_TRUE(player->IsPlaying("Die"));
  EXPECT_NEAR((*player)["Die"]->time(), 0.05f, 1e-5f);
  EXPECT_EQ(events, (std::vector<std::string>{"HitEnd@3", "Step@4", "Fall@7"}));  // no step of a second loop
  for (int i = 0; i < 3; ++i) FrameLoop::Step(0.1f);
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(AnimatorTest, QueueRestartsAClipBackwardsAndIsDroppedByPlay) {
  std::vector<std::string> events;
  Animation* player = MakeQueuePlayer(events);
  // The same clip queued behind itself plays twice; backwards its end is its start.
  (*player)["Hit"]->SetSpeed(-1.0f);
  ASSERT_TRUE(player->PlayQueued("Hit"));  // nothing plays: at once, from its end
  EXPECT_TRUE(player->IsPlaying("Hit"));
  player->PlayQueued("Hit");
  player->PlayQueued("Walk");
  for (int i = 0; i < 5; ++i) FrameLoop::Step(0.1f);  // 0.25 + 0.25 backwards, then 0.5 - 0.5 = 0 of walk
  // Backwards the end event comes as each play starts: in the first frame and the one of the restart.
  EXPECT_EQ(events, (std::vector<std::string>{"HitEnd@1", "HitEnd@3"}));
  EXPECT_TRUE(player->IsPlaying("Walk"));
  EXPECT_NEAR((*player)["Walk"]->time(), 0.0f, 1e-5f);
  // Play (and Stop) throw the queue away.
  player->PlayQueued("Die");
  player->Play("Hit");
  EXPECT_EQ(player->queuedCount(), 0);
  for (int i = 0; i < 6; ++i) FrameLoop::Step(0.1f);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("Fall", 0) == 0; }), 0);
  player->Play("Walk");
  player->PlayQueued("Die");
  player->Stop();
  FrameLoop::Step(0.5f);
  EXPECT_FALSE(player->isPlaying());
}

// A handler may change the set of players mid-pass: one destroyed or disabled before its turn does not
// tick, one switched off and on again before its turn ticks in its place (and off a second time, not at
// all), and one enabled during the pass waits for the next frame.
TEST_F(AnimatorTest, PlayersChangedByAnEventHandlerMidPass) {
  std::vector<std::string> events;
  auto beat = std::make_shared<AnimationClip>("Beat", 0.2f, WrapMode::Loop);
  beat->AddEvent(At(0.1f, "Beat"));
  auto make = [&](const std::string& name) {
    GameObject* go = GameObject::Create(name);
    auto* player = go->AddComponent<Animation>();
    player->AddClip(beat);
    player->Play("Beat");
    player->onEvent += [&events, name](const AnimationEvent&) { events.push_back(name); };
    return player;
  };
  Animation* first = make("First");
  Animation* gone = make("Gone");
  Animation* off = make("Off");
  Animation* blink = make("Blink");
  Animation* flicker = make("Flicker");
  make("Last");
  Animation* late = nullptr;
  first->onEvent += [&](const AnimationEvent&) {
    if (late != nullptr) return;
    late = make("Late");  // before the destruction, so that it cannot take the freed player's place
    Object::DestroyImmediate(gone->gameObject());
    off->gameObject()->SetActive(false);
    blink->gameObject()->SetActive(false);
    blink->gameObject()->SetActive(true);
    flicker->gameObject()->SetActive(false);
    flicker->gameObject()->SetActive(true);
    flicker->gameObject()->SetActive(false);
  };
  FrameLoop::Step(0.15f);
  EXPECT_EQ(events, (std::vector<std::string>{"First", "Blink", "Last"}));
  events.clear();
  FrameLoop::Step(0.2f);
  EXPECT_EQ(events, (std::vector<std::string>{"First", "Last", "Late", "Blink"}));
}

// Many players leaving and coming back between frames: the order closes its gaps and keeps the players'
// order, those that come back tick last, and a copy of a listed player is a player of its own.
TEST_F(AnimatorTest, PlayersKeepTheirOrderAsManyLeaveAndCopiesTickOnTheirOwn) {
  std::vector<std::string> events;
  auto beat = std::make_shared<AnimationClip>("Beat", 0.2f, WrapMode::Loop);
  beat->AddEvent(At(0.1f, "Beat"));
  auto listen = [&events](Animation* player, const std::string& name) {
    player->onEvent += [&events, name](const AnimationEvent&) { events.push_back(name); };
  };
  std::vector<Animation*> players;
  for (int i = 0; i < 100; ++i) {
    GameObject* go = GameObject::Create("P" + std::to_string(i));
    auto* player = go->AddComponent<Animation>();
    player->AddClip(beat);
    player->Play("Beat");
    listen(player, go->name());
    players.push_back(player);
  }
  // 80 leave: past half the list, so the gaps are closed before the next pass.
  for (int i = 0; i < 100; ++i) {
    if (i % 5 != 0) players[i]->gameObject()->SetActive(false);
  }
  players[3]->gameObject()->SetActive(true);
  GameObject* copy = Object::Instantiate(players[10]->gameObject());
  copy->SetName("Copy");
  auto* copied = copy->GetComponent<Animation>();
  ASSERT_NE(copied, nullptr);
  copied->Play("Beat");
  listen(copied, "Copy");
  Object::DestroyImmediate(players[10]->gameObject());
  FrameLoop::Step(0.15f);
  std::vector<std::string> expected;
  for (int i = 0; i < 100; i += 5) {
    if (i != 10) expected.push_back("P" + std::to_string(i));
  }
  expected.push_back("P3");
  expected.push_back("Copy");
  EXPECT_EQ(events, expected);
  // The gaps closed and the order holds on the next frame too.
  events.clear();
  FrameLoop::Step(0.2f);
  EXPECT_EQ(events, expected);
}

// A player keeps what it looked up for its clip between frames; what it drives must still follow the
// tree, the properties registered since, and game code run by a setter that samples another clip.
TEST_F(AnimatorTest, CurvesFollowTheTreeLateSettersAndClipsSwappedMidSample) {
  auto curve = [](std::string path, std::string property, float value) {
    return ClipCurve{std::move(path), std::move(property), AnimationCurve::Constant(0.0f, 1.0f, value)};
  };
  GameObject* go = GameObject::Create("Model");
  auto* player = go->AddComponent<Animation>();
  GameObject* arm = GameObject::Create("Arm", go->transform());

  auto pose = std::make_shared<AnimationClip>("Pose", 1.0f, WrapMode::Loop);
  pose->AddCurve(curve("Arm", "localScale.x", 2.0f));
  pose->AddCurve(curve("", "test.late", 7.0f));
  pose->AddCurve(curve("", "test.swap", 1.0f));
  pose->AddCurve(curve("", "localScale.y", 4.0f));
  auto other = std::make_shared<AnimationClip>("Other", 1.0f, WrapMode::Loop);
  other->AddCurve(curve("", "localScale.y", 5.0f));
  other->AddCurve(curve("", "localPosition.z", 3.0f));
  other->AddCurve(curve("", "localScale.z", 6.0f));
  other->AddCurve(curve("", "localPosition.x", 9.0f));
  player->AddClip(pose);
  player->AddClip(other);

  std::vector<float> late;
  bool swapped = false;
  AnimationBindings::Register("test.swap", [&](GameObject*, float) {
    if (swapped) return;
    swapped = true;
    player->Play("Other");
  });
  player->Play("Pose");
  // The rest of Pose's curves after the swap are its own, applied over what Other set.
  EXPECT_EQ(go->transform()->localScale().y, 4.0f);
  EXPECT_EQ(go->transform()->localPosition(), Vector3(9.0f, 0.0f, 3.0f));
  EXPECT_EQ(arm->transform()->localScale().x, 2.0f);

  player->Play("Pose");
  AnimationBindings::Register("test.late", [&](GameObject*, float v) { late.push_back(v); });
  Object::DestroyImmediate(arm);
  GameObject* fresh = GameObject::Create("Arm", go->transform());
  FrameLoop::Step(0.1f);
  EXPECT_EQ(late, (std::vector<float>{7.0f}));
  EXPECT_EQ(fresh->transform()->localScale().x, 2.0f);

  // A child of the path's name put first takes the curve, and the next one does once the first is renamed.
  GameObject* first = GameObject::Create("Arm", go->transform());
  first->transform()->SetAsFirstSibling();
  FrameLoop::Step(0.1f);
  EXPECT_EQ(first->transform()->localScale().x, 2.0f);
  first->SetName("Leg");
  first->transform()->SetLocalScale(Vector3::one());
  fresh->transform()->SetLocalScale(Vector3::one());
  FrameLoop::Step(0.1f);
  EXPECT_EQ(fresh->transform()->localScale().x, 2.0f);
  EXPECT_EQ(first->transform()->localScale().x, 1.0f);

  // A setter that takes the playing clip away from its player and plays another: nothing else holds the
  // clip then, and its remaining curves still apply.
  {
    auto gone = std::make_shared<AnimationClip>("Gone", 1.0f, WrapMode::Loop);
    gone->AddCurve(curve("", "test.drop", 1.0f));
    gone->AddCurve(curve("Arm", "localPosition.y", 8.0f));
    player->AddClip(std::move(gone));
  }
  AnimationBindings::Register("test.drop", [&](GameObject*, float) {
    player->RemoveClip("Gone");
    player->Play("Other");
  });
  player->Play("Gone");
  EXPECT_EQ(player->GetClip("Gone"), nullptr);
  EXPECT_TRUE(player->IsPlaying("Other"));
  EXPECT_EQ(fresh->transform()->localPosition().y, 8.0f);
}

// A clip that holds its last pose is not set again while nothing else touched what it set; whatever
// another writer changes in between, the next frame puts back, on the clip player and the animator alike.
TEST_F(AnimatorTest, AHeldPoseIsSetAgainOnceAnotherWriterChangedIt) {
  GameObject* model = GameObject::Create("Model");
  GameObject* arm = GameObject::Create("Arm", model->transform());
  auto hold = std::make_shared<AnimationClip>("Hold", 0.2f, WrapMode::ClampForever);
  hold->AddCurve({"", "localScale.x", AnimationCurve::Linear(0.0f, 1.0f, 0.2f, 3.0f)});
  hold->AddCurve({"Arm", "localEulerAngles.y", AnimationCurve::Linear(0.0f, 0.0f, 0.2f, -10.0f)});
  hold->AddCurve({"Arm", "localPosition.z", AnimationCurve::Linear(0.0f, 0.0f, 0.2f, 2.0f)});
  auto* player = model->AddComponent<Animation>();
  player->AddClip(hold);
  player->Play("Hold");
  // A state whose clip played once stays at its end.
  GameObject* goods = GameObject::Create("Goods");
  auto* animator = goods->AddComponent<Animator>();
  animator->SetController(AnimatorController::Parse(R"({"name": "Show", "clips": {"Show": "Game/Animator/Clips/equip_show"},
      "layers": [{"default": "Show", "states": [{"name": "Show", "clip": "Show"}], "transitions": []}]})", "Show"));
  for (int i = 0; i < 30; ++i) FrameLoop::Step(1.0f / 60.0f);

  struct Pose {
    Vector3 scale, armPosition, armEuler, goodsScale;
    Quaternion armRotation;
  };
  auto now = [&] {
    return Pose{model->transform()->localScale(), arm->transform()->localPosition(), arm->transform()->localEulerAngles(),
                goods->transform()->localScale(), arm->transform()->localRotation()};
  };
  auto bits = [](const Pose& p) {
    return std::vector<float>{p.scale.x, p.scale.y, p.scale.z, p.armPosition.x, p.armPosition.y, p.armPosition.z,
                              p.armEuler.x, p.armEuler.y, p.armEuler.z, p.goodsScale.x, p.goodsScale.y, p.goodsScale.z,
                              p.armRotation.x, p.armRotation.y, p.armRotation.z, p.armRotation.w};
  };
  const Pose held = now();
  EXPECT_FLOAT_EQ(held.scale.x, 3.0f);
  EXPECT_FLOAT_EQ(held.armEuler.y, 350.0f);
  EXPECT_FLOAT_EQ(held.armPosition.z, 2.0f);
  EXPECT_FLOAT_EQ(held.goodsScale.x, 1.2f);
  EXPECT_FLOAT_EQ(held.goodsScale.z, 1.2f);

  struct Writer {
    const char* name;
    std::function<void()> write;
  };
  const std::vector<Writer> writers = {
      {"scale of the root", [&] { model->transform()->SetLocalScale(Vector3(1.0f, 1.0f, 1.0f)); }},
      {"turn of the child", [&] { arm->transform()->SetLocalRotation(Quaternion::identity()); }},
      {"Euler angles of the child", [&] { arm->transform()->SetLocalEulerAngles(Vector3(0.0f, 90.0f, 0.0f)); }},
      {"place of the child", [&] { arm->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 5.0f)); }},
      {"scale under the animator", [&] { goods->transform()->SetLocalScale(Vector3(1.0f, 1.0f, 1.0f)); }},
  };
  for (const Writer& w : writers) {
    SCOPED_TRACE(w.name);
    w.write();
    EXPECT_NE(bits(now()), bits(held));
    FrameLoop::Step(1.0f / 60.0f);
    EXPECT_EQ(bits(now()), bits(held));
    FrameLoop::Step(1.0f / 60.0f);
    EXPECT_EQ(bits(now()), bits(held));
  }
  // A child that takes the path's place takes the held pose too.
  Object::DestroyImmediate(arm);
  arm = GameObject::Create("Arm", model->transform());
  FrameLoop::Step(1.0f / 60.0f);
  EXPECT_EQ(bits(now()), bits(held));
}

// A player remembers where a path led; whatever happens to the tree between frames, each curve must
// still drive what Find gives for its path now: on a clip player whose setters run game code, and on an
// animator whose held pose is only checked, not set.
TEST_F(AnimatorTest, APathBoundOnceFollowsEveryChangeOfTheTree) {
  const std::string path = "Body/Arm/Hand";
  GameObject* marked = nullptr;
  AnimationBindings::Register("test.mark", [&](GameObject* go, float) { marked = go; });
  auto reach = std::make_shared<AnimationClip>("Reach", 0.1f, WrapMode::ClampForever);
  reach->AddCurve({path, "localPosition.x", AnimationCurve::Constant(0.0f, 0.1f, 4.0f)});
  reach->AddCurve({path, "test.mark", AnimationCurve::Constant(0.0f, 0.1f, 1.0f)});
  auto lift = std::make_shared<AnimationClip>("Lift", 0.1f, WrapMode::ClampForever);
  lift->AddCurve({path, "localPosition.y", AnimationCurve::Constant(0.0f, 0.1f, 6.0f)});
  auto machine = std::make_shared<AnimatorController>();
  machine->SetName("Lift");
  machine->AddClip(lift);
  machine->AddLayer(AnimatorLayer{"Base", "Lift", {AnimatorState{"Lift", "Lift"}}, {}});

  struct Tree {
    GameObject *model, *body, *arm, *hand;
  };
  auto makeTree = [&] {
    Tree t;
    t.model = GameObject::Create("Model");
    t.body = GameObject::Create("Body", t.model->transform());
    GameObject::Create("Leg", t.body->transform());
    t.arm = GameObject::Create("Arm", t.body->transform());
    GameObject::Create("Finger", t.arm->transform());
    t.hand = GameObject::Create("Hand", t.arm->transform());
    auto* player = t.model->AddComponent<Animation>();
    player->AddClip(reach);
    player->Play("Reach");
    t.model->AddComponent<Animator>()->SetController(machine);
    return t;
  };
  auto chain = [](GameObject* parent, std::initializer_list<const char*> names) {
    for (const char* n : names) parent = GameObject::Create(n, parent->transform());
    return parent;
  };
  struct Change {
    const char* name;
    std::function<void(Tree&)> apply;
  };
  const std::vector<Change> changes = {
      {"hand re-parented", [](Tree& t) { t.hand->transform()->SetParent(t.body->transform(), false); }},
      {"arm re-parented, another arm in its place",
       [&](Tree& t) {
         t.arm->transform()->SetParent(t.model->transform(), false);
         chain(t.body, {"Arm", "Hand"});
       }},
      {"hand renamed, another hand after it",
       [](Tree& t) {
         t.hand->SetName("Palm");
         GameObject::Create("Hand", t.arm->transform());
       }},
      {"hand destroyed, another made", [](Tree& t) {
         Object::DestroyImmediate(t.hand);
         GameObject::Create("Hand", t.arm->transform());
       }},
      {"arm destroyed", [](Tree& t) { Object::DestroyImmediate(t.arm); }},
      {"a hand of the name put first", [](Tree& t) {
         GameObject::Create("Hand", t.arm->transform())->transform()->SetAsFirstSibling();
       }},
      {"an arm of the name put first higher up", [&](Tree& t) {
         chain(t.body, {"Arm", "Hand"})->transform()->parent()->SetAsFirstSibling();
       }},
      {"another writer moves the hand", [](Tree& t) { t.hand->transform()->SetLocalPosition(Vector3::zero()); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    Tree t = makeTree();
    for (int i = 0; i < 3; ++i) FrameLoop::Step(1.0f / 60.0f);
    ASSERT_EQ(marked, t.hand);
    ASSERT_EQ(t.hand->transform()->localPosition(), Vector3(4.0f, 6.0f, 0.0f));
    c.apply(t);
    marked = nullptr;
    FrameLoop::Step(1.0f / 60.0f);
    Transform* now = t.model->transform()->Find(path);
    EXPECT_EQ(marked, now ? now->gameObject() : nullptr);
    if (now != nullptr) EXPECT_EQ(now->localPosition(), Vector3(4.0f, 6.0f, 0.0f));
    Object::DestroyImmediate(t.model);
  }
}

// Names of every length, next to names one byte away from them: a clip's path reaches what Find reaches,
// before and after either is renamed.
TEST_F(AnimatorTest, PathsTellNamesApartByEveryByte) {
  std::vector<GameObject*> touched;
  AnimationBindings::Register("test.touch", [&](GameObject* go, float) { touched.push_back(go); });
  const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMN";
  for (const size_t length : {1, 2, 3, 4, 5, 7, 8, 9, 12, 15, 16, 17, 24, 25, 40}) {
    const std::string name = letters.substr(0, length);
    for (const size_t at : {size_t{0}, length / 2, length - 1}) {
      SCOPED_TRACE(name + ", byte " + std::to_string(at));
      std::string near = name;
      near[at] ^= 1;
      std::string far = name;
      far[at] ^= 2;
      const std::string path = name + "/" + name;
      auto clip = std::make_shared<AnimationClip>("Move", 1.0f, WrapMode::Loop);
      clip->AddCurve({path, "localPosition.x", AnimationCurve::Constant(0.0f, 1.0f, 4.0f)});
      clip->AddCurve({path, "test.touch", AnimationCurve::Constant(0.0f, 1.0f, 1.0f)});
      GameObject* root = GameObject::Create("Root");
      GameObject* decoy = GameObject::Create(near, root->transform());
      GameObject* top = GameObject::Create(name, root->transform());
      GameObject* lowDecoy = GameObject::Create(near, top->transform());
      GameObject* low = GameObject::Create(name, top->transform());
      GameObject* nodes[] = {decoy, top, lowDecoy, low};
      // And a clip of transform axes only, which finds its targets its own way.
      auto axes = std::make_shared<AnimationClip>("Grow", 1.0f, WrapMode::Loop);
      axes->AddCurve({path, "localScale.y", AnimationCurve::Constant(0.0f, 1.0f, 3.0f)});
      for (const AnimationClipPtr& c : {AnimationClipPtr(clip), AnimationClipPtr(axes)}) {
        auto* player = root->AddComponent<Animation>();
        player->AddClip(c);
        player->Play(c->name());
      }
      const std::vector<std::function<void()>> renames = {
          [] {},
          [&] { low->SetName(far); },
          [&] { lowDecoy->SetName(name); },
          [&] {
            lowDecoy->SetName(near);
            low->SetName(name);
          },
          [&] { top->SetName(near); },
          [&] { decoy->SetName(name); },
      };
      for (size_t step = 0; step < renames.size(); ++step) {
        renames[step]();
        for (GameObject* n : nodes) {
          n->transform()->SetLocalPosition(Vector3::zero());
          n->transform()->SetLocalScale(Vector3::one());
        }
        touched.clear();
        FrameLoop::Step(1.0f / 60.0f);
        Transform* found = root->transform()->Find(path);
        for (GameObject* n : nodes) {
          EXPECT_FLOAT_EQ(n->transform()->localPosition().x, n->transform() == found ? 4.0f : 0.0f) << "step " << step;
          EXPECT_FLOAT_EQ(n->transform()->localScale().y, n->transform() == found ? 3.0f : 1.0f) << "step " << step;
        }
        EXPECT_EQ(touched, found ? std::vector<GameObject*>{found->gameObject()} : std::vector<GameObject*>{})
            << "step " << step;
      }
      Object::DestroyImmediate(root);
    }
  }
}

TEST_F(AnimatorTest, BrokenDataIsReportedAndSkipped) {
  LogCapture log;
  EXPECT_EQ(AnimatorController::Load("Anim/Samples/Missing"), nullptr);
  EXPECT_EQ(AnimatorController::Load("../etc/passwd"), nullptr);
  auto c = AnimatorController::Parse(R"({"name": "Bad", "parameters": [{"name": "x", "type": "Colour"}],
      "layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Nowhere", "hasExitTime": true},
                                                             {"from": "A", "to": "A"}]}]})", "Bad");
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->parameters().empty());
  EXPECT_TRUE(c->layers()[0].transitions.empty());
  EXPECT_GE(log.ErrorCount(), 4);
  // A state without a clip still runs: one second of time.
  GameObject* go = GameObject::Create("Empty");
  auto* a = go->AddComponent<Animator>();
  a->SetController(std::shared_ptr<const AnimatorController>(c));
  a->Update(0.5f);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-6f);
}

}  // namespace

namespace {

// A quiet state (no events, no way out) whose clip moves its object every frame: each frame must
// set what the clip gives at the state's time, whatever changed since the last.
TEST_F(AnimatorTest, AQuietStateThatMovesEveryFrameFollowsEveryChange) {
  struct Case {
    const char* name;
    std::function<void(Animator*, AnimatorOverrideController*, GameObject*)> change;
    const char* state;     // the state playing after the change
    float rate;            // the speed parameter after it
    const char* property;  // the value the state's clip drives
  };
  auto spin = std::make_shared<AnimationClip>("FastSpin", 0.5f, WrapMode::Loop);
  spin->AddCurve({"", "localEulerAngles.y", AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 90.0f)});
  const Case cases[] = {
      {"nothing", [](Animator*, AnimatorOverrideController*, GameObject*) {}, "Spin", 1.0f, "euler"},
      {"another writer turns the object",
       [](Animator*, AnimatorOverrideController*, GameObject* go) { go->transform()->SetLocalEulerAngles(Vector3(0.0f, 45.0f, 0.0f)); },
       "Spin", 1.0f, "euler"},
      {"the speed parameter", [](Animator* a, AnimatorOverrideController*, GameObject*) { a->SetFloat("rate", 2.5f); },
       "Spin", 2.5f, "euler"},
      {"another state", [](Animator* a, AnimatorOverrideController*, GameObject*) { a->Play("Hop", 0, 0.0f); }, "Hop",
       1.0f, "height"},
      {"the state's clip swapped",
       [spin](Animator*, AnimatorOverrideController* over, GameObject*) { over->SetClip("Spin", spin); }, "Spin", 1.0f,
       "euler"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrameLoop::ResetForTest();
    GameObject* go = GameObject::Create("Food");
    auto* animator = go->AddComponent<Animator>();
    auto base = AnimatorController::Parse(
        R"({"name": "Spin", "parameters": [{"name": "rate", "type": "Float", "default": 1}],
            "clips": {"Spin": "Game/Animator/Clips/food_rotate", "Hop": "Game/Animator/Clips/goods_jump"},
            "layers": [{"default": "Spin", "states": [{"name": "Spin", "clip": "Spin", "speedParameter": "rate"},
                                                      {"name": "Hop", "clip": "Hop"}], "transitions": []}]})",
        "Spin");
    auto over = std::make_shared<AnimatorOverrideController>(base, "SpinOver");
    animator->SetController(over);
    for (int i = 0; i < 5; ++i) FrameLoop::Step(1.0f / 60.0f);
    c.change(animator, over.get(), go);
    for (int i = 0; i < 4; ++i) {
      const float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
      FrameLoop::Step(1.0f / 60.0f);
      const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
      ASSERT_EQ(info.name, c.state);
      EXPECT_NEAR((info.normalizedTime - before) * info.length, c.rate / 60.0f, 1e-5f);
      AnimationClipPtr clip = over->ResolveClip(c.state);
      const float at = clip->LocalTime(static_cast<double>(info.normalizedTime) * info.length);
      const float expected = clip->curves().front().curve.Evaluate(at);
      if (std::string(c.property) == "euler") {
        EXPECT_NEAR(go->transform()->localEulerAngles().y, std::fmod(expected, 360.0f), 1e-3f);
      } else {
        EXPECT_NEAR(go->transform()->localPosition().y, expected, 1e-5f);
      }
    }
    Object::DestroyImmediate(go);
  }
}

}  // namespace

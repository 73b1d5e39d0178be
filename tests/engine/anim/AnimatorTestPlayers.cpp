// The clip player's queue, and players changed, removed and copied while frames run.
#include "tests/engine/anim/AnimatorTestEnv.h"

namespace {

using namespace animator_test;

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

}  // namespace

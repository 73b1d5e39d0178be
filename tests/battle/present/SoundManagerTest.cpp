// The sound manager: effects through the per-clip pools, the two switches, the music tracks' volumes
// and the footsteps on battle time.
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Transform.h"
#include "src/battle/present/SoundType.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "tests/battle/present/PresentTestSupport.h"

namespace {

using present_test::PresentTest;
using Track = SoundType::BackgroundMusic;

// Counts the objects made, not the sounds playing: an idle pooled object is inactive but stays a
// child of the node.
int32_t SoundObjects() { return GameNode::SoundNode()->childCount(); }

TEST_F(PresentTest, SoundOffPlaysNothingAndMakesNoObject) {
  // ChangeSound flips the switch and returns its new state, so false here means that sound was on
  // when the test began.
  EXPECT_FALSE(manager->ChangeSound());
  // Asking with true as the second argument shows that the false comes from the stored value.
  EXPECT_FALSE(LocalPrefsEncrypt::GetBool("Sound", true));
  EXPECT_EQ(manager->PlayHitted(1001, {}, -1.0f), nullptr);
  EXPECT_EQ(manager->PlayBulletCreate(1001, {}), nullptr);
  EXPECT_EQ(manager->PlayAtPoint("Battle/arrow", {}, 1.0f), nullptr);
  manager->PlaySoundByID(1);
  manager->PlayWalk();
  // One second of walking would be long enough for several footsteps, which come about every 0.3
  // s.
  Step(60);
  EXPECT_EQ(SoundObjects(), 0);
  EXPECT_EQ(manager->WalkPath(), "");  // no footstep while walking either
  // A manager made later reads the stored switch.
  SoundManager* other = engine::GameObject::Create("Other")->AddComponent<SoundManager>();
  EXPECT_FALSE(other->GetSound());
  // Turns the switch on again, which also shows that a second call undoes the first.
  EXPECT_TRUE(manager->ChangeSound());
}

TEST_F(PresentTest, OneEffectUsesTwoObjectsAtOnceAndReusesThemOnceRunOut) {
  engine::GameObject* first = manager->PlayHitted(1001, {1, 0, 2}, -1.0f);
  // No frame runs between the two calls, so the first object is still in use and the second sound
  // needs one of its own.
  engine::GameObject* second = manager->PlayHitted(1001, {3, 0, 4}, -1.0f);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->name(), "Sound/Battle/arrow");
  EXPECT_EQ(first->transform()->parent(), GameNode::SoundNode());
  EXPECT_EQ(second->transform()->position(), engine::Vector3(3, 0, 4));
  Step(2);  // the clips have run out (a silent device gives them no length)
  EXPECT_EQ(manager->IdleCount("Sound/Battle/arrow"), 2u);
  EXPECT_FALSE(first->activeSelf());
  engine::GameObject* third = manager->PlayHitted(1001, {}, -1.0f);
  // Both objects are idle by now. Either may be handed out, as the order of reuse is no part of
  // the rule; what counts is that no third object is made.
  EXPECT_TRUE(third == first || third == second);
  EXPECT_TRUE(third->activeSelf());
  EXPECT_EQ(SoundObjects(), 2);
}

TEST_F(PresentTest, EffectsPickTheirClipAndVolumeFromTheRow) {
  // Each call is wrapped in a function so that it runs inside its own pass of the loop, under its
  // own trace name. A volume of -1 asks for the row's value, 0.8 here, while 0 is a real volume
  // and still uses an object.
  struct Case {
    const char* name;
    std::function<engine::GameObject*()> play;
    const char* key;  // "" when nothing plays
    float volume;
  } cases[] = {
      {"a preload plays silently", [&] { return manager->PlayHitted(1001, {}, 0.0f); }, "Sound/Battle/arrow", 0.0f},
      {"-1 takes the row's volume", [&] { return manager->PlayHitted(1001, {}, -1.0f); }, "Sound/Battle/arrow", 0.8f},
      {"a given volume", [&] { return manager->PlayHitted(1001, {}, 0.3f); }, "Sound/Battle/arrow", 0.3f},
      {"bullet create adds the id", [&] { return manager->PlayBulletCreate(1001, {}); }, "Sound/Battle/arrow1001", 0.8f},
      {"a hit wall adds the id", [&] { return manager->PlayBulletHitWall(2, {}); }, "Sound/Battle/wall2", 0.8f},
      {"a named clip", [&] { return manager->PlayAtPoint("Battle/door", {}, 0.6f); }, "Sound/Battle/door", 0.6f},
      {"no Sound row", [&] { return manager->PlayHitted(999, {}, -1.0f); }, "", 0.0f},
      {"no clip for the row and id", [&] { return manager->PlayBulletDead(1002, {}); }, "", 0.0f},
      {"no clip of that name", [&] { return manager->PlayAtPoint("Battle/none", {}, 1.0f); }, "", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* o = c.play();
    // The key is a plain character pointer, so the test looks at its first character; comparing it
    // with a literal by == would compare addresses.
    if (*c.key == '\0') {
      EXPECT_EQ(o, nullptr);
      continue;
    }
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->name(), c.key);
    engine::AudioSource* audio = o->GetComponent<engine::AudioSource>();
    EXPECT_FLOAT_EQ(audio->volume(), c.volume);
    EXPECT_EQ(audio->clip.path(), std::string(c.key));
  }
  // Asking for a clip that does not exist must not leave an entry behind under its name.
  EXPECT_FALSE(manager->HasClip("Sound/Battle/none"));
}

TEST_F(PresentTest, MusicSwitchAndTrackVolumes) {
  ASSERT_NE(Music(), nullptr);
  EXPECT_FLOAT_EQ(Music()->volume(), 1.0f);
  manager->PlayBackgroundMusic(Track::eBattle);  // first load: the track's volume
  EXPECT_FLOAT_EQ(Music()->volume(), 0.5f);
  EXPECT_TRUE(Music()->isPlaying());
  EXPECT_FALSE(manager->ChangeMusic());
  EXPECT_FLOAT_EQ(Music()->volume(), 0.0f);
  EXPECT_FALSE(LocalPrefsEncrypt::GetBool("Music", true));
  EXPECT_TRUE(manager->ChangeMusic());  // on means 1, also while the battle's 0.5 track plays
  EXPECT_FLOAT_EQ(Music()->volume(), 1.0f);

  // A cached track keeps the volume it finds; after a teardown the main track loads again at 1.
  manager->PlayBackgroundMusic(Track::eMain);
  // The 0.3 marks the volume so that the next call can be told apart: a fresh load would put it
  // back to 1, a cached track leaves it alone.
  manager->SetBackgroundVolume(0.3f);
  manager->PlayBackgroundMusic(Track::eMain);
  EXPECT_FLOAT_EQ(Music()->volume(), 0.3f);
  // DeInit drops the cached clips, so the next request for the main track counts as a first load
  // again.
  manager->DeInit();
  EXPECT_FALSE(manager->HasClip("uibg"));
  manager->PlayBackgroundMusic(Track::eMain);
  EXPECT_FLOAT_EQ(Music()->volume(), 1.0f);
  EXPECT_EQ(Music()->clip.path(), "Sound/BG/uibg");

  // With music off a first load is silent; a track with no clip stops the music.
  manager->ChangeMusic();
  // The battle track was loaded earlier in this test. Without this teardown it would still be
  // cached and the call below would not test a first load.
  manager->DeInit();
  manager->PlayBackgroundMusic(Track::eBattle);
  EXPECT_FLOAT_EQ(Music()->volume(), 0.0f);
  manager->PlayBackgroundMusic(static_cast<Track>(7));
  EXPECT_FALSE(Music()->isPlaying());
}

TEST_F(PresentTest, TeardownDestroysEveryPooledObject) {
  manager->PlayHitted(1001, {}, -1.0f);
  // A second clip gives a second pool. After two frames both objects are idle, and the next call
  // takes the arrow object back into use, so the teardown meets both states.
  manager->PlayHitted(5000008, {}, -1.0f);
  Step(2);
  manager->PlayHitted(1001, {}, -1.0f);  // one in use, one idle
  manager->DeInit();
  // The objects leave the node when the frame ends, so one frame has to pass before they are
  // counted.
  Step(1);
  EXPECT_EQ(SoundObjects(), 0);
  EXPECT_EQ(manager->IdleCount("Sound/Battle/arrow"), 0u);
  EXPECT_NE(manager->PlayHitted(1001, {}, -1.0f), nullptr);  // rebuilt on demand
}

TEST_F(PresentTest, FootstepsEveryThreeTenthsOfBattleTimeAndNoneWhilePaused) {
  manager->PlayWalk();
  std::vector<float> times;
  float last = manager->WalkTime();
  // Steps frame by frame and takes a change of WalkTime as a footstep. The last seen time is
  // shared between calls, so a later watch records only new footsteps. The path must start with
  // the walk prefix and end in a digit from 1 to 7.
  auto watch = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Step(1);
      if (manager->WalkTime() != last) {
        last = manager->WalkTime();
        times.push_back(last);
        EXPECT_EQ(manager->WalkPath().rfind("walk/footstep0", 0), 0u);
        const int n = manager->WalkPath().back() - '0';
        EXPECT_TRUE(n >= 1 && n <= 7) << manager->WalkPath();
      }
    }
  };
  watch(120);  // 2 s
  ASSERT_GE(times.size(), 5u);
  for (size_t i = 1; i < times.size(); ++i) {
    // A footstep comes on the first frame after more than 0.3 s, so the gap is above 0.3 s but by
    // little more than one frame. The upper bound of one and a half frames is 0.325 s.
    EXPECT_GT(times[i] - times[i - 1], 0.3f);
    EXPECT_LT(times[i] - times[i - 1], 0.3f + 1.5f / 60.0f);
  }
  const size_t walked = times.size();
  GameLogic::SetPause(true);
  watch(60);
  EXPECT_EQ(times.size(), walked);
  GameLogic::SetPause(false);
  // The pause is lifted before StopWalk, so the silence of the last second comes from stopping and
  // not from the pause.
  manager->StopWalk();
  watch(60);
  EXPECT_EQ(times.size(), walked);
}

}  // namespace

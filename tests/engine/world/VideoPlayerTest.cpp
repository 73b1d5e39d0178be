// The video player stand-in: pictures drawn one a frame while preparing, the picture of the time shown,
// play on unscaled time with one end event, the sound track handed to its source, and clips that cannot
// play reported without ever preparing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/world/VideoPlayer.h"
#include "tests/engine/world/WorldTestSupport.h"

namespace {

using engine::FrameLoop;
using engine::VideoPlayer;

// Drives a VideoPlayer by stepping the frame loop by hand, so each check falls on a known frame
// and clip time. Each test gets its player with the clip already set, attaches its sources or
// handlers, and only then calls Play or Prepare. The fixture swaps the content directory after the
// base setup and puts the global time scale back before the base teardown.
class VideoPlayerTest : public worldtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Paths::SetContentDir(DORVELIN_FIXTURES_DIR);
  }
  void TearDown() override {
    // Runs even when an ASSERT leaves a test early, so a time scale of zero can't carry over into
    // the next test.
    engine::Time::SetTimeScale(1.0f);
    WorldTest::TearDown();
  }
  static VideoPlayer* Player(const std::string& clip) {
    auto* go = engine::GameObject::Create("video");
    auto* player = go->AddComponent<VideoPlayer>();
    player->SetClip(clip);
    return player;
  }
  // Steps whole frames until s is covered. The 1e-4 slack absorbs float rounding in t: 0.5 at a
  // step of 0.1 gives five frames, not a sixth.
  static void Seconds(float s, float step = 0.1f) {
    for (float t = 0; t < s - 1e-4f; t += step) FrameLoop::Step(step);
  }
};

TEST_F(VideoPlayerTest, PreparesOnePictureAFrameThenPlaysOnUnscaledTimeAndEndsOnce) {
  VideoPlayer* player = Player("world/Video/Short.json");
  EXPECT_DOUBLE_EQ(player->length(), 1.5) << "known before the pictures are drawn";
  auto* source = player->gameObject()->AddComponent<engine::AudioSource>();
  player->SetTargetAudioSource(0, source);
  int32_t ends = 0, prepared = 0;
  player->loopPointReached += [&ends](VideoPlayer*) { ++ends; };
  player->prepareCompleted += [&prepared](VideoPlayer*) { ++prepared; };
  engine::LogCapture log;
  player->Play();
  EXPECT_FALSE(player->isPrepared());
  EXPECT_TRUE(player->texture().empty());
  EXPECT_FALSE(source->clip.empty()) << "the sound track goes to its source";
  FrameLoop::Step(0.1f);
  FrameLoop::Step(0.1f);
  EXPECT_FALSE(player->isPrepared()) << "three pictures, one a frame";
  FrameLoop::Step(0.1f);
  ASSERT_TRUE(player->isPrepared());
  EXPECT_EQ(prepared, 1);
  EXPECT_TRUE(log.Contains("missing.svg")) << "a missing picture is reported";
  ASSERT_TRUE(player->isPlaying()) << "a play asked before preparing starts once prepared";
  // The frame that completes preparing adds no play time, so the sample times below count from
  // zero.
  EXPECT_DOUBLE_EQ(player->time(), 0.0);
  engine::Time::SetTimeScale(0.0f);  // a paused game: the video still runs
  struct Want {
    float at;
    engine::Color32 pixel;
  } wants[] = {{0.5f, {255, 0, 0, 255}}, {1.1f, {0, 0, 255, 255}}, {1.3f, {0, 0, 0, 255}}};
  float now = 0.0f;
  for (const Want& w : wants) {
    // Seconds takes a duration, so only the gap since the last sample is run: 0.5, then 0.6, then
    // 0.2.
    Seconds(w.at - now);
    now = w.at;
    EXPECT_NEAR(player->time(), w.at, 1e-3) << w.at;
    const engine::Color32 got = player->texture().GetPixel(16, 9);
    EXPECT_EQ(got.r, w.pixel.r) << w.at;
    EXPECT_EQ(got.b, w.pixel.b) << w.at;
    EXPECT_EQ(got.a, 255) << w.at;
  }
  EXPECT_EQ(ends, 0);
  // Runs from 1.3 to 2.3, well past the 1.5 length, to show that the end fires once and the time
  // stops at the length.
  Seconds(1.0f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_DOUBLE_EQ(player->time(), 1.5) << "the last picture stays";
  // Pause holds the time; a new play after the end starts over.
  player->Play();
  Seconds(0.4f);
  player->Pause();
  Seconds(1.0f);
  EXPECT_NEAR(player->time(), 0.4, 1e-3);
  player->Play();
  // Resumes from 0.4, and 0.4 + 1.2 = 1.6 passes the end. Had Play started over, the time would
  // reach just 1.2 and ends would stay at 1.
  Seconds(1.2f);
  EXPECT_EQ(ends, 2);
}

TEST_F(VideoPlayerTest, ADisabledTrackLeavesTheSourceSilent) {
  VideoPlayer* player = Player("world/Video/Short.json");
  auto* source = player->gameObject()->AddComponent<engine::AudioSource>();
  player->EnableAudioTrack(0, false);
  // The track is already disabled when the source is attached; it still counts as a track.
  player->SetTargetAudioSource(0, source);
  EXPECT_EQ(player->audioTrackCount(), 1);
  player->Prepare();
  EXPECT_TRUE(source->clip.empty());
}

TEST_F(VideoPlayerTest, AClipThatCannotPlayIsReportedAndNeverPrepared) {
  const char* clips[] = {"world/Video/Absent.json", "world/Video/Broken.json", "world/Video/NoLength.json",
                         "world/Video/NoFrames.json", "world/Video/TooLarge.json", "../world/Video/Short.json"};
  for (const char* clip : clips) {
    engine::LogCapture log;
    VideoPlayer* player = Player(clip);
    std::vector<std::string> errors;
    // SetClip has already run inside Player, so the single error counted here has to come from
    // Play or a later frame.
    player->errorReceived += [&errors](VideoPlayer*, const std::string& e) { errors.push_back(e); };
    player->Play();
    Seconds(0.5f);
    EXPECT_EQ(errors.size(), 1u) << clip;
    EXPECT_FALSE(player->isPrepared()) << clip;
    EXPECT_FALSE(player->isPlaying()) << clip;
    EXPECT_DOUBLE_EQ(player->length(), 0.0) << clip;
    EXPECT_TRUE(player->texture().empty()) << clip;
  }
}

}  // namespace

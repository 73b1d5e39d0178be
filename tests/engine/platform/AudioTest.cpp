#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "tests/engine/platform/SilentWav.h"

using engine::Audio;
using engine::AudioClip;

namespace {

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("dorvelin-audio-" + std::to_string(::getpid()));
    engine::Files::WriteAtomic((dir_ / "Sound" / "hit.wav").string(), SilentWav(22050, 0.5f));
    engine::Files::WriteAtomic((dir_ / "Sound" / "broken.ogg").string(), "not a sound");
    oldContent_ = engine::Paths::ContentDir();
    engine::Paths::SetContentDir(dir_.string());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override {
    Audio::Shutdown();
    AudioClip::ClearCache();
    engine::Paths::SetContentDir(oldContent_);
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
  std::string oldContent_;
};

TEST_F(AudioTest, DummyDeviceIsSilentButPlaysClips) {
  Audio::Init();
  EXPECT_TRUE(Audio::silent());
  AudioClip hit = AudioClip::Load("Sound/hit");
  ASSERT_FALSE(hit.empty());
  EXPECT_NEAR(hit.length(), 0.5f, 0.02f);
  EXPECT_EQ(AudioClip::Load("Sound/hit.wav").path(), "Sound/hit.wav");
  int32_t channel = Audio::Play(hit, 3, true, 0.5f);
  EXPECT_EQ(channel, 3);
  EXPECT_TRUE(Audio::IsPlaying(3));
  Audio::PauseAll(true);
  Audio::PauseAll(false);
  Audio::Stop(3);
  EXPECT_FALSE(Audio::IsPlaying(3));
  EXPECT_GE(Audio::PlayOneShot(hit), 0);
  Audio::StopAll();
  EXPECT_TRUE(Audio::PlayMusic("Sound/hit", true, 0.3f));
  Audio::SetMusicVolume(1.0f);
  Audio::StopMusic();
  EXPECT_FALSE(Audio::musicPlaying());
}

TEST_F(AudioTest, MissingBrokenAndUnsafeSoundsAreEmptyWithOneReport) {
  Audio::Init();
  engine::LogCapture log;
  EXPECT_TRUE(AudioClip::Load("Sound/none").empty());
  EXPECT_TRUE(AudioClip::Load("Sound/none").empty());
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_TRUE(AudioClip::Load("Sound/broken.ogg").empty());
  EXPECT_TRUE(AudioClip::Load("../etc/passwd").empty());
  EXPECT_FALSE(Audio::PlayMusic("/abs/music.ogg", true));
  EXPECT_FALSE(Audio::PlayMusic("Sound/none", true));  // reported already, as a clip
  EXPECT_EQ(log.ErrorCount(), 4);
  EXPECT_EQ(Audio::PlayOneShot(AudioClip()), -1);
  EXPECT_EQ(Audio::Play(AudioClip::Load("Sound/hit"), 99, false), -1);
  Audio::Stop(-4);  // out of range: nothing happens
}

TEST_F(AudioTest, WithoutADeviceEveryCallSucceedsSilently) {
  // Nothing opened (as in a headless run, where Init is never called and a later one does nothing):
  // clips are still found by path, plays are quiet no-ops.
  Audio::InitSilent();
  Audio::Init();
  AudioClip hit = AudioClip::Load("Sound/hit");
  EXPECT_FALSE(hit.empty());
  EXPECT_EQ(hit.length(), 0.0f);
  EXPECT_TRUE(Audio::silent());
  EXPECT_EQ(Audio::PlayOneShot(hit), -1);
  EXPECT_FALSE(Audio::IsPlaying(0));
  EXPECT_TRUE(Audio::PlayMusic("Sound/hit", false));
  Audio::StopAll();
  Audio::PauseAll(true);
}

// On a machine without a sound card, SDL's ALSA probe makes ALSA write its own lines to stderr; the start
// shows only the game's one line saying the device did not open. (With a card, nothing is printed anyway.)
TEST_F(AudioTest, AMachineWithoutASoundCardPrintsNoAlsaLines) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  ::testing::internal::CaptureStderr();
  Audio::Init();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.find("ALSA lib"), std::string::npos) << err;
}

}  // namespace

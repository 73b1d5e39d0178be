// The audio source component: it plays its clip on a channel of the (dummy) device, keeps that
// channel only while it still plays its own clip, and stops with its object.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Files.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "tests/engine/platform/SilentWav.h"

namespace {

using engine::Audio;
using engine::AudioClip;
using engine::AudioSource;

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("dorvelin-source-" + std::to_string(::getpid()));
    engine::Files::WriteAtomic((dir_ / "Sound" / "loop.wav").string(), SilentWav(22050, 0.5f));
    engine::Files::WriteAtomic((dir_ / "Sound" / "other.wav").string(), SilentWav(22050, 0.5f));
    oldContent_ = engine::Paths::ContentDir();
    engine::Paths::SetContentDir(dir_.string());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::Init();
    engine::FrameLoop::ResetForTest();
  }
  void TearDown() override {
    engine::FrameLoop::ResetForTest();
    Audio::Shutdown();
    AudioClip::ClearCache();
    engine::Paths::SetContentDir(oldContent_);
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
  std::string oldContent_;
};

TEST_F(AudioSourceTest, PlaysPausesAndStopsOnlyItsOwnSound) {
  auto* source = engine::GameObject::Create("Music")->AddComponent<AudioSource>();
  EXPECT_FALSE(source->isPlaying());
  source->Play();  // no clip: nothing
  EXPECT_FALSE(source->isPlaying());
  source->clip = AudioClip::Load("Sound/loop");
  source->loop = true;
  source->SetVolume(0.5f);
  source->Play();
  ASSERT_TRUE(source->isPlaying());
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  // A clone plays nothing of its original's.
  AudioSource* clone = engine::Object::Instantiate(source);
  EXPECT_FALSE(clone->isPlaying());
  EXPECT_FLOAT_EQ(clone->volume(), 0.5f);

  // Its channel freed and taken by another sound: stopping the source leaves that sound alone.
  source->loop = false;
  source->Play();
  int32_t channel = -1;
  for (int32_t c = 0; c < 32; ++c) {
    if (Audio::IsPlayingClip(c, source->clip)) channel = c;
  }
  ASSERT_GE(channel, 0);
  Audio::Stop(channel);
  AudioClip other = AudioClip::Load("Sound/other");
  ASSERT_EQ(Audio::Play(other, channel, true), channel);
  EXPECT_FALSE(source->isPlaying());
  source->Stop();
  EXPECT_TRUE(Audio::IsPlayingClip(channel, other));

  // Deactivating its object stops a source.
  source->loop = true;
  source->Play();
  ASSERT_TRUE(source->isPlaying());
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace

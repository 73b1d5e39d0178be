// The start screen's looping backdrop: each frame shown in turn on the raw image, OnPlayEnd at every
// loop point, nothing without frames.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestDriver.h"
#include "src/launch/LoginVideoCtrl.h"
#include "tests/launch/LaunchTestSupport.h"

namespace {

class LoginVideoTest : public LaunchTest {};

// A 2 x 2 image of one opaque grey; the tests give each frame its own shade.
engine::Texture Frame(uint8_t shade) {
  return engine::Texture::FromPixels(2, 2, std::vector<engine::Color32>(4, engine::Color32{shade, shade, shade, 255}));
}

TEST_F(LoginVideoTest, TheFramesLoopAndEachLoopPointIsTold) {
  engine::GameObject* backdrop = engine::GameObject::Create("Backdrop");
  // The object stays inactive until the image, rate, frames and callback are in place, so playback
  // begins with all of them set.
  backdrop->SetActive(false);
  auto* image = backdrop->AddComponent<engine::RawImage>();
  auto* video = backdrop->AddComponent<LoginVideoCtrl>();
  video->image = image;
  video->frameRate = 10.0f;  // three frames: a loop each 0.3 s
  const std::vector<engine::Texture> frames = {Frame(10), Frame(20), Frame(30)};
  video->mPlayer.SetFrames(frames);
  int ends = 0;
  video->OnPlayEnd = [&] { ++ends; };
  backdrop->SetActive(true);

  std::vector<engine::Texture> shown;
  for (int i = 0; i < 7; ++i) {
    // One step of 0.1 s is exactly one video frame at 10 frames a second.
    engine::UiTestDriver::Frames(1, 0.1f);
    shown.push_back(image->texture());
  }
  // The first sample is taken after a step, so the list starts at frames[1]. The first frame comes
  // back on steps 3 and 6, which are the two loop points counted below; step 7 is already past the
  // second.
  EXPECT_EQ(shown, (std::vector<engine::Texture>{frames[1], frames[2], frames[0], frames[1], frames[2], frames[0],
                                                 frames[1]}));
  EXPECT_EQ(ends, 2);
}

TEST_F(LoginVideoTest, WithoutFramesNothingIsShownOrTold) {
  engine::GameObject* backdrop = engine::GameObject::Create("Backdrop");
  auto* image = backdrop->AddComponent<engine::RawImage>();
  auto* video = backdrop->AddComponent<LoginVideoCtrl>();
  video->image = image;
  int ends = 0;
  video->OnPlayEnd = [&] { ++ends; };
  // The object is active from the start and SetFrames is never called, so thirty frames pass with
  // nothing to play.
  engine::UiTestDriver::Frames(30);
  EXPECT_TRUE(image->texture().empty());
  EXPECT_EQ(ends, 0);
}

}  // namespace

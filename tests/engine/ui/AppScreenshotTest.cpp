// The game's own run: `dorvelin --headless --frames 5 --screenshot FILE` with canvases in the scene
// draws them over the world in the PNG, laid out for the device's screen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "UiTestSupport.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/platform/AppHost.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

class AppScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("dorvelin-ui-shot-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    FrameLoop::ResetForTest();
    Input::Reset();
  }
  void TearDown() override {
    AppHost::OnStart().Clear();
    FrameLoop::ResetForTest();
    Screen::SetSize(1080, 1920);
    Log::SetFile("");
    Preferences::Reload();
    Paths::SetContentDir(DORVELIN_CONTENT_DIR);
    Texture::ClearCache();
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
};

TEST_F(AppScreenshotTest, HeadlessRunDrawsTheSceneCanvasesOverTheWorld) {
  AppOptions options;
  options.headless = true;
  options.frames = 5;
  options.seed = 3;
  options.dataDir = (dir_ / "data").string();
  options.contentDir = DORVELIN_CONTENT_DIR;
  options.screenshot = (dir_ / "shot.png").string();
  options.screenWidth = 1080;  // a tall phone: the design frame is 720 x 1560
  options.screenHeight = 2340;
  bool loaded = false;
  AppHost::OnStart().Add([&] {
    // The world below the UI: the battle view's layer fills the frame.
    Renderer::AddLayer(0, [](Painter& p) { p.FillRect(Rect(0, 0, 720, 1560), Color(0.0f, 0.0f, 1.0f, 1.0f)); });
    loaded = uitest::LoadWidgetScreen() != nullptr;
  });
  ASSERT_EQ(AppHost::Run(options), 0);  // the real frame loop
  ASSERT_TRUE(loaded);

  Paths::SetContentDir(dir_.string());
  Texture shot = Texture::Load("shot.png");
  ASSERT_EQ(shot.width(), 720);
  ASSERT_EQ(shot.height(), 1560);
  // The button stays 40 pixels in from the bottom-right corner of the taller screen.
  Color32 button = shot.GetPixel(720 - 60, 1560 - 90);
  EXPECT_GT(button.r, 200);
  EXPECT_LT(button.b, 90);
  // Beside it, and between the parts, the world shows.
  EXPECT_EQ(shot.GetPixel(720 - 20, 1560 - 90), Color32(0, 0, 255, 255));
  EXPECT_EQ(shot.GetPixel(360, 1560 - 200), Color32(0, 0, 255, 255));
  // The list in the middle: its first item (red) at the top of the view, 40 above the centre.
  Color32 item = shot.GetPixel(80, 1560 / 2 - 40 - 200 + 40);
  EXPECT_GT(item.r, 180);
  EXPECT_LT(item.b, 90);
}

}  // namespace

// The game logic's pause count and time scale, the design metrics and render resolution per screen and
// quality. The battle starts are in GameLogicTestBattles.cpp, the effects and controls in GameLogicTestEffects.cpp.
#include <gtest/gtest.h>

#include "tests/hub/GameLogicTestEnv.h"

namespace {

using namespace game_logic_test;

TEST_F(GameLogicTest, PauseCountAndTimeScale) {
  // One call and the state expected right after it: count is the signed pause count, scale the
  // engine's time scale. Only Bullet uses value.
  struct Step {
    enum { Pause, Resume, Bullet } op;
    float value;
    int32_t count;
    float scale;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"two pauses need two resumes",
       {{Step::Pause, 0, 1, 0}, {Step::Pause, 0, 2, 0}, {Step::Resume, 0, 1, 0}, {Step::Resume, 0, 0, 1}}},
      {"an unmatched resume goes below zero",
       {{Step::Resume, 0, -1, 1}, {Step::Pause, 0, 0, 1}, {Step::Pause, 0, 1, 0}}},
      {"slow motion set while paused waits for the resume",
       {{Step::Pause, 0, 1, 0}, {Step::Bullet, 0.3f, 1, 0}, {Step::Resume, 0, 0, 0.3f}, {Step::Bullet, 1.0f, 0, 1}}},
  };
  for (const Case& c : cases) {
    // The count and the slow-motion value are static and outlive a case. The second case ends at
    // count 1, which would put every count of the third one too high.
    GameLogic::ResetForTest();
    for (const Step& s : c.steps) {
      if (s.op == Step::Pause) GameLogic::SetPause(true);
      if (s.op == Step::Resume) GameLogic::SetPause(false);
      if (s.op == Step::Bullet) GameLogic::SetBulletTime(s.value);
      EXPECT_EQ(GameLogic::bPause, s.count) << c.name;
      EXPECT_FLOAT_EQ(engine::Time::timeScale(), s.scale) << c.name;
      // Only a count above zero pauses. At -1 the game runs, and the next pause merely brings it
      // back to 0, so it takes a second one to stop time.
      EXPECT_EQ(GameLogic::Paused(), s.count > 0) << c.name;
    }
  }
}

TEST_F(GameLogicTest, DesignMetricsForScreenSizes) {
  struct Case {
    int32_t w, h;
    int32_t width, height;
    float widthScale, heightScale, widthScaleAll, widthReal, screenSizeX;
  };
  // A tablet keeps the design height: its canvas is as wide as its shape gives.
  const Case cases[] = {
      {1080, 1920, 720, 1280, 1.0f, 1.0f, 1.0f, 720.0f, 720.0f},
      {1080, 2340, 720, 1560, 1.0f, 1.21875f, 0.8205128f, 590.76923f, 590.76923f},
      {1536, 2048, 960, 1280, 4.0f / 3.0f, 1.0f, 1.0f, 720.0f, 960.0f},
      {720, 1280, 720, 1280, 1.0f, 1.0f, 1.0f, 720.0f, 720.0f},
  };
  // A tall screen keeps the 720 width and grows in height: 2340 * 720 / 1080 = 1560, so
  // HeightScale is 1560 / 1280 = 1.21875, WidthScaleAll its inverse, and WidthReal 720 / 1.21875 =
  // 590.77. A wide one keeps the height: 1536 * 1280 / 2048 = 960, and WidthScale is 960 / 720.
  for (const Case& c : cases) {
    engine::Screen::SetSize(c.w, c.h);
    // The metrics are derived from the screen size, so the size is set first, then the old values
    // are cleared, then the new ones computed.
    GameLogic::ResetForTest();
    GameLogic::InitDesignMetrics();
    EXPECT_EQ(GameLogic::Width, c.width) << c.w;
    EXPECT_EQ(GameLogic::Height, c.height) << c.w;
    EXPECT_EQ(GameLogic::Width, engine::Screen::designWidth()) << c.w << ": the engine's canvas is the same";
    EXPECT_EQ(GameLogic::Height, engine::Screen::designHeight()) << c.w;
    EXPECT_FLOAT_EQ(GameLogic::WidthScale, c.widthScale) << c.w;
    EXPECT_FLOAT_EQ(GameLogic::HeightScale, c.heightScale) << c.w;
    EXPECT_NEAR(GameLogic::WidthScaleAll, c.widthScaleAll, 1e-5) << c.w;
    EXPECT_NEAR(GameLogic::WidthReal(), c.widthReal, 1e-3) << c.w;
    EXPECT_NEAR(GameLogic::ScreenSize.x, c.screenSizeX, 1e-3) << c.w;
    EXPECT_FLOAT_EQ(GameLogic::ScreenSize.y, 1280.0f) << c.w;
    EXPECT_NEAR(GameLogic::ScreenRatio, static_cast<float>(c.h) / c.w, 1e-6);
  }
}

TEST_F(GameLogicTest, RenderResolutionByQuality) {
  engine::Screen::SetSize(1080, 2340);
  GameLogic::ResetForTest();
  struct Case {
    int32_t quality, width, height;
  };
  // Quality picks the width, and the height follows the screen's shape: 480 * 2340 / 1080 = 1040.
  for (const Case& c : {Case{1, 480, 1040}, Case{2, 720, 1560}, Case{3, 1080, 2340}}) {
    GraphicsQuality::SetQualityID(c.quality);
    GraphicsQuality::UpdateResolution();
    EXPECT_EQ(GameLogic::RenderWidth(), c.width);
    EXPECT_EQ(GameLogic::RenderHeight(), c.height);
    // The engine draws the world at that size.
    EXPECT_EQ(engine::Screen::renderWidth(), c.width);
    EXPECT_EQ(engine::Screen::renderHeight(), c.height);
  }
  // A screen narrower than the target renders at its own size; a repeated width asks for nothing.
  engine::Screen::SetSize(720, 1280);
  GameLogic::ResetForTest();
  EXPECT_FALSE(GameLogic::SetResolution(1080));
  EXPECT_EQ(GameLogic::RenderWidth(), 720);
  // What is remembered is the width after the limit, 720, not the 1080 that was asked for.
  EXPECT_EQ(GameLogic::mBeforeWidth, 720);
  // The capture starts after the first request, so only the repeated one could put a line in it.
  engine::LogCapture log;
  EXPECT_FALSE(GameLogic::SetResolution(1080));
  EXPECT_FALSE(log.Contains("SetResolution w"));
}

TEST_F(GameLogicTest, MissingQualityReadsAndStoresMedium) {
  // This must come before QualityID(), because reading the quality stores the key as a side
  // effect.
  EXPECT_FALSE(LocalPrefsEncrypt::HasKey("SettingQuality"));
  EXPECT_EQ(GraphicsQuality::QualityID(), 2);
  EXPECT_TRUE(LocalPrefsEncrypt::HasKey("SettingQuality"));
  // The fallback here is 0, so a 2 can only come from the stored value.
  EXPECT_EQ(LocalPrefsEncrypt::GetInt("SettingQuality", 0), 2);
}

}  // namespace

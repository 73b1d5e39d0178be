// The render resolution the quality setting chooses: the world view is drawn at that size and
// stretched over the frame, so a lower setting draws fewer pixels and the picture still fills the window.
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Renderer;
using engine::Screen;

class RenderScaleTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Renderer::Shutdown();
    Screen::SetSize(1080, 1920);
    Screen::SetRenderSize(1080, 1920);
  }
};

TEST_F(RenderScaleTest, TheWorldTargetTakesTheRenderSize) {
  struct Case {
    int32_t renderWidth, renderHeight;
    int32_t worldWidth, worldHeight;  // for a 720 x 1560 frame of a 1080 x 2340 screen
  } cases[] = {
      {480, 1040, 320, 693},    // quality 1
      {720, 1560, 480, 1040},   // quality 2
      {1080, 2340, 720, 1560},  // quality 3 and the menus: the frame's own size
      {2160, 4680, 720, 1560},  // never above the screen
  };
  Screen::SetSize(1080, 2340);
  for (const Case& c : cases) {
    Screen::SetRenderSize(c.renderWidth, c.renderHeight);
    Renderer::BeginFrame(Screen::designWidth(), Screen::designHeight(), Color::black());
    engine::RenderTarget* world = Renderer::BeginWorld(Color::black());
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->width(), c.worldWidth) << c.renderWidth;
    EXPECT_EQ(world->height(), c.worldHeight) << c.renderWidth;
  }
}

TEST_F(RenderScaleTest, TheWorldIsStretchedOverTheFrameUnderTheLayersAbove) {
  Screen::SetSize(1080, 1920);
  Screen::SetRenderSize(540, 960);  // half the screen: the world is drawn at 360 x 640
  Renderer::BeginFrame(720, 1280, Color::black());
  engine::RenderTarget* world = Renderer::BeginWorld(Color::black());
  ASSERT_EQ(world->width(), 360);
  // The left half of the world red, in world pixels.
  world->painter().FillRect(Rect(0, 0, 180, 640), Color::red());
  Renderer::EndWorld();
  // A UI layer draws at the frame's own size, over the world.
  Renderer::target()->painter().FillRect(Rect(700, 0, 20, 20), Color::green());
  const engine::RenderTarget& frame = *Renderer::target();
  EXPECT_TRUE(rendertest::Near(frame.GetPixel(10, 640), engine::Color32(255, 0, 0, 255)));
  EXPECT_TRUE(rendertest::Near(frame.GetPixel(355, 1270), engine::Color32(255, 0, 0, 255)));  // stretched x2
  EXPECT_TRUE(rendertest::Near(frame.GetPixel(365, 640), engine::Color32(0, 0, 0, 255)));
  EXPECT_TRUE(rendertest::Near(frame.GetPixel(710, 10), engine::Color32(0, 255, 0, 255)));
}

TEST_F(RenderScaleTest, TheWorldNeedsAFrame) {
  Renderer::Shutdown();
  EXPECT_EQ(Renderer::BeginWorld(Color::black()), nullptr);
  Renderer::EndWorld();  // nothing to do, no crash
}

}  // namespace

// The helpers later screens' tests play through: the fixture screen is found, tapped, dragged and
// read by path, and its frame saved as a PNG, as a player (and a test) would see it.
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using Driver = engine::UiTestDriver;

namespace {

class UiTestDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameLoop::ResetForTest();
    Input::Reset();
    ASSERT_NE(uitest::LoadWidgetScreen(), nullptr);
    Driver::Frames(1);
  }
  void TearDown() override {
    FrameLoop::ResetForTest();
    Input::Reset();
    Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  }
};

TEST_F(UiTestDriverTest, ClickReachesWhatIsOnTopAndSaysWhenSomethingElseTookTheTap) {
  int clicks = 0;
  Driver::Find("Canvas/Button")->GetComponent<Button>()->onClick += [&] { ++clicks; };
  EXPECT_TRUE(Driver::Click("Canvas/Button"));
  EXPECT_EQ(clicks, 1);
  // A tap on the list lands on an item inside it; one on the button's label (no raycast target)
  // lands on the button under it, which is not the label.
  EXPECT_TRUE(Driver::Click("Canvas/Scroll"));
  LogCapture labelLog;
  EXPECT_FALSE(Driver::Click("Canvas/Button/Text"));
  EXPECT_TRUE(labelLog.Contains("landed on \"Canvas/Button\"")) << labelLog.Text();
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(Driver::Click("Canvas/Toggle"));
  EXPECT_FALSE(Driver::Find("Canvas/Toggle")->GetComponent<Toggle>()->isOn());

  // A full-screen veil over everything takes the tap: no click, and the warning names the veil.
  RectTransform* veil = uitest::MakeRect("Veil", Driver::Find("Canvas")->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f},
                                         {0, 0}, {0, 0});
  veil->gameObject()->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.5f));
  LogCapture log;
  EXPECT_FALSE(Driver::Click("Canvas/Button"));
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(log.Contains("landed on \"Canvas/Veil\"")) << log.Text();
  // Missing and inactive objects cannot be tapped.
  EXPECT_FALSE(Driver::Click("Canvas/NoSuchButton"));
  veil->gameObject()->SetActive(false);
  Driver::Find("Canvas/Button")->SetActive(false);
  EXPECT_FALSE(Driver::Click("Canvas/Button"));
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiTestDriverTest, DragScrollsTheListAndMovesTheSlider) {
  auto* scroll = Driver::Find("Canvas/Scroll")->GetComponent<ScrollRect>();
  ASSERT_TRUE(Driver::Drag("Canvas/Scroll", Vector2(0, -200), 5));  // finger up the screen
  Driver::Frames(30);
  EXPECT_GT(scroll->content()->anchoredPosition().y, 150.0f);
  EXPECT_LT(scroll->verticalNormalizedPosition(), 1.0f);
  EXPECT_FALSE(Driver::Drag("Canvas/NoSuchList", Vector2(0, -200)));

  auto* slider = Driver::Find("Canvas/Slider")->GetComponent<Slider>();
  Vector2 start = *Driver::PointOf("Canvas/Slider");
  Driver::Drag(start, Vector2(719, start.y), 4);
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

TEST_F(UiTestDriverTest, ReadTextFindsTheTextOnOrBelowThePath) {
  EXPECT_EQ(Driver::ReadText("Canvas/Button"), std::optional<std::string>("OK"));
  EXPECT_EQ(Driver::ReadText("Canvas/Top/Cyrillic"), std::optional<std::string>("Кириллица: герой"));
  EXPECT_EQ(Driver::ReadText("Canvas/Scroll/Content/Item_11/Text"), std::optional<std::string>("Item 11"));
  LogCapture log;
  EXPECT_EQ(Driver::ReadText("Canvas/Slider"), std::nullopt);
  EXPECT_EQ(Driver::ReadText("Canvas/Nowhere"), std::nullopt);
  EXPECT_TRUE(log.Contains("no text at or below \"Canvas/Slider\""));
  EXPECT_TRUE(log.Contains("no active object at \"Canvas/Nowhere\""));
}

TEST_F(UiTestDriverTest, ScreenshotIsTheFrameWithTheCanvasOnTop) {
  const std::string dir = DORVELIN_UI_OUTPUT_DIR;
  ASSERT_TRUE(Driver::SaveScreenshot(Files::Join(dir, "driver_screen.png")));
  Paths::SetContentDir(dir);
  Texture shot = Texture::Load("driver_screen.png");
  Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  Texture::ClearCache();
  ASSERT_EQ(shot.width(), 720);
  ASSERT_EQ(shot.height(), 1280);
  // The yellow button in the bottom-right corner; black where nothing is drawn beside it.
  Color32 button = shot.GetPixel(720 - 60, 1280 - 90);
  EXPECT_GT(button.r, 200);
  EXPECT_GT(button.g, 150);
  EXPECT_LT(button.b, 90);
  EXPECT_EQ(shot.GetPixel(720 - 20, 1280 - 90), Color32(0, 0, 0, 255));
  EXPECT_FALSE(Driver::SaveScreenshot(Files::Join(dir, "driver_screen.png/below-a-file.png")));
}

}  // namespace

namespace {

// The checker of readable texts: letters past the screen's right edge, lines a box drops, and the
// texts it leaves alone (inside the screen, inside a scroll view's mask, faded out).
TEST_F(UiTestDriverTest, TextsThatDoNotFitNameTheTextsAPlayerCannotReadWhole) {
  Transform* canvas = Driver::Find("Canvas")->transform();
  auto label = [&](const std::string& name, Transform* parent, Vector2 at, Vector2 size, const std::string& words) {
    RectTransform* rt = uitest::MakeRect(name, parent, {0, 1}, {0, 1}, {0, 1}, at, size);
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->SetFontSize(30);
    t->SetText(words);
    return t;
  };
  const std::vector<std::string> before = Driver::TextsThatDoNotFit();
  label("Inside", canvas, {20, -20}, {300, 40}, "Fits");
  Text* past = label("Past", canvas, {600, -80}, {100, 40}, "Soul stone x 1");
  past->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  label("Cut", canvas, {20, -140}, {120, 40}, "Several words that wrap onto lines the box cannot hold");
  RectTransform* masked = uitest::MakeRect("Masked", canvas, {0, 1}, {0, 1}, {0, 1}, {600, -200}, {100, 40});
  masked->gameObject()->AddComponent<RectMask2D>();
  label("Hidden", masked, {50, 0}, {200, 40}, "Cut by its mask")->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  label("Faded", canvas, {650, -260}, {300, 40}, "Faded out")->SetColor(Color(1, 1, 1, 0));

  std::vector<std::string> found = Driver::TextsThatDoNotFit();
  found.erase(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(std::min(before.size(), found.size())));
  ASSERT_EQ(found.size(), 2u) << ::testing::PrintToString(found);
  EXPECT_NE(found[0].find("Canvas/Past: past the screen's edge"), std::string::npos) << found[0];
  EXPECT_NE(found[1].find("Canvas/Cut: lines cut off by its box"), std::string::npos) << found[1];
}

}  // namespace

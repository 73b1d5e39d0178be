// A typical screen built from the toolkit: a panel of texts in four scripts laid out vertically, a
// button in the bottom-right corner, a toggle in the bottom-left, a slider across the lower third and
// a scrolling list. It is drawn into a PNG and checked at the places its anchors put each part, then
// pressed and dragged through injected input, as a player would.
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageBakery.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiComponents.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {

const char* const kScripts[] = {"Latin: Hero level up", "Кириллица: герой", "ภาษาไทย: ฮีโร่", "中文：英雄升级"};

struct Screen {
  RectTransform* canvas;
  Button* button;
  Toggle* toggle;
  Slider* slider;
  ScrollRect* scroll;
  RectTransform* content;
  Text* texts[4];
};

Image* AddImage(RectTransform* rt, const char* sprite, Image::Type type = Image::Type::Sliced) {
  auto* image = rt->gameObject()->AddComponent<Image>();
  image->SetSprite(SpriteAtlases::GetSprite("uicommon", sprite));
  image->SetType(type);
  return image;
}

Text* AddText(RectTransform* rt, const std::string& value, int32_t size, Color color) {
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->SetText(value);
  text->SetFontSize(size);
  text->SetColor(color);
  text->SetAlignment(TextAnchor::MiddleLeft);
  return text;
}

void BuildScreen() {
  Screen s{};
  s.canvas = MakeCanvas();
  // Top panel: a column of texts.
  RectTransform* top = MakeRect("Top", s.canvas, {0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-40, 360});
  AddImage(top, "Panel_Frame");
  auto* column = top->gameObject()->AddComponent<VerticalLayoutGroup>();
  column->padding = RectOffset{30, 30, 30, 30};
  column->spacing = 10;
  column->childForceExpandHeight = false;
  for (int i = 0; i < 4; ++i) {
    RectTransform* row = MakeRect("Text" + std::to_string(i), top, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 60;
    s.texts[i] = AddText(row, kScripts[i], 36, Color(0.1f, 0.1f, 0.15f, 1));
  }
  // Button in the bottom-right corner.
  RectTransform* button = MakeRect("Button", s.canvas, {1, 0}, {1, 0}, {1, 0}, {-40, 40}, {240, 100});
  AddImage(button, "Button_Yellow");
  s.button = button->gameObject()->AddComponent<Button>();
  RectTransform* label = MakeRect("Text", button, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  AddText(label, "OK", 40, Color::white())->SetAlignment(TextAnchor::MiddleCenter);
  // Toggle in the bottom-left corner.
  RectTransform* toggle = MakeRect("Toggle", s.canvas, {0, 0}, {0, 0}, {0, 0}, {40, 40}, {64, 64});
  AddImage(toggle, "Toggle_Background");
  s.toggle = toggle->gameObject()->AddComponent<Toggle>();
  RectTransform* check = MakeRect("Checkmark", toggle, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-16, -16});
  s.toggle->SetGraphic(AddImage(check, "Toggle_Checkmark", Image::Type::Simple));
  // Slider across the lower part.
  RectTransform* slider = MakeRect("Slider", s.canvas, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -300}, {-120, 40});
  RectTransform* track = MakeRect("Background", slider, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  AddImage(track, "Slider_Track");
  RectTransform* fillArea = MakeRect("Fill Area", slider, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  RectTransform* fill = MakeRect("Fill", fillArea, {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  AddImage(fill, "Slider_Fill");
  RectTransform* handleArea = MakeRect("Handle Slide Area", slider, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  RectTransform* handle = MakeRect("Handle", handleArea, {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {40, 0});
  AddImage(handle, "Slider_Handle", Image::Type::Simple);
  s.slider = slider->gameObject()->AddComponent<Slider>();
  s.slider->SetTargetGraphic(handle->GetComponent<Image>());
  s.slider->SetFillRect(fill);
  s.slider->SetHandleRect(handle);
  s.slider->SetValue(0.5f);
  // A scrolling list in the middle.
  RectTransform* scroll = MakeRect("Scroll", s.canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {600, 400});
  AddImage(scroll, "Panel_Dark");
  scroll->gameObject()->AddComponent<RectMask2D>();
  s.scroll = scroll->gameObject()->AddComponent<ScrollRect>();
  s.scroll->horizontal = false;
  s.content = MakeRect("Content", scroll, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  auto* list = s.content->gameObject()->AddComponent<VerticalLayoutGroup>();
  list->childForceExpandHeight = false;
  s.content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  s.scroll->SetContent(s.content);
  for (int i = 0; i < 20; ++i) {
    RectTransform* item = MakeRect("Item_" + std::to_string(i), s.content, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    item->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 80;
    item->gameObject()->AddComponent<Image>()->SetColor(i % 2 == 0 ? Color(0.8f, 0.2f, 0.2f, 1) : Color(0.2f, 0.3f, 0.8f, 1));
    RectTransform* t = MakeRect("Text", item, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Text* label = AddText(t, "Item " + std::to_string(i), 30, Color::white());
    label->SetRaycastTarget(false);
    label->SetAlignment(TextAnchor::MiddleCenter);
  }
  Canvas::UpdateLayouts();
}

// The same screen as a prefab of the test fixtures.
void InstantiateScreenPrefab() { ASSERT_NE(uitest::LoadWidgetScreen(), nullptr); }

// Finds the parts by their paths, however the screen was made.
Screen FindScreen() {
  Screen s{};
  auto find = [](const char* path) {
    GameObject* go = GameObject::Find(path);
    EXPECT_NE(go, nullptr) << path;
    return go;
  };
  s.canvas = dynamic_cast<RectTransform*>(find("Canvas")->transform());
  s.button = find("Canvas/Button")->GetComponent<Button>();
  s.toggle = find("Canvas/Toggle")->GetComponent<Toggle>();
  s.slider = find("Canvas/Slider")->GetComponent<Slider>();
  s.scroll = find("Canvas/Scroll")->GetComponent<ScrollRect>();
  s.content = dynamic_cast<RectTransform*>(find("Canvas/Scroll/Content")->transform());
  std::vector<Text*> texts = find("Canvas/Top")->GetComponentsInChildren<Text>();
  EXPECT_EQ(texts.size(), 4u);
  for (size_t i = 0; i < 4 && i < texts.size(); ++i) s.texts[i] = texts[i];
  Canvas::UpdateLayouts();
  return s;
}

// Each test runs on the screen built in code and on the same screen loaded from its prefab.
class WidgetScreenTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    FrameLoop::ResetForTest();
    Input::Reset();
    Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  }
  Screen Build() {
    if (std::string(GetParam()) == "prefab") {
      InstantiateScreenPrefab();
    } else {
      BuildScreen();
    }
    return FindScreen();
  }
  void TearDown() override {
    FrameLoop::ResetForTest();
    Input::Reset();
  }
  static void Frame() { uitest::Frames(1); }
  static void Frames(int n) { uitest::Frames(n); }
};

// Painter pixels (y down) of a world point (y up).
Color32 PixelAtWorld(const RenderTarget& target, float x, float y) {
  return target.GetPixel(static_cast<int32_t>(x), static_cast<int32_t>(target.height() - y));
}

bool Near(Color32 c, Color expected, int tolerance = 24) {
  Color32 e(expected);
  return std::abs(c.r - e.r) <= tolerance && std::abs(c.g - e.g) <= tolerance && std::abs(c.b - e.b) <= tolerance;
}

// Pixels in a world rectangle that are much darker than the panel behind them: the glyphs of a text.
int DarkPixels(const RenderTarget& target, const Rect& world) {
  int count = 0;
  for (int y = static_cast<int>(world.yMin()); y < static_cast<int>(world.yMax()); ++y) {
    for (int x = static_cast<int>(world.xMin()); x < static_cast<int>(world.xMax()); x += 2) {
      Color32 c = PixelAtWorld(target, static_cast<float>(x), static_cast<float>(y));
      if (c.r + c.g + c.b < 200) ++count;
    }
  }
  return count;
}

TEST_P(WidgetScreenTest, DrawsEachPartWhereItsAnchorsPutIt) {
  Screen s = Build();
  RenderTarget target(720, 1280);
  target.Clear(Color(0.9f, 0.9f, 0.9f, 1));
  int drawn = Canvas::DrawAll(target.painter());
  EXPECT_GT(drawn, 30);
  std::string png = Files::Join(DORVELIN_UI_OUTPUT_DIR, std::string("widget_screen_") + GetParam() + ".png");
  ASSERT_TRUE(target.SavePNG(png));

  // Button: yellow, bottom-right corner, 40 in from both edges.
  EXPECT_TRUE(Near(PixelAtWorld(target, 720 - 40 - 20, 40 + 50), Color(0xF2 / 255.0f, 0xB2 / 255.0f, 0x33 / 255.0f)));
  EXPECT_TRUE(Near(PixelAtWorld(target, 720 - 30, 40 + 50), Color(0.9f, 0.9f, 0.9f)));  // the margin
  // Toggle: its check mark inside the frame at the bottom left: green where the tick turns (a third of the
  // way across its 48 x 48 box, a fifth of the way up), white frame beside it.
  EXPECT_TRUE(Near(PixelAtWorld(target, 40 + 8 + 18, 40 + 8 + 11), Color(0x2E / 255.0f, 0x7D / 255.0f, 0x32 / 255.0f)));
  EXPECT_TRUE(Near(PixelAtWorld(target, 40 + 8 + 4, 40 + 8 + 4), Color::white()));
  // Slider at half: green fill on the left quarter, dark track on the right quarter.
  float sliderY = 640 - 300;
  EXPECT_TRUE(Near(PixelAtWorld(target, 60 + 150, sliderY), Color(0x4C / 255.0f, 0xB0 / 255.0f, 0x50 / 255.0f)));
  EXPECT_TRUE(Near(PixelAtWorld(target, 720 - 60 - 100, sliderY), Color(0x3A / 255.0f, 0x3A / 255.0f, 0x3A / 255.0f)));
  // List: first item (red) at the top of the view, second (blue) under it, clipped at the view's bottom.
  float viewTop = 640 + 40 + 200;
  EXPECT_TRUE(Near(PixelAtWorld(target, 80, viewTop - 40), Color(0.8f, 0.2f, 0.2f)));
  EXPECT_TRUE(Near(PixelAtWorld(target, 80, viewTop - 120), Color(0.2f, 0.3f, 0.8f)));
  EXPECT_TRUE(Near(PixelAtWorld(target, 80, viewTop - 400 - 10), Color(0.9f, 0.9f, 0.9f)));
  // Texts: every script has glyphs in every face, and each row shows ink inside its own rectangle.
  for (Text* text : s.texts) {
    auto layout = text->layout();
    ASSERT_TRUE(layout);
    EXPECT_FALSE(layout->missingGlyphs()) << text->text();
    EXPECT_GT(DarkPixels(target, text->rectTransform()->worldRect()), 50) << text->text();
    EXPECT_GT(text->preferredWidth(), 100.0f) << text->text();
  }
}

TEST_P(WidgetScreenTest, TheFrameRendererDrawsTheCanvasesInItsUiLayer) {
  Build();
  Renderer::RenderFrame(720, 1280, Color::black());
  RenderTarget* frame = Renderer::target();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(Near(PixelAtWorld(*frame, 720 - 40 - 20, 40 + 50), Color(0xF2 / 255.0f, 0xB2 / 255.0f, 0x33 / 255.0f)));
  ASSERT_TRUE(Renderer::SavePNG(Files::Join(DORVELIN_UI_OUTPUT_DIR, std::string("frame_") + GetParam() + ".png")));
  // Without canvases the UI layer leaves the frame.
  FrameLoop::ResetForTest();
  Renderer::RenderFrame(720, 1280, Color::black());
  EXPECT_EQ(Renderer::target()->GetPixel(720 - 60, 1280 - 90), Color32(0, 0, 0, 255));
}

TEST_P(WidgetScreenTest, SettledImagesDrawTheSameFromTheirCachedPictures) {
  Build();
  RenderTarget first(720, 1280);
  first.Clear(Color(0.9f, 0.9f, 0.9f, 1));
  Canvas::DrawAll(first.painter());
  RenderTarget later(720, 1280);
  // Past the frames a look needs to settle, and until no picture waits for a pass to cache it.
  for (int i = 0; i < 40; ++i) {
    later.Clear(Color(0.9f, 0.9f, 0.9f, 1));
    Canvas::DrawAll(later.painter());
    if (i > SettledLook::kSettledFrames && ImageBakery::bakedInPass() == 0 && ImageBakery::deferredInPass() == 0) break;
  }
  EXPECT_EQ(ImageBakery::deferredInPass(), 0);
  EXPECT_GT(ImageBakery::cachedPixels(), 0);
  int differing = 0;
  for (int y = 0; y < 1280; y += 7) {
    for (int x = 0; x < 720; x += 7) {
      Color32 a = first.GetPixel(x, y), b = later.GetPixel(x, y);
      if (std::abs(a.r - b.r) > 40 || std::abs(a.g - b.g) > 40 || std::abs(a.b - b.b) > 40) ++differing;
    }
  }
  // Only anti-aliased edges may move by the rounding to whole pixels.
  EXPECT_LT(differing, 40);
}

TEST_P(WidgetScreenTest, TapsClickTheButtonAndTheToggleAndSetTheSlider) {
  Screen s = Build();
  int clicks = 0;
  s.button->onClick += [&] { ++clicks; };
  std::vector<bool> toggled;
  s.toggle->onValueChanged += [&](bool on) { toggled.push_back(on); };
  Frame();
  Input::InjectTap(EventSystem::DesignPointOf(s.button->transform() ? dynamic_cast<RectTransform*>(s.button->transform()) : nullptr));
  Frames(3);
  EXPECT_EQ(clicks, 1);
  // A tap beside the button does nothing.
  Input::InjectTap(Vector2(720 - 20, 1280 - 90));
  Frames(3);
  EXPECT_EQ(clicks, 1);
  // Headless press by path.
  EXPECT_TRUE(EventSystem::ClickPath("Canvas/Button"));
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(EventSystem::ClickPath("Canvas/NoSuchButton"));
  // Toggle flips on each tap.
  Input::InjectTap(EventSystem::DesignPointOf(dynamic_cast<RectTransform*>(s.toggle->transform())));
  Frames(3);
  EXPECT_FALSE(s.toggle->isOn());
  EXPECT_EQ(toggled, std::vector<bool>{false});
  // Slider: a tap three quarters along the track sets the value there.
  Rect track = dynamic_cast<RectTransform*>(s.slider->transform())->worldRect();
  Input::InjectTap(Vector2(track.x + track.width * 0.75f, 1280 - track.center().y));
  Frames(3);
  EXPECT_NEAR(s.slider->value(), 0.75f, 0.01f);
  // A disabled button is not clicked.
  s.button->SetInteractable(false);
  Input::InjectTap(EventSystem::DesignPointOf(dynamic_cast<RectTransform*>(s.button->transform())));
  Frames(3);
  EXPECT_EQ(clicks, 2);
}

TEST_P(WidgetScreenTest, DragScrollsTheListAndInertiaCarriesIt) {
  Screen s = Build();
  int changes = 0;
  s.scroll->onValueChanged += [&](Vector2) { ++changes; };
  Frame();
  EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
  // Finger down on the list, up by 40 design pixels a frame.
  Vector2 p(360, 1280 - 680);
  Input::PointerDown(0, p);
  Frame();
  for (int i = 1; i <= 6; ++i) {
    Input::PointerMove(0, Vector2(p.x, p.y - 40.0f * i));
    Frame();
  }
  float dragged = s.content->anchoredPosition().y;
  // The first 10 pixels go to the drag threshold; then the content follows the finger.
  EXPECT_NEAR(dragged, 240.0f - 40.0f, 1.0f);
  EXPECT_TRUE(s.scroll->dragging());
  Input::PointerUp(0, Vector2(p.x, p.y - 240.0f));
  Frames(10);
  EXPECT_FALSE(s.scroll->dragging());
  EXPECT_GT(s.content->anchoredPosition().y, dragged + 10.0f);  // inertia
  EXPECT_LT(s.scroll->verticalNormalizedPosition(), 1.0f);
  EXPECT_GT(changes, 5);
  // Dragging from an item does not click things under the finger; setting the position jumps.
  s.scroll->SetVerticalNormalizedPosition(0.0f);
  Frame();
  float contentHeight = s.content->rect().height;
  EXPECT_NEAR(s.content->anchoredPosition().y, contentHeight - 400.0f, 0.5f);
}

TEST_P(WidgetScreenTest, ElasticEdgeSpringsBack) {
  Screen s = Build();
  Frame();
  Vector2 p(360, 1280 - 680);
  Input::PointerDown(0, p);
  Frame();
  for (int i = 1; i <= 5; ++i) {
    Input::PointerMove(0, Vector2(p.x, p.y + 40.0f * i));  // pulling down past the top
    Frame();
  }
  float pulled = s.content->anchoredPosition().y;
  EXPECT_LT(pulled, -20.0f);
  EXPECT_GT(pulled, -190.0f);  // rubber band: less than the finger moved
  Input::PointerUp(0, Vector2(p.x, p.y + 200.0f));
  Frames(60);
  EXPECT_NEAR(s.content->anchoredPosition().y, 0.0f, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(BuiltInCodeAndFromPrefab, WidgetScreenTest, ::testing::Values("code", "prefab"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace

// How graphics look beyond their colour: materials shared by path whose properties components change
// while they show, raw images that repeat their texture, text effects that follow the text's alpha,
// and the developer labels drawn over everything for one frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/base/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageBakery.h"
#include "engine/ui/ScreenLabels.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIMaterial.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {

class GraphicLooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameLoop::ResetForTest();
    UIMaterial::ClearCache();
    RegisterSceneComponents();
    RegisterUiComponents();
  }
  void TearDown() override {
    FrameLoop::ResetForTest();
    ScreenLabels::Clear();
    UIMaterial::ClearCache();
    Paths::SetContentDir(DORVELIN_CONTENT_DIR);
    Screen::SetSize(1080, 1920);
  }

  // The canvases drawn into a black 720 x 1280 frame.
  static std::unique_ptr<RenderTarget> Draw() {
    auto target = std::make_unique<RenderTarget>(720, 1280);
    target->Clear(Color::black());
    Canvas::DrawAll(target->painter());
    return target;
  }
  // Painter pixels (y down) of a world point (y up).
  static Color32 At(const RenderTarget& t, int x, int y) { return t.GetPixel(x, 1280 - 1 - y); }
};

TEST_F(GraphicLooksTest, MaterialsAreSharedByPathAndAChangedPropertyShowsOnEveryGraphic) {
  Paths::SetContentDir(DORVELIN_FIXTURES_DIR);
  LogCapture log;
  ASSERT_NE(Resources::Instantiate("ui/MaterialImages"), nullptr);
  EXPECT_TRUE(log.Contains("ui/UIMaterial/NoSuchMaterial")) << log.Text();
  auto* left = GameObject::Find("Canvas/Left")->GetComponent<Image>();
  auto* right = GameObject::Find("Canvas/Right")->GetComponent<Image>();
  UIMaterialPtr hue = UIMaterial::Load("ui/UIMaterial/Hue");
  ASSERT_TRUE(hue);
  EXPECT_EQ(left->material(), hue);
  EXPECT_EQ(right->material(), hue);
  EXPECT_EQ(Color32(hue->GetColor("_TintColor")), Color32(0x80, 0xFF, 0x80, 0xFF));
  EXPECT_EQ(GameObject::Find("Canvas/Missing")->GetComponent<Image>()->material(), nullptr);  // draws plain
  EXPECT_EQ(UIMaterial::Load("UIMaterial/GrayMaterial"), UIMaterial::Gray());

  // Drawn white, settled into the picture cache; then the shared colour turns red on both at once.
  for (int i = 0; i < 4; ++i) Draw();
  EXPECT_EQ(At(*Draw(), 50, 50), Color32(255, 255, 255, 255));
  hue->SetColor(UIMaterial::kColorProperty, Color(1, 0, 0, 1));
  auto frame = Draw();
  EXPECT_EQ(At(*frame, 50, 50), Color32(255, 0, 0, 255));
  EXPECT_EQ(At(*frame, 250, 50), Color32(255, 0, 0, 255));
  EXPECT_EQ(At(*frame, 450, 50), Color32(255, 255, 255, 255));

  // Float properties (a blur's strength) are kept for the components that fade them.
  UIMaterialPtr blur = UIMaterial::Load("ui/UIMaterial/Blur");
  ASSERT_TRUE(blur);
  EXPECT_TRUE(blur->HasFloat("_Size"));
  blur->SetFloat("_Size", 2.5f);
  EXPECT_FLOAT_EQ(UIMaterial::Load("ui/UIMaterial/Blur")->GetFloat("_Size"), 2.5f);
  EXPECT_FLOAT_EQ(blur->GetFloat("_Other"), 0.0f);
  // A broken file is reported field by field and still gives a plain material.
  log.Clear();
  UIMaterialPtr broken = UIMaterial::Load("ui/UIMaterial/Broken");
  ASSERT_TRUE(broken);
  EXPECT_FALSE(broken->gray);
  EXPECT_EQ(log.ErrorCount(), 3);
  EXPECT_EQ(UIMaterial::Load("../secret"), nullptr);
}

TEST_F(GraphicLooksTest, RawImageRepeatsItsTextureOutsideTheUnitRectangle) {
  const Color32 red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255), yellow(255, 255, 0, 255);
  RectTransform* canvas = MakeCanvas();
  auto* across = MakeRect("Across", canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {160, 20})->gameObject()->AddComponent<RawImage>();
  across->SetTexture(Texture::FromPixels(2, 1, {red, green}));
  auto* down = MakeRect("Down", canvas, {0, 0}, {0, 0}, {0, 0}, {300, 0}, {20, 160})->gameObject()->AddComponent<RawImage>();
  down->SetTexture(Texture::FromPixels(1, 2, {blue, yellow}));  // blue on top

  auto near = [](Color32 a, Color32 b) { return std::abs(a.r - b.r) < 40 && std::abs(a.g - b.g) < 40 && std::abs(a.b - b.b) < 40; };
  struct Case {
    const char* name;
    Rect uvAcross;
    std::vector<Color32> acrossLeftToRight;  // at the centres of four equal parts
    Rect uvDown;
    std::vector<Color32> downTopToBottom;
  };
  const Case cases[] = {
      {"twice", Rect(0, 0, 2, 1), {red, green, red, green}, Rect(0, 0, 1, 2), {blue, yellow, blue, yellow}},
      {"half a texture in", Rect(0.5f, 0, 1, 1), {green, green, red, red}, Rect(0, 0.5f, 1, 1), {yellow, yellow, blue, blue}},
      {"from below zero", Rect(-1, 0, 2, 1), {red, green, red, green}, Rect(0, -1, 1, 2), {blue, yellow, blue, yellow}},
  };
  for (const Case& c : cases) {
    across->SetUvRect(c.uvAcross);
    down->SetUvRect(c.uvDown);
    auto frame = Draw();
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE(near(At(*frame, 20 + 40 * i, 10), c.acrossLeftToRight[i])) << c.name << " across " << i;
      EXPECT_TRUE(near(At(*frame, 310, 140 - 40 * i), c.downTopToBottom[i])) << c.name << " down " << i;
    }
  }
}

TEST_F(GraphicLooksTest, ShadowsAndOutlinesFadeWithTheirTextUnlessToldNot) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* rt = MakeRect("Label", canvas, {0, 0}, {0, 0}, {0, 0}, {20, 20}, {400, 100});
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->SetText("IIII");
  text->SetFontSize(60);
  text->SetColor(Color(1, 1, 1, 0.5f));  // half faded
  auto* shadow = rt->gameObject()->AddComponent<Shadow>();
  shadow->effectColor = Color(1, 0, 0, 1);
  shadow->effectDistance = Vector2(150, 0);  // clear of the text
  auto* outline = rt->gameObject()->AddComponent<Outline>();
  outline->effectColor = Color(1, 0, 0, 1);
  outline->effectDistance = Vector2(4, -4);
  // The reddest pixel with no white in it: an effect copy's own colour.
  auto reddest = [&](Behaviour* only) {
    shadow->SetEnabled(only == shadow);
    outline->SetEnabled(only == outline);
    auto frame = Draw();
    int best = 0;
    for (int y = 1280 - 140; y < 1280; ++y) {  // the label's band, with room for the copies
      for (int x = 0; x < 720; ++x) {
        Color32 c = frame->GetPixel(x, y);
        if (c.g < 8 && c.b < 8) best = std::max(best, static_cast<int>(c.r));
      }
    }
    return best;
  };
  int faded[2], kept[2];
  for (int i = 0; i < 2; ++i) {
    Behaviour* effect = i == 0 ? static_cast<Behaviour*>(shadow) : outline;
    shadow->useGraphicAlpha = outline->useGraphicAlpha = true;
    faded[i] = reddest(effect);
    shadow->useGraphicAlpha = outline->useGraphicAlpha = false;
    kept[i] = reddest(effect);
  }
  // The shadow is one copy: exactly the text's half alpha, or the effect's full colour.
  EXPECT_NEAR(faded[0], 128, 8);
  EXPECT_NEAR(kept[0], 255, 8);
  // The outline's copies overlap at the corners; faded they stay well below the kept ones.
  EXPECT_LT(faded[1], kept[1] - 50);
  EXPECT_GT(faded[1], 60);
}

TEST_F(GraphicLooksTest, ScreenLabelsShowOverTheCanvasesForOneFrame) {
  Screen::SetSize(1080, 1920);  // device pixels are 1.5 design pixels
  RectTransform* canvas = MakeCanvas();
  MakeRect("Back", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject()->AddComponent<Image>();
  // The frame-rate reading: a label 38 device pixels high across the top of the screen.
  ScreenLabels::Label(Rect(0, 0, 1080, 38), "16.7 ms (60 fps)", 38, Color(0, 0, 0.5f, 1));
  EXPECT_EQ(ScreenLabels::count(), 1u);
  auto inkRows = [] {
    Renderer::RenderFrame(720, 1280, Color::black());
    const RenderTarget& frame = *Renderer::target();
    int lowest = -1;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 720; ++x) {
        Color32 c = frame.GetPixel(x, y);
        if (c.r < 128 && c.b > c.r + 40) lowest = y;  // the label's blue on the white canvas
      }
    }
    return lowest;
  };
  int lowest = inkRows();
  EXPECT_GT(lowest, 10);
  EXPECT_LT(lowest, 38);  // 38 device pixels are about 25 design pixels, with the descenders
  // The next frame starts without it: immediate mode.
  FrameLoop::Step(1.0f / 60.0f);
  EXPECT_EQ(ScreenLabels::count(), 0u);
  EXPECT_EQ(inkRows(), -1);
  Renderer::Shutdown();
}

}  // namespace

namespace {

// The canvas keeps each object's components sorted by kind between frames: components added or
// removed later must show (or stop showing) on the next frame.
TEST_F(GraphicLooksTest, ComponentsAddedOrRemovedBetweenFramesShowOnTheNextFrame) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* panel = MakeRect("Panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
  RectTransform* child = MakeRect("Child", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0}, {50, 50});
  child->gameObject()->AddComponent<Image>()->SetColor(Color::red());
  RenderTarget target(720, 1280);
  auto childPixel = [&] {
    target.Clear(Color::black());
    int drawn = Canvas::DrawAll(target.painter());
    Vector2 centre = child->worldRect().center();
    return std::pair<int, Color32>(drawn, target.GetPixel(static_cast<int>(centre.x), 1280 - static_cast<int>(centre.y)));
  };
  EXPECT_EQ(childPixel().first, 1);
  EXPECT_EQ(childPixel().second, Color32(Color::red()));

  // A mask added later clips the child that lies outside the panel.
  auto* image = panel->gameObject()->AddComponent<Image>();
  auto* mask = panel->gameObject()->AddComponent<RectMask2D>();
  auto [drawn, pixel] = childPixel();
  EXPECT_EQ(drawn, 2);
  EXPECT_EQ(pixel, Color32(Color::black()));

  // Removed again: the child shows and the panel's image is gone.
  Object::DestroyImmediate(mask);
  Object::DestroyImmediate(image);
  std::tie(drawn, pixel) = childPixel();
  EXPECT_EQ(drawn, 1);
  EXPECT_EQ(pixel, Color32(Color::red()));
}

}  // namespace

namespace {

// A settled look is drawn from its cached picture; any change of what it depends on must draw anew.
TEST_F(GraphicLooksTest, SettledLooksDrawAnewWhenTheirColourSizeOrTextChanges) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* box = MakeRect("Box", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 60});
  auto* image = box->gameObject()->AddComponent<Image>();
  image->SetColor(Color::red());
  RectTransform* label = MakeRect("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {300, 80});
  auto* text = label->gameObject()->AddComponent<Text>();
  text->SetColor(Color::white());
  text->SetFontSize(40);
  text->SetText("AAAA");
  RenderTarget target(720, 1280);
  auto draw = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      target.Clear(Color::black());
      Canvas::DrawAll(target.painter());
    }
  };
  auto labelPixels = [&] {
    std::vector<uint32_t> out;
    for (int y = 320; y < 400; ++y) {
      for (int x = 210; x < 510; ++x) {
        Color32 c = target.GetPixel(x, y);
        out.push_back(static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b);
      }
    }
    return out;
  };
  draw(4);
  EXPECT_EQ(target.GetPixel(360, 640), Color32(Color::red()));
  std::vector<uint32_t> before = labelPixels();

  image->SetColor(Color::green());
  box->SetSizeDelta({200, 60});
  text->SetText("WWWW");
  draw(1);
  EXPECT_EQ(target.GetPixel(360, 640), Color32(Color::green()));
  EXPECT_EQ(target.GetPixel(360 + 80, 640), Color32(Color::green()));
  EXPECT_NE(labelPixels(), before);
  draw(4);  // settled again: the cached picture shows the new look
  EXPECT_EQ(target.GetPixel(360 + 80, 640), Color32(Color::green()));
  EXPECT_NE(labelPixels(), before);
}

// A screen that settles with more new pictures than one pass may cache takes them over several
// passes: each pass caches up to its budget (its first picture whatever the size), the others are drawn
// directly meanwhile, and every frame shows the same pixels.
TEST_F(GraphicLooksTest, NewPicturesAreCachedOverSeveralPassesWithinThePassBudget) {
  ImageBakery::Clear();
  ImageBakery::SetPassBudget(100 * 1000);
  RectTransform* canvas = MakeCanvas();
  RectTransform* big = MakeRect("Big", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  big->gameObject()->AddComponent<Image>()->SetColor(Color(0.2f, 0.3f, 0.4f));  // over the budget alone
  for (int i = 0; i < 9; ++i) {
    RectTransform* box = MakeRect("Box" + std::to_string(i), canvas, {0, 0}, {0, 0}, {0, 0},
                                  {20.0f + 230 * (i % 3), 20.0f + 230 * (i / 3)}, {200, 200});
    box->gameObject()->AddComponent<Image>()->SetColor(Color(0.1f * i, 1.0f - 0.1f * i, 0.5f));
  }
  std::unique_ptr<RenderTarget> direct = Draw();
  std::vector<int> baked;
  for (int frame = 0; frame < 12; ++frame) {
    std::unique_ptr<RenderTarget> now = Draw();
    baked.push_back(ImageBakery::bakedInPass());
    for (int y = 0; y < 1280; y += 9) {
      for (int x = 0; x < 720; x += 9) ASSERT_EQ(now->GetPixel(x, y), direct->GetPixel(x, y)) << "frame " << frame;
    }
  }
  ImageBakery::SetPassBudget(256 * 1024);
  // Settled in the second frame: the big picture alone, then two of the 40,000-pixel boxes a pass.
  EXPECT_EQ(baked, (std::vector<int>{0, 1, 2, 2, 2, 2, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(ImageBakery::cachedPixels(), 720 * 1280 + 9 * 200 * 200);
}

}  // namespace

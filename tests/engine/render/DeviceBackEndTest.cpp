// The painter on a drawing device (the window's accelerated renderer) must draw the picture it draws
// in memory. SDL's software renderer on a surface stands in for the device here, so the check runs
// without a display: one scene of every kind of primitive the game uses is drawn both ways and the
// pictures compared within a small tolerance (linear filtering and triangle edges may differ a little).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/render/Fonts.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderTestSupport.h"

using engine::Color;
using engine::Color32;
using engine::Painter;
using engine::Rect;
using engine::RenderTarget;
using engine::Texture;
using engine::TextureDraw;
using engine::Vector2;

namespace {

constexpr int kW = 200;  // design pixels
constexpr int kH = 150;

// A stand-in device: SDL's software renderer drawing into a surface of its own.
class SoftwareDevice {
 public:
  SoftwareDevice() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  ~SoftwareDevice() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SDL_Renderer* get() const { return renderer_; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// A picture with soft edges, a transparent hole and a frame: what UI pictures and sprites look like.
Texture Picture(int w, int h) {
  std::vector<Color32> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int edge = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
      uint8_t a = edge >= 3 ? 255 : static_cast<uint8_t>(60 + 60 * edge);
      if (std::abs(x - w / 2) < w / 6 && std::abs(y - h / 2) < h / 6) a = 0;
      pixels[static_cast<size_t>(y) * w + x] =
          Color32(static_cast<uint8_t>(40 + x * 200 / w), static_cast<uint8_t>(220 - y * 180 / h), 120, a);
    }
  }
  return Texture::FromPixels(w, h, pixels);
}

// The scene: shapes, pictures (same size, stretched, turned, gray), a sliced panel, filled bars,
// clipped outlined text, tints and faded groups. between runs inside a clip, where a frame drawer
// might draw into another target of the same device.
void DrawScene(Painter& p, const std::function<void()>& between = {}) {
  static const Texture picture = Picture(24, 20);
  static const Texture panel = Picture(16, 16);
  const Color green(0.2f, 0.8f, 0.3f, 0.8f);
  p.FillRect(Rect(0, 0, kW, kH), Color(0.10f, 0.12f, 0.25f, 1.0f));
  p.FillRect(Rect(4.5f, 4.5f, 40, 20), Color(0.9f, 0.3f, 0.2f, 0.6f));
  p.DrawRectOutline(Rect(50, 4, 40, 20), Color::white(), 2.0f);
  p.FillRoundedRect(Rect(96, 4, 50, 22), 8, Color(0.9f, 0.8f, 0.1f, 1.0f));
  p.FillCircle(Vector2(20, 45), 12.3f, green);
  p.DrawRing(Vector2(52, 45), 12, 4, Color::white());
  p.FillEllipse(Vector2(84, 45), Vector2(14, 8), Color(0.8f, 0.4f, 0.1f, 0.7f), engine::Blend::Additive);
  const Vector2 hexagon[6] = {{110, 35}, {124, 38}, {128, 50}, {118, 58}, {106, 55}, {102, 44}};
  p.FillConvexPolygon(hexagon, Color(0.3f, 0.5f, 1.0f, 0.9f));
  const Vector2 trail[4] = {{135, 60}, {150, 40}, {170, 48}, {192, 30}};
  p.DrawPolyline(trail, Color(1.0f, 0.8f, 0.3f, 0.9f), 3.0f);

  p.DrawTexture(picture, Rect(4, 64, 24, 20));  // at its own size
  p.DrawTexture(picture, Rect(32, 64, 40, 30));  // stretched
  TextureDraw turned;
  turned.rotation = 30.0f;
  turned.flipX = true;
  p.DrawTexture(picture, Rect(80, 64, 24, 20), turned);
  TextureDraw gray;
  gray.gray = true;
  p.DrawTexture(picture, Rect(110, 64, 24, 20), gray);
  TextureDraw tinted;
  tinted.tint = Color(1.0f, 0.5f, 0.3f, 0.8f);
  p.PushAlpha(0.6f);
  p.DrawTexture(picture, Rect(140, 64, 24, 20), tinted);
  p.PopAlpha();
  p.DrawNineSlice(panel, Rect(4, 98, 70, 44), engine::SliceBorder{5, 5, 5, 5});

  engine::ImageFill bar;
  bar.amount = 0.6f;
  p.DrawTextureFilled(picture, Rect(80, 100, 50, 12), bar);
  engine::ImageFill dial;
  dial.method = engine::FillMethod::Radial360;
  dial.amount = 0.7f;
  p.DrawTextureFilled(picture, Rect(140, 96, 28, 28), dial);

  engine::TextSettings settings;
  settings.fontSize = 14;
  engine::TextStyle style;
  style.color = Color(1.0f, 1.0f, 0.8f, 1.0f);
  style.outline = true;
  style.outlineColor = Color(0.0f, 0.0f, 0.0f, 0.8f);
  p.PushClip(Rect(78, 118, 60, 14));
  p.DrawText("Clipped Lv.12", settings, Rect(80, 116, 120, 20), style);
  if (between) between();
  p.PushAlpha(0.5f);
  p.FillRect(Rect(70, 120, 100, 30), Color(0.2f, 0.9f, 0.9f, 1.0f));  // cut by the clip
  p.PopAlpha();
  p.PopClip();
  const engine::Vertex corners[3] = {{{172, 130}, Color::red(), {}}, {{196, 126}, Color::green(), {}},
                                     {{190, 148}, Color::blue(), {}}};
  p.DrawGeometry(Texture(), corners);
}

struct Difference {
  int far = 0;         // pixels where a channel differs by more than 32
  double mean = 0.0;   // per channel
  int ink = 0;         // pixels of the memory picture unlike the background
};

Difference Compare(const RenderTarget& memory, const RenderTarget& device) {
  const int w = memory.width(), h = memory.height();
  const auto* a = static_cast<const uint8_t*>(memory.pixels());
  std::vector<uint8_t> copy(static_cast<size_t>(device.pitch()) * h);
  const auto* b = static_cast<const uint8_t*>(device.pixels());
  std::copy(b, b + copy.size(), copy.begin());
  Difference d;
  long long total = 0;
  const uint8_t* background = a;  // the top-left pixel is the scene's background
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint8_t* pa = a + y * memory.pitch() + x * 4;
      const uint8_t* pb = copy.data() + y * device.pitch() + x * 4;
      int worst = 0;
      bool inked = false;
      for (int c = 0; c < 4; ++c) {
        int diff = std::abs(pa[c] - pb[c]);
        total += diff;
        worst = std::max(worst, diff);
        inked = inked || std::abs(pa[c] - background[c]) > 16;
      }
      if (worst > 32) ++d.far;
      if (inked) ++d.ink;
    }
  }
  d.mean = static_cast<double>(total) / (4.0 * w * h);
  return d;
}

TEST(DeviceBackEnd, DrawsTheSamePictureAsMemory) {
  ASSERT_TRUE(engine::Fonts::Init());
  SoftwareDevice device;
  ASSERT_NE(device.get(), nullptr) << SDL_GetError();
  for (float scale : {1.0f, 1.5f}) {
    SCOPED_TRACE("pixel scale " + std::to_string(scale));
    const int w = static_cast<int>(kW * scale), h = static_cast<int>(kH * scale);
    RenderTarget memory(w, h);
    RenderTarget onDevice(device.get(), w, h);
    // A second target on the same device, drawn in the middle of the scene: the scene's target must
    // get its own clip back when the device returns to it.
    RenderTarget other(device.get(), 32, 32);
    ASSERT_NE(onDevice.deviceTexture(), nullptr);
    for (RenderTarget* t : {&memory, &onDevice}) {
      t->Clear(Color::black());
      t->painter().SetPixelScale(scale);
      DrawScene(t->painter(), [&] { other.painter().FillRect(Rect(0, 0, 32, 32), Color::white()); });
    }
    Difference d = Compare(memory, onDevice);

    EXPECT_GT(d.ink, w * h / 4);  // the scene was drawn at all
    EXPECT_LE(d.far, w * h / 100) << "pixels far apart";
    EXPECT_LT(d.mean, 1.5);
  }
}

TEST(DeviceBackEnd, AFrameOnTheDeviceIsSavedAsTheMemoryFrame) {
  ASSERT_TRUE(engine::Fonts::Init());
  SoftwareDevice device;
  rendertest::TempDir dir;
  engine::Renderer::AddLayer(0, [](Painter& p) { DrawScene(p); });
  engine::Renderer::RenderFrame(kW, kH, Color::black());
  ASSERT_TRUE(engine::Renderer::SavePNG(dir / "memory.png"));
  engine::Renderer::SetDevice(device.get());
  engine::Renderer::RenderFrame(kW, kH, Color::black());
  ASSERT_EQ(engine::Renderer::target()->device(), device.get());
  ASSERT_TRUE(engine::Renderer::SavePNG(dir / "device.png"));
  engine::Renderer::Shutdown();  // before the device goes

  const std::string content = engine::Paths::ContentDir();
  engine::Paths::SetContentDir(dir.str());
  Texture::ClearCache();
  Texture memory = Texture::Load("memory.png"), saved = Texture::Load("device.png");
  engine::Paths::SetContentDir(content);
  ASSERT_FALSE(memory.empty());
  ASSERT_EQ(saved.width(), memory.width());
  int differing = 0;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) differing += memory.GetPixel(x, y) != saved.GetPixel(x, y);
  }
  EXPECT_EQ(differing, 0);  // the picture is drawn in memory, the same as a headless run's
  Texture::ClearCache();
}

}  // namespace

// Deferred textures: their size is known at once, their pixels are made by their source the first time
// anything needs them, once, whoever asks, and they draw as the same pixels made at once would.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// Opaque and half-clear pixels together make the drawing comparison cover blending with the
// background as well as plain copying.
const Color32 kRed(255, 0, 0, 255);
const Color32 kHalfBlue(0, 0, 255, 128);

// A 4 x 2 image, red on the left half, half-clear blue on the right; counts its makes.
class Halves final : public Texture::Source {
 public:
  // A width other than the declared one lets a test provoke a size mismatch. The counter belongs
  // to the test because the source itself is handed over to the texture, and it is atomic because
  // Make may run on any reading thread.
  explicit Halves(std::atomic<int>& makes, int32_t width = 4) : makes_(makes), width_(width) {}
  Texture Make() override {
    makes_.fetch_add(1);
    std::vector<Color32> pixels;
    for (int32_t y = 0; y < 2; ++y) {
      for (int32_t x = 0; x < width_; ++x) pixels.push_back(x < 2 ? kRed : kHalfBlue);
    }
    return Texture::FromPixels(width_, 2, pixels);
  }

 private:
  std::atomic<int>& makes_;
  int32_t width_;
};

TEST(DeferredTexture, KnowsItsSizeAndMakesItsPixelsOnceWhenFirstReadFromAnyThread) {
  std::atomic<int> makes{0};
  Texture later = Texture::Deferred(4, 2, std::make_unique<Halves>(makes));
  ASSERT_FALSE(later.empty());
  EXPECT_EQ(later.width(), 4);
  EXPECT_EQ(later.height(), 2);
  // Asking for emptiness, width and height must not have run the source.
  EXPECT_EQ(makes.load(), 0);
  std::vector<std::thread> readers;
  std::atomic<int> right{0};
  for (int t = 0; t < 4; ++t) {
    // The threads compete for the first read. Each adds 1 when both its pixels are right, so four
    // correct readers give 4.
    readers.emplace_back([&] { right += later.GetPixel(0, 1) == kRed && later.GetPixel(3, 0) == kHalfBlue; });
  }
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(right.load(), 4);
  // The pixels exist by now, so Prepare must not make them again and the count stays at 1.
  later.Prepare();
  EXPECT_EQ(makes.load(), 1);
  // A zero width gives a texture equal to the empty one, even with a source supplied.
  EXPECT_EQ(Texture::Deferred(0, 2, std::make_unique<Halves>(makes)), Texture());
}

TEST(DeferredTexture, DrawsAsTheSameImageMadeAtOnce) {
  std::atomic<int> makes{0};
  Texture now = Halves(makes).Make();
  struct Case {
    const char* what;
    bool gray;
    Color tint;
    float rotation;
  } cases[] = {{"plain", false, Color::white(), 0.0f},
               {"gray", true, Color::white(), 0.0f},
               {"tinted", false, Color(1, 0.5f, 0.5f), 0.0f},
               {"turned", false, Color::white(), 30.0f}};
  for (const Case& c : cases) {
    // Each case needs a fresh texture, so that this very draw is what first asks for the pixels; a
    // shared one would be made already after the first case.
    Texture later = Texture::Deferred(4, 2, std::make_unique<Halves>(makes));
    RenderTarget a(20, 10), b(20, 10);
    TextureDraw draw;
    draw.gray = c.gray;
    draw.tint = c.tint;
    draw.rotation = c.rotation;
    for (RenderTarget* t : {&a, &b}) {
      t->Clear(Color(0.2f, 0.3f, 0.4f));
      t->painter().DrawTexture(t == &a ? now : later, Rect(1, 1, 16, 8), draw);
    }
    int differing = 0;
    for (int32_t y = 0; y < 10; ++y) {
      for (int32_t x = 0; x < 20; ++x) differing += a.GetPixel(x, y) != b.GetPixel(x, y);
    }
    EXPECT_EQ(differing, 0) << c.what;
  }
}

TEST(DeferredTexture, PixelsOfAnotherSizeLeaveItClearWithAReport) {
  std::atomic<int> makes{0};
  // Capturing starts before the first read, because the mismatch is reported when the pixels are
  // made.
  LogCapture log;
  // The source makes 3 x 2 pixels for a declared 4 x 2. The declared size stands, every pixel read
  // is clear, and one error is logged.
  Texture later = Texture::Deferred(4, 2, std::make_unique<Halves>(makes, 3));
  EXPECT_EQ(later.GetPixel(0, 0), Color32());
  EXPECT_EQ(later.width(), 4);
  EXPECT_EQ(log.ErrorCount(), 1);
  RenderTarget target(8, 8);
  target.Clear(Color::black());
  target.painter().DrawTexture(later, Rect(0, 0, 8, 8));
  // Drawing the clear texture leaves the black background as it was.
  EXPECT_EQ(target.GetPixel(4, 4), Color32(0, 0, 0, 255));
}

}  // namespace

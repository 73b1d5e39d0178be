// Pictures in atlases: drawn from SVG files, cached in the data folder, redrawn when a file changes,
// and replaced by the entry's shape (with one report naming the file) when a file is missing or broken.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/sprite/SpriteAtlas.h"
#include "tests/ChildWait.h"

using namespace engine;

namespace {

const char* kRedSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height="10" fill="#FF0000"/></svg>)";
const char* kBlueDisc =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><circle cx="5" cy="5" r="5" fill="#0000FF"/></svg>)";

class AtlasPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / ("dorvelin-pictures-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    Paths::SetContentDir((root_ / "content").string());
    Paths::SetDataDir((root_ / "data").string());
    Put("Art/red.svg", kRedSquare);
    Put("Art/blue.svg", kBlueDisc);
    SpriteAtlases::SetPictureScale(1.0f);
  }
  void TearDown() override {
    SpriteAtlases::SetPictureScale(1.0f);
    Paths::SetContentDir(DORVELIN_CONTENT_DIR);
    std::filesystem::remove_all(root_);
  }
  void Put(const std::string& path, const std::string& bytes) {
    ASSERT_TRUE(Files::WriteAtomic((root_ / "content" / path).string(), bytes));
  }
  // An atlas's pixels are made when first needed: these tests ask for them at once, as drawing would.
  static std::shared_ptr<SpriteAtlas> Drawn(std::shared_ptr<SpriteAtlas> atlas) {
    if (atlas) atlas->PreparePictures();
    return atlas;
  }
  static std::shared_ptr<SpriteAtlas> Placed() {
    return SpriteAtlas::Parse("pics", R"({"sprites": {
        "Red": {"svg": "Art/red.svg", "size": [20, 12], "border": [4, 4, 4, 4]},
        "Blue": {"svg": "Art/blue.svg", "size": [16, 16]},
        "BlueToo": {"svg": "Art/blue.svg", "size": [16, 16]}}})");
  }
  static std::shared_ptr<SpriteAtlas> Two() { return Drawn(Placed()); }
  std::filesystem::path root_;
};

TEST_F(AtlasPicturesTest, DrawsOnceThenReadsTheCacheAndRedrawsOnlyAChangedFile) {
  LogCapture log;
  auto first = Two();
  ASSERT_TRUE(first);
  // Two files, three sprites: the same file at the same size is drawn once and shared.
  EXPECT_EQ(first->picturesDrawn(), 2);
  EXPECT_EQ(first->picturesFromCache(), 0);
  SpritePtr red = first->GetSprite("Red");
  ASSERT_TRUE(red);
  EXPECT_EQ(red->size(), Vector2(20, 12));
  EXPECT_FLOAT_EQ(red->border().left, 4.0f);
  EXPECT_EQ(red->texture(), first->GetSprite("Blue")->texture());  // packed into one image
  EXPECT_EQ(first->GetSprite("Blue")->textureRect(), first->GetSprite("BlueToo")->textureRect());
  // The red square fills the middle of its 20 x 12 box (fitted, centred): red at the centre.
  const Rect& r = red->textureRect();
  EXPECT_EQ(red->texture().GetPixel(static_cast<int32_t>(r.x + 10), static_cast<int32_t>(r.y + 6)), Color32(255, 0, 0, 255));
  Color32 blueCentre = first->GetSprite("Blue")->texture().GetPixel(
      static_cast<int32_t>(first->GetSprite("Blue")->textureRect().x + 8),
      static_cast<int32_t>(first->GetSprite("Blue")->textureRect().y + 8));
  EXPECT_EQ(blueCentre, Color32(0, 0, 255, 255));

  // A second start draws nothing, and shows the same pixels.
  auto second = Two();
  EXPECT_EQ(second->picturesDrawn(), 0);
  EXPECT_EQ(second->picturesFromCache(), 2);
  const Rect& r2 = second->GetSprite("Red")->textureRect();
  EXPECT_EQ(second->GetSprite("Red")->texture().GetPixel(static_cast<int32_t>(r2.x + 10), static_cast<int32_t>(r2.y + 6)),
            Color32(255, 0, 0, 255));

  // A changed file is drawn anew; the other comes from the cache.
  Put("Art/red.svg", std::string(kRedSquare).replace(std::string(kRedSquare).find("#FF0000"), 7, "#00FF00"));
  auto third = Two();
  EXPECT_EQ(third->picturesDrawn(), 1);
  EXPECT_EQ(third->picturesFromCache(), 1);
  const Rect& r3 = third->GetSprite("Red")->textureRect();
  EXPECT_EQ(third->GetSprite("Red")->texture().GetPixel(static_cast<int32_t>(r3.x + 10), static_cast<int32_t>(r3.y + 6)),
            Color32(0, 255, 0, 255));
  // Another size of the same file is another picture.
  auto bigger = Drawn(SpriteAtlas::Parse("pics", R"({"sprites": {"Blue": {"svg": "Art/blue.svg", "size": [32, 32]}}})"));
  EXPECT_EQ(bigger->picturesDrawn(), 1);
  EXPECT_EQ(bigger->GetSprite("Blue")->size(), Vector2(32, 32));
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// A load places every picture (sizes, parts of the packed image) and draws none: the pixels are made,
// the cache written and a picture that does not draw reported, once, when the image is first read.
// The places are the same whichever start draws them, cached or not.
TEST_F(AtlasPicturesTest, PicturesArePlacedAtLoadAndDrawnWhenFirstNeeded) {
  Put("Art/broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=");
  auto parse = [] {
    return SpriteAtlas::Parse("later", R"({"sprites": {
        "Red": {"svg": "Art/red.svg", "size": [20, 12]},
        "Blue": {"svg": "Art/blue.svg", "size": [16, 16]},
        "Broken": {"svg": "Art/broken.svg", "size": [10, 10], "shape": "rect", "color": "#00FF00"}}})");
  };
  const std::string cache = Files::Join(Files::Join(Paths::DataDir(), "atlas-cache"), "later@1x.bin");
  LogCapture log;
  auto placed = parse();
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->picturesDrawn(), 0);
  EXPECT_EQ(placed->pictureFallbacks(), 0);
  EXPECT_FALSE(Files::Exists(cache));
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  std::vector<Rect> places;
  for (const char* name : {"Red", "Blue", "Broken"}) places.push_back(placed->GetSprite(name)->textureRect());
  EXPECT_EQ(placed->GetSprite("Red")->size(), Vector2(20, 12));
  EXPECT_EQ(placed->GetSprite("Broken")->texture(), placed->GetSprite("Red")->texture());

  // The first pixel read draws them all; the broken picture's shape is drawn in its place.
  const Rect& r = places[2];
  EXPECT_EQ(placed->GetSprite("Broken")->texture().GetPixel(static_cast<int32_t>(r.x + 5), static_cast<int32_t>(r.y + 5)),
            Color32(0, 255, 0, 255));
  EXPECT_EQ(placed->picturesDrawn(), 2);
  EXPECT_EQ(placed->pictureFallbacks(), 1);
  EXPECT_TRUE(Files::Exists(cache));
  placed->PreparePictures();
  EXPECT_EQ(placed->picturesDrawn(), 2);
  EXPECT_EQ(log.ErrorCount(), 1) << log.Text();
  EXPECT_TRUE(log.Contains("Art/broken.svg")) << log.Text();

  // The next start finds the two in the cache at the same places; the broken one is tried (and reported) again.
  auto again = Drawn(parse());
  EXPECT_EQ(again->picturesFromCache(), 2);
  EXPECT_EQ(again->picturesDrawn(), 0);
  EXPECT_EQ(again->pictureFallbacks(), 1);
  EXPECT_EQ(log.ErrorCount(), 2) << log.Text();
  int32_t i = 0;
  for (const char* name : {"Red", "Blue", "Broken"}) EXPECT_EQ(again->GetSprite(name)->textureRect(), places[i++]) << name;
  const Rect& red = places[0];
  EXPECT_EQ(again->GetSprite("Red")->texture().GetPixel(static_cast<int32_t>(red.x + 10), static_cast<int32_t>(red.y + 6)),
            Color32(255, 0, 0, 255));
}

// The picture library is loaded only when a picture must be drawn: a start that finds its atlases whole
// in the cache never maps it (nor the dozen libraries it draws with).
TEST_F(AtlasPicturesTest, AnAtlasReadWholeFromItsCacheLeavesThePictureLibraryUnloaded) {
  auto loaded = [] {
    void* library = dlopen("librsvg-2.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (library != nullptr) dlclose(library);
    return library != nullptr;
  };
  if (loaded()) GTEST_SKIP() << "an earlier test of this process drew pictures";
  // The cache is filled by another process, as the start before this one did.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) ::_exit(Two() && Two()->picturesFromCache() == 2 ? 0 : 1);
  int status = 0;
  ASSERT_TRUE(test_support::WaitChild(child, std::chrono::seconds(60), &status)) << "the forked child never ended";
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  auto atlas = Two();
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->picturesFromCache(), 2);
  EXPECT_EQ(atlas->picturesDrawn(), 0);
  EXPECT_FALSE(loaded());
  // A changed picture is drawn again: now the library is there.
  Put("Art/blue.svg", kRedSquare);
  EXPECT_EQ(Two()->picturesDrawn(), 1);
  EXPECT_TRUE(loaded());
}

// A start knows an unchanged picture by the size and time the cache saw, without reading it; a picture
// whose size or time differs from what the cache saw is read, and redrawn when its bytes changed, however
// old its new time. Files changed just before the cache was written are read every time (see the first test).
TEST_F(AtlasPicturesTest, FilesOlderThanTheCacheAreKnownByTheirTimeAndAnyOtherTimeIsReadAgain) {
  namespace fs = std::filesystem;
  const fs::path red = root_ / "content" / "Art/red.svg";
  const fs::path blue = root_ / "content" / "Art/blue.svg";
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
  fs::last_write_time(red, longAgo);
  fs::last_write_time(blue, longAgo);
  ASSERT_EQ(Two()->picturesDrawn(), 2);
  ASSERT_EQ(Two()->picturesFromCache(), 2);

  struct Case {
    const char* what;
    std::string bytes;        // the red picture's new content
    std::chrono::minutes at;  // its new time, before the cache was written
    int32_t drawn;
    Color32 centre;
  } cases[] = {
      {"same bytes, another time", kRedSquare, std::chrono::minutes(-110), 0, Color32(255, 0, 0, 255)},
      {"new bytes of the same size, another old time",
       std::string(kRedSquare).replace(std::string(kRedSquare).find("#FF0000"), 7, "#00FF00"),
       std::chrono::minutes(-100), 1, Color32(0, 255, 0, 255)},
      {"new bytes of another size", kBlueDisc, std::chrono::minutes(-90), 1, Color32(0, 0, 255, 255)},
  };
  for (const Case& c : cases) {
    Put("Art/red.svg", c.bytes);
    fs::last_write_time(red, fs::file_time_type::clock::now() + c.at);
    LogCapture log;
    auto atlas = Two();
    EXPECT_EQ(atlas->picturesDrawn(), c.drawn) << c.what;
    const Rect& r = atlas->GetSprite("Red")->textureRect();
    EXPECT_EQ(atlas->GetSprite("Red")->texture().GetPixel(static_cast<int32_t>(r.x + 10), static_cast<int32_t>(r.y + 6)),
              c.centre)
        << c.what;
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  }
  // A picture gone since the cache was written is reported, not taken from the cache.
  fs::remove(blue);
  LogCapture log;
  auto atlas = Two();
  EXPECT_EQ(atlas->pictureFallbacks(), 2);  // Blue and BlueToo
  EXPECT_TRUE(log.Contains("Art/blue.svg")) << log.Text();
}

TEST_F(AtlasPicturesTest, ACorruptCacheIsDrawnAgain) {
  Two();
  std::string cache = Files::Join(Files::Join(Paths::DataDir(), "atlas-cache"), "pics@1x.bin");
  auto bytes = Files::ReadAll(cache);
  ASSERT_TRUE(bytes);
  // Whole in length but zero-filled at its end, as a power cut can leave a file that was not flushed.
  std::string zeroed = *bytes;
  std::fill(zeroed.begin() + static_cast<std::ptrdiff_t>(zeroed.size() / 2), zeroed.end(), '\0');
  for (const std::string& broken : {std::string("nonsense"), bytes->substr(0, bytes->size() / 2), std::string(), zeroed}) {
    ASSERT_TRUE(Files::WriteAtomic(cache, broken));
    LogCapture log;
    auto atlas = Two();
    EXPECT_EQ(atlas->picturesDrawn(), 2);
    EXPECT_EQ(atlas->spriteCount(), 3);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  }
}

TEST_F(AtlasPicturesTest, AMissingOrBrokenPictureShowsItsShapeWithOneReportNamingTheFile) {
  Put("Art/broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=");
  struct Case {
    const char* entry;
    const char* named;
  } cases[] = {
      {R"({"svg": "Art/none.svg", "size": [8, 8], "shape": "rect", "color": "#00FF00"})", "Art/none.svg"},
      {R"({"svg": "Art/broken.svg", "size": [8, 8], "shape": "rect", "color": "#00FF00"})", "Art/broken.svg"},
      {R"({"svg": "../content/Art/red.svg", "size": [8, 8], "shape": "rect", "color": "#00FF00"})", "../content/Art/red.svg"},
      {R"({"svg": "/etc/passwd", "size": [8, 8], "shape": "rect", "color": "#00FF00"})", "/etc/passwd"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    auto atlas = Drawn(SpriteAtlas::Parse("fallbacks", std::string(R"({"sprites": {"Pic": )") + c.entry +
                                                           R"(, "Red": {"svg": "Art/red.svg", "size": [8, 8]}}})"));
    ASSERT_TRUE(atlas) << c.named;
    EXPECT_EQ(atlas->pictureFallbacks(), 1) << c.named;
    EXPECT_TRUE(log.Contains(c.named)) << log.Text();
    EXPECT_LE(log.ErrorCount(), 2) << log.Text();  // the bad path, and the picture that falls back
    SpritePtr pic = atlas->GetSprite("Pic");
    ASSERT_TRUE(pic) << c.named;
    const Rect& r = pic->textureRect();
    EXPECT_EQ(pic->size(), Vector2(8, 8)) << c.named;
    EXPECT_EQ(pic->texture().GetPixel(static_cast<int32_t>(r.x + 4), static_cast<int32_t>(r.y + 4)), Color32(0, 255, 0, 255))
        << c.named;  // the shape
    EXPECT_TRUE(atlas->GetSprite("Red"));  // the good picture beside it still draws
  }
  // No shape of its own: a plain tile of the entry's size. No size: the entry is skipped.
  LogCapture log;
  auto atlas = Drawn(SpriteAtlas::Parse("fallbacks", R"({"sprites": {
      "Plain": {"svg": "Art/none.svg", "size": [24, 16]},
      "NoSize": {"svg": "Art/red.svg"}}})"));
  ASSERT_TRUE(atlas);
  ASSERT_TRUE(atlas->GetSprite("Plain"));
  EXPECT_EQ(atlas->GetSprite("Plain")->size(), Vector2(24, 16));
  EXPECT_FALSE(atlas->GetSprite("NoSize"));
  EXPECT_EQ(log.ErrorCount(), 2);
}

TEST_F(AtlasPicturesTest, ManyPicturesDrawnAtOnceAreEachAsDrawnAloneAndABrokenOneIsNamedOnce) {
  // Enough pictures to be drawn on several threads, each different, one broken in the middle.
  constexpr int kPictures = 24;
  constexpr int kBroken = 11;
  std::string sprites;
  for (int i = 0; i < kPictures; ++i) {
    const std::string name = "Art/p" + std::to_string(i) + ".svg";
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%02X%02X%02X", 10 * i, 255 - 10 * i, (37 * i) % 256);
    Put(name, i == kBroken ? std::string("<svg xmlns=\"http://www.w3.org/2000/svg\"><circle r=")
                           : std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><circle cx="5" )") +
                                 "cy=\"" + std::to_string(3 + i % 5) + "\" r=\"4\" fill=\"" + colour + "\"/></svg>");
    sprites += std::string(sprites.empty() ? "" : ",") + "\"P" + std::to_string(i) + "\": {\"svg\": \"" + name +
               "\", \"size\": [" + std::to_string(12 + i) + ", 14]}";
  }
  LogCapture log;
  auto all = Drawn(SpriteAtlas::Parse("many", "{\"sprites\": {" + sprites + "}}"));
  ASSERT_TRUE(all);
  EXPECT_EQ(all->picturesDrawn(), kPictures - 1);
  EXPECT_EQ(all->pictureFallbacks(), 1);
  EXPECT_EQ(log.ErrorCount(), 1) << log.Text();
  EXPECT_TRUE(log.Contains("Art/p11.svg")) << log.Text();
  for (int i = 0; i < kPictures; ++i) {
    if (i == kBroken) continue;
    const std::string key = "P" + std::to_string(i);
    const std::string name = "Art/p" + std::to_string(i) + ".svg";
    auto alone = SpriteAtlas::Parse("alone" + std::to_string(i), "{\"sprites\": {\"" + key + "\": {\"svg\": \"" + name +
                                                                        "\", \"size\": [" + std::to_string(12 + i) + ", 14]}}}");
    SpritePtr a = all->GetSprite(key), b = alone->GetSprite(key);
    ASSERT_TRUE(a && b) << key;
    int differing = 0;
    for (int y = 0; y < 14; ++y)
      for (int x = 0; x < 12 + i; ++x)
        differing += a->texture().GetPixel(static_cast<int32_t>(a->textureRect().x) + x, static_cast<int32_t>(a->textureRect().y) + y) !=
                     b->texture().GetPixel(static_cast<int32_t>(b->textureRect().x) + x, static_cast<int32_t>(b->textureRect().y) + y);
    EXPECT_EQ(differing, 0) << key;
  }
}

TEST_F(AtlasPicturesTest, ADenseScreenGetsPicturesDrawnAtTwiceTheSize) {
  SpriteAtlases::SetPictureScale(1.5f);
  ASSERT_EQ(SpriteAtlases::PictureScale(), 2);
  auto atlas = Two();
  SpritePtr red = atlas->GetSprite("Red");
  // Twice the pixels, the same size on the design canvas, borders in texture pixels.
  EXPECT_EQ(red->textureRect().width, 40.0f);
  EXPECT_EQ(red->textureRect().height, 24.0f);
  EXPECT_EQ(red->size(), Vector2(20, 12));
  EXPECT_FLOAT_EQ(red->border().left, 8.0f);
  EXPECT_FLOAT_EQ(red->pixelsPerUnit(), 2.0f);
  // Each scale has its own cache.
  EXPECT_TRUE(Files::Exists(Files::Join(Files::Join(Paths::DataDir(), "atlas-cache"), "pics@2x.bin")));
  SpriteAtlases::SetPictureScale(1.0f);
  EXPECT_EQ(Two()->GetSprite("Red")->textureRect().width, 20.0f);
}

}  // namespace

// The picture gallery: every atlas the content names loads with no report and no fallback shape,
// every SVG under content/Art is used by some atlas, and a PNG of all sprites on a grid (name under
// each) is saved beside the test for a person to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextLayout.h"
#include "engine/sprite/SpriteAtlas.h"
#include "tests/engine/sprite/AtlasFilesByLibrary.h"

using namespace engine;

namespace {

// Loads the content's atlases by file name and checks them from three sides: pictures draw without
// a fallback and come from the cache the second time, files under Art match the names in atlases
// and clips both ways, and sprites are painted into PNG files for a person to judge. The tests
// share a fixture that points the engine at the real content and at a data directory of its own,
// emptied before each test. The name list here drops the ending, so uicommon.json gives uicommon.
std::vector<std::string> AtlasNames() {
  std::vector<std::string> names;
  for (const std::string& file : Files::List(Files::Join(DORVELIN_CONTENT_DIR, "Atlas"))) {
    if (file.size() > 5 && file.substr(file.size() - 5) == ".json") names.push_back(file.substr(0, file.size() - 5));
  }
  return names;
}

class PictureGalleryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data_ = std::filesystem::temp_directory_path() / ("dorvelin-gallery-" + std::to_string(::getpid()));
    // Tests in one process share this path, and a run that was stopped may have left it behind
    // under the same process id; the load test counts on finding no cached pictures.
    std::filesystem::remove_all(data_);
    Paths::SetContentDir(DORVELIN_CONTENT_DIR);
    Paths::SetDataDir(data_.string());
    SpriteAtlases::Clear();
  }
  void TearDown() override { std::filesystem::remove_all(data_); }
  std::filesystem::path data_;
};

TEST_F(PictureGalleryTest, EveryAtlasLoadsItsPicturesAndASecondStartDrawsNothing) {
  std::vector<std::string> names = AtlasNames();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    // A new capture for each atlas, so that an error counts against the atlas that caused it.
    LogCapture log;
    auto atlas = SpriteAtlas::Load("Atlas/" + name);
    ASSERT_TRUE(atlas) << name;
    atlas->PreparePictures();  // drawn as a frame showing them would
    EXPECT_GT(atlas->spriteCount(), 0) << name;
    EXPECT_EQ(atlas->pictureFallbacks(), 0) << name;
    EXPECT_EQ(atlas->picturesFromCache(), 0) << name;
    EXPECT_EQ(log.ErrorCount(), 0) << name << ": " << log.Text();
    auto again = SpriteAtlas::Load("Atlas/" + name);
    again->PreparePictures();
    EXPECT_EQ(again->picturesDrawn(), 0) << name;
    // What the first load drew must come back from the cache one for one: with 40 pictures drawn,
    // the second load reads 40 and draws 0.
    EXPECT_EQ(again->picturesFromCache(), atlas->picturesDrawn()) << name;
  }
}

TEST_F(PictureGalleryTest, EveryPictureUnderArtIsUsedByAnAtlasOrAClip) {
  std::set<std::string> used;
  for (const std::string& name : AtlasNames()) {
    auto text = Files::ReadAll(Files::Join(DORVELIN_CONTENT_DIR, "Atlas/" + name + ".json"));
    ASSERT_TRUE(text) << name;
    for (const std::string& picture : SvgPicturesByLibrary(*text)) used.insert(picture);
  }
  // The video clips show pictures of their own, frame by frame.
  for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(DORVELIN_CONTENT_DIR) / "Video")) {
    if (file.path().extension() != ".json") continue;
    auto text = Files::ReadAll(file.path().string());
    ASSERT_TRUE(text) << file.path();
    for (const std::string& picture : VideoPicturesByLibrary(*text)) used.insert(picture);
  }
  std::filesystem::path art = std::filesystem::path(DORVELIN_CONTENT_DIR) / "Art";
  int pictures = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(art)) {
    if (file.path().extension() != ".svg") continue;
    ++pictures;
    // Built relative to Art and with forward slashes on any platform, to match the names collected
    // above, such as Art/ui/coin.svg.
    std::string path = "Art/" + std::filesystem::relative(file.path(), art).generic_string();
    EXPECT_TRUE(used.count(path)) << path << " is not used by any atlas";
  }
  // Without this, an Art directory with no SVG in it would pass the loop above untested.
  EXPECT_GT(pictures, 0);
  // The other direction: a name in an atlas or clip must have its file, which the walk over Art
  // alone cannot show.
  for (const std::string& path : used) {
    EXPECT_TRUE(Files::Exists(Files::Join(DORVELIN_CONTENT_DIR, path))) << path << " is named but missing";
  }
}

TEST_F(PictureGalleryTest, SavesAGridOfEverySpriteWithItsName) {
  constexpr int32_t kColumns = 10, kCell = 128, kLabel = 30, kTitle = 44;
  struct Section {
    std::string atlas;
    std::vector<SpritePtr> sprites;
  };
  std::vector<Section> sections;
  int32_t height = 8;
  for (const std::string& name : AtlasNames()) {
    auto atlas = SpriteAtlas::Load("Atlas/" + name);
    ASSERT_TRUE(atlas) << name;
    Section section{name, {}};
    for (const std::string& sprite : atlas->SpriteNames()) section.sprites.push_back(atlas->GetSprite(sprite));
    // Rows round up: 23 sprites give (23 + 9) / 10 = 3 rows, so the section takes 44 + 3 * 158 =
    // 518 pixels. The drawing below moves y by the same sums; change both together or the last
    // rows fall off the picture.
    height += kTitle + static_cast<int32_t>((section.sprites.size() + kColumns - 1) / kColumns) * (kCell + kLabel);
    sections.push_back(std::move(section));
  }
  // The whole gallery, and each atlas on its own (easier to look at closely).
  auto draw = [&](RenderTarget& target, const std::vector<const Section*>& shown) {
    target.Clear(Color(0.33f, 0.36f, 0.42f));
    Painter& p = target.painter();
    TextSettings label;
    label.fontSize = 13;
    label.alignment = TextAnchor::UpperCenter;
    label.horizontalOverflow = HorizontalWrapMode::Wrap;
    label.verticalOverflow = VerticalWrapMode::Overflow;
    label.richText = false;
    TextSettings title = label;
    title.fontSize = 26;
    title.alignment = TextAnchor::MiddleLeft;
    TextStyle white;
    white.color = Color::white();
    int32_t y = 8;
    for (const Section* section : shown) {
      p.DrawText("Atlas/" + section->atlas, title, Rect(16, static_cast<float>(y), 800, kTitle), white);
      y += kTitle;
      for (size_t i = 0; i < section->sprites.size(); ++i) {
        const SpritePtr& sprite = section->sprites[i];
        float x = 8.0f + static_cast<float>(i % kColumns) * kCell;
        float top = static_cast<float>(y) + static_cast<float>(i / kColumns) * (kCell + kLabel);
        p.FillRoundedRect(Rect(x + 4, top + 4, kCell - 8, kCell - 8), 10, Color(0.42f, 0.46f, 0.53f));
        Vector2 size = sprite->size();
        // Shrinks to the 112 pixels inside the cell's margin and does not enlarge: a side of 224
        // gives 0.5. A longest side of 56 is doubled below to 112, which still just fits.
        float fit = std::min(1.0f, static_cast<float>(kCell - 16) / std::max(size.x, size.y));
        // Small pictures are shown twice as large so that their detail can be judged.
        if (std::max(size.x, size.y) <= 56.0f) fit = 2.0f;
        Rect dest(x + (kCell - size.x * fit) * 0.5f, top + (kCell - size.y * fit) * 0.5f, size.x * fit, size.y * fit);
        TextureDraw source;
        // A sprite can be one part of a larger texture, so only its own rectangle is drawn.
        source.source = sprite->textureRect();
        p.DrawTexture(sprite->texture(), dest, source);
        p.DrawText(sprite->name(), label, Rect(x, top + kCell - 2, kCell, kLabel), white);
      }
      y += static_cast<int32_t>((section->sprites.size() + kColumns - 1) / kColumns) * (kCell + kLabel);
    }
  };
  std::vector<const Section*> all;
  // Pointers to the sections are taken only now that the vector has stopped growing; taken while
  // it grew, they could dangle.
  for (const Section& section : sections) {
    all.push_back(&section);
    RenderTarget one(kColumns * kCell + 16,
                     8 + kTitle + static_cast<int32_t>((section.sprites.size() + kColumns - 1) / kColumns) * (kCell + kLabel));
    draw(one, {&section});
    ASSERT_TRUE(one.SavePNG(Files::Join(DORVELIN_SPRITE_OUTPUT_DIR, "picture_gallery_" + section.atlas + ".png")));
  }
  RenderTarget target(kColumns * kCell + 16, height);
  draw(target, all);
  std::string png = Files::Join(DORVELIN_SPRITE_OUTPUT_DIR, "picture_gallery.png");
  ASSERT_TRUE(target.SavePNG(png));
  std::cout << "gallery: " << png << "\n";
}

}  // namespace

namespace {

// A room put together from the battle and map pictures, to judge whether they belong to one game.
TEST_F(PictureGalleryTest, SavesARoomMadeOfTheBattlePictures) {
  auto map = SpriteAtlas::Load("Atlas/map0101");
  auto battle = SpriteAtlas::Load("Atlas/battle");
  ASSERT_TRUE(map && battle);
  constexpr int32_t kCell = 64, kColumns = 11, kRows = 10;
  RenderTarget target(kColumns * kCell, kRows * kCell);
  target.Clear(Color::black());
  Painter& p = target.painter();
  // Draws a sprite at its own size with its centre at x, y. A failed assertion here leaves only
  // this lambda: the test is marked failed, yet the rest of the room is still drawn.
  auto put = [&](const std::shared_ptr<SpriteAtlas>& atlas, const char* name, float x, float y, float rotation = 0.0f) {
    SpritePtr sprite = atlas->GetSprite(name);
    ASSERT_TRUE(sprite) << name;
    TextureDraw draw;
    draw.source = sprite->textureRect();
    draw.rotation = rotation;
    Vector2 size = sprite->size();
    p.DrawTexture(sprite->texture(), Rect(x - size.x * 0.5f, y - size.y * 0.5f, size.x, size.y), draw);
  };
  // Takes whole cells and aims at the middle of the cell: column 2 gives 2 * 64 + 32 = 160.
  auto cell = [&](const char* name, int32_t column, int32_t row) {
    put(map, name, column * kCell + kCell * 0.5f, row * kCell + kCell * 0.5f);
  };
  // The wall along the top with the closed gate in its middle, the floor in a checker below.
  for (int32_t c = 0; c < kColumns; ++c) cell(c % 3 == 1 ? "wall02" : "wall01", c, 0);
  // Painted over the wall already in column 5, whose middle is 5.5 * 64 = 352; the order of the
  // calls decides what covers what.
  put(map, "gateclose", 5.5f * kCell, 0.5f * kCell);
  for (int32_t r = 1; r < kRows; ++r) {
    for (int32_t c = 0; c < kColumns; ++c) cell((r + c) % 2 ? "floor02" : "floor01", c, r);
  }
  // A pond of three by three cells, edged on every side.
  const char* pond[3][3] = {{"water1508", "water1504", "water1509"},
                            {"water1506", "water1501", "water1507"},
                            {"water1510", "water1505", "water1511"}};
  // Paints over the floor of columns 7 to 9 and rows 5 to 7.
  for (int32_t r = 0; r < 3; ++r) {
    for (int32_t c = 0; c < 3; ++c) cell(pond[r][c], 7 + c, 5 + r);
  }
  struct Thing {
    const char* name;
    float column, row;
    const char* shadow;
  } things[] = {{"element0101", 2, 3, "elementshadow01"}, {"element0102", 3, 3, "elementshadow01"},
                {"element0301", 8, 2, "elementshadow03"}, {"element0201", 1, 6, "elementshadow02"},
                {"element0401", 4, 8, "elementshadow04"}, {"element0202", 9, 3, "elementshadow02"},
                {"element1201", 1, 2, nullptr}};
  for (const Thing& t : things) {
    // The shadow goes first so that the thing stands on it, 4 pixels to the right and 0.3 of a
    // cell (19.2 pixels) lower than the thing's centre. A null name means no shadow.
    if (t.shadow) put(map, t.shadow, t.column * kCell + kCell * 0.5f + 4, t.row * kCell + kCell * 0.8f);
    cell(t.name, static_cast<int32_t>(t.column), static_cast<int32_t>(t.row));
  }
  // Monsters face the hero (down the screen); the hero faces up, an arrow on its way.
  put(battle, "Goods_1103", 2.5f * kCell, 5.5f * kCell);
  put(battle, "Goods_1101", 3.3f * kCell, 5.9f * kCell);
  put(battle, "Goods_1104", 2.0f * kCell, 6.2f * kCell);
  put(battle, "Goods_1105", 6.6f * kCell, 8.6f * kCell);
  struct Body {
    const char* name;
    // Column and row are the body's centre measured in cells, not a cell's index, so 3.5 is the
    // middle of column 3. The size scales only the shadow; the body keeps its sprite's own size.
    float column, row, rotation, size;
  } bodies[] = {{"Monster_Slime", 3.5f, 4.6f, 180, 1}, {"Monster_Bat", 7.0f, 3.8f, 200, 0.8f},
                {"Monster_GoblinArcher", 9.5f, 1.6f, 210, 1}, {"Monster_CaveSpider", 1.5f, 8.4f, 120, 1},
                {"Boss_Warden", 5.5f, 2.4f, 180, 2.2f}, {"Tower_Turret", 0.6f, 4.6f, 150, 1},
                {"Hero_Archer", 5.5f, 7.6f, 0, 1}};
  SpritePtr shadow = battle->GetSprite("Shadow");
  ASSERT_TRUE(shadow);
  // Two passes, shadows and then bodies, so that no shadow lies on a neighbour's body.
  for (const Body& b : bodies) {
    // The shadow keeps to the bottom right (light from the top left) whichever way the body turns.
    TextureDraw draw;
    draw.source = shadow->textureRect();
    // For the boss at size 2.2 the shadow is 167.2 by 96.8, and its centre lies 17.6 right of and
    // 48.4 below the body's centre.
    float w = 76 * b.size, h = 44 * b.size;
    p.DrawTexture(shadow->texture(), Rect(b.column * kCell - w * 0.5f + 8 * b.size, b.row * kCell - h * 0.5f + 22 * b.size, w, h), draw);
  }
  for (const Body& b : bodies) put(battle, b.name, b.column * kCell, b.row * kCell, b.rotation);
  // Shots come last and so lie over the floor, the shadows and the bodies.
  put(battle, "Bullet_Arrow", 5.5f * kCell, 6.2f * kCell);
  put(battle, "Bullet_Slime", 4.2f * kCell, 5.6f * kCell);
  put(battle, "Bullet_GoblinArrow", 9.0f * kCell, 2.8f * kCell, 200.0f);
  put(battle, "Bullet_BossOrb", 6.6f * kCell, 4.2f * kCell);
  std::string png = Files::Join(DORVELIN_SPRITE_OUTPUT_DIR, "picture_room.png");
  ASSERT_TRUE(target.SavePNG(png));
}

}  // namespace

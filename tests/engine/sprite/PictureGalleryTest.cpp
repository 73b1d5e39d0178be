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
#include "engine/json/Json.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextLayout.h"
#include "engine/sprite/SpriteAtlas.h"

using namespace engine;

namespace {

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
    LogCapture log;
    auto atlas = SpriteAtlas::Load("Atlas/" + name);
    ASSERT_TRUE(atlas) << name;
    EXPECT_GT(atlas->spriteCount(), 0) << name;
    EXPECT_EQ(atlas->pictureFallbacks(), 0) << name;
    EXPECT_EQ(atlas->picturesFromCache(), 0) << name;
    EXPECT_EQ(log.ErrorCount(), 0) << name << ": " << log.Text();
    auto again = SpriteAtlas::Load("Atlas/" + name);
    EXPECT_EQ(again->picturesDrawn(), 0) << name;
    EXPECT_EQ(again->picturesFromCache(), atlas->picturesDrawn()) << name;
  }
}

TEST_F(PictureGalleryTest, EveryPictureUnderArtIsUsedByAnAtlas) {
  std::set<std::string> used;
  for (const std::string& name : AtlasNames()) {
    auto text = Files::ReadAll(Files::Join(DORVELIN_CONTENT_DIR, "Atlas/" + name + ".json"));
    ASSERT_TRUE(text) << name;
    Json root = Json::parse(*text);
    for (const auto& [sprite, entry] : root["sprites"].items()) {
      if (entry.contains("svg")) used.insert(entry["svg"].get<std::string>());
    }
  }
  std::filesystem::path art = std::filesystem::path(DORVELIN_CONTENT_DIR) / "Art";
  int pictures = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(art)) {
    if (file.path().extension() != ".svg") continue;
    ++pictures;
    std::string path = "Art/" + std::filesystem::relative(file.path(), art).generic_string();
    EXPECT_TRUE(used.count(path)) << path << " is not used by any atlas";
  }
  EXPECT_GT(pictures, 0);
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
    height += kTitle + static_cast<int32_t>((section.sprites.size() + kColumns - 1) / kColumns) * (kCell + kLabel);
    sections.push_back(std::move(section));
  }
  RenderTarget target(kColumns * kCell + 16, height);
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
  for (const Section& section : sections) {
    p.DrawText("Atlas/" + section.atlas, title, Rect(16, static_cast<float>(y), 800, kTitle), white);
    y += kTitle;
    for (size_t i = 0; i < section.sprites.size(); ++i) {
      const SpritePtr& sprite = section.sprites[i];
      float x = 8.0f + static_cast<float>(i % kColumns) * kCell;
      float top = static_cast<float>(y) + static_cast<float>(i / kColumns) * (kCell + kLabel);
      p.FillRoundedRect(Rect(x + 4, top + 4, kCell - 8, kCell - 8), 10, Color(0.42f, 0.46f, 0.53f));
      Vector2 size = sprite->size();
      float fit = std::min(1.0f, static_cast<float>(kCell - 16) / std::max(size.x, size.y));
      // Small pictures are shown twice as large so that their detail can be judged.
      if (std::max(size.x, size.y) <= 56.0f) fit = 2.0f;
      Rect dest(x + (kCell - size.x * fit) * 0.5f, top + (kCell - size.y * fit) * 0.5f, size.x * fit, size.y * fit);
      TextureDraw draw;
      draw.source = sprite->textureRect();
      p.DrawTexture(sprite->texture(), dest, draw);
      p.DrawText(sprite->name(), label, Rect(x, top + kCell - 2, kCell, kLabel), white);
    }
    y += static_cast<int32_t>((section.sprites.size() + kColumns - 1) / kColumns) * (kCell + kLabel);
  }
  std::string png = Files::Join(DORVELIN_SPRITE_OUTPUT_DIR, "picture_gallery.png");
  ASSERT_TRUE(target.SavePNG(png));
  std::cout << "gallery: " << png << "\n";
}

}  // namespace

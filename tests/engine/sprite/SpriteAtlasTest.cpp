/*
 * Checks sprite atlases both as shipped and as small JSON texts written in the tests: lookup by
 * name, the cache, the values of entries and what is refused. The cache behind SpriteAtlases is
 * emptied before each atlas test, while SpriteAtlas::Load and Parse hand back an atlas directly.
 * Bad input shows in two ways, a bad entry being skipped while the rest loads and a bad document
 * giving no atlas at all, and the log is captured to count the reports. Designer colours are
 * tested at the end without the fixture.
 */
#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/sprite/HtmlColor.h"
#include "engine/sprite/SpriteAtlas.h"
#include "tests/engine/sprite/AtlasFilesByLibrary.h"

using namespace engine;

namespace {

class SpriteAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Paths::SetContentDir(DORVELIN_CONTENT_DIR);
    SpriteAtlases::Clear();
  }
};

TEST_F(SpriteAtlasTest, EveryAtlasInContentLoadsWithoutErrors) {
  std::vector<std::string> files = Files::List(Files::Join(DORVELIN_CONTENT_DIR, "Atlas"));
  int atlases = 0;
  for (const std::string& file : files) {
    // The length check comes first because size() - 5 is unsigned and would wrap round for a
    // shorter name, making substr throw.
    if (file.size() < 5 || file.substr(file.size() - 5) != ".json") continue;
    LogCapture log;
    auto atlas = SpriteAtlas::Load("Atlas/" + file.substr(0, file.size() - 5));
    ASSERT_TRUE(atlas) << file;
    atlas->PreparePictures();  // a picture that does not draw is found when drawn
    EXPECT_GT(atlas->spriteCount(), 0) << file;
    EXPECT_EQ(log.ErrorCount(), 0) << file << ": " << log.Text();
    ++atlases;
  }
  EXPECT_GE(atlases, 1);
}

TEST_F(SpriteAtlasTest, SpritesByAtlasAndNameInAnyCase) {
  SpritePtr gold = SpriteAtlases::GetSprite("UICommon", "currency_gold");
  ASSERT_TRUE(gold);
  EXPECT_EQ(gold->name(), "Currency_Gold");
  EXPECT_EQ(gold->atlas(), "uicommon");
  EXPECT_EQ(gold->size(), Vector2(48, 48));
  // The picture is a gold coin: warm and opaque on its face, clear in the corners.
  const Rect& r = gold->textureRect();
  // A point 8 pixels in from the side and halfway through the 48 pixel height, counted from the
  // sprite's own corner in its texture.
  Color32 middle = gold->texture().GetPixel(static_cast<int32_t>(r.x + 8), static_cast<int32_t>(r.y + 24));
  EXPECT_EQ(middle.a, 255);
  EXPECT_GT(middle.r, 200);
  EXPECT_LT(middle.b, 160);
  EXPECT_EQ(gold->texture().GetPixel(static_cast<int32_t>(r.x), static_cast<int32_t>(r.y)).a, 0);
  SpritePtr button = SpriteAtlases::GetSprite("uicommon", "Button_Yellow");
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->hasBorder());
  EXPECT_FLOAT_EQ(button->border().left, 24.0f);
  // The same sprite object on every lookup (the atlas is cached).
  EXPECT_EQ(SpriteAtlases::GetSprite("uicommon", "CURRENCY_GOLD"), gold);
  // Captured from here on, so the count of 3 covers just the three failed lookups: a missing
  // sprite, a missing atlas and a name with a path in it.
  LogCapture log;
  EXPECT_EQ(SpriteAtlases::GetSprite("uicommon", "NoSuchSprite"), nullptr);
  EXPECT_EQ(SpriteAtlases::GetSprite("noatlas", "x"), nullptr);
  EXPECT_EQ(SpriteAtlases::GetSprite("../secrets", "x"), nullptr);
  EXPECT_EQ(log.ErrorCount(), 3);
}

// Names fold A-Z only, as in the "C" locale: other bytes, UTF-8 letters included, must match exactly.
TEST_F(SpriteAtlasTest, NamesFoldOnlyAsciiLetters) {
  auto atlas = SpriteAtlas::Parse("names", R"({"sprites": {
      "Coin": {"shape": "rect"}, "a_b-9": {"shape": "rect"}, "\u00c9toile": {"shape": "rect"},
      "\u00e9toile": {"shape": "rect"}, "": {"shape": "rect"}}})");
  ASSERT_TRUE(atlas);
  struct Case {
    std::string_view asked;
    const char* found;  // the sprite's own name; nullptr: none
  };
  // In UTF-8 the capital and small letter differ by 0x20 (89 and A9), as A and a do, and so do the
  // bytes C3 and E3; folding that bit outside A-Z would mix them up. The string_view of length 5
  // keeps its zero byte, so it must not match Coin.
  const Case cases[] = {
      {"Coin", "Coin"}, {"coin", "Coin"}, {"COIN", "Coin"}, {"cOiN", "Coin"}, {"Coin ", nullptr}, {"Coi", nullptr},
      {"A_B-9", "a_b-9"}, {"a_b-9", "a_b-9"},
      {"\xc3\x89toile", "\xc3\x89toile"}, {"\xc3\x89TOILE", "\xc3\x89toile"},  // capital E-acute stays
      {"\xc3\xa9toile", "\xc3\xa9toile"}, {"\xe3\x89toile", nullptr}, {"\xc3\x89toile\xff", nullptr},
      {"", ""}, {std::string_view("Coin\0", 5), nullptr}, {"Missing", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.asked));
    SpritePtr sprite = atlas->GetSprite(c.asked);
    // The empty name is a real sprite here, so a missing one is written as (none) to tell the two
    // apart.
    EXPECT_EQ(sprite ? sprite->name() : "(none)", c.found != nullptr ? c.found : "(none)");
  }
  // Atlas names fold the same way, and dropping one in any case drops it.
  SpritePtr gold = SpriteAtlases::GetSprite("uicommon", "Currency_Gold");
  ASSERT_TRUE(gold);
  EXPECT_EQ(SpriteAtlases::Get("UICOMMON"), SpriteAtlases::Get("uicommon"));
  EXPECT_EQ(SpriteAtlases::GetSprite("UiCommon", "currency_GOLD"), gold);
  SpriteAtlases::Drop("UICommon");
  EXPECT_NE(SpriteAtlases::GetSprite("uicommon", "currency_gold"), gold);  // loaded anew
}

TEST_F(SpriteAtlasTest, BrokenEntriesAreReportedAndSkipped) {
  LogCapture log;
  auto atlas = SpriteAtlas::Parse("test", R"({"sprites": {
      "Good": {"shape": "rect", "size": [8, 4], "color": "#FF0000"},
      "BadShape": {"shape": "star"},
      "BadColor": {"shape": "rect", "color": "red-ish"},
      "NoImage": {"rect": [0, 0, 4, 4]},
      "BadBorder": {"shape": "rect", "border": [1, 2]}}})");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->SpriteNames(), std::vector<std::string>{"Good"});
  EXPECT_EQ(log.ErrorCount(), 4);
  EXPECT_EQ(atlas->GetSprite("good")->texture().GetPixel(3, 1), Color32(255, 0, 0, 255));
  EXPECT_EQ(SpriteAtlas::Parse("x", "not json"), nullptr);
  EXPECT_EQ(SpriteAtlas::Parse("x", R"({"images": []})"), nullptr);
}

// Every shipped atlas, read again with the library's values: each entry is a sprite of its name with
// the entry's border, pivot, cut rect and size.
TEST_F(SpriteAtlasTest, EveryShippedAtlasHoldsWhatItsFileSays) {
  for (const std::string& file : Files::List(Files::Join(DORVELIN_CONTENT_DIR, "Atlas"))) {
    if (file.size() < 5 || file.substr(file.size() - 5) != ".json") continue;
    auto text = Files::ReadAll(Files::Join(Files::Join(DORVELIN_CONTENT_DIR, "Atlas"), file));
    ASSERT_TRUE(text) << file;
    const std::vector<AtlasEntryByLibrary> entries = AtlasEntriesByLibrary(*text);
    auto atlas = SpriteAtlas::Parse(file, *text);
    ASSERT_TRUE(atlas) << file;
    // Equal counts rule out extra sprites; the loop then finds each entry by name.
    EXPECT_EQ(atlas->spriteCount(), static_cast<int32_t>(entries.size())) << file;
    for (const AtlasEntryByLibrary& entry : entries) {
      const std::string& name = entry.name;
      SpritePtr sprite = atlas->GetSprite(name);
      ASSERT_TRUE(sprite) << file << " " << name;
      EXPECT_EQ(sprite->name(), name);
      const float scale = sprite->pixelsPerUnit();
      // The file's border is multiplied by the sprite's pixels per unit: 24 is expected as 24 at a
      // scale of 1 and as 48 at 2.
      EXPECT_EQ(sprite->border().left, entry.border[0] * scale) << name;
      EXPECT_EQ(sprite->border().bottom, entry.border[3] * scale) << name;
      EXPECT_EQ(sprite->pivot(), Vector2(entry.pivot[0], entry.pivot[1])) << name;
      if (entry.hasRect) {
        const float* r = entry.rect;
        EXPECT_EQ(sprite->textureRect(), Rect(r[0], r[1], r[2], r[3])) << name;
      } else if (entry.hasSize) {
        EXPECT_EQ(sprite->size(), Vector2(entry.size[0], entry.size[1])) << name;
      }
    }
  }
}

// Values of the wrong kind anywhere skip their entry with a report; the rest of the atlas loads.
TEST_F(SpriteAtlasTest, WrongKindsOfValuesSkipTheirEntry) {
  const char* broken[] = {
      R"("X": {"shape": "rect", "border": [1, "2", 3, 4]})",
      R"("X": {"shape": "rect", "radius": "round"})",
      R"("X": {"shape": "rect", "glyph": 7})",
      R"("X": {"shape": "rect", "glyphSize": "big"})",
      R"("X": {"shape": "rect", "size": [4, true]})",
      R"("X": {"shape": 3})",
      R"("X": {"svg": 5, "size": [8, 8]})",
      R"("X": {"svg": "Art/ui/none.svg"})",
      R"("X": {"svg": "Art/ui/none.svg", "size": [8, 8], "pivot": [0]})",
      R"("X": {"image": 1})",
      R"("X": {"rect": [0, 0, 4, null]})",
      R"("X": [])",
  };
  for (const char* entry : broken) {
    LogCapture log;
    // Each broken entry follows a good one in the same atlas, which shows both that it is dropped
    // with one report and that its neighbour survives.
    auto atlas = SpriteAtlas::Parse("test", std::string(R"({"sprites": {"Good": {"shape": "circle"}, )") + entry + "}}");
    ASSERT_TRUE(atlas) << entry;
    EXPECT_EQ(atlas->SpriteNames(), std::vector<std::string>{"Good"}) << entry;
    EXPECT_EQ(log.ErrorCount(), 1) << entry << ": " << log.Text();
  }
  // Here the document itself is wrong: empty, cut short, an array for the sprites, text after the
  // end, an array at the top. Each gives no atlas and a single report.
  for (const char* text : {"", "{", R"({"sprites": []})", R"({"sprites": {}} trailing)", "[1, 2]"}) {
    LogCapture log;
    EXPECT_EQ(SpriteAtlas::Parse("x", text), nullptr) << text;
    EXPECT_EQ(log.ErrorCount(), 1) << text;
  }
}

TEST(HtmlColorTest, DesignerColours) {
  struct Case {
    const char* text;
    bool ok;
    Color32 expected;
  } cases[] = {
      {"#FF8000", true, {255, 128, 0, 255}}, {"#00000080", true, {0, 0, 0, 128}}, {"white", true, {255, 255, 255, 255}},
      {"#ff8000", true, {255, 128, 0, 255}}, {"FF8000", false, {}},               {"#GG0000", false, {}},
      {"#FFF", false, {}},                   {"", false, {}},
  };
  for (const Case& c : cases) {
    Color out = Color::clear();
    EXPECT_EQ(ParseHtmlColor(c.text, out), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(Color32(out), c.expected) << c.text;
    }
  }
  // Alpha is written even when full, and 0.5 * 255 = 127.5 comes out as hex 80, which is 128, so
  // the value is rounded and not cut.
  EXPECT_EQ(ToHtmlColor(Color(1, 0.5f, 0, 1)), "#FF8000FF");
}

}  // namespace

/*
 * Lays out and draws short texts, then checks them in two ways: by what a TextLayout reports
 * (lines, runs, font size used, truncation) and by pixels read back from a RenderTarget. The
 * drawing tests fill the target with a plain colour first, because ink is counted as whatever
 * differs from that background. engine::Fonts is shared by the whole process, so the tests that
 * need sizes not yet loaded shut it down themselves before they begin. Widths, heights and ink are
 * mostly held to bounds with some slack, while a warmed size must match a cold one exactly.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include <string>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextLayout.h"
#include "tests/ChildWait.h"
#include "tests/engine/render/RenderTestSupport.h"

using engine::Color;
using engine::Color32;
using engine::Rect;
using engine::RenderTarget;
using engine::TextAnchor;
using engine::TextLayout;
using engine::TextSettings;
using engine::TextStyle;
using engine::Vector2;

namespace {

// Sets the font size alone. The tests lean on the defaults for the rest: wrapping at the box
// width, dropping the lines below the box and reading rich text tags are expected without being
// asked for.
TextSettings Sized(int32_t size) {
  TextSettings s;
  s.fontSize = size;
  return s;
}

// This is the base colour of the text; a colour tag inside the text overrides it for its own run.
TextStyle Colored(Color c) {
  TextStyle style;
  style.color = c;
  return style;
}

// One line in each language the game ships.
const std::vector<std::pair<std::string, std::string>> kLanguages = {
    {"English", "Start the battle"},
    {"Russian", "Начать битву"},
    {"Vietnamese", "Bắt đầu trận đấu"},
    {"Thai", "เริ่มการต่อสู้"},
    {"Chinese (simplified)", "开始战斗"},
    {"Chinese (traditional)", "開始戰鬥"},
    {"Japanese", "バトル開始"},
    {"Korean", "전투 시작"},
    {"Indonesian", "Mulai pertempuran"},
    {"German", "Kampf beginnen: Größe"},
    {"French", "Commencer le combat à l'épée"},
    {"Spanish", "Comenzar la batalla, ¡año!"},
    {"Portuguese", "Começar a batalha"},
};

TEST(Fonts, EveryLanguageOfTheGameHasItsGlyphs) {
  ASSERT_TRUE(engine::Fonts::Init());
  for (const auto& [language, line] : kLanguages) {
    TextLayout layout = TextLayout::Build(line, Sized(24), Vector2(700, 100));
    EXPECT_FALSE(layout.missingGlyphs()) << language;
    ASSERT_FALSE(layout.runs().empty()) << language;
    RenderTarget target(720, 60);
    target.Clear(Color::white());
    target.painter().DrawTextLayout(layout, Rect(10, 10, 700, 40), Colored(Color::black()));
    // A layout can report all its glyphs and still draw next to nothing, so a minimum of ink is
    // asked for as well.
    EXPECT_GT(rendertest::CountInk(target, Rect(0, 0, 720, 60), Color32(255, 255, 255, 255)), 60) << language;
  }
  EXPECT_EQ(engine::Fonts::FaceFor(U'A'), 0);
  // Face 0 serves Latin letters. Thai must come from another face, and Chinese from a face that is
  // not the Thai one.
  EXPECT_NE(engine::Fonts::FaceFor(U'ก'), 0);
  EXPECT_NE(engine::Fonts::FaceFor(U'戰'), engine::Fonts::FaceFor(U'ก'));
}

TEST(TextLayout, WrapsWithinTheBoxWidth) {
  const std::string sentence = "The hero walks through rooms of monsters and opens the chest at the end";
  TextLayout layout = TextLayout::Build(sentence, Sized(20), Vector2(200, 500));
  ASSERT_GT(layout.lines().size(), 2u);
  // One pixel of slack over the 200 of the box allows for rounding.
  for (const auto& line : layout.lines()) EXPECT_LE(line.width, 201.0f);
  // Nothing lost: the runs put together give back the words.
  std::string joined;
  // A space is added after every run, which need not give back the sentence's own spacing, so
  // single words are looked for and not the whole sentence.
  for (const auto& run : layout.runs()) joined += run.text + " ";
  for (const char* word : {"hero", "monsters", "chest", "end"}) EXPECT_NE(joined.find(word), std::string::npos) << word;
  // Lines do not overlap and go down the box.
  for (size_t i = 1; i < layout.lines().size(); ++i) EXPECT_GT(layout.lines()[i].y, layout.lines()[i - 1].y);

  TextSettings overflow = Sized(20);
  overflow.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  EXPECT_EQ(TextLayout::Build(sentence, overflow, Vector2(200, 500)).lines().size(), 1u);
  // The empty line between the two newlines counts: "one", "two", "" and "four".
  EXPECT_EQ(TextLayout::Build("one\ntwo\n\nfour", Sized(20), Vector2(500, 500)).lines().size(), 4u);
}

TEST(TextLayout, WordsWiderThanTheBoxAreCutAndCjkBreaksBetweenCharacters) {
  // There is no space to break at, so the only way to keep within 60 pixels is to cut inside the
  // word.
  TextLayout longWord = TextLayout::Build("Supercalifragilistic", Sized(20), Vector2(60, 500));
  EXPECT_GT(longWord.lines().size(), 1u);
  for (const auto& line : longWord.lines()) EXPECT_LE(line.width, 61.0f);

  // The full stop follows the twelfth character. With characters about 20 pixels wide, four fit in
  // 90, so twelve fill three lines and a plain break would put the stop at the head of the fourth.
  TextLayout cjk = TextLayout::Build("开始战斗开始战斗开始战斗。开始战斗", Sized(20), Vector2(90, 500));
  ASSERT_GT(cjk.lines().size(), 1u);
  for (const auto& line : cjk.lines()) {
    EXPECT_LE(line.width, 91.0f);
    const auto& first = cjk.runs()[static_cast<size_t>(line.firstRun)];
    // firstRun is an index into the layout's runs. Searching backwards from position 0 can match
    // only at the start, so the result is 0 exactly when the run begins with the full stop.
    EXPECT_NE(first.text.rfind("。", 0), 0u) << "a line starts with a full stop";
  }
}

TEST(TextLayout, NineAnchorsPlaceTheText) {
  const Vector2 box(300, 200);
  struct Case {
    TextAnchor anchor;
    int column;  // 0 left, 1 centre, 2 right
    int row;     // 0 upper, 1 middle, 2 lower
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, 0},   {TextAnchor::UpperCenter, 1, 0},   {TextAnchor::UpperRight, 2, 0},
      {TextAnchor::MiddleLeft, 0, 1},  {TextAnchor::MiddleCenter, 1, 1},  {TextAnchor::MiddleRight, 2, 1},
      {TextAnchor::LowerLeft, 0, 2},   {TextAnchor::LowerCenter, 1, 2},   {TextAnchor::LowerRight, 2, 2},
  };
  for (const Case& c : cases) {
    TextSettings s = Sized(20);
    s.alignment = c.anchor;
    TextLayout layout = TextLayout::Build("Gold", s, box);
    ASSERT_EQ(layout.lines().size(), 1u);
    const auto& line = layout.lines()[0];
    // "Gold" makes a single run on a single line, so the run's x is the left edge of the line and
    // adding the line's width gives the right edge.
    float left = layout.runs()[0].x;
    float right = left + line.width;
    float expectLeft[3] = {0.0f, (box.x - line.width) / 2, box.x - line.width};
    float expectTop[3] = {0.0f, (box.y - line.height) / 2, box.y - line.height};
    EXPECT_NEAR(left, expectLeft[c.column], 1.0f) << static_cast<int>(c.anchor);
    EXPECT_NEAR(line.y, expectTop[c.row], 1.0f) << static_cast<int>(c.anchor);
    EXPECT_LE(right, box.x + 1.0f);
  }
}

TEST(TextLayout, BestFitPicksTheLargestSizeThatFits) {
  TextSettings s;
  s.resizeTextForBestFit = true;
  s.resizeTextMinSize = 10;
  s.resizeTextMaxSize = 60;
  TextLayout shortText = TextLayout::Build("OK", s, Vector2(300, 100));
  // Even the largest size leaves room to spare here, so the search has to stop at the maximum and
  // not grow to fill the box.
  EXPECT_EQ(shortText.fontSizeUsed(), 60);

  const std::string longText = "Collect the daily reward to earn gems, coins and a chest of equipment";
  TextLayout fitted = TextLayout::Build(longText, s, Vector2(200, 80));
  EXPECT_LT(fitted.fontSizeUsed(), 60);
  EXPECT_GE(fitted.fontSizeUsed(), 10);
  EXPECT_LE(fitted.textSize().y, 80.5f);
  EXPECT_FALSE(fitted.truncated());
  // One size larger would not fit.
  TextSettings bigger = s;
  bigger.resizeTextForBestFit = false;
  bigger.fontSize = fitted.fontSizeUsed() + 1;
  // Without overflow the lines below the box would be dropped and the height measured after that,
  // so it could not show that this size is too tall.
  bigger.verticalOverflow = engine::VerticalWrapMode::Overflow;
  TextLayout over = TextLayout::Build(longText, bigger, Vector2(200, 80));
  EXPECT_GT(over.textSize().y, 80.0f);

  // Nothing fits: the minimum size, truncated to the box.
  TextLayout tiny = TextLayout::Build(longText + longText + longText, s, Vector2(40, 20));
  // The search stops at the minimum size even though the text still does not fit.
  EXPECT_EQ(tiny.fontSizeUsed(), 10);
}

TEST(TextLayout, TruncateDropsLinesBelowTheBoxButKeepsTheFirst) {
  const std::string text = "one two three four five six seven eight nine ten";
  TextLayout cut = TextLayout::Build(text, Sized(20), Vector2(80, 60));
  EXPECT_TRUE(cut.truncated());
  EXPECT_LE(cut.textSize().y, 60.5f);
  TextLayout oneLine = TextLayout::Build("Gold", Sized(40), Vector2(200, 10));
  // A line at size 40 is taller than the 10 pixels of the box, yet the first line stays, so a box
  // that is too low does not leave the text empty.
  EXPECT_EQ(oneLine.lines().size(), 1u);
}

TEST(TextLayout, RichTextTagsMakeColouredAndSizedRuns) {
  TextLayout layout = TextLayout::Build(
      "Deal <color=#FF0000>120</color> damage, <color=#00FF0080>heal</color> <color=yellow>x</color> <b>bold</b> "
      "<size=40>big</size>",
      Sized(20), Vector2(1000, 200));
  // Matches the whole text of a run, so finding "120" also shows that the tags split the line
  // exactly there. The pointer leads into the layout and is null when no run matches.
  auto find = [&](const std::string& text) -> const engine::TextRun* {
    for (const auto& run : layout.runs()) {
      if (run.text == text) return &run;
    }
    return nullptr;
  };
  const engine::TextRun* red = find("120");
  ASSERT_NE(red, nullptr);
  EXPECT_TRUE(red->hasColor);
  EXPECT_EQ(Color32(red->color), Color32(255, 0, 0, 255));
  const engine::TextRun* heal = find("heal");
  ASSERT_NE(heal, nullptr);
  // Eight hex digits carry alpha in the last two: 80 is 128.
  EXPECT_EQ(Color32(heal->color), Color32(0, 255, 0, 128));
  ASSERT_NE(find("x"), nullptr);
  EXPECT_EQ(Color32(find("x")->color), Color32(255, 255, 0, 255));
  ASSERT_NE(find("bold"), nullptr);
  EXPECT_TRUE(find("bold")->bold);
  ASSERT_NE(find("big"), nullptr);
  EXPECT_EQ(find("big")->pixelSize, 40);
  // A run outside any colour tag holds no colour of its own and is left to the style's. Its
  // trailing space belongs to the run.
  EXPECT_FALSE(find("Deal ")->hasColor);

  struct Case {
    const char* text;
    const char* plain;
  };
  // Only known, well formed tags are taken out. An unknown name, a closing tag with no opening
  // one, digits that are not hex and a bare "<" all stay as plain text.
  const Case cases[] = {
      {"<color=#FF0000>red</color>", "red"},
      {"a <unknown>tag</unknown>", "a <unknown>tag</unknown>"},
      {"</color>closing alone", "</color>closing alone"},
      {"<color=#GG0000>bad</color>", "<color=#GG0000>bad</color>"},
      {"3 < 5 and 6 > 2", "3 < 5 and 6 > 2"},
      {"<b><i>both</i></b>", "both"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextLayout::StripTags(c.text), c.plain) << c.text;

  TextSettings plain = Sized(20);
  plain.richText = false;
  TextLayout literal = TextLayout::Build("<b>x</b>", plain, Vector2(500, 100));
  ASSERT_EQ(literal.runs().size(), 1u);
  EXPECT_EQ(literal.runs()[0].text, "<b>x</b>");
}

TEST(TextLayout, PreferredSizes) {
  TextSettings s = Sized(20);
  float one = TextLayout::PreferredWidth("Gold", s);
  float two = TextLayout::PreferredWidth("Gold Gold", s);
  EXPECT_GT(one, 20.0f);
  EXPECT_GT(two, one * 1.8f);
  // The width of several lines is that of the widest, not their sum.
  EXPECT_NEAR(TextLayout::PreferredWidth("Gold\nGold", s), one, 1.0f);
  float lineHeight = TextLayout::PreferredHeight("Gold", s, 500);
  EXPECT_GT(lineHeight, 15.0f);
  // A box 5 pixels wider than one word has no room for a second, so the four words take four
  // lines.
  EXPECT_GT(TextLayout::PreferredHeight("Gold Gold Gold Gold", s, one + 5), lineHeight * 3.5f);
  s.lineSpacing = 2.0f;
  // Two lines at normal spacing come to about 2 line heights, so passing 2.8 needs the factor to
  // take effect.
  EXPECT_GT(TextLayout::PreferredHeight("Gold\nGold", s, 500), lineHeight * 2.8f);
  EXPECT_EQ(TextLayout::PreferredWidth("", s), 0.0f);
}

TEST(TextLayout, BrokenUtf8AndMissingGlyphsDoNotCrash) {
  // FF can never start a character, C3 wants a second byte and gets a space, and F0 9F is a four
  // byte character cut off by the end of the string, where the decoder must not read on.
  TextLayout layout = TextLayout::Build(std::string("ok \xFF\xC3 end \xF0\x9F"), Sized(20), Vector2(500, 100));
  EXPECT_FALSE(layout.runs().empty());
  TextLayout pua = TextLayout::Build("\xEE\x80\x80", Sized(20), Vector2(500, 100));  // U+E000: no face has it
  EXPECT_TRUE(pua.missingGlyphs());
  // A character that no face has leaves no run behind, only the flag.
  EXPECT_TRUE(pua.runs().empty());
}

TEST(TextDraw, InkStaysInItsBoxAndTakesItsColours) {
  RenderTarget target(400, 200);
  target.Clear(Color::white());
  TextSettings s = Sized(30);
  s.alignment = TextAnchor::MiddleCenter;
  const Color32 white(255, 255, 255, 255);
  target.painter().DrawText("<color=#FF0000>RED</color> BLUE", s, Rect(50, 50, 300, 100), Colored(Color::blue()));
  int inside = rendertest::CountInk(target, Rect(50, 50, 300, 100), white);
  EXPECT_GT(inside, 300);
  // The box covers rows 50 to 149, so the bands above and below it must stay untouched.
  EXPECT_EQ(rendertest::CountInk(target, Rect(0, 0, 400, 50), white), 0);
  EXPECT_EQ(rendertest::CountInk(target, Rect(0, 150, 400, 50), white), 0);
  // Red on the left half of the text, blue on the right.
  EXPECT_GT(rendertest::CountColor(target, Rect(50, 50, 150, 100), Color32(255, 0, 0, 255), 40), 30);
  EXPECT_GT(rendertest::CountColor(target, Rect(200, 50, 150, 100), Color32(0, 0, 255, 255), 40), 30);
  // The text is centred on x = 200. Blue may begin left of that, but the shorter red word has to
  // end before it.
  EXPECT_EQ(rendertest::CountColor(target, Rect(200, 50, 150, 100), Color32(255, 0, 0, 255), 40), 0);

  // Clipped away, nothing is drawn.
  RenderTarget clipped(400, 200);
  clipped.Clear(Color::white());
  // The clip ends at 40 and the text box starts at 50, so the two share no pixel.
  clipped.painter().PushClip(Rect(0, 0, 40, 40));
  clipped.painter().DrawText("Hidden", s, Rect(50, 50, 300, 100), Colored(Color::black()));
  EXPECT_EQ(rendertest::CountInk(clipped, Rect(0, 0, 400, 200), white), 0);
}

// At a pixel scale the text is rendered at that many pixels, not enlarged: the same box holds it, its
// ink covers about scale squared as many pixels and stays inside the scaled box.
TEST(TextDraw, APixelScaleRendersTextLargerInTheSameDesignBox) {
  TextSettings s = Sized(30);
  s.alignment = TextAnchor::MiddleCenter;
  const Color32 white(255, 255, 255, 255);
  RenderTarget once(400, 200), twice(800, 400);
  // Drawing calls keep using design units, while GetPixel and the counts work in real pixels: the
  // box at 50, 50 of 300 x 100 becomes 100, 100 of 600 x 200.
  twice.painter().SetPixelScale(2.0f);
  for (RenderTarget* target : {&once, &twice}) {
    target->Clear(Color::white());
    target->painter().DrawText("Dorvelin", s, Rect(50, 50, 300, 100), Colored(Color::black()));
  }
  const int inkOnce = rendertest::CountInk(once, Rect(0, 0, 400, 200), white);
  const int inkTwice = rendertest::CountInk(twice, Rect(0, 0, 800, 400), white);
  ASSERT_GT(inkOnce, 300);
  // Partly covered edge pixels count as whole ones, so the ratio is not exactly 4. An ink of 1000
  // at scale one allows 3000 to 5000 here.
  EXPECT_NEAR(inkTwice, 4.0 * inkOnce, 0.25 * 4.0 * inkOnce);
  // The count over the whole target equals the count within the scaled box, so no ink lies outside
  // it.
  EXPECT_EQ(inkTwice, rendertest::CountInk(twice, Rect(100, 100, 600, 200), white));
}

TEST(TextDraw, OutlineAndGradient) {
  TextSettings s = Sized(40);
  RenderTarget target(400, 120);
  target.Clear(Color::white());
  // White letters on a white target leave no ink themselves, so any black found comes from the
  // outline.
  TextStyle outlined = Colored(Color::white());
  outlined.outline = true;
  outlined.outlineColor = Color::black();
  outlined.outlineDistance = Vector2(2, 2);
  target.painter().DrawText("WIN", s, Rect(10, 10, 180, 100), outlined);
  EXPECT_GT(rendertest::CountColor(target, Rect(0, 0, 200, 120), Color32(0, 0, 0, 255), 30), 50);

  TextStyle gradient = Colored(Color::white());
  gradient.gradient = true;
  gradient.gradientTop = Color::red();
  gradient.gradientBottom = Color::blue();
  // The right half turns black before the gradient text is drawn on it, which lets the letters be
  // told from the background by their brightness.
  target.painter().FillRect(Rect(200, 0, 200, 120), Color::black());
  target.painter().DrawText("WIN", s, Rect(210, 10, 180, 100), gradient);
  // The upper half of the letters is redder than the lower half.
  int redTop = 0, redBottom = 0;
  // Rows 10 to 35 count as the top and 36 to 69 as the bottom. The bottom has more rows, so a
  // larger count at the top does not come from a larger area.
  for (int y = 10; y < 70; ++y) {
    for (int x = 210; x < 390; ++x) {
      Color32 p = target.GetPixel(x, y);
      // Skips the black background and the faint edges of letters, whose hue says little.
      if (p.r + p.b < 200) continue;
      (y < 36 ? redTop : redBottom) += p.r > p.b ? 1 : 0;
    }
  }
  EXPECT_GT(redTop, redBottom);
  EXPECT_GT(redTop, 20);
}

// Warming a size ahead of a window only loads what its first text would load: the layout and the pixels
// of texts at that size, bold or not, are those of a cold start, whether warmed here or beside the
// frames, finished or still under way when the text is first laid out, and whether the size was open
// already (its handle lent to the warmer and given back).
TEST(Fonts, WarmedSizesLayOutAndDrawAsColdOnes) {
  // Here warms on the calling thread; the others queue the work in the background and differ in
  // what the first layout then finds.
  enum class Warm { Here, Beside, BesideUnfinished, BesideWhileOpen };
  struct Case {
    int32_t size;
    bool bold;
    Warm warm;
  } cases[] = {{23, false, Warm::Here},           {37, true, Warm::Here},   {61, false, Warm::Here},
               {23, false, Warm::Beside},         {37, true, Warm::Beside}, {29, false, Warm::BesideUnfinished},
               {31, true, Warm::BesideWhileOpen}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + (c.bold ? " bold" : "") + " warm " + std::to_string(static_cast<int>(c.warm)));
    TextSettings s = Sized(c.size);
    s.fontStyle = c.bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    const std::string text = "Gold 1234567890 <b>x2</b> Level 9";
    auto draw = [&](RenderTarget& target) {
      target.Clear(Color::black());
      target.painter().DrawText(text, s, Rect(0, 0, 600, 200), Colored(Color::white()));
    };
    // Sizes loaded by earlier tests or cases would make this pass a warm one. No Init follows: the
    // layout has to bring the fonts up again by itself.
    engine::Fonts::Shutdown();
    const TextLayout cold = TextLayout::Build(text, s, Vector2(600, 200));
    RenderTarget coldFrame(600, 200);
    draw(coldFrame);
    // The cold pass has just loaded this very size, so without a second shutdown the warming would
    // have nothing left to do.
    engine::Fonts::Shutdown();
    // Holds every character the text shows once its tags are gone.
    const std::string letters = "GoldLevx 0123456789";
    switch (c.warm) {
      case Warm::Here:
        // Only the digits are warmed, so the letters must still load as usual beside them.
        engine::Fonts::WarmGlyphs(c.size, c.bold, engine::Fonts::kDigits);
        break;
      case Warm::Beside:
        engine::Fonts::WarmGlyphsInBackground(c.size, c.bold, letters);
        // Waits for the queue to finish, so the layout below meets a size that is completely
        // ready.
        engine::Fonts::WaitWarmed();
        break;
      case Warm::BesideUnfinished:
        // Sizes queued ahead of the one laid out: it is taken wherever its turn stands.
        for (int32_t other = 40; other < 48; ++other) engine::Fonts::WarmGlyphsInBackground(other, c.bold, letters);
        engine::Fonts::WarmGlyphsInBackground(c.size, c.bold, letters);
        break;
      case Warm::BesideWhileOpen:
        // The result is not needed: this layout is there to open the size before the warmer asks
        // for it.
        TextLayout::Build("Gold", s, Vector2(600, 200));
        engine::Fonts::WarmGlyphsInBackground(c.size, c.bold, letters);
        break;
    }
    const TextLayout warm = TextLayout::Build(text, s, Vector2(600, 200));
    RenderTarget warmFrame(600, 200);
    draw(warmFrame);
    // The loop below reads both lists with one index, so unequal lengths must stop the test here.
    ASSERT_EQ(warm.runs().size(), cold.runs().size());
    for (size_t i = 0; i < cold.runs().size(); ++i) {
      // Compared without tolerance: warming may change when glyphs load, never where they are
      // placed.
      EXPECT_EQ(warm.runs()[i].x, cold.runs()[i].x);
      EXPECT_EQ(warm.runs()[i].width, cold.runs()[i].width);
      EXPECT_EQ(warm.runs()[i].bold, cold.runs()[i].bold);
    }
    int differing = 0;
    for (int32_t y = 0; y < 200; ++y) {
      for (int32_t x = 0; x < 600; ++x) differing += warmFrame.GetPixel(x, y) == coldFrame.GetPixel(x, y) ? 0 : 1;
    }
    EXPECT_EQ(differing, 0);
  }
}

// A process forked while sizes are being readied (a test's child, a crash check) finds the font library
// free: it lays out at a size queued in its parent, and at one never asked, without waiting forever.
TEST(Fonts, AProcessForkedWhileSizesAreReadiedLaysOutItsTexts) {
  // Starts with nothing loaded, so the forty sizes below are real work and likely still under way
  // at the fork.
  engine::Fonts::Shutdown();
  for (int32_t size = 20; size < 60; ++size) engine::Fonts::WarmGlyphsInBackground(size, size % 2 == 0, "Gold 0123456789");
  // Empties the output buffers first, so that the child does not inherit text it could print a
  // second time.
  std::fflush(nullptr);
  // Only the thread that calls fork lives on in the child. A lock held at that moment by a warming
  // thread would have nobody there to release it.
  const pid_t child = ::fork();
  if (child == 0) {
    bool laidOut = true;
    // 58 and 59 stand at the end of the parent's queue of 20 to 59, and 71 was never in it.
    for (int32_t size : {58, 59, 71}) laidOut = laidOut && !TextLayout::Build("Gold 42", Sized(size), Vector2(600, 200)).runs().empty();
    ::_exit(laidOut ? 0 : 1);
  }
  ASSERT_GT(child, 0);
  int status = 0;
  // The time limit turns a child that hangs into a failed test.
  ASSERT_TRUE(test_support::WaitChild(child, std::chrono::seconds(60), &status)) << "the forked child never ended";
  // The exit status means something only when the child ended by itself, so that is asked first; a
  // child killed by a signal fails here.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The parent's own queue must still run to its end after the fork, which also leaves no
  // background work for the next test.
  engine::Fonts::WaitWarmed();
  EXPECT_FALSE(engine::Fonts::WarmingInBackground());
}

TEST(TextDraw, SameTextDrawsFromTheCache) {
  RenderTarget target(720, 1280);
  TextSettings s = Sized(24);
  for (int frame = 0; frame < 3; ++frame) {
    target.Clear(Color::black());
    // 300 draws a frame, each at its own position, share just 50 different strings.
    for (int i = 0; i < 300; ++i) {
      target.painter().DrawText("Item " + std::to_string(i % 50), s, Rect(10.0f * (i % 60), 4.0f * i, 200, 40),
                                Colored(Color::white()));
    }
  }
  // Entries made for each position would come to 300; 60 leaves a little room over the 50 strings.
  EXPECT_LE(target.painter().cachedTextCount(), 60u);
}

}  // namespace

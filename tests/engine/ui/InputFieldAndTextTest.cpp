/*
 * Drives a text field through simulated input and measures laid-out text. The field tests build a
 * small object tree on a canvas, queue taps, typing and keys through Input, and let Frames deliver
 * them before they look at the field's text, its focus and its placeholder. The text tests need no
 * frames after a change: they set a property and ask the Text at once for its preferred size or
 * its layout. The frame loop's state is shared, so the tests outside the fixture reset it at both
 * ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::Frames;
using uitest::MakeRect;

namespace {

class InputFieldTest : public uitest::FreshUiTest {
 protected:
  // Both children stretch over the 400 by 80 field and take no raycasts, so a tap can only land on
  // the field's own object.
  InputField* MakeField() {
    RectTransform* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("Code", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 80});
    rt->gameObject()->AddComponent<Text>();  // its raycast target
    auto* field = rt->gameObject()->AddComponent<InputField>();
    RectTransform* shown = MakeRect("Text", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* text = shown->gameObject()->AddComponent<Text>();
    text->SetRaycastTarget(false);
    field->SetTextComponent(text);
    RectTransform* hint = MakeRect("Placeholder", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* placeholder = hint->gameObject()->AddComponent<Text>();
    placeholder->SetText("Enter a gift code");
    placeholder->SetRaycastTarget(false);
    field->SetPlaceholder(placeholder);
    return field;
  }
};

TEST_F(InputFieldTest, TapFocusesTypingEditsReturnEnds) {
  InputField* field = MakeField();
  std::vector<std::string> changes, ends;
  field->onValueChanged += [&](const std::string& s) { changes.push_back(s); };
  field->onEndEdit += [&](const std::string& s) { ends.push_back(s); };
  Frames(1);
  // Typing without focus is dropped, not kept for later: the text after the tap starts with
  // "GIFT".
  Input::TextInput("ignored");  // not focused yet
  Frames(1);
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(field->placeholder()->enabled());
  // The field is centred on the canvas and spans x 160 to 560 and y 600 to 680, so this point is
  // its middle, whichever edge y is counted from.
  Input::InjectTap(Vector2(360, 640));
  Frames(3);
  ASSERT_TRUE(field->isFocused());
  Input::TextInput("GIFT");
  Frames(1);
  Input::TextInput("код");
  Frames(1);
  EXPECT_EQ(field->text(), "GIFTкод");
  EXPECT_EQ(field->textComponent()->text(), "GIFTкод");
  EXPECT_FALSE(field->placeholder()->enabled());
  // Each of these Cyrillic letters takes two bytes in UTF-8; cutting one byte would leave a broken
  // character at the end.
  Input::InjectKeyPress(KeyCode::Backspace);
  Frames(2);
  EXPECT_EQ(field->text(), "GIFTко");  // a whole character, not a byte
  Input::InjectKeyPress(KeyCode::Return);
  Frames(2);
  EXPECT_FALSE(field->isFocused());
  // Comparing the whole list also checks that the end of editing is reported exactly once.
  EXPECT_EQ(ends, std::vector<std::string>{"GIFTко"});
  EXPECT_EQ(changes.back(), "GIFTко");
}

// A limit of 0 means none, and limits count characters: three Japanese ones are nine bytes. A
// minus is kept only in front and a decimal point only once, so "3.1.4x" gives "3.14".
TEST_F(InputFieldTest, LimitAndContentTypeFilterWhatIsKept) {
  InputField* field = MakeField();
  struct Case {
    InputField::ContentType type;
    int32_t limit;
    const char* typed;
    const char* kept;
  } cases[] = {
      {InputField::ContentType::Standard, 5, "abcdefg", "abcde"},
      {InputField::ContentType::Standard, 3, "日本語テキスト", "日本語"},
      {InputField::ContentType::IntegerNumber, 0, "-12a3-4", "-1234"},
      {InputField::ContentType::DecimalNumber, 0, "3.1.4x", "3.14"},
      {InputField::ContentType::Alphanumeric, 0, "A-b_9 ü", "Ab9"},
      {InputField::ContentType::Standard, 0, "line\nbreak\ttab", "linebreaktab"},
  };
  // One field serves all rows, so the type and limit are set before the text they must filter.
  for (const Case& c : cases) {
    field->SetContentType(c.type);
    field->SetCharacterLimit(c.limit);
    field->SetText(c.typed);
    EXPECT_EQ(field->text(), c.kept) << c.typed;
  }
}

TEST(TextTest, PreferredSizeFollowsFontSizeWidthAndTags) {
  FrameLoop::ResetForTest();
  RectTransform* canvas = MakeCanvas();
  RectTransform* rt = MakeRect("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->SetText("Gold <color=#FFD040>1200</color>");
  text->SetFontSize(20);
  float w20 = text->preferredWidth();
  text->SetFontSize(40);
  float w40 = text->preferredWidth();
  // Twice the font size should give about twice the width; 1.8 leaves room for rounding.
  EXPECT_GT(w40, w20 * 1.8f);
  text->SetSupportRichText(false);
  EXPECT_GT(text->preferredWidth(), w40);  // the tags now count as characters
  // Wrapped to its width, a long text is taller than one line.
  text->SetSupportRichText(true);
  // Measured with the tags hidden again, as the height of a single line to compare with.
  float oneLine = text->preferredHeight();
  text->SetText("A long line of words that cannot fit into two hundred design pixels at this size");
  EXPECT_GT(text->preferredHeight(), oneLine * 2.5f);
  // Best fit shrinks the size used to make it fit the box.
  text->SetResizeTextForBestFit(true);
  text->SetResizeTextMinSize(8);
  text->SetResizeTextMaxSize(40);
  // Not being truncated matters as much as the smaller size: the text must really fit the box at a
  // size from 8 up.
  auto layout = text->layout();
  ASSERT_TRUE(layout);
  EXPECT_LT(layout->fontSizeUsed(), 40);
  EXPECT_FALSE(layout->truncated());
  FrameLoop::ResetForTest();
}

TEST(TextTest, EveryLanguageOfTheGameHasGlyphs) {
  FrameLoop::ResetForTest();
  RectTransform* canvas = MakeCanvas();
  RectTransform* rt = MakeRect("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 80});
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->SetFontSize(30);
  const char* const samples[] = {
      "装备升级", "裝備升級", "Upgrade equipment", "Améliorer l'équipement", "Ausrüstung verbessern: äöüß",
      "Tingkatkan perlengkapan", "装備をアップグレード", "장비 업그레이드", "Melhorar equipamento: ação",
      "Улучшить снаряжение", "Mejorar equipo: ¿año?", "Nâng cấp trang bị: Đang xác thực", "อัปเกรดอุปกรณ์",
  };
  // An empty layout would miss no glyphs either, so the width must also exceed 30, the font size.
  for (const char* sample : samples) {
    text->SetText(sample);
    auto layout = text->layout();
    ASSERT_TRUE(layout);
    EXPECT_FALSE(layout->missingGlyphs()) << sample;
    EXPECT_GT(text->preferredWidth(), 30.0f) << sample;
  }
  FrameLoop::ResetForTest();
}

}  // namespace

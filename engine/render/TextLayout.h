// Text laid out in a box: wrapped to the box width, aligned by one of nine anchors, sized for best
// fit, with rich-text tags <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <b>, <i>, <size=N>
// (closed by </color>, </b>, </i>, </size>). The UI's Text owns one per text it shows; layouts of the
// same text and settings are cached, so building one again each frame is cheap.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// What decides where the characters go. Sizes in design pixels.
struct TextSettings {
  int32_t fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  // Multiplies the distance between baselines.
  float lineSpacing = 1.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  // Truncate drops whole lines that do not fit the box height.
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  // When false, tags are shown as typed.
  bool richText = true;
  // Picks the largest size in [min, max] at which the text fits the box (fontSize is then ignored).
  bool resizeTextForBestFit = false;
  int32_t resizeTextMinSize = 10;
  int32_t resizeTextMaxSize = 40;

  friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

// How laid-out text is painted; changing it needs no new layout.
struct TextStyle {
  // Colour of the characters no colour tag covers; its alpha (times the painter's) fades the whole text.
  Color color = Color::black();
  // Outline: the text drawn four more times at (+-x, +-y) in this colour under the characters.
  bool outline = false;
  Color outlineColor = Color::black();
  Vector2 outlineDistance{1.0f, 1.0f};
  // Vertical gradient over the text's lines from top to bottom; multiplies the character colours.
  bool gradient = false;
  Color gradientTop = Color::white();
  Color gradientBottom = Color::white();
};

// One piece of a line drawn with one face, size, style and colour.
struct TextRun {
  std::string text;           // UTF-8, no tags
  int32_t face = 0;           // index into Fonts' faces
  int32_t pixelSize = 14;
  bool bold = false;
  bool italic = false;
  bool hasColor = false;      // a colour tag covers it
  Color color;
  // Position of the run's top left in the box, and its size, in design pixels.
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

struct TextLine {
  float y = 0.0f;       // top, in the box
  float height = 0.0f;  // line height (before line spacing)
  float width = 0.0f;
  int32_t firstRun = 0;
  int32_t runCount = 0;
};

class TextLayout {
 public:
  TextLayout() = default;

  // Lays text out in a box of boxSize design pixels (a box width <= 0 never wraps).
  static TextLayout Build(std::string_view text, const TextSettings& settings, Vector2 boxSize);
  // The same, from a cache of recent layouts (what drawing uses every frame).
  static std::shared_ptr<const TextLayout> Cached(std::string_view text, const TextSettings& settings, Vector2 boxSize);

  // Width of the text on one line per hard line break (no wrapping), at the settings' font size.
  static float PreferredWidth(std::string_view text, const TextSettings& settings);
  // Height of the text wrapped to the given width (no wrapping when the settings overflow).
  static float PreferredHeight(std::string_view text, const TextSettings& settings, float width);
  // The text without rich-text tags (what a player reads).
  static std::string StripTags(std::string_view text);

  const std::vector<TextRun>& runs() const { return runs_; }
  const std::vector<TextLine>& lines() const { return lines_; }
  // The font size used: fontSize, or the best-fit result.
  int32_t fontSizeUsed() const { return fontSizeUsed_; }
  Vector2 boxSize() const { return boxSize_; }
  // Extent of all lines kept (width of the widest, height from the first top to the last bottom).
  Vector2 textSize() const { return textSize_; }
  // True when characters had no glyph in any face (they are left out).
  bool missingGlyphs() const { return missingGlyphs_; }
  // True when lines were dropped because they did not fit the box height.
  bool truncated() const { return truncated_; }

 private:
  friend struct TextLayoutBuilder;
  std::vector<TextRun> runs_;
  std::vector<TextLine> lines_;
  int32_t fontSizeUsed_ = 0;
  Vector2 boxSize_;
  Vector2 textSize_;
  bool missingGlyphs_ = false;
  bool truncated_ = false;
};

}  // namespace engine

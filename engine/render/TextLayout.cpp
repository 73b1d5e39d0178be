/*
 * Turns a string, tagged or not, into positioned runs of one face and style each. Parse strips the
 * tags and yields glyphs with style indexes, Wrap cuts these into lines, and TextLayoutBuilder::At
 * measures, places and aligns the runs. Build does this once for a fixed size, or searches for the
 * largest size that fits, reusing the one parse. Cached keeps recent results in a list and index
 * shared by its callers, and the preferred sizes are read from layouts made through it. Wrapping
 * and placing must measure text in the same way, or lines would end elsewhere than planned.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <unordered_map>

#include "engine/base/Utf8.h"
#include "engine/render/Fonts.h"
#include "engine/render/internal/FontFaces.h"

namespace engine {
namespace {

// The least recently used layout goes once this count is passed.
constexpr size_t kMaxCachedLayouts = 2048;

// What tags say about a stretch of characters. size 0 means the settings' (or best-fit) size.
struct SpanStyle {
  bool bold = false;
  bool italic = false;
  int32_t size = 0;
  bool hasColor = false;
  Color color;
  // Parse uses this to reuse a style, so a new field must be compared here too, or spans that
  // differ in it would merge.
  bool operator==(const SpanStyle& o) const {
    return bold == o.bold && italic == o.italic && size == o.size && hasColor == o.hasColor && color == o.color;
  }
};

// The byte range points into Parsed::plain, not into the source text, whose tags and dropped
// characters would shift it.
struct Glyph {
  char32_t cp = 0;
  uint32_t byteStart = 0;
  uint32_t byteLength = 0;
  int32_t style = 0;
  int32_t face = -1;  // -1: drawn by no face (left out)
};

// The glyphs lie in plain back to back and in order, so a stretch of glyphs is one substring.
// missing is set when a character that should be visible has no face.
struct Parsed {
  std::string plain;
  std::vector<Glyph> glyphs;
  std::vector<SpanStyle> styles;
  bool missing = false;
};

// Decodes one UTF-8 character at i (advancing i); malformed bytes give U+FFFD one byte at a time.
char32_t DecodeUtf8(std::string_view s, size_t& i) { return NextCodepoint(s, i).value_or(U'\uFFFD'); }

// The no-break space U+00A0 is not listed, so it neither opens a wrap point nor is trimmed at a
// line's end.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
// Characters with no ink of their own: when no face has them they are left out without marking the
// text as missing glyphs.
bool IsIgnorable(char32_t c) {
  return c == 0x200B || c == 0x200C || c == 0x200D || c == 0xFEFF || c == 0x00AD || (c >= 0xFE00 && c <= 0xFE0F) ||
         (c < 0x20 && c != '\n' && c != '\t') || c == 0x7F;
}
// Marks that belong to the character before them; wrapping keeps them on its line, even when a
// word is cut.
bool IsCombining(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) ||
         (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0x200D;
}
// Scripts written without spaces, where a line may break between any two characters.
bool IsIdeographic(char32_t c) {
  // The ranges skip U+3000, the wide space, which IsSpace handles.
  return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3001 && c <= 0x30FF) || (c >= 0x3100 && c <= 0x31FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}
// Closing punctuation and small kana never start a line; opening brackets never end one.
bool NoBreakBefore(char32_t c) {
  static const std::u32string set =
      U"、。，．！？：；）」』】〉》〕］｝〜ー…‥・ゃゅょっぁぃぅぇぉゎァィゥェォャュョッヮヵヶ々,.!?:;)]}%";
  return IsCombining(c) || set.find(c) != std::u32string::npos;
}
bool NoBreakAfter(char32_t c) {
  static const std::u32string set = U"（「『【〈《〔［｛([{";
  return set.find(c) != std::u32string::npos;
}

// Takes the digits without '#'. On failure *out is left as it was.
bool ParseHexColor(std::string_view v, Color* out) {
  if (v.size() != 6 && v.size() != 8) return false;
  uint32_t n = 0;
  for (char ch : v) {
    int d = (ch >= '0' && ch <= '9') ? ch - '0' : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10 : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10 : -1;
    if (d < 0) return false;
    n = (n << 4) | static_cast<uint32_t>(d);
  }
  // Six digits get an opaque alpha: ff8000 becomes ff8000ff, the same layout as eight digits.
  if (v.size() == 6) n = (n << 8) | 0xFF;
  *out = Color32(static_cast<uint8_t>(n >> 24), static_cast<uint8_t>(n >> 16), static_cast<uint8_t>(n >> 8),
                 static_cast<uint8_t>(n));
  return true;
}

// Accepts "#rrggbb", "#rrggbbaa" or a name from the table, bare or in matching quotes. Names are
// matched exactly, so "Red" is refused and its tag is shown as typed.
bool ParseColorValue(std::string_view v, Color* out) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  if (!v.empty() && v.front() == '#') return ParseHexColor(v.substr(1), out);
  struct Named {
    const char* name;
    uint32_t rgb;
  };
  static const Named names[] = {
      {"aqua", 0x00ffff},   {"black", 0x000000},  {"blue", 0x0000ff},      {"brown", 0xa52a2a}, {"cyan", 0x00ffff},
      {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},  {"grey", 0x808080},  {"gray", 0x808080},
      {"lightblue", 0xadd8e6}, {"lime", 0x00ff00}, {"magenta", 0xff00ff},  {"maroon", 0x800000}, {"navy", 0x000080},
      {"olive", 0x808000},  {"orange", 0xffa500}, {"purple", 0x800080},    {"red", 0xff0000},   {"silver", 0xc0c0c0},
      {"teal", 0x008080},   {"white", 0xffffff},  {"yellow", 0xffff00},
  };
  for (const Named& n : names) {
    if (v == n.name) {
      *out = Color32(static_cast<uint8_t>(n.rgb >> 16), static_cast<uint8_t>(n.rgb >> 8), static_cast<uint8_t>(n.rgb), 255);
      return true;
    }
  }
  return false;
}

// Applies the tag text between '<' and '>' to the style stacks; false when it is not a tag we know
// (it is then shown as typed).
bool ApplyTag(std::string_view tag, int32_t& bold, int32_t& italic, std::vector<Color>& colors,
              std::vector<int32_t>& sizes) {
  // Bold and italic are counters, so nested tags need as many closings. A closing tag with nothing
  // open is not a tag and stays in the text.
  if (tag == "b") return ++bold, true;
  if (tag == "i") return ++italic, true;
  if (tag == "/b") return bold > 0 ? (--bold, true) : false;
  if (tag == "/i") return italic > 0 ? (--italic, true) : false;
  if (tag == "/color") return !colors.empty() ? (colors.pop_back(), true) : false;
  if (tag == "/size") return !sizes.empty() ? (sizes.pop_back(), true) : false;
  if (tag.rfind("color=", 0) == 0) {
    Color c;
    if (!ParseColorValue(tag.substr(6), &c)) return false;
    colors.push_back(c);
    return true;
  }
  if (tag.rfind("size=", 0) == 0) {
    std::string_view v = tag.substr(5);
    // Four digits at most, so n cannot overflow; the layout does not clamp tag sizes as it does
    // the settings' size.
    if (v.empty() || v.size() > 4) return false;
    int32_t n = 0;
    for (char ch : v) {
      if (ch < '0' || ch > '9') return false;
      n = n * 10 + (ch - '0');
    }
    if (n <= 0) return false;
    sizes.push_back(n);
    return true;
  }
  return false;
}

// Walks the text once, letting tags change the current style and giving each character that is
// kept the style in force at that point.
Parsed Parse(std::string_view text, bool richText) {
  Parsed p;
  int32_t bold = 0, italic = 0;
  std::vector<Color> colors;
  std::vector<int32_t> sizes;
  // Finds the current style among those seen or adds it, so returning to an earlier style gives
  // the same index and equal neighbours can share a run.
  auto currentStyle = [&]() {
    SpanStyle s;
    s.bold = bold > 0;
    s.italic = italic > 0;
    s.size = sizes.empty() ? 0 : sizes.back();
    s.hasColor = !colors.empty();
    if (s.hasColor) s.color = colors.back();
    for (size_t k = 0; k < p.styles.size(); ++k) {
      if (p.styles[k] == s) return static_cast<int32_t>(k);
    }
    p.styles.push_back(s);
    return static_cast<int32_t>(p.styles.size() - 1);
  };
  size_t i = 0;
  while (i < text.size()) {
    if (richText && text[i] == '<') {
      // A tag must close within 64 bytes of its '<'. Otherwise, or when ApplyTag refuses it, the
      // '<' falls through and is decoded as an ordinary character.
      size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos && close - i <= 64 &&
          ApplyTag(text.substr(i + 1, close - i - 1), bold, italic, colors, sizes)) {
        i = close + 1;
        continue;
      }
    }
    char32_t cp = DecodeUtf8(text, i);
    // Dropping '\r' makes "\r\n" a single line break.
    if (cp == '\r') continue;
    if (cp == '\t') cp = ' ';
    Glyph g;
    g.cp = cp;
    g.style = currentStyle();
    // A line break stays in the glyphs with face -1, because Wrap needs it; other characters
    // without a face are dropped.
    if (cp != '\n') {
      g.face = Fonts::FaceFor(cp);
      if (g.face < 0) {
        if (!IsIgnorable(cp)) p.missing = true;
        continue;
      }
    }
    g.byteStart = static_cast<uint32_t>(p.plain.size());
    AppendUtf8(p.plain, cp);
    g.byteLength = static_cast<uint32_t>(p.plain.size()) - g.byteStart;
    p.glyphs.push_back(g);
  }
  return p;
}

// Measures stretches of a Parsed at one base size. It holds the Parsed by reference, which must
// outlive it.
struct Measure {
  const Parsed& p;
  int32_t baseSize;
  FontStyle fontStyle;

  // A size tag wins over the base size, so best fit shrinks only the text outside such tags.
  int32_t SizeOf(const SpanStyle& s) const { return s.size > 0 ? s.size : baseSize; }
  bool Bold(const SpanStyle& s) const {
    return s.bold || fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
  }
  bool Italic(const SpanStyle& s) const {
    return s.italic || fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
  }
  // Width of glyphs [a, b), measured in pieces of one face and style.
  float Width(size_t a, size_t b) const {
    float w = 0.0f;
    size_t start = a;
    for (size_t k = a; k <= b; ++k) {
      // k == b is tested first, since b may be one past the last glyph.
      bool cut = k == b || p.glyphs[k].face != p.glyphs[start].face || p.glyphs[k].style != p.glyphs[start].style ||
                 p.glyphs[k].cp == '\n';
      if (!cut) continue;
      if (k > start && p.glyphs[start].cp != '\n') {
        const SpanStyle& s = p.styles[static_cast<size_t>(p.glyphs[start].style)];
        std::string piece = p.plain.substr(p.glyphs[start].byteStart,
                                           p.glyphs[k - 1].byteStart + p.glyphs[k - 1].byteLength - p.glyphs[start].byteStart);
        w += static_cast<float>(fontfaces::MeasureWidth(piece, p.glyphs[start].face, SizeOf(s), Bold(s), Italic(s)));
      }
      // A line break has no width: the next piece starts after it.
      start = (k < b && p.glyphs[k].cp == '\n') ? k + 1 : k;
    }
    return w;
  }
};

struct LineRange {
  size_t begin;
  size_t end;  // trailing spaces excluded
};

// Splits the glyphs into lines. forced is set when a word had to be cut because it was wider than the box.
std::vector<LineRange> Wrap(const Parsed& p, const Measure& m, float maxWidth, bool* forced) {
  std::vector<LineRange> lines;
  const auto& g = p.glyphs;
  size_t n = g.size();
  // True when a line may start at glyph k. A space sticks to the word before it, so the break
  // comes after the space. The punctuation rules are tested first and win over the ideographic
  // rule: no break falls between a character and the '。' after it.
  auto breakBefore = [&](size_t k) {
    if (k == 0 || k >= n) return true;
    char32_t a = g[k - 1].cp, b = g[k].cp;
    if (IsSpace(b) || NoBreakBefore(b) || NoBreakAfter(a)) return false;
    return IsSpace(a) || a == 0x200B || IsIdeographic(a) || IsIdeographic(b);
  };
  auto trimEnd = [&](size_t a, size_t b) {
    while (b > a && IsSpace(g[b - 1].cp)) --b;
    return b;
  };
  size_t lineBegin = 0;
  size_t k = 0;
  float lineWidth = 0.0f;
  // Takes one word at a time. A word that fits is added, one that does not starts a new line and
  // is tried again there, and one too wide for an empty line is cut.
  while (k < n) {
    if (g[k].cp == '\n') {
      lines.push_back({lineBegin, trimEnd(lineBegin, k)});
      lineBegin = ++k;
      lineWidth = 0.0f;
      continue;
    }
    // The next word: up to the next break opportunity or line break.
    size_t wordEnd = k + 1;
    while (wordEnd < n && g[wordEnd].cp != '\n' && !breakBefore(wordEnd)) ++wordEnd;
    // Trailing spaces do not count when testing the fit, but do count towards the next word's
    // start. With a box of 100, a word of 98 followed by a space of 5 still fits.
    size_t inkEnd = trimEnd(k, wordEnd);
    float ink = m.Width(k, inkEnd);
    float full = inkEnd == wordEnd ? ink : m.Width(k, wordEnd);
    bool lineEmpty = k == lineBegin;
    // A width of 0 or less turns wrapping off. The half pixel absorbs rounding in the box size.
    if (maxWidth <= 0.0f || lineWidth + ink <= maxWidth + 0.5f) {
      lineWidth += full;
      k = wordEnd;
      continue;
    }
    // k stays at the word, so the next turn measures it against an empty line. At 70 used of 100,
    // a word of 40 ends the line and opens the next.
    if (!lineEmpty) {
      lines.push_back({lineBegin, trimEnd(lineBegin, k)});
      lineBegin = k;
      lineWidth = 0.0f;
      // Spaces at the wrap point vanish.
      while (k < n && IsSpace(g[k].cp)) lineBegin = ++k;
      continue;
    }
    // A word wider than the box: cut it between characters, keeping at least one.
    *forced = true;
    // The first character is taken whatever its width, with its marks, so each cut moves forward
    // and the loop ends.
    size_t cut = k + 1;
    while (cut < n && IsCombining(g[cut].cp)) ++cut;
    // Grows the cut by one character and its marks at a time, measuring from the word's start each
    // time instead of adding up single widths.
    for (size_t next = cut; next < inkEnd;) {
      size_t after = next + 1;
      while (after < inkEnd && IsCombining(g[after].cp)) ++after;
      if (m.Width(k, after) > maxWidth + 0.5f) break;
      cut = next = after;
    }
    lines.push_back({lineBegin, cut});
    // What is left of the word is handled as a new word on the next line.
    k = cut;
    while (k < n && IsSpace(g[k].cp)) ++k;
    lineBegin = k;
    lineWidth = 0.0f;
  }
  // Runs for empty text too, so there is at least one line; a text ending in '\n' gets an empty
  // last line.
  lines.push_back({lineBegin, trimEnd(lineBegin, n)});
  return lines;
}

}  // namespace

struct TextLayoutBuilder {
  // Lays the text out at one base size. *forced is only ever set to true here, so the caller
  // clears it before each try.
  static TextLayout At(const Parsed& p, const TextSettings& settings, Vector2 box, int32_t size, bool* forced) {
    TextLayout out;
    out.fontSizeUsed_ = size;
    out.boxSize_ = box;
    out.missingGlyphs_ = p.missing;
    Measure m{p, size, settings.fontStyle};
    // Overflow passes 0, which makes Wrap break only at '\n'.
    float wrapWidth = settings.horizontalOverflow == HorizontalWrapMode::Wrap ? box.x : 0.0f;
    std::vector<LineRange> ranges = Wrap(p, m, wrapWidth, forced);

    float top = 0.0f;
    for (size_t li = 0; li < ranges.size(); ++li) {
      const LineRange& r = ranges[li];
      TextLine line;
      line.firstRun = static_cast<int32_t>(out.runs_.size());
      // Line metrics from the primary face at the largest size on the line, so that a line's height
      // does not jump when a Thai or CJK character joins it.
      int32_t lineSize = 0;
      for (size_t k = r.begin; k < r.end; ++k) {
        lineSize = std::max(lineSize, m.SizeOf(p.styles[static_cast<size_t>(p.glyphs[k].style)]));
      }
      // An empty line has no glyph in its range, so it takes the size in force at its start (that
      // of the '\n' itself), or the base size at the end of the text.
      if (lineSize == 0) {
        lineSize = r.begin < p.glyphs.size() ? m.SizeOf(p.styles[static_cast<size_t>(p.glyphs[r.begin].style)]) : size;
      }
      float ascent = 0.0f;
      float height = 0.0f;
      for (size_t k = r.begin; k < r.end; ++k) {
        int32_t s = m.SizeOf(p.styles[static_cast<size_t>(p.glyphs[k].style)]);
        ascent = std::max(ascent, Fonts::Ascent(s));
        height = std::max(height, Fonts::LineHeight(s));
      }
      if (height == 0.0f) {
        ascent = Fonts::Ascent(lineSize);
        height = Fonts::LineHeight(lineSize);
      }
      float x = 0.0f;
      size_t start = r.begin;
      // Goes one past the last glyph to flush the final run; k == r.end is tested first so that
      // glyph is not read.
      for (size_t k = r.begin; k <= r.end; ++k) {
        bool cut = k == r.end || p.glyphs[k].face != p.glyphs[start].face || p.glyphs[k].style != p.glyphs[start].style;
        if (!cut) continue;
        if (k > start) {
          const Glyph& first = p.glyphs[start];
          const SpanStyle& st = p.styles[static_cast<size_t>(first.style)];
          TextRun run;
          run.text = p.plain.substr(first.byteStart,
                                    p.glyphs[k - 1].byteStart + p.glyphs[k - 1].byteLength - first.byteStart);
          run.face = first.face;
          run.pixelSize = m.SizeOf(st);
          run.bold = m.Bold(st);
          run.italic = m.Italic(st);
          run.hasColor = st.hasColor;
          run.color = st.color;
          run.x = x;
          run.width = static_cast<float>(fontfaces::MeasureWidth(run.text, run.face, run.pixelSize, run.bold, run.italic));
          // top + ascent is the line's baseline. Taking off the face's own ascent puts all faces
          // on it: with a line ascent of 20 and a face ascent of 24, the run starts 4 above the
          // line's top.
          run.y = top + ascent - static_cast<float>(fontfaces::FaceAscent(run.face, run.pixelSize));
          run.height = static_cast<float>(fontfaces::FaceHeight(run.face, run.pixelSize));
          x += run.width;
          out.runs_.push_back(std::move(run));
        }
        start = k;
      }
      line.y = top;
      line.height = height;
      line.width = x;
      line.runCount = static_cast<int32_t>(out.runs_.size()) - line.firstRun;
      // Truncate keeps the lines that fit the box height; the first line always shows, so a box
      // a little too small still shows its text.
      if (settings.verticalOverflow == VerticalWrapMode::Truncate && li > 0 && top + height > box.y + 0.5f) {
        out.runs_.resize(static_cast<size_t>(line.firstRun));
        out.truncated_ = true;
        break;
      }
      out.lines_.push_back(line);
      // Spacing stretches the step between lines, not the last line's height: two lines of 20 at
      // 1.5 start at 0 and 30 and make a text 50 high.
      top += height * settings.lineSpacing;
    }

    float textWidth = 0.0f;
    for (const TextLine& line : out.lines_) textWidth = std::max(textWidth, line.width);
    float textHeight = out.lines_.empty() ? 0.0f : out.lines_.back().y + out.lines_.back().height;
    out.textSize_ = Vector2(textWidth, textHeight);

    // The alignment value counts three columns in each of three rows: 5 gives column 2 and row 1,
    // right and middle.
    int32_t anchor = static_cast<int32_t>(settings.alignment);
    int32_t column = anchor % 3, row = anchor / 3;
    // Negative when the text is taller than the box, so middle text then sticks out equally above
    // and below, and bottom text above.
    float dy = row == 0 ? 0.0f : row == 1 ? (box.y - textHeight) * 0.5f : box.y - textHeight;
    for (TextLine& line : out.lines_) {
      float dx = column == 0 ? 0.0f : column == 1 ? (box.x - line.width) * 0.5f : box.x - line.width;
      if (box.x <= 0.0f) dx = column == 0 ? 0.0f : column == 1 ? -line.width * 0.5f : -line.width;
      dx = std::round(dx);
      line.y += std::round(dy);
      // The line's runs move by the same rounded offset, so the gaps between them stay as
      // measured.
      for (int32_t k = line.firstRun; k < line.firstRun + line.runCount; ++k) {
        out.runs_[static_cast<size_t>(k)].x += dx;
        out.runs_[static_cast<size_t>(k)].y += std::round(dy);
      }
    }
    return out;
  }

  // A word cut by force counts as not fitting, so best fit prefers a smaller size that keeps words
  // whole. Wrapped text needs no width test, since anything too wide for the box has set forced.
  static bool Fits(const TextLayout& layout, const TextSettings& s, Vector2 box, bool forced) {
    if (forced || layout.truncated_) return false;
    if (layout.textSize_.y > box.y + 0.5f) return false;
    return s.horizontalOverflow == HorizontalWrapMode::Wrap || layout.textSize_.x <= box.x + 0.5f;
  }
};

TextLayout TextLayout::Build(std::string_view text, const TextSettings& settings, Vector2 boxSize) {
  Parsed parsed = Parse(text, settings.richText);
  bool forced = false;
  if (!settings.resizeTextForBestFit) {
    return TextLayoutBuilder::At(parsed, settings, boxSize, std::clamp(settings.fontSize, 1, 512), &forced);
  }
  // The two limits may come in either order.
  int32_t lo = std::clamp(std::min(settings.resizeTextMinSize, settings.resizeTextMaxSize), 1, 512);
  int32_t hi = std::clamp(std::max(settings.resizeTextMinSize, settings.resizeTextMaxSize), 1, 512);
  TextSettings probe = settings;
  probe.verticalOverflow = VerticalWrapMode::Overflow;  // measure the whole text at each size
  // The largest size is tried first; when it fits there is no search.
  TextLayout best = TextLayoutBuilder::At(parsed, probe, boxSize, hi, &forced);
  if (TextLayoutBuilder::Fits(best, probe, boxSize, forced)) {
    // Built again because the probe ignored the caller's vertical overflow setting.
    return TextLayoutBuilder::At(parsed, settings, boxSize, hi, &forced);
  }
  // When no size fits, the smallest is used and the overflow settings decide what shows.
  int32_t fitting = lo;
  int32_t a = lo, b = hi - 1;
  // A binary search that takes it that sizes below a fitting one fit too. For 10 to 20 where 15 is
  // the largest fit, it tries 14 (fits), 17 (no), 15 (fits), 16 (no) and keeps 15.
  while (a <= b) {
    int32_t mid = (a + b) / 2;
    forced = false;
    TextLayout tried = TextLayoutBuilder::At(parsed, probe, boxSize, mid, &forced);
    if (TextLayoutBuilder::Fits(tried, probe, boxSize, forced)) {
      fitting = mid;
      a = mid + 1;
    } else {
      b = mid - 1;
    }
  }
  forced = false;
  return TextLayoutBuilder::At(parsed, settings, boxSize, fitting, &forced);
}

std::shared_ptr<const TextLayout> TextLayout::Cached(std::string_view text, const TextSettings& s, Vector2 boxSize) {
  struct Entry {
    std::string key;
    std::shared_ptr<const TextLayout> layout;
  };
  // List iterators stay valid while other entries come, go or move, which lets the index hold
  // them.
  static std::list<Entry> entries;  // most recently used first
  static std::unordered_map<std::string, std::list<Entry>::iterator> index;
  std::string key;
  key.reserve(text.size() + 96);
  // Floats enter the key in hundredths, so 1.0 and 1.004 share an entry, laid out with the values
  // that came first.
  for (float f : {s.lineSpacing, boxSize.x, boxSize.y}) {
    key += std::to_string(std::lround(f * 100.0f));
    key += ',';
  }
  // Any setting that changes the layout must be in the key; a new one left out would return
  // another setting's layout.
  for (int32_t v : {s.fontSize, static_cast<int32_t>(s.fontStyle), static_cast<int32_t>(s.alignment),
                    static_cast<int32_t>(s.horizontalOverflow), static_cast<int32_t>(s.verticalOverflow),
                    static_cast<int32_t>(s.richText), static_cast<int32_t>(s.resizeTextForBestFit),
                    s.resizeTextMinSize, s.resizeTextMaxSize}) {
    key += std::to_string(v);
    key += ',';
  }
  // The text comes last, after a fixed count of numbers, so commas or bars in it cannot make two
  // keys alike.
  key += '|';
  key += text;
  auto found = index.find(key);
  if (found != index.end()) {
    // Moves the entry to the front without copying it; the iterator in the index stays good.
    entries.splice(entries.begin(), entries, found->second);
    return found->second->layout;
  }
  auto layout = std::make_shared<const TextLayout>(Build(text, s, boxSize));
  entries.push_front(Entry{key, layout});
  index[entries.front().key] = entries.begin();
  if (entries.size() > kMaxCachedLayouts) {
    // The index goes first, as its key is read from the entry about to be removed. Callers still
    // holding the layout keep it alive.
    index.erase(entries.back().key);
    entries.pop_back();
  }
  return layout;
}

// The width of the longest line, broken only at '\n' and at the settings' font size, not a
// best-fit one.
float TextLayout::PreferredWidth(std::string_view text, const TextSettings& settings) {
  TextSettings s = settings;
  s.horizontalOverflow = HorizontalWrapMode::Overflow;
  s.verticalOverflow = VerticalWrapMode::Overflow;
  s.resizeTextForBestFit = false;
  return Cached(text, s, Vector2(0.0f, 0.0f))->textSize().x;
}

// The height at this width. A width of 0 or less means no wrapping, even in Wrap mode.
float TextLayout::PreferredHeight(std::string_view text, const TextSettings& settings, float width) {
  TextSettings s = settings;
  s.verticalOverflow = VerticalWrapMode::Overflow;
  s.resizeTextForBestFit = false;
  return Cached(text, s, Vector2(width, 0.0f))->textSize().y;
}

// Uses Parse's tag test and 64 byte limit, so it removes the same tags rich text would. Open tags
// have to be tracked for that: "<b>Hi</b></b>" gives "Hi</b>". Other bytes are copied as they are,
// including characters that no face can draw.
std::string TextLayout::StripTags(std::string_view text) {
  int32_t bold = 0, italic = 0;
  std::vector<Color> colors;
  std::vector<int32_t> sizes;
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos && close - i <= 64 &&
          ApplyTag(text.substr(i + 1, close - i - 1), bold, italic, colors, sizes)) {
        i = close + 1;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

}  // namespace engine

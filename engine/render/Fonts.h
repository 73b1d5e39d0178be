// The game's typefaces: the Noto faces of the system fonts folder, tried in order for every character
// so that all thirteen languages draw (Latin, Cyrillic and Vietnamese; Thai; Chinese, Japanese and
// Korean). Opened on first use and kept for the whole run; main thread only.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Fonts {
 public:
  // The folder searched for the faces (default "/usr/share/fonts"); resets the open faces.
  static void SetFontFolder(const std::string& folder);
  // Opens the faces when not open yet; false (with one error line) when no face was found.
  static bool Init();
  // Closes every face (the next use opens them again).
  static void Shutdown();

  // Faces in fallback order; each is a file, with its index inside a collection file.
  static int32_t FaceCount();
  static std::string FaceFile(int32_t face);
  // The first face that has a glyph for the character, or -1 when none has.
  static int32_t FaceFor(char32_t codepoint);
  static bool HasGlyph(char32_t codepoint) { return FaceFor(codepoint) >= 0; }

  // Readies the first face at a pixel size and style for the characters given (UTF-8): the face opened
  // at that size (and at the frame's pixel size) and each character's metrics and pixels loaded, so that
  // the first layout and drawing of a text at that size (a window's opening frame) finds them. For the
  // frames a loading cover hides; a size warmed already costs one measure.
  static void WarmGlyphs(int32_t pixelSize, bool bold, std::string_view characters);
  // What a size is warmed with: the face's opening and its shaper's set-up at a size are most of the
  // first text's cost there, and digits (currencies, levels, counts) are in nearly every window.
  static constexpr std::string_view kDigits = "0123456789";
  // The same, on a thread of its own, beside the frames: the first use of the size takes the readied
  // handle (waiting for it if it is being readied then, opening its own if its turn has not come yet).
  // Sizes asked twice before their turn are readied once, with both sets of characters.
  static void WarmGlyphsInBackground(int32_t pixelSize, bool bold, std::string_view characters);
  // Whether sizes wait to be readied, and waiting until none does.
  static bool WarmingInBackground();
  static void WaitWarmed();

  // Metrics of the first face at a pixel size, in design pixels.
  static float LineHeight(int32_t pixelSize);
  static float Ascent(int32_t pixelSize);
};

}  // namespace engine

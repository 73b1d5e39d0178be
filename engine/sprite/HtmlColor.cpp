/*
 * Converts color text to a Color and back. Parsing tries the fixed names, matched in exact case,
 * before hex pairs; writing goes through Color32 and always includes alpha.
 */
#include "engine/sprite/HtmlColor.h"

#include <cstdio>

namespace engine {
namespace {
// Returns -1 for a non-digit, which makes the parser reject the pair.
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool ParseHtmlColor(std::string_view text, Color& out) {
  struct Named {
    std::string_view name;
    Color color;
  };
  static const Named kNames[] = {
      {"white", Color::white()}, {"black", Color::black()}, {"red", Color::red()},   {"green", Color::green()},
      {"blue", Color::blue()},   {"yellow", Color::yellow()}, {"gray", Color::gray()}, {"grey", Color::gray()},
      {"clear", Color::clear()},
  };
  for (const Named& n : kNames) {
    if (text == n.name) {
      out = n.color;
      return true;
    }
  }
  // These lengths leave whole pairs after the '#', so text[i + 1] stays in range and c never
  // passes 3.
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  // Alpha stays 255 when only six digits are given: "#FF8000" gives 255, 128, 0, 255.
  int channels[4] = {255, 255, 255, 255};
  for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
    int hi = Hex(text[i]);
    int lo = Hex(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    channels[c] = hi * 16 + lo;
  }
  out = Color(channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f);
  return true;
}

std::string ToHtmlColor(Color color) {
  Color32 c(color);
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
  return buffer;
}

}  // namespace engine

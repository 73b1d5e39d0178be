// Composite formatting as the game's texts use it: "{0}", "{1}" ... name arguments counted from 0,
// "{0:D2}" adds a format string, "{0,5}" a width (negative: left-aligned), "{{" and "}}" are single
// braces. Numbers print with the en-US conventions whatever the device's language.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "src/core/FormatArg.h"

class CompositeFormat {
 public:
  // Appends the filled format to out. False when the format is malformed, names an argument beyond
  // count, or gives a format string that does not apply to its argument; out then holds a partial text.
  static bool Append(std::string& out, std::string_view format, const FormatArg* args, size_t count);
};

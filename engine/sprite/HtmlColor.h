// Colours written as designers write them in data: "#RRGGBB", "#RRGGBBAA" or a few names
// ("white", "black", "red", "green", "blue", "yellow", "gray", "clear"). Used by atlas descriptions and
// UI prefab fields.
#pragma once
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// False (and out untouched) for anything else.
bool ParseHtmlColor(std::string_view text, Color& out);
// "#RRGGBBAA".
std::string ToHtmlColor(Color color);

}  // namespace engine

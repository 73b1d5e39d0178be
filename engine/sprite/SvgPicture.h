// An SVG picture drawn into pixels: the one place the engine reads vector art (our own files under
// content/Art). The whole document is fitted into the size asked for, keeping its proportions and
// centred. Callers keep what it draws; drawing is far too slow to do per frame.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// Rows from the top left, straight (not premultiplied) alpha, width * height entries. Empty, with a
// reason in error, when the bytes are not an SVG document that can be drawn or the size is not positive.
std::vector<Color32> RasterizeSvg(std::string_view svgBytes, int32_t width, int32_t height, std::string& error);

}  // namespace engine

// Encodes a frame's pixels as a PNG file's bytes, for screenshots and frame captures. Frames are
// written often (a capture every few hundred frames of a headless run), so the encoder favours speed:
// the unfiltered rows compressed as runs of a pixel and repeats of the row above (what a drawn frame is
// mostly made of) under codes made for the frame, rather than by a general compressor, and no alpha
// channel when every pixel is opaque.
#pragma once
#include <cstdint>
#include <string>

namespace engine {

struct PngWriter {
  // 32-bit pixels in the frame's layout (alpha, red, green, blue from the high byte down), rows pitch
  // bytes apart, as an 8-bit RGBA PNG (RGB when every pixel is opaque). False (out untouched) when the size is not positive, the pitch
  // is shorter than a row, or the compressor fails.
  static bool EncodeArgb(const void* pixels, int32_t width, int32_t height, int32_t pitch, std::string& out);
};

}  // namespace engine

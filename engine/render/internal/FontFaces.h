// The open font handles behind Fonts, for layout and text drawing inside engine/render. Kept
// apart from Fonts.h because it includes the font library.
#pragma once
#include <SDL_ttf.h>

#include <cstdint>
#include <string>

namespace engine::fontfaces {

// An open handle of a face at a pixel size and style; nullptr when the face is missing. Handles are
// reused and the least recently used ones closed, so do not keep one across calls.
TTF_Font* Handle(int32_t face, int32_t pixelSize, bool bold, bool italic);
// Width in pixels of a piece of text drawn with one face (shaped as a whole; cached).
int32_t MeasureWidth(const std::string& utf8, int32_t face, int32_t pixelSize, bool bold, bool italic);
// The face's own ascent and height (the height of a rendered run) at a pixel size.
int32_t FaceAscent(int32_t face, int32_t pixelSize);
int32_t FaceHeight(int32_t face, int32_t pixelSize);

}  // namespace engine::fontfaces

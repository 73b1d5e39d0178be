// The painter's own pixel loops for the frame's hottest work: axis-aligned fills and copies of
// images at their own size into an SDL_PIXELFORMAT_ARGB8888 surface. They give the same pixels as
// SDL's software blitters for the same operation (the painter falls back to SDL for everything
// else, so both must agree), four pixels at a time where the processor allows. Inside engine/render only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::pixels {

// A block of 32-bit ARGB pixels: top-left pixel, bytes per row, size in pixels.
struct Block {
  uint32_t* pixels = nullptr;
  int32_t pitch = 0;
  int32_t width = 0;
  int32_t height = 0;
};
// An image to copy from: its top-left pixel and bytes per row.
struct ConstBlock {
  const uint32_t* pixels = nullptr;
  int32_t pitch = 0;
};

// Each row of an image cut into spans that are wholly clear, wholly opaque or mixed, so that a copy
// skips the clear ones, moves the opaque ones and blends only the rest (UI pictures are mostly the
// first two, with mixed pixels along their edges). Spans shorter than a few pixels join the mixed ones.
class AlphaSpans {
 public:
  enum class Kind : uint8_t { Clear, Opaque, Mixed };
  struct Span {
    int32_t begin = 0;  // first pixel of the row
    int32_t end = 0;    // one past the last
    Kind kind = Kind::Mixed;
  };

  static AlphaSpans Of(ConstBlock image, int32_t width, int32_t height);
  bool empty() const { return rowStart_.empty(); }
  // True when every pixel has alpha 255.
  bool opaque() const { return opaque_; }
  // Calls f(kind, begin, end) for the parts of row y between x0 and x1, left to right.
  template <typename F>
  void ForEach(int32_t y, int32_t x0, int32_t x1, F&& f) const;

 private:
  std::vector<Span> spans_;
  std::vector<uint32_t> rowStart_;  // spans of row y: [rowStart_[y], rowStart_[y + 1])
  bool opaque_ = false;
};

// Every pixel of dst to argb.
void Fill(const Block& dst, uint32_t argb);
// A colour of alpha a (1..254) over dst, colour channels straight (not premultiplied).
void BlendFill(const Block& dst, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
// The part of image with its top left at (x, y), dst's size, replacing dst.
void Copy(const Block& dst, ConstBlock image, int32_t x, int32_t y);
// The same part blended over dst by each pixel's alpha.
void BlendCopy(const Block& dst, ConstBlock image, const AlphaSpans& spans, int32_t x, int32_t y);
// The same part tinted by (r, g, b) and faded by a (each 0..255), then blended over dst.
void ModulatedBlendCopy(const Block& dst, ConstBlock image, const AlphaSpans& spans, int32_t x, int32_t y, uint8_t r,
                        uint8_t g, uint8_t b, uint8_t a);

// True when every pixel of the block has alpha 255 (stops at the first that has not).
bool IsOpaque(ConstBlock image, int32_t width, int32_t height);

template <typename F>
void AlphaSpans::ForEach(int32_t y, int32_t x0, int32_t x1, F&& f) const {
  if (y < 0 || static_cast<std::size_t>(y) + 1 >= rowStart_.size()) return;
  for (uint32_t i = rowStart_[static_cast<std::size_t>(y)]; i < rowStart_[static_cast<std::size_t>(y) + 1]; ++i) {
    const Span& s = spans_[i];
    if (s.end <= x0) continue;
    if (s.begin >= x1) break;
    f(s.kind, s.begin < x0 ? x0 : s.begin, s.end > x1 ? x1 : s.end);
  }
}

}  // namespace engine::pixels

// The painter's own pixel loops for the frame's hottest work: fills (blended or added), and copies
// of unturned images at their own size or stretched, into an SDL_PIXELFORMAT_ARGB8888 surface. They
// give the same pixels as SDL's software renderer for the same operation (the painter leaves the
// rest to SDL, so both must agree), several pixels at a time where the processor allows. Inside
// engine/render only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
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
// The rows are cut a band at a time where copies first read them: an atlas is large, and a frame draws
// a few of its pictures. The image must outlive this and never change.
class AlphaSpans {
 public:
  enum class Kind : uint8_t { Clear, Opaque, Mixed };
  struct Span {
    int32_t begin = 0;  // first pixel of the row
    int32_t end = 0;    // one past the last
    Kind kind = Kind::Mixed;
  };

  static AlphaSpans Of(ConstBlock image, int32_t width, int32_t height);
  bool empty() const { return bands_.empty(); }
  // Calls f(kind, begin, end) for the parts of row y between x0 and x1, left to right.
  template <typename F>
  void ForEach(int32_t y, int32_t x0, int32_t x1, F&& f) const;

 private:
  static constexpr int32_t kBandRows = 16;
  struct Band {
    bool made = false;
    std::vector<Span> spans;
    std::vector<uint32_t> rowStart;  // spans of the band's row r: [rowStart[r], rowStart[r + 1])
  };
  void Make(Band& band, int32_t firstRow) const;
  ConstBlock image_;
  int32_t width_ = 0;
  int32_t height_ = 0;
  mutable std::vector<Band> bands_;
};

// Colour and alpha a copy is multiplied by, each 0..255.
struct Tint {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;
  bool plain() const { return (r & g & b & a) == 255; }
};

// A picture made by stretching part of an image (from its pixel (fromX, fromY), fromW x fromH) to
// width x height with SDL's bilinear filter: pixel centres matched, the outermost half pixels
// clamped to the edge. Sizes up to 32767.
struct Stretch {
  ConstBlock image;
  int32_t fromX = 0;
  int32_t fromY = 0;
  int32_t fromW = 0;
  int32_t fromH = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// Every pixel of dst to argb.
void Fill(const Block& dst, uint32_t argb);
// A colour of alpha a (1..254) over dst, colour channels straight (not premultiplied).
void BlendFill(const Block& dst, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
// The colour's light (each channel times a / 255, rounded down) added to every pixel of dst, each
// channel held at 255, alpha kept: glows and sparks brighten what is there.
void AddFill(const Block& dst, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
// The part of image with its top left at (x, y), dst's size, replacing dst.
void Copy(const Block& dst, ConstBlock image, int32_t x, int32_t y);
// The same part blended over dst by each pixel's alpha.
void BlendCopy(const Block& dst, ConstBlock image, const AlphaSpans& spans, int32_t x, int32_t y);
// The same blend for a picture whose rows are clear but for [reach[2 r], reach[2 r + 1]) (its row r),
// padded with clear pixels to imageWidth, a multiple of four (small turned pictures): each row blended
// over its reach only, in fours.
void BlendCopyReach(const Block& dst, ConstBlock image, int32_t imageWidth, const uint16_t* reach, int32_t x, int32_t y);
// The same part tinted and faded, then blended over dst.
void ModulatedBlendCopy(const Block& dst, ConstBlock image, const AlphaSpans& spans, int32_t x, int32_t y, Tint tint);
// Room a stretch works in, kept by its caller from call to call.
struct StretchScratch {
  std::vector<uint32_t> row;
  std::vector<int32_t> columns;
  std::vector<uint16_t> down;
  std::vector<AlphaSpans::Span> kinds;  // of the row last stretched
};
// The part of the stretched picture with its top left at (x, y), dst's size, over dst: replacing
// it when the image is opaque and the tint plain, else blended (tinted) as the copies above.
void StretchCopy(const Block& dst, const Stretch& stretch, int32_t x, int32_t y, bool opaque, Tint tint,
                 StretchScratch* scratch);

// One row's run of pixels [x0, x1) of a picture, at row y, picture coordinates (shapes and filled images
// are drawn as lists of these).
// Plain data with no initializers of its own: the room a shape makes for its rows is cleared in one
// go, not row by row; {} and values left out are zero.
struct RowSpan {
  int32_t y;
  int32_t x0;
  int32_t x1;
};
// Makes room for plain values without giving them one: a shape makes room for all its rows at once
// and writes them next, so clearing the room first would be work thrown away.
template <typename T>
struct Unfilled : std::allocator<T> {
  using value_type = T;
  template <typename U>
  struct rebind {
    using other = Unfilled<U>;
  };
  Unfilled() = default;
  template <typename U>
  Unfilled(const Unfilled<U>&) noexcept {}
  template <typename U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <typename U, typename... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
};
// The spans of shapes: room made for them is left as it is until they are written.
using RowList = std::vector<RowSpan, Unfilled<RowSpan>>;
// Asks for the cache lines of the spans (surface coordinates, inside it) ahead of drawing them: a
// shape's rows lie a frame's row apart, on lines rarely cached, and asked for together their loads overlap.
void PrefetchSpans(const Block& surface, const RowSpan* rows, size_t count);
// The spans (surface coordinates, inside it) blended with a colour of alpha a (1..254) as BlendFill does.
void BlendFillRows(const Block& surface, const RowSpan* rows, size_t count, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
// Only the given spans of the stretched picture, whose top left lands on the pixel (left, top) of the
// surface: the same pixels as StretchCopy gives there, replacing or blended as it does. Every span lies
// inside the picture and the surface.
void StretchRows(const Block& surface, int32_t left, int32_t top, const Stretch& stretch, const RowSpan* rows,
                 size_t count, bool opaque, Tint tint, StretchScratch* scratch);

// Where each pixel of a turned or mirrored picture comes from: the image position (u, v) in image
// pixels of the surface point (x, y) is (u0 + x * dux + y * duy, v0 + x * dvx + y * dvy).
struct Affine {
  float u0 = 0.0f, dux = 1.0f, duy = 0.0f;
  float v0 = 0.0f, dvx = 0.0f, dvy = 1.0f;
};
// Only the given spans (surface coordinates, inside the surface) of a picture mapped by map: each
// pixel's centre taken back into the image, sampled bilinearly (texel centres matched, the edges of
// the part [x0, x1) x [y0, y1) of the image clamped), tinted and blended over what is there; with
// replace, the samples themselves are written (a turned picture made once to be copied many times).
void TransformedRows(const Block& surface, const RowSpan* rows, size_t count, ConstBlock image, int32_t x0, int32_t y0,
                     int32_t x1, int32_t y1, const Affine& map, Tint tint, bool replace = false);

// True when every pixel of the block has alpha 255 (stops at the first that has not).
bool IsOpaque(ConstBlock image, int32_t width, int32_t height);

// Fills and copies held back, then drawn a band of rows at a time in the order they came. A frame
// is megabytes and the shapes of a battle (trails, bullets, floor cells) are spread over it: drawn
// one after another, each row of each shape waits for its cache lines; held back, a band of the
// frame takes every shape that touches it while the band sits in the cache. Each pixel sees the
// same operations in the same order, so the picture is the one drawn at once. Coordinates are the
// surface's and already cut to it (and to any clip); the images copied from must live, unchanged,
// until Draw.
class Deferred {
 public:
  enum class Kind : uint8_t { Fill, BlendFill, AddFill, Copy, BlendCopy, ModulatedCopy, Stretch };
  bool empty() const { return ops_.empty(); }
  // Past this much held back, the caller draws it (a long run of shapes must not grow without end).
  bool full() const { return ops_.size() >= kMostOps || rows_.size() >= kMostRows; }
  // The rectangle (x, y, w, h) filled: with argb for Fill, else with the colour (r, g, b, a) blended
  // or its light added, as Fill, BlendFill and AddFill do.
  void Rect(Kind kind, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
  // The spans (rows in order from the top down) filled as Rect fills.
  void Rows(Kind kind, const RowSpan* rows, size_t count, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
  // The same for spans a shape adds in place: to the end of OpenRows(), then CloseRows with the
  // size it had before.
  RowList& OpenRows() { return rows_; }
  void CloseRows(Kind kind, size_t first, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
  // The part of image with its top left at (ix, iy) over the rectangle (x, y, w, h): replacing it
  // (Copy), blended (BlendCopy) or tinted and blended (ModulatedCopy), as the copies above.
  // With reach (BlendCopy only), blended as BlendCopyReach does.
  void Picture(Kind kind, int32_t x, int32_t y, int32_t w, int32_t h, ConstBlock image, int32_t ix, int32_t iy,
               const AlphaSpans* spans, Tint tint, const uint16_t* reach = nullptr, int32_t imageWidth = 0);
  // The part of the stretched picture with its top left at (sx, sy) over the rectangle (x, y, w, h),
  // as StretchCopy draws it there.
  void Stretched(int32_t x, int32_t y, int32_t w, int32_t h, const Stretch& stretch, int32_t sx, int32_t sy,
                 bool opaque, Tint tint);
  // Draws everything held back into the surface and forgets it.
  void Draw(const Block& surface);
  // Forgets everything held back without drawing it (what is about to cover all of it).
  void Discard();

 private:
  static constexpr int32_t kBandRows = 32;  // a band of a portrait frame: about 90 KB
  static constexpr size_t kMostOps = size_t{1} << 16;
  static constexpr size_t kMostRows = size_t{1} << 20;
  struct Op {
    Kind kind;
    uint8_t r, g, b, a;
    bool spans;             // rows_[first, last) rather than a rectangle
    int32_t x, y, w, h;     // the rectangle (spans: y and h bound their rows)
    uint32_t first, last;   // spans; first moves on as bands are drawn
    ConstBlock image;
    int32_t ix, iy;
    const AlphaSpans* alpha;
    const uint16_t* reach;
    int32_t imageWidth;
    Stretch stretch;  // Stretch: the picture (ix, iy is its part's top left; r, g, b, a the tint)
    bool opaque;
  };
  void Keep(const Op& op);
  // True when the band's first op fills all of it (the frame's clear, a camera's background) and later
  // ops replace every pixel of it (the floor's cells and the walls over it): the first would not show.
  bool FirstHidden(const std::vector<uint32_t>& list, int32_t top, int32_t bottom, int32_t width);
  std::vector<Op> ops_;
  std::vector<std::pair<int32_t, int32_t>> covers_;  // columns replaced, while FirstHidden looks
  RowList rows_;
  std::vector<std::vector<uint32_t>> bands_;  // per band of rows, the ops touching it, in order
  StretchScratch scratch_;
  int32_t bandsUsed_ = 0;
};


template <typename F>
void AlphaSpans::ForEach(int32_t y, int32_t x0, int32_t x1, F&& f) const {
  if (y < 0 || y >= height_) return;
  Band& band = bands_[static_cast<std::size_t>(y / kBandRows)];
  if (!band.made) Make(band, y - y % kBandRows);
  const std::size_t r = static_cast<std::size_t>(y % kBandRows);
  // Near the first span reaching past x0 by halving, while many are left: a picture of an atlas
  // starts far along rows that hold the spans of every picture left of it.
  uint32_t i = band.rowStart[r], end = band.rowStart[r + 1];
  for (uint32_t count = end - i; count > 8;) {
    const uint32_t half = count / 2;
    if (band.spans[i + half].end <= x0) {
      i += half + 1;
      count -= half + 1;
    } else {
      count = half;
    }
  }
  for (; i < end; ++i) {
    const Span& s = band.spans[i];
    if (s.end <= x0) continue;  // the last few before x0, when the halving stopped short of them
    if (s.begin >= x1) break;
    f(s.kind, s.begin < x0 ? x0 : s.begin, s.end > x1 ? x1 : s.end);
  }
}

}  // namespace engine::pixels

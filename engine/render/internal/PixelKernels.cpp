#include "engine/render/internal/PixelKernels.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::pixels {
namespace {

inline uint32_t* Row(const Block& b, int32_t y) {
  return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(b.pixels) + static_cast<std::ptrdiff_t>(y) * b.pitch);
}
inline const uint32_t* Row(ConstBlock b, int32_t y) {
  return reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(b.pixels) +
                                           static_cast<std::ptrdiff_t>(y) * b.pitch);
}

// x / 255 for x in 0..255 * 255 (the divisions of the blend formulas), exact.
inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }
inline uint32_t Channel(uint32_t p, int shift) { return (p >> shift) & 0xFF; }
inline uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }

// Div255 of two 16-bit lanes at once (each below 255 * 256), exact as the one-lane form.
inline uint32_t Div255Pair(uint32_t x) { return ((x + 0x00010001u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu; }

// One pixel of each operation; the vector loops below do four at a time with the same arithmetic.
// The colour comes premultiplied as two lane pairs: (a, g) and (r, b).
inline uint32_t BlendFillPixel(uint32_t d, uint32_t ag, uint32_t rb, uint32_t inva) {
  return ((Div255Pair(((d >> 8) & 0x00FF00FFu) * inva) + ag) << 8) | (Div255Pair((d & 0x00FF00FFu) * inva) + rb);
}

// SDL's pixel-alpha blitter: each term rounded down in 256ths on its own; alpha 0 keeps, 255 replaces.
inline uint32_t BlendPixel(uint32_t s, uint32_t d) {
  uint32_t a = s >> 24, inva = 255 - a;
  if (a == 0) return d;
  if (a == 255) return s;
  auto mix = [&](int shift) { return ((Channel(s, shift) * a) >> 8) + ((Channel(d, shift) * inva) >> 8); };
  return Pack(((255 * a) >> 8) + ((Channel(d, 24) * inva) >> 8), mix(16), mix(8), mix(0));
}

// SDL's general blitter: tint and fade, premultiply by the faded alpha, then over the destination.
inline uint32_t ModulatedPixel(uint32_t s, uint32_t d, uint32_t mr, uint32_t mg, uint32_t mb, uint32_t ma) {
  uint32_t sa = Div255(Channel(s, 24) * ma), inv = 255 - sa;
  auto mix = [&](int shift, uint32_t m) {
    return Div255(Div255(Channel(s, shift) * m) * sa) + Div255(Channel(d, shift) * inv);
  };
  return Pack(sa + Div255(Channel(d, 24) * inv), mix(16, mr), mix(8, mg), mix(0, mb));
}

#if defined(__SSE2__)
// Sixteen-bit lanes: two pixels per register, channels in memory order b, g, r, a.
// x / 255 rounded down as the one-lane Div255 gives it, for every x up to 65534 (products of two
// channels are at most 255 * 255): x * 0x8081 >> 23, by the high half of the product.
inline __m128i Div255(__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<int16_t>(0x8081))), 7); }
inline __m128i AlphaOfEach(__m128i x) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}
inline __m128i Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store(uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// The last one to three pixels of a row (s and d from them on) through padded copies of four: the
// padding's clear source pixels keep what is there.
template <typename Four>
inline void PaddedTail(const uint32_t* s, uint32_t* d, int32_t left, Four&& four) {
  uint32_t sp[4] = {0, 0, 0, 0}, dp[4] = {0, 0, 0, 0};
  for (int32_t k = 0; k < left; ++k) sp[k] = s[k], dp[k] = d[k];
  four(sp, dp);
  for (int32_t k = 0; k < left; ++k) d[k] = dp[k];
}

// Four pixels at a time: half takes two source and two destination pixels in 16-bit lanes and
// gives the two results. Returns how many pixels were done (the rest are left to the caller).
template <typename Half>
int32_t ByFours(uint32_t* d, const uint32_t* s, int32_t n, Half half) {
  const __m128i zero = _mm_setzero_si128();
  int32_t x = 0;
  for (; x + 4 <= n; x += 4) {
    __m128i sv = Load(s + x), dv = Load(d + x);
    __m128i lo = half(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero));
    __m128i hi = half(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero));
    Store(d + x, _mm_packus_epi16(lo, hi));
  }
  return x;
}
#endif

// Minimum length of a clear or opaque span; shorter ones are blended with their neighbours.
constexpr int32_t kMinSpan = 8;

// room (when past n) is how far the row may be read and written with the source clear past n: the
// last pixels then go through the vector unit in place.
void BlendRow(uint32_t* d, const uint32_t* s, int32_t n, int32_t room = 0) {
  int32_t x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaBits = _mm_set1_epi32(static_cast<int32_t>(0xFF000000u));
  const __m128i full = _mm_set1_epi16(255);
  auto half = [&](__m128i s16, __m128i d16, __m128i a16) {
    __m128i ia16 = _mm_sub_epi16(full, a16);
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, a16), 8), _mm_srli_epi16(_mm_mullo_epi16(d16, ia16), 8));
  };
  // The four pixels blended; clearBits and opaqueBits tell when all four are clear or opaque.
  auto blend = [&](__m128i sv, __m128i dv, int* clearBits, int* opaqueBits) {
    __m128i alpha = _mm_and_si128(sv, alphaBits);
    __m128i opaque = _mm_cmpeq_epi32(alpha, alphaBits);
    __m128i clear = _mm_cmpeq_epi32(alpha, zero);
    *clearBits = _mm_movemask_epi8(clear);
    *opaqueBits = _mm_movemask_epi8(opaque);
    if (*clearBits == 0xFFFF) return dv;
    if (*opaqueBits == 0xFFFF) return sv;
    // The alpha channel blends as if the source alpha were 255 under its own alpha.
    __m128i so = _mm_or_si128(sv, alphaBits);
    __m128i lo = half(_mm_unpacklo_epi8(so, zero), _mm_unpacklo_epi8(dv, zero), AlphaOfEach(_mm_unpacklo_epi8(sv, zero)));
    __m128i hi = half(_mm_unpackhi_epi8(so, zero), _mm_unpackhi_epi8(dv, zero), AlphaOfEach(_mm_unpackhi_epi8(sv, zero)));
    __m128i out = _mm_or_si128(_mm_and_si128(opaque, sv), _mm_and_si128(clear, dv));
    return _mm_or_si128(out, _mm_andnot_si128(_mm_or_si128(opaque, clear), _mm_packus_epi16(lo, hi)));
  };
  auto four = [&](const uint32_t* sp, uint32_t* dp) {
    int clearBits = 0, opaqueBits = 0;
    const __m128i out = blend(Load(sp), Load(dp), &clearBits, &opaqueBits);
    // Four clear pixels keep what is there (common in stretched pictures).
    if (clearBits != 0xFFFF) Store(dp, out);
  };
  if (n % 4 != 0 && n > 4 && (n & ~3) + 4 > room) {
    // The last four blended from the pixels as they are before the row is written, stored after it:
    // the one to three pixels past the whole fours without a copy.
    int clearBits = 0, opaqueBits = 0;
    const __m128i last = blend(Load(s + n - 4), Load(d + n - 4), &clearBits, &opaqueBits);
    for (; x + 4 <= n; x += 4) four(s + x, d + x);
    Store(d + n - 4, last);
    return;
  }
  for (; x + 4 <= n; x += 4) four(s + x, d + x);
  if (x < n && x + 4 <= room) {
    four(s + x, d + x);  // the clear pixels past n keep what is there
    x = n;
  } else if (x < n) {
    PaddedTail(s + x, d + x, n - x, four);
    x = n;
  }
#endif
  for (; x < n; ++x) d[x] = BlendPixel(s[x], d[x]);
}

void ModulatedRow(uint32_t* d, const uint32_t* s, int32_t n, Tint t) {
  const uint8_t r = t.r, g = t.g, b = t.b, a = t.a;
  int32_t x = 0;
#if defined(__SSE2__)
  const __m128i full = _mm_set1_epi16(255);
  const __m128i mod = _mm_setr_epi16(b, g, r, a, b, g, r, a);
  // Premultiplying touches the colour lanes only; alpha lanes are multiplied by 255 (kept).
  const __m128i colourLanes = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
  const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaBits = _mm_set1_epi32(static_cast<int32_t>(0xFF000000u));
  auto half = [&](__m128i s16, __m128i d16) {
    __m128i m = Div255(_mm_mullo_epi16(s16, mod));  // tinted and faded; lane 3 is the faded alpha
    __m128i sa = AlphaOfEach(m);
    __m128i premul = _mm_or_si128(_mm_and_si128(sa, colourLanes), alphaLanes);
    __m128i over = Div255(_mm_mullo_epi16(m, premul));
    return _mm_add_epi16(over, Div255(_mm_mullo_epi16(d16, _mm_sub_epi16(full, sa))));
  };
  auto tinted = [&](__m128i sv, __m128i dv) {
    const __m128i lo = half(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero));
    const __m128i hi = half(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero));
    return _mm_packus_epi16(lo, hi);
  };
  auto four = [&](const uint32_t* sp, uint32_t* dp) {
    const __m128i sv = Load(sp);
    // Four clear pixels keep what is there (the formula gives it back exactly).
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sv, alphaBits), zero)) == 0xFFFF) return;
    Store(dp, tinted(sv, Load(dp)));
  };
  if (n % 4 != 0 && n > 4) {
    // The last four tinted from the pixels as they are before the row is written, stored after it:
    // the one to three pixels past the whole fours without a copy.
    const __m128i last = tinted(Load(s + n - 4), Load(d + n - 4));
    for (; x + 4 <= n; x += 4) four(s + x, d + x);
    Store(d + n - 4, last);
    return;
  }
  for (; x + 4 <= n; x += 4) four(s + x, d + x);
  if (x < n) {
    PaddedTail(s + x, d + x, n - x, four);
    x = n;
  }
#endif
  for (; x < n; ++x) d[x] = ModulatedPixel(s[x], d[x], r, g, b, a);
}

// SDL's bilinear stretch along one axis, in 16.16 fixed point, weights in 128ths: the picture's
// pixel i samples between source pixels first and second, the second weighing weight / 128.
// Pixels whose centre lies outside the outermost source centres take the edge pixel alone.
class Axis {
 public:
  struct Sample {
    int32_t first = 0;
    int32_t second = 0;
    int32_t weight = 0;
  };
  Axis(int32_t sourceSize, int32_t pictureSize) : source_(sourceSize), size_(pictureSize) {
    step_ = static_cast<int32_t>((static_cast<uint32_t>(sourceSize) << 16) / static_cast<uint32_t>(pictureSize));
    // The first centre: half a step (rounded as SDL rounds it), moved back half a source pixel.
    start_ = static_cast<int32_t>((int64_t{step_} * 0x8000 + 0x8000) >> 16) - 0x8000;
    int32_t fp = start_;
    for (int32_t i = 0; i < pictureSize; ++i, fp += step_) {
      if (fp < 0) ++before_;
      else if ((fp >> 16) > sourceSize - 2) ++after_;
    }
  }
  // Outside the centres the edge pixel weighs all; the other of the pair is its neighbour (so that
  // the two are always side by side) unless the source is a single pixel.
  Sample At(int32_t i) const {
    if (i < before_) return Sample{0, source_ > 1 ? 1 : 0, 0};
    if (i >= size_ - after_) return source_ > 1 ? Sample{source_ - 2, source_ - 1, 128} : Sample{0, 0, 0};
    int32_t fp = start_ + static_cast<int32_t>(int64_t{i} * step_);
    return Sample{fp >> 16, (fp >> 16) + 1, (fp >> 9) & 127};
  }

 private:
  int32_t source_;
  int32_t size_;
  int32_t step_ = 0;
  int32_t start_ = 0;
  int32_t before_ = 0;
  int32_t after_ = 0;
};

// One row of a stretched picture: down first at full precision, then across, as SDL's vector
// stretch does. The blend down (the lower row weighing down / 128) is made once per source column
// into mixed, four 16-bit channels per column for the columns first..last + 1 used; columns holds per
// pixel its first source column (from first) and the weights across packed as (second << 16 | first).
// The rows top and bottom may be read up to column readable - 1 (the blend down runs four columns at a
// time as far as that allows, rather than finishing a row's last columns one by one).
void BilinearRow(uint32_t* out, int32_t n, const uint32_t* top, const uint32_t* bottom, int32_t first, int32_t last,
                 const int32_t* columns, int32_t down, std::vector<uint16_t>* mixed, int32_t readable) {
  const uint32_t wd1 = static_cast<uint32_t>(down), wd0 = 128 - wd1;
  const int32_t count = last + 2 - first;  // a pair for every column used
  if (mixed->size() < static_cast<size_t>(count + 3) * 4) mixed->resize(static_cast<size_t>(count + 3) * 4);
  uint16_t* m = mixed->data();
  int32_t j = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i w0 = _mm_set1_epi16(static_cast<int16_t>(wd0)), w1 = _mm_set1_epi16(static_cast<int16_t>(wd1));
  const int32_t vectorEnd = std::min(count + 3, readable - first);  // columns past count are read, not used
  for (; j + 4 <= vectorEnd; j += 4) {
    __m128i t = Load(top + first + j), b = Load(bottom + first + j);
    __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(t, zero), w0), _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), w1));
    __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(t, zero), w0), _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), w1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(m + 4 * j), lo);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(m + 4 * j + 8), hi);
  }
#endif
  for (; j < count; ++j) {
    uint32_t a = top[first + j], c = bottom[first + j];
    for (int ch = 0; ch < 4; ++ch) {
      m[4 * j + ch] = static_cast<uint16_t>(wd0 * Channel(a, 8 * ch) + wd1 * Channel(c, 8 * ch));
    }
  }
  int32_t i = 0;
#if defined(__SSE2__)
  auto across = [&](const int32_t* k) {
    const uint16_t* pair = m + 4 * (k[0] - first);
    __m128i left = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pair));
    __m128i right = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pair + 4));
    __m128i pairs = _mm_unpacklo_epi16(left, right);  // per channel: left, right
    return _mm_srli_epi32(_mm_madd_epi16(pairs, _mm_set1_epi32(k[1])), 14);
  };
  for (; i + 4 <= n; i += 4) {
    __m128i o0 = _mm_packs_epi32(across(columns + 2 * i), across(columns + 2 * i + 2));
    __m128i o1 = _mm_packs_epi32(across(columns + 2 * i + 4), across(columns + 2 * i + 6));
    Store(out + i, _mm_packus_epi16(o0, o1));
  }
  for (; i + 2 <= n; i += 2) {
    __m128i o = _mm_packs_epi32(across(columns + 2 * i), across(columns + 2 * i + 2));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(o, o));
  }
  if (i < n) {  // the last odd pixel by the same arithmetic
    __m128i o = _mm_packs_epi32(across(columns + 2 * i), _mm_setzero_si128());
    out[i] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(o, o)));
    ++i;
  }
#endif
  for (; i < n; ++i) {
    const int32_t* k = columns + 2 * i;
    const uint16_t* pair = m + 4 * (k[0] - first);
    const uint32_t wa0 = static_cast<uint32_t>(k[1]) & 0xFFFF, wa1 = static_cast<uint32_t>(k[1]) >> 16;
    uint32_t pixel = 0;
    for (int ch = 0; ch < 4; ++ch) pixel |= ((wa0 * pair[ch] + wa1 * pair[4 + ch]) >> 14) << (8 * ch);
    out[i] = pixel;
  }
}

// Opaque pixels faded by a alone (a whole panel fading in or out): the general formula with the
// faded alpha a everywhere, which needs no per-pixel alpha.
void FadeOpaqueRow(uint32_t* d, const uint32_t* s, int32_t n, uint8_t a) {
  int32_t x = 0;
#if defined(__SSE2__)
  const __m128i keep = _mm_set1_epi16(a), fade = _mm_set1_epi16(static_cast<int16_t>(255 - a));
  x = ByFours(d, s, n, [&](__m128i s16, __m128i d16) {
    return _mm_add_epi16(Div255(_mm_mullo_epi16(s16, keep)), Div255(_mm_mullo_epi16(d16, fade)));
  });
#endif
  for (; x < n; ++x) d[x] = ModulatedPixel(s[x], d[x], 255, 255, 255, a);
}

inline AlphaSpans::Kind KindOf(uint32_t pixel) {
  uint32_t a = pixel >> 24;
  return a == 0 ? AlphaSpans::Kind::Clear : (a == 255 ? AlphaSpans::Kind::Opaque : AlphaSpans::Kind::Mixed);
}

// The clear, opaque and mixed runs of one row, short clear and opaque runs joined to the mixed ones
// (as AlphaSpans cuts an image's rows), into out.
void RowKinds(const uint32_t* row, int32_t n, std::vector<AlphaSpans::Span>* out) {
  out->clear();
  for (int32_t x = 0; x < n;) {
    const AlphaSpans::Kind kind = KindOf(row[x]);
    int32_t end = x + 1;
    while (end < n && KindOf(row[end]) == kind) ++end;
    AlphaSpans::Span span{x, end, kind};
    if (span.kind != AlphaSpans::Kind::Mixed && end - x < kMinSpan) span.kind = AlphaSpans::Kind::Mixed;
    if (!out->empty() && out->back().kind == span.kind) out->back().end = end;
    else out->push_back(span);
    x = end;
  }
}

// A stretched row over the destination by its runs: clear pixels keep what is there, opaque ones
// replace it (or fade over it), mixed ones blend; the same pixels as blending the whole row.
void BlendRowByKinds(uint32_t* d, const uint32_t* s, const std::vector<AlphaSpans::Span>& kinds, Tint tint) {
  const bool plain = tint.plain();
  const bool faded = (tint.r & tint.g & tint.b) == 255;
  for (const AlphaSpans::Span& span : kinds) {
    const int32_t n = span.end - span.begin;
    uint32_t* to = d + span.begin;
    const uint32_t* from = s + span.begin;
    switch (span.kind) {
      case AlphaSpans::Kind::Clear:
        break;
      case AlphaSpans::Kind::Opaque:
        if (plain) std::memcpy(to, from, static_cast<size_t>(n) * 4);
        else if (faded) FadeOpaqueRow(to, from, n, tint.a);
        else ModulatedRow(to, from, n, tint);
        break;
      case AlphaSpans::Kind::Mixed:
        if (plain) BlendRow(to, from, n);
        else ModulatedRow(to, from, n, tint);
        break;
    }
  }
}

}  // namespace

AlphaSpans AlphaSpans::Of(ConstBlock image, int32_t width, int32_t height) {
  AlphaSpans out;
  if (width <= 0 || height <= 0 || !image.pixels) return out;
  out.image_ = image;
  out.width_ = width;
  out.height_ = height;
  out.bands_.resize(static_cast<size_t>((height + kBandRows - 1) / kBandRows));
  return out;
}

void AlphaSpans::Make(Band& band, int32_t firstRow) const {
  band.made = true;
  const int32_t width = width_;
  const int32_t lastRow = std::min(height_, firstRow + kBandRows);
  band.rowStart.reserve(static_cast<size_t>(lastRow - firstRow) + 1);
  std::vector<Span> raw;
  for (int32_t y = firstRow; y < lastRow; ++y) {
    const uint32_t* row = Row(image_, y);
    raw.clear();
    for (int32_t x = 0; x < width;) {
#if defined(__SSE2__)
      // Four at a time while they continue the current run (long clear and opaque runs are the rule).
      if (!raw.empty()) {
        const __m128i alphaBits = _mm_set1_epi32(static_cast<int32_t>(0xFF000000u));
        const Kind current = raw.back().kind;
        while (x + 4 <= width) {
          __m128i alpha = _mm_and_si128(Load(row + x), alphaBits);
          int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128()));
          int opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaBits));
          bool same = current == Kind::Clear ? clear == 0xFFFF
                                             : current == Kind::Opaque ? opaque == 0xFFFF : (clear | opaque) == 0;
          if (!same) break;
          x += 4;
        }
        raw.back().end = x;
        if (x >= width) break;
      }
#endif
      Kind kind = KindOf(row[x]);
      if (!raw.empty() && raw.back().kind == kind) raw.back().end = x + 1;
      else raw.push_back(Span{x, x + 1, kind});
      ++x;
    }
    size_t first = band.spans.size();
    band.rowStart.push_back(static_cast<uint32_t>(first));
    for (Span span : raw) {
      if (span.kind != Kind::Mixed && span.end - span.begin < kMinSpan) span.kind = Kind::Mixed;
      if (band.spans.size() > first && band.spans.back().kind == span.kind) band.spans.back().end = span.end;
      else band.spans.push_back(span);
    }
  }
  band.rowStart.push_back(static_cast<uint32_t>(band.spans.size()));
}

void Fill(const Block& dst, uint32_t argb) {
#if defined(__SSE2__)
  // Four pixels a store: the background and the floor cover the frame, twice a frame.
  const __m128i v = _mm_set1_epi32(static_cast<int32_t>(argb));
  for (int32_t y = 0; y < dst.height; ++y) {
    uint32_t* d = Row(dst, y);
    int32_t x = 0;
    for (; x + 4 <= dst.width; x += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), v);
    for (; x < dst.width; ++x) d[x] = argb;
  }
#else
  for (int32_t y = 0; y < dst.height; ++y) std::fill_n(Row(dst, y), dst.width, argb);
#endif
}

namespace {

// A fill colour's terms, found once for a whole shape.
struct FillTerms {
#if defined(__SSE2__)
  __m128i zero, inva, add;
#endif
  uint32_t ag, rb, keep;
};

inline FillTerms TermsOf(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  const uint32_t pr = r * a / 255u, pg = g * a / 255u, pb = b * a / 255u;
  FillTerms t;
#if defined(__SSE2__)
  t.zero = _mm_setzero_si128();
  t.inva = _mm_set1_epi16(static_cast<int16_t>(255 - a));
  t.add = _mm_setr_epi16(static_cast<int16_t>(pb), static_cast<int16_t>(pg), static_cast<int16_t>(pr), a,
                         static_cast<int16_t>(pb), static_cast<int16_t>(pg), static_cast<int16_t>(pr), a);
#endif
  t.ag = (uint32_t{a} << 16) | pg;
  t.rb = (pr << 16) | pb;
  t.keep = 255u - a;
  return t;
}

// Asks for the cache lines of each span ahead of its use (its first and last pixel: a short span
// covers one or two lines).
inline void PrefetchRows(const Block& surface, const RowSpan* rows, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const uint32_t* row = Row(surface, rows[i].y);
    __builtin_prefetch(row + rows[i].x0, 1);
    __builtin_prefetch(row + rows[i].x1 - 1, 1);
  }
}

// The same for a small block (a bullet's or an icon's picture): its rows' lines asked for at once.
inline void PrefetchBlock(const Block& dst) {
  if (dst.height > 64) return;  // a large block's rows stream in well enough on their own
  for (int32_t y = 0; y < dst.height; ++y) {
    const uint32_t* row = Row(dst, y);
    __builtin_prefetch(row, 1);
    __builtin_prefetch(row + dst.width - 1, 1);
  }
}

inline void BlendFillRun(uint32_t* d, int32_t width, const FillTerms& t) {
  int32_t x = 0;
#if defined(__SSE2__)
  for (; x + 4 <= width; x += 4) {
    __m128i v = Load(d + x);
    __m128i lo = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(v, t.zero), t.inva)), t.add);
    __m128i hi = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(v, t.zero), t.inva)), t.add);
    Store(d + x, _mm_packus_epi16(lo, hi));
  }
  // Shapes are drawn in short runs: a pair left over goes through the vector unit too.
  if (x + 2 <= width) {
    __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(d + x));
    __m128i lo = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(v, t.zero), t.inva)), t.add);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(lo, lo));
    x += 2;
  }
#endif
  for (; x < width; ++x) d[x] = BlendFillPixel(d[x], t.ag, t.rb, t.keep);
}

}  // namespace

void BlendFill(const Block& dst, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  const FillTerms t = TermsOf(r, g, b, a);
  for (int32_t y = 0; y < dst.height; ++y) BlendFillRun(Row(dst, y), dst.width, t);
}

void PrefetchSpans(const Block& surface, const RowSpan* rows, size_t count) { PrefetchRows(surface, rows, count); }

namespace {

#if defined(__SSE2__)
inline __m128i BlendFillFour(__m128i v, const FillTerms& t) {
  __m128i lo = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(v, t.zero), t.inva)), t.add);
  __m128i hi = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(v, t.zero), t.inva)), t.add);
  return _mm_packus_epi16(lo, hi);
}
#endif

// The span [x0, x1) of a row width pixels wide, in fours only. A shape's spans are short (a trail's
// piece is a few pixels across): a span of four or more ends on four pixels blended from what they
// were before any of the span was written, overlapping the last whole four; a shorter one is blended
// as four pixels of its row with the others written back as they were.
inline void BlendFillSpan(uint32_t* row, int32_t x0, int32_t x1, int32_t width, const FillTerms& t) {
  const int32_t n = x1 - x0;
#if defined(__SSE2__)
  uint32_t* d = row + x0;
  if (n >= 4) {
    const __m128i last = BlendFillFour(Load(d + n - 4), t);
    for (int32_t x = 0; x + 4 <= n; x += 4) Store(d + x, BlendFillFour(Load(d + x), t));
    Store(d + n - 4, last);
    return;
  }
  if (width >= 4) {
    const int32_t at = x0 + 4 <= width ? x0 : x1 - 4;
    const __m128i lane = _mm_setr_epi32(0, 1, 2, 3);
    const __m128i inside = _mm_andnot_si128(_mm_cmpgt_epi32(_mm_set1_epi32(x0 - at), lane),
                                            _mm_cmpgt_epi32(_mm_set1_epi32(x1 - at), lane));
    const __m128i v = Load(row + at);
    Store(row + at, _mm_or_si128(_mm_and_si128(inside, BlendFillFour(v, t)), _mm_andnot_si128(inside, v)));
    return;
  }
#endif
  BlendFillRun(row + x0, n, t);
}

}  // namespace

void BlendFillRows(const Block& surface, const RowSpan* rows, size_t count, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  const FillTerms t = TermsOf(r, g, b, a);
  for (size_t i = 0; i < count; ++i) BlendFillSpan(Row(surface, rows[i].y), rows[i].x0, rows[i].x1, surface.width, t);
}

namespace {

// Opaque spans of a shape (short runs: no call per run). A span of four or more is stored in fours,
// the last four overlapping the one before; the pixels are the same either way.
void FillSpans(const Block& surface, const RowSpan* rows, size_t count, uint32_t argb) {
#if defined(__SSE2__)
  const __m128i v = _mm_set1_epi32(static_cast<int32_t>(argb));
#endif
  for (size_t i = 0; i < count; ++i) {
    uint32_t* d = Row(surface, rows[i].y) + rows[i].x0;
    const int32_t n = rows[i].x1 - rows[i].x0;
#if defined(__SSE2__)
    if (n >= 4) {
      for (int32_t x = 0; x + 4 <= n; x += 4) Store(d + x, v);
      Store(d + n - 4, v);
      continue;
    }
#endif
    for (int32_t x = 0; x < n; ++x) d[x] = argb;
  }
}

}  // namespace

void AddFill(const Block& dst, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  const uint32_t ar = r * a / 255u, ag = g * a / 255u, ab = b * a / 255u;
  const int32_t width = dst.width;
#if defined(__SSE2__)
  const __m128i add = _mm_set1_epi32(static_cast<int32_t>((ar << 16) | (ag << 8) | ab));
#endif
  for (int32_t y = 0; y < dst.height; ++y) {
    uint32_t* d = Row(dst, y);
    int32_t x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= width; x += 4) Store(d + x, _mm_adds_epu8(Load(d + x), add));
#endif
    for (; x < width; ++x) {
      uint32_t p = d[x];
      uint32_t pr = std::min(255u, ((p >> 16) & 0xFFu) + ar);
      uint32_t pg = std::min(255u, ((p >> 8) & 0xFFu) + ag);
      uint32_t pb = std::min(255u, (p & 0xFFu) + ab);
      d[x] = (p & 0xFF000000u) | (pr << 16) | (pg << 8) | pb;
    }
  }
}

void Copy(const Block& dst, ConstBlock image, int32_t x, int32_t y) {
  for (int32_t row = 0; row < dst.height; ++row) {
    std::memcpy(Row(dst, row), Row(image, y + row) + x, static_cast<size_t>(dst.width) * 4);
  }
}

void BlendCopy(const Block& dst, ConstBlock image, const AlphaSpans& spans, int32_t x, int32_t y) {
  PrefetchBlock(dst);
  for (int32_t row = 0; row < dst.height; ++row) {
    uint32_t* d = Row(dst, row);
    const uint32_t* s = Row(image, y + row);
    spans.ForEach(y + row, x, x + dst.width, [&](AlphaSpans::Kind kind, int32_t begin, int32_t end) {
      if (kind == AlphaSpans::Kind::Opaque) std::memcpy(d + (begin - x), s + begin, static_cast<size_t>(end - begin) * 4);
      else if (kind == AlphaSpans::Kind::Mixed) BlendRow(d + (begin - x), s + begin, end - begin);
    });
  }
}

void BlendCopyReach(const Block& dst, ConstBlock image, int32_t imageWidth, const uint16_t* reach, int32_t x, int32_t y) {
  PrefetchBlock(dst);
  const int32_t right = std::min(imageWidth, x + dst.width);
  for (int32_t row = 0; row < dst.height; ++row) {
    const int32_t r = y + row, first = reach[2 * r], last = reach[2 * r + 1];
    const int32_t a = std::max(first, x), b = std::min(last, x + dst.width);
    if (b <= a) continue;
    // Past its reach the row is clear up to the picture's padded width.
    BlendRow(Row(dst, row) + (a - x), Row(image, r) + a, b - a, b == last ? right - a : 0);
  }
}

void ModulatedBlendCopy(const Block& dst, ConstBlock image, const AlphaSpans& spans, int32_t x, int32_t y, Tint tint) {
  const bool faded = (tint.r & tint.g & tint.b) == 255;
  PrefetchBlock(dst);
  for (int32_t row = 0; row < dst.height; ++row) {
    uint32_t* d = Row(dst, row);
    const uint32_t* s = Row(image, y + row);
    spans.ForEach(y + row, x, x + dst.width, [&](AlphaSpans::Kind kind, int32_t begin, int32_t end) {
      if (kind == AlphaSpans::Kind::Opaque && faded) FadeOpaqueRow(d + (begin - x), s + begin, end - begin, tint.a);
      else if (kind != AlphaSpans::Kind::Clear) ModulatedRow(d + (begin - x), s + begin, end - begin, tint);
    });
  }
}

void StretchCopy(const Block& dst, const Stretch& st, int32_t x, int32_t y, bool opaque, Tint tint,
                 StretchScratch* scratch) {
  if (st.fromW <= 0 || st.fromH <= 0 || st.width <= 0 || st.height <= 0 || dst.width <= 0) return;
  const Axis across(st.fromW, st.width), down(st.fromH, st.height);
  std::vector<int32_t>& columns = scratch->columns;
  columns.resize(static_cast<size_t>(dst.width) * 2);
  int32_t first = st.fromW, last = 0;
  for (int32_t c = 0; c < dst.width; ++c) {
    Axis::Sample h = across.At(x + c);
    columns[static_cast<size_t>(c) * 2] = h.first;
    columns[static_cast<size_t>(c) * 2 + 1] = (h.weight << 16) | (128 - h.weight);
    first = std::min(first, h.first);
    last = std::max(last, h.first);
  }
  // The blend down reads one column past the last used: a single-pixel source reads its pixel twice.
  const bool single = st.fromW == 1;
  const bool direct = opaque && tint.plain();
  scratch->row.resize(static_cast<size_t>(dst.width));
  uint32_t twice[4];
  // A picture row depends only on its two source rows (the columns first..last + 1 of them) and the
  // weight down; two equal source rows give the row across whatever the weight. Stretched panels
  // repeat rows by the hundred (a panel's middle, its side edges), so a row that would come out as
  // the one before is copied instead of sampled again.
  const size_t rowBytes = single ? 4 : static_cast<size_t>(last + 2 - first) * 4;
  const uint32_t* lastTop = nullptr;
  const uint32_t* lastBottom = nullptr;
  int32_t lastWeight = -1;
  bool lastEqual = false;
  const uint32_t* lastOut = nullptr;
  bool kindsFound = false;
  for (int32_t r = 0; r < dst.height; ++r) {
    Axis::Sample v = down.At(y + r);
    const uint32_t* top = Row(st.image, st.fromY + v.first) + st.fromX;
    const uint32_t* bottom = Row(st.image, st.fromY + v.second) + st.fromX;
    const uint32_t* from = top + (single ? 0 : first);
    const bool equal = top == bottom || std::memcmp(from, bottom + (single ? 0 : first), rowBytes) == 0;
    const bool repeat =
        lastOut != nullptr &&
        (equal ? lastEqual && (top == lastTop || std::memcmp(from, lastTop + (single ? 0 : first), rowBytes) == 0)
               : !lastEqual && top == lastTop && bottom == lastBottom && v.weight == lastWeight);
    uint32_t* d = Row(dst, r);
    uint32_t* out = direct ? d : scratch->row.data();
    if (repeat) {
      if (direct) std::memcpy(d, lastOut, static_cast<size_t>(dst.width) * 4);
    } else {
      lastTop = top;
      lastBottom = bottom;
      lastWeight = v.weight;
      lastEqual = equal;
      if (single) {
        twice[0] = twice[1] = top[0];
        twice[2] = twice[3] = bottom[0];
        top = twice;
        bottom = twice + 2;
      }
      BilinearRow(out, dst.width, top, bottom, first, last, columns.data(), v.weight, &scratch->down,
                  single ? 2 : st.fromW);
      kindsFound = false;
    }
    lastOut = out;
    if (direct) continue;
    if (!repeat) {
      if (tint.plain()) BlendRow(d, out, dst.width);
      else ModulatedRow(d, out, dst.width, tint);
      continue;
    }
    // A repeated row is cut into its runs once, then copied run by run.
    if (!kindsFound) RowKinds(out, dst.width, &scratch->kinds);
    kindsFound = true;
    BlendRowByKinds(d, out, scratch->kinds, tint);
  }
}

void StretchRows(const Block& surface, int32_t left, int32_t top, const Stretch& st, const RowSpan* rows,
                 size_t count, bool opaque, Tint tint, StretchScratch* scratch) {
  if (st.fromW <= 0 || st.fromH <= 0 || st.width <= 0 || st.height <= 0 || count == 0) return;
  const Axis across(st.fromW, st.width), down(st.fromH, st.height);
  int32_t lo = st.width, hi = 0;
  for (size_t i = 0; i < count; ++i) {
    lo = std::min(lo, rows[i].x0);
    hi = std::max(hi, rows[i].x1);
  }
  if (hi <= lo) return;
  // The samples across, once for every column any span uses (they do not change from row to row).
  std::vector<int32_t>& columns = scratch->columns;
  columns.resize(static_cast<size_t>(hi - lo) * 2);
  for (int32_t c = lo; c < hi; ++c) {
    Axis::Sample h = across.At(c);
    columns[static_cast<size_t>(c - lo) * 2] = h.first;
    columns[static_cast<size_t>(c - lo) * 2 + 1] = (h.weight << 16) | (128 - h.weight);
  }
  const bool single = st.fromW == 1;
  const bool direct = opaque && tint.plain();
  uint32_t twice[4];
  for (size_t i = 0; i < count; ++i) {
    const RowSpan& r = rows[i];
    const int32_t n = r.x1 - r.x0;
    if (n <= 0) continue;
    Axis::Sample v = down.At(r.y);
    const uint32_t* upper = Row(st.image, st.fromY + v.first) + st.fromX;
    const uint32_t* lower = Row(st.image, st.fromY + v.second) + st.fromX;
    if (single) {
      twice[0] = twice[1] = upper[0];
      twice[2] = twice[3] = lower[0];
      upper = twice;
      lower = twice + 2;
    }
    // Samples across never go back, so a span's first and last columns bound the ones it reads.
    const int32_t* k = columns.data() + static_cast<size_t>(r.x0 - lo) * 2;
    uint32_t* d = Row(surface, top + r.y) + left + r.x0;
    if (!direct && scratch->row.size() < static_cast<size_t>(n)) scratch->row.resize(static_cast<size_t>(n));
    uint32_t* out = direct ? d : scratch->row.data();
    BilinearRow(out, n, upper, lower, k[0], k[2 * (n - 1)], k, v.weight, &scratch->down, single ? 2 : st.fromW);
    if (direct) continue;
    if (tint.plain()) BlendRow(d, out, n);
    else ModulatedRow(d, out, n, tint);
  }
}

namespace {
// Two pixels mixed by f / 256 of the second, every channel at once (two channels per 32-bit lane).
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t f) {
  const uint32_t g = 256 - f;
  const uint32_t rb = (((a & 0xFF00FFu) * g + (b & 0xFF00FFu) * f) >> 8) & 0xFF00FFu;
  const uint32_t ag = (((a >> 8) & 0xFF00FFu) * g + ((b >> 8) & 0xFF00FFu) * f) & 0xFF00FF00u;
  return rb | ag;
}
}  // namespace

void TransformedRows(const Block& surface, const RowSpan* rows, size_t count, ConstBlock image, int32_t x0, int32_t y0,
                     int32_t x1, int32_t y1, const Affine& map, Tint tint, bool replace) {
  if (x1 <= x0 || y1 <= y0) return;
  constexpr float kOne = 65536.0f;  // image positions in 16.16 fixed point
  const int32_t lastX = x1 - 1, lastY = y1 - 1;
  const bool white = (tint.r & tint.g & tint.b) == 255;
  for (size_t i = 0; i < count; ++i) {
    const RowSpan& r = rows[i];
    uint32_t* d = Row(surface, r.y);
    // The first pixel's centre, less half a texel so that whole numbers land on texel centres.
    const float cx = static_cast<float>(r.x0) + 0.5f, cy = static_cast<float>(r.y) + 0.5f;
    const float u = map.u0 + cx * map.dux + cy * map.duy - 0.5f;
    const float v = map.v0 + cx * map.dvx + cy * map.dvy - 0.5f;
    auto fixed = [](float f) { return static_cast<int32_t>(std::clamp(f, -30000.0f, 30000.0f) * kOne); };
    int32_t fu = fixed(u), fv = fixed(v);
    const int32_t su = static_cast<int32_t>(map.dux * kOne), sv = static_cast<int32_t>(map.dvx * kOne);
    for (int32_t x = r.x0; x < r.x1; ++x, fu += su, fv += sv) {
      int32_t iu = fu >> 16, iv = fv >> 16;
      uint32_t wu = (static_cast<uint32_t>(fu) >> 8) & 0xFFu, wv = (static_cast<uint32_t>(fv) >> 8) & 0xFFu;
      int32_t iu1 = iu + 1, iv1 = iv + 1;
      if (iu < x0) iu = iu1 = x0, wu = 0;
      else if (iu1 > lastX) iu1 = iu = std::min(iu, lastX), wu = 0;
      if (iv < y0) iv = iv1 = y0, wv = 0;
      else if (iv1 > lastY) iv1 = iv = std::min(iv, lastY), wv = 0;
      const uint32_t* top = Row(image, iv);
      const uint32_t* bottom = Row(image, iv1);
      const uint32_t sample = Mix(Mix(top[iu], top[iu1], wu), Mix(bottom[iu], bottom[iu1], wu), wv);
      if (replace) {
        d[x] = sample;
        continue;
      }
      if ((sample >> 24) == 0) continue;
      if (white) {
        // The faded alpha, then the colour over what is there, two channels at a time.
        const uint32_t sa = Div255((sample >> 24) * tint.a), inv = 255u - sa;
        const uint32_t dst = d[x];
        const uint32_t rb = Div255Pair((sample & 0x00FF00FFu) * sa) + Div255Pair((dst & 0x00FF00FFu) * inv);
        const uint32_t g = Div255(((sample >> 8) & 0xFFu) * sa) + Div255(((dst >> 8) & 0xFFu) * inv);
        d[x] = ((sa + Div255((dst >> 24) * inv)) << 24) | (g << 8) | rb;
      } else {
        d[x] = ModulatedPixel(sample, d[x], tint.r, tint.g, tint.b, tint.a);
      }
    }
  }
}

void Deferred::Keep(const Op& op) {
  if (op.h <= 0) return;
  const int32_t b0 = op.y / kBandRows, b1 = (op.y + op.h - 1) / kBandRows;
  if (static_cast<size_t>(b1) >= bands_.size()) bands_.resize(static_cast<size_t>(b1) + 1);
  const uint32_t index = static_cast<uint32_t>(ops_.size());
  for (int32_t b = b0; b <= b1; ++b) bands_[static_cast<size_t>(b)].push_back(index);
  bandsUsed_ = std::max(bandsUsed_, b1 + 1);
  ops_.push_back(op);
}

void Deferred::Rect(Kind kind, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  if (w <= 0 || h <= 0 || y < 0) return;
  Keep(Op{kind, r, g, b, a, false, x, y, w, h, 0, 0, {}, 0, 0, nullptr, nullptr, 0, {}, false});
}

void Deferred::Rows(Kind kind, const RowSpan* rows, size_t count, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  const size_t first = rows_.size();
  rows_.insert(rows_.end(), rows, rows + count);
  CloseRows(kind, first, r, g, b, a);
}

void Deferred::CloseRows(Kind kind, size_t first, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  if (rows_.size() <= first) return;
  if (rows_[first].y < 0) {  // outside the surface: not drawn
    rows_.resize(first);
    return;
  }
  const int32_t top = rows_[first].y, bottom = rows_.back().y + 1;
  Keep(Op{kind, r, g, b, a, true, 0, top, 0, bottom - top, static_cast<uint32_t>(first),
          static_cast<uint32_t>(rows_.size()), {}, 0, 0, nullptr, nullptr, 0, {}, false});
}

void Deferred::Picture(Kind kind, int32_t x, int32_t y, int32_t w, int32_t h, ConstBlock image, int32_t ix, int32_t iy,
                       const AlphaSpans* spans, Tint tint, const uint16_t* reach, int32_t imageWidth) {
  if (w <= 0 || h <= 0 || y < 0) return;
  Keep(Op{kind, tint.r, tint.g, tint.b, tint.a, false, x, y, w, h, 0, 0, image, ix, iy, spans, reach, imageWidth, {},
          false});
}

void Deferred::Stretched(int32_t x, int32_t y, int32_t w, int32_t h, const Stretch& stretch, int32_t sx, int32_t sy,
                         bool opaque, Tint tint) {
  if (w <= 0 || h <= 0 || y < 0) return;
  Keep(Op{Kind::Stretch, tint.r, tint.g, tint.b, tint.a, false, x, y, w, h, 0, 0, stretch.image, sx, sy, nullptr,
          nullptr, 0, stretch, opaque});
}

void Deferred::Discard() {
  for (int32_t band = 0; band < bandsUsed_; ++band) bands_[static_cast<size_t>(band)].clear();
  ops_.clear();
  rows_.clear();
  bandsUsed_ = 0;
}

bool Deferred::FirstHidden(const std::vector<uint32_t>& list, int32_t top, int32_t bottom, int32_t width) {
  if (list.size() < 2) return false;
  auto allRows = [&](const Op& o) { return !o.spans && o.y <= top && o.y + o.h >= bottom; };
  const Op& first = ops_[list[0]];
  if (first.kind != Kind::Fill || !allRows(first) || first.x > 0 || first.x + first.w < width) return false;
  // Rectangles over all the band's rows that replace what is under them, joined across.
  covers_.clear();
  for (size_t i = 1; i < list.size(); ++i) {
    const Op& o = ops_[list[i]];
    if ((o.kind == Kind::Fill || o.kind == Kind::Copy) && allRows(o)) covers_.emplace_back(o.x, o.x + o.w);
  }
  std::sort(covers_.begin(), covers_.end());
  int32_t reach = 0;
  for (const auto& [from, to] : covers_) {
    if (from > reach) return false;
    reach = std::max(reach, to);
  }
  return reach >= width;
}

void Deferred::Draw(const Block& surface) {
  if (ops_.empty()) return;
  for (int32_t band = 0; band < bandsUsed_; ++band) {
    std::vector<uint32_t>& list = bands_[static_cast<size_t>(band)];
    const int32_t top = band * kBandRows, bottom = std::min(top + kBandRows, surface.height);
    const size_t from = FirstHidden(list, top, bottom, surface.width) ? 1 : 0;
    for (size_t at = from; at < list.size(); ++at) {
      Op& op = ops_[list[at]];
      if (op.spans) {
        // This band's rows of the shape: its spans go down, so they start where the last band's ended.
        // A shape ending in this band has all its rows left here.
        uint32_t end = op.y + op.h <= bottom ? op.last : op.first;
        while (end < op.last && rows_[end].y < bottom) ++end;
        const RowSpan* rows = rows_.data() + op.first;
        const size_t count = end - op.first;
        op.first = end;
        if (count == 0) continue;
        if (op.kind == Kind::BlendFill) {
          BlendFillRows(surface, rows, count, op.r, op.g, op.b, op.a);
        } else if (op.kind == Kind::AddFill) {
          for (size_t i = 0; i < count; ++i) {
            AddFill(Block{Row(surface, rows[i].y) + rows[i].x0, surface.pitch, rows[i].x1 - rows[i].x0, 1}, op.r, op.g,
                    op.b, op.a);
          }
        } else {
          FillSpans(surface, rows, count, Pack(op.a, op.r, op.g, op.b));
        }
        continue;
      }
      const int32_t y0 = std::max(op.y, top), y1 = std::min(op.y + op.h, bottom);
      if (y1 <= y0) continue;
      const Block part{Row(surface, y0) + op.x, surface.pitch, op.w, y1 - y0};
      switch (op.kind) {
        case Kind::Fill: pixels::Fill(part, Pack(op.a, op.r, op.g, op.b)); break;
        case Kind::BlendFill: pixels::BlendFill(part, op.r, op.g, op.b, op.a); break;
        case Kind::AddFill: pixels::AddFill(part, op.r, op.g, op.b, op.a); break;
        case Kind::Copy: pixels::Copy(part, op.image, op.ix, op.iy + (y0 - op.y)); break;
        case Kind::BlendCopy:
          if (op.reach) {
            pixels::BlendCopyReach(part, op.image, op.imageWidth, op.reach, op.ix, op.iy + (y0 - op.y));
          } else {
            pixels::BlendCopy(part, op.image, *op.alpha, op.ix, op.iy + (y0 - op.y));
          }
          break;
        case Kind::ModulatedCopy:
          pixels::ModulatedBlendCopy(part, op.image, *op.alpha, op.ix, op.iy + (y0 - op.y), Tint{op.r, op.g, op.b, op.a});
          break;
        case Kind::Stretch:
          pixels::StretchCopy(part, op.stretch, op.ix, op.iy + (y0 - op.y), op.opaque, Tint{op.r, op.g, op.b, op.a},
                              &scratch_);
          break;
      }
    }
    list.clear();
  }
  ops_.clear();
  rows_.clear();
  bandsUsed_ = 0;
}

bool IsOpaque(ConstBlock image, int32_t width, int32_t height) {
  for (int32_t y = 0; y < height; ++y) {
    const uint32_t* s = Row(image, y);
    uint32_t all = 0xFF000000u;
    for (int32_t x = 0; x < width; ++x) all &= s[x];
    if (all != 0xFF000000u) return false;
  }
  return true;
}

}  // namespace engine::pixels

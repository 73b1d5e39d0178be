#include "engine/render/PngWriter.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define DORVELIN_PNG_SHUFFLE 1
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

void PutU32(std::string& out, uint32_t v) {
  const char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                         static_cast<char>(v)};
  out.append(bytes, 4);
}

// A chunk: its length, type and data, and the CRC of type and data.
void PutChunk(std::string& out, const char type[4], const uint8_t* data, size_t size) {
  PutU32(out, static_cast<uint32_t>(size));
  const size_t typeAt = out.size();
  out.append(type, 4);
  if (size > 0) out.append(reinterpret_cast<const char*>(data), size);
  uint32_t crc = libdeflate_crc32(0, out.data() + typeAt, 4);
  if (size > 0) crc = libdeflate_crc32(crc, data, size);
  PutU32(out, crc);
}

// Deflate's bits go out least significant first; a Huffman code goes out from its first bit, so the
// codes below are kept reversed.
uint32_t Reversed(uint32_t code, int length) {
  uint32_t r = 0;
  for (int i = 0; i < length; ++i) {
    r = (r << 1) | (code & 1u);
    code >>= 1;
  }
  return r;
}

struct Symbol {
  uint32_t bits = 0;  // the code, and the extra bits after it
  int32_t length = 0;
};

// A deflate symbol with its extra bits: a match's length (257 to 285 for 3 to 258 bytes) or distance.
struct Coded {
  uint16_t symbol = 0;
  uint16_t value = 0;  // of the extra bits
  int32_t extra = 0;
};

struct LengthCodes {
  Coded of[259];
  LengthCodes() {
    static constexpr int kBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    for (int n = 3; n <= 258; ++n) {
      int i = n == 258 ? 28 : 27;
      while (kBase[i] > n) --i;
      of[n] = {static_cast<uint16_t>(257 + i), static_cast<uint16_t>(n - kBase[i]), i < 8 || i == 28 ? 0 : i / 4 - 1};
    }
  }
};

// A match's distance, 1 to 32768 bytes back.
Coded DistanceCode(int32_t d) {
  static constexpr int kBase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
  int i = 29;
  while (kBase[i] > d) --i;
  return {static_cast<uint16_t>(i), static_cast<uint16_t>(d - kBase[i]), i < 4 ? 0 : i / 2 - 1};
}

// The fixed codes are made over 288 literal and length symbols, of which 286 and 287 are never sent.
constexpr int kLitLen = 286, kLitLenFixed = 288, kDistances = 30, kLengthCodes = 19;

// The codes of one block: for literal bytes, the block's end and match lengths, and for distances.
struct Codes {
  uint8_t litLen[kLitLenFixed] = {};  // code lengths in bits, 0 for a symbol not used
  uint8_t distance[kDistances] = {};
  Symbol litLenCode[kLitLenFixed];
  Symbol distanceCode[kDistances];
};

// Canonical codes from their lengths, reversed for the bit order.
void AssignCodes(const uint8_t* lengths, int n, Symbol* codes) {
  int count[16] = {};
  for (int i = 0; i < n; ++i) ++count[lengths[i]];
  count[0] = 0;
  uint32_t next[16] = {};
  uint32_t code = 0;
  for (int bits = 1; bits < 16; ++bits) {
    code = (code + static_cast<uint32_t>(count[bits - 1])) << 1;
    next[bits] = code;
  }
  for (int i = 0; i < n; ++i) {
    codes[i] = lengths[i] ? Symbol{Reversed(next[lengths[i]]++, lengths[i]), lengths[i]} : Symbol{};
  }
}

// Huffman code lengths for the counts, none longer than limit. At least two symbols must be counted
// (a decoder takes only complete codes). Counts are halved until the longest code fits.
void BuildLengths(const uint32_t* counts, int n, int limit, uint8_t* lengths) {
  std::vector<uint64_t> weight(counts, counts + n);
  std::vector<int> leaves, parent(2 * static_cast<size_t>(n)), depth(2 * static_cast<size_t>(n));
  std::vector<uint64_t> node(2 * static_cast<size_t>(n));
  while (true) {
    leaves.clear();
    for (int i = 0; i < n; ++i) {
      lengths[i] = 0;
      if (weight[i] > 0) leaves.push_back(i);
    }
    std::sort(leaves.begin(), leaves.end(), [&](int a, int b) { return weight[a] < weight[b]; });
    const int m = static_cast<int>(leaves.size());
    // Leaves first in order of weight, then the joined nodes, which come out in order of weight too.
    for (int i = 0; i < m; ++i) node[i] = weight[leaves[i]];
    int leaf = 0, joined = m, next = m;
    auto lightest = [&] { return leaf < m && (joined >= next || node[leaf] <= node[joined]) ? leaf++ : joined++; };
    while (next < 2 * m - 1) {
      const int a = lightest(), b = lightest();
      node[next] = node[a] + node[b];
      parent[a] = parent[b] = next;
      ++next;
    }
    int longest = 0;
    depth[2 * m - 2] = 0;
    for (int k = 2 * m - 3; k >= 0; --k) depth[k] = depth[parent[k]] + 1;
    for (int i = 0; i < m; ++i) longest = std::max(longest, depth[i]);
    if (longest <= limit) {
      for (int i = 0; i < m; ++i) lengths[leaves[i]] = static_cast<uint8_t>(depth[i]);
      return;
    }
    for (uint64_t& w : weight) w = (w + 1) / 2;
  }
}

class BitWriter {
 public:
  explicit BitWriter(uint8_t* at) : at_(at) {}
  // length at most 32. Up to eight bytes past the last whole one may be written.
  void Put(uint32_t bits, int32_t length) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    PutLong(bits, length);
#else
    bits_ |= static_cast<uint64_t>(bits) << count_;
    count_ += length;
    if (count_ >= 32) {
      at_[0] = static_cast<uint8_t>(bits_);
      at_[1] = static_cast<uint8_t>(bits_ >> 8);
      at_[2] = static_cast<uint8_t>(bits_ >> 16);
      at_[3] = static_cast<uint8_t>(bits_ >> 24);
      at_ += 4;
      bits_ >>= 32;
      count_ -= 32;
    }
#endif
  }
  void Put(const Symbol& s) { Put(s.bits, s.length); }
  // length at most 56: several codes at once.
  void PutLong(uint64_t bits, int32_t length) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    bits_ |= bits << count_;  // fewer than eight bits are held between calls
    count_ += length;
    // The whole bytes go out every time, without a branch on whether there are any: codes of every
    // length come in no order a processor could guess.
    std::memcpy(at_, &bits_, 8);
    const int32_t whole = count_ >> 3;
    at_ += whole;
    bits_ >>= 8 * whole;
    count_ &= 7;
#else
    Put(static_cast<uint32_t>(bits), std::min(length, 32));
    if (length > 32) Put(static_cast<uint32_t>(bits >> 32), length - 32);
#endif
  }
  // The last bits, padded to a whole byte; where the next byte goes.
  uint8_t* Finish() {
    while (count_ > 0) {
      *at_++ = static_cast<uint8_t>(bits_);
      bits_ >>= 8;
      count_ -= 8;
    }
    count_ = 0;
    return at_;
  }

 private:
  uint8_t* at_;
  uint64_t bits_ = 0;
  int32_t count_ = 0;
};

// A row of the frame's pixels (little-endian B, G, R, A) in the file's order R, G, B (, A): blue and
// red swap. Up to 16 bytes past the row's end may be written.
void PackRowPlain(const uint32_t* src, int32_t width, size_t pixelBytes, uint8_t* dst) {
  for (int32_t x = 0; x < width; ++x) {
    const uint32_t p = src[x];
    const uint32_t rgba = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
    std::memcpy(dst + pixelBytes * static_cast<size_t>(x), &rgba, 4);
  }
}

#ifdef DORVELIN_PNG_SHUFFLE
__attribute__((target("ssse3"))) void PackRowShuffled(const uint32_t* src, int32_t width, size_t pixelBytes,
                                                       uint8_t* dst) {
  // Four pixels at a time, their bytes moved in one shuffle (the unused lanes are overwritten next).
  const __m128i order = pixelBytes == 3 ? _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1)
                                        : _mm_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
  int32_t x = 0;
  for (; x + 4 <= width; x += 4) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + pixelBytes * static_cast<size_t>(x)),
                     _mm_shuffle_epi8(four, order));
  }
  PackRowPlain(src + x, width - x, pixelBytes, dst + pixelBytes * static_cast<size_t>(x));
}
#endif

using PackRow = void (*)(const uint32_t*, int32_t, size_t, uint8_t*);

PackRow RowPacker() {
#ifdef DORVELIN_PNG_SHUFFLE
  if (__builtin_cpu_supports("ssse3")) return PackRowShuffled;
#endif
  return PackRowPlain;
}

// How many pixels from the first on, at most n, equal those of other (as far as mask keeps), and how
// many equal the pixel colour. A drawn frame is mostly long runs of both: they are compared four
// pixels at a time.
int32_t SameAsRow(const uint32_t* src, const uint32_t* other, int32_t n, uint32_t mask) {
  int32_t i = 0;
#if defined(__SSE2__)
  const __m128i keep = _mm_set1_epi32(static_cast<int32_t>(mask));
  for (; i + 4 <= n; i += 4) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(other + i));
    const __m128i apart = _mm_and_si128(_mm_xor_si128(a, b), keep);
    const int same = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(apart, _mm_setzero_si128())));
    if (same != 0xF) return i + __builtin_ctz(static_cast<unsigned>(~same));
  }
#endif
  while (i < n && ((src[i] ^ other[i]) & mask) == 0) ++i;
  return i;
}

int32_t SameAsPixel(const uint32_t* src, uint32_t pixel, int32_t n, uint32_t mask) {
  int32_t i = 0;
#if defined(__SSE2__)
  const __m128i keep = _mm_set1_epi32(static_cast<int32_t>(mask));
  const __m128i p = _mm_set1_epi32(static_cast<int32_t>(pixel & mask));
  for (; i + 4 <= n; i += 4) {
    const __m128i a = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), keep);
    const int same = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, p)));
    if (same != 0xF) return i + __builtin_ctz(static_cast<unsigned>(~same));
  }
#endif
  while (i < n && ((src[i] ^ pixel) & mask) == 0) ++i;
  return i;
}

// Deflate's fixed codes.
void FixedLengths(Codes& codes) {
  for (int v = 0; v < kLitLenFixed; ++v) codes.litLen[v] = v < 144 ? 8 : v < 256 ? 9 : v < 280 ? 7 : 8;
  for (uint8_t& d : codes.distance) d = 5;
}

// The code-length alphabet's order in a block's header.
constexpr int kLengthOrder[kLengthCodes] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// A block header's code lengths, run-length coded: (symbol, extra bits, their value) each.
void LengthRuns(const uint8_t* lengths, int n, std::vector<Coded>& runs) {
  runs.clear();
  for (int i = 0; i < n;) {
    const uint8_t v = lengths[i];
    int run = 1;
    while (i + run < n && lengths[i + run] == v) ++run;
    i += run;
    if (v == 0) {
      for (; run >= 11; run -= std::min(run, 138)) {
        runs.push_back({18, static_cast<uint16_t>(std::min(run, 138) - 11), 7});
      }
      if (run >= 3) {
        runs.push_back({17, static_cast<uint16_t>(run - 3), 3});
        run = 0;
      }
    } else {
      runs.push_back({v, 0, 0});
      --run;
      for (; run >= 3; run -= std::min(run, 6)) runs.push_back({16, static_cast<uint16_t>(std::min(run, 6) - 3), 2});
    }
    for (; run > 0; --run) runs.push_back({v, 0, 0});
  }
}

// What the encoder keeps from one frame to the next.
struct Scratch {
  std::vector<uint8_t> row;  // the filtered row at hand
  // The bytes written out as literals, in order (a byte of the frame at the most).
  std::unique_ptr<uint8_t[]> literals;
  size_t literalRoom = 0;
  // The filter byte 0 of a row, kLiterals | pixels written out, or kMatch | bytes << 1 | (1 for the
  // row above). Room for a token a byte, left unwritten until used (a frame needs a tenth of it).
  std::unique_ptr<uint16_t[]> tokens;
  size_t tokenRoom = 0;
  std::vector<Coded> runs;
};
constexpr uint16_t kMatch = 0x8000u, kLiterals = 0x4000u;
constexpr int32_t kMostLiterals = kLiterals - 1;  // pixels in one token

// How many pixels from the first on, at most n, are like neither the pixel before nor the one above
// (none above when above is null), as far as mask keeps. A textured stretch of a frame is made of
// them: they are looked for four at a time.
int32_t Fresh(const uint32_t* src, const uint32_t* above, int32_t n, uint32_t mask) {
  int32_t i = 0;
#if defined(__SSE2__)
  const __m128i keep = _mm_set1_epi32(static_cast<int32_t>(mask));
  const __m128i zero = _mm_setzero_si128();
  for (; i + 4 <= n; i += 4) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i - 1));
    __m128i like = _mm_cmpeq_epi32(_mm_and_si128(_mm_xor_si128(a, l), keep), zero);
    if (above) {
      const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i));
      like = _mm_or_si128(like, _mm_cmpeq_epi32(_mm_and_si128(_mm_xor_si128(a, u), keep), zero));
    }
    const int found = _mm_movemask_ps(_mm_castsi128_ps(like));
    if (found != 0) return i + __builtin_ctz(static_cast<unsigned>(found));
  }
#endif
  while (i < n && ((src[i] ^ src[i - 1]) & mask) != 0 && (!above || ((src[i] ^ above[i]) & mask) != 0)) ++i;
  return i;
}

// The filtered rows (each its filter byte 0, then its pixels) as a zlib stream of one deflate block. A
// frame is mostly runs of one colour and stretches that repeat the row above: each pixel is either the
// pixel before it again, the one above it again, or written out. Matches only ever reach the previous
// pixel or row, so they are found by comparing pixels, not searched for, which is several times quicker
// than a general compressor, for a somewhat larger file. The block's codes are made for the frame, or
// the fixed ones where those come out shorter. Returns the stream's end; out has room for the rows'
// bytes at nine bits each.
uint8_t* Deflate(const uint8_t* base, int32_t width, int32_t height, int32_t pitch, size_t pixelBytes,
                 uint8_t* out, Scratch& scratch) {
  static const LengthCodes lengthCodes;
  static const PackRow pack = RowPacker();
  const size_t rowBytes = static_cast<size_t>(width) * pixelBytes;
  const uint32_t mask = pixelBytes == 3 ? 0x00FFFFFFu : 0xFFFFFFFFu;
  // The previous row is within deflate's window unless the rows are very wide.
  const bool reachUp = rowBytes + 1 <= 32768;
  const Coded distances[2] = {DistanceCode(static_cast<int32_t>(pixelBytes)),
                              DistanceCode(reachUp ? static_cast<int32_t>(rowBytes + 1) : 1)};
  const int32_t longest = static_cast<int32_t>(258 / pixelBytes);  // pixels in one match
  const size_t filtered = static_cast<size_t>(height) * (rowBytes + 1);
  scratch.row.resize(rowBytes + 1 + 16);
  if (scratch.literalRoom < filtered) {
    scratch.literalRoom = filtered;
    scratch.literals.reset(new uint8_t[scratch.literalRoom]);
  }
  uint8_t* literalAt = scratch.literals.get();
  // A token a byte at the most.
  if (scratch.tokenRoom < filtered) {
    scratch.tokenRoom = filtered;
    scratch.tokens.reset(new uint16_t[scratch.tokenRoom]);
  }
  uint16_t* token = scratch.tokens.get();
  uint32_t litLenCounts[kLitLen] = {};
  uint32_t distanceCounts[kDistances] = {};
  uint32_t byteCounts[4][256] = {};  // of the literals written out
  auto repeat = [&](int32_t count, uint32_t fromAbove) {
    while (count > 0) {
      const int32_t n = std::min(count, longest);
      const uint32_t bytes = static_cast<uint32_t>(n) * static_cast<uint32_t>(pixelBytes);
      *token++ = static_cast<uint16_t>(kMatch | bytes << 1 | fromAbove);
      ++litLenCounts[lengthCodes.of[bytes].symbol];
      ++distanceCounts[distances[fromAbove].symbol];
      count -= n;
    }
  };
  uint32_t adler = 1;
  for (int32_t y = 0; y < height; ++y) {
    const auto* src = reinterpret_cast<const uint32_t*>(base + static_cast<size_t>(y) * static_cast<size_t>(pitch));
    const uint32_t* above =
        y > 0 && reachUp ? reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(src) - pitch) : nullptr;
    uint8_t* packed = scratch.row.data();
    packed[0] = 0;  // no filter
    pack(src, width, pixelBytes, packed + 1);
    adler = libdeflate_adler32(adler, packed, rowBytes + 1);  // while the row is at hand
    *token++ = 0;
    ++litLenCounts[0];
    int32_t x = 0;
    while (x < width) {
      const uint32_t here = src[x];
      const bool left = x > 0 && ((here ^ src[x - 1]) & mask) == 0;
      const bool up = above && ((here ^ above[x]) & mask) == 0;
      if (!left && !up) {
        // Pixels like neither neighbour (most of a textured picture) are written out as they are.
        const int32_t n = 1 + Fresh(src + x + 1, above ? above + x + 1 : nullptr, width - x - 1, mask);
        const uint8_t* at = packed + 1 + static_cast<size_t>(x) * pixelBytes;
        const size_t bytes = static_cast<size_t>(n) * pixelBytes;
        const uint8_t* const end = at + bytes;
        std::memcpy(literalAt, at, bytes);
        literalAt += bytes;
        // Counted over several tables: a byte that repeats (an opaque frame's alpha, a flat colour
        // channel) would otherwise wait on its own count's last increment each time.
        for (; at + 4 <= end; at += 4) {
          ++byteCounts[0][at[0]];
          ++byteCounts[1][at[1]];
          ++byteCounts[2][at[2]];
          ++byteCounts[3][at[3]];
        }
        for (; at < end; ++at) ++byteCounts[0][*at];
        for (int32_t rest = n; rest > 0; rest -= kMostLiterals) {
          *token++ = static_cast<uint16_t>(kLiterals | std::min(rest, kMostLiterals));
        }
        x += n;
        continue;
      }
      const int32_t sameLeft = left ? 1 + SameAsPixel(src + x + 1, here, width - x - 1, mask) : 0;
      const int32_t sameUp = up ? 1 + SameAsRow(src + x + 1, above + x + 1, width - x - 1, mask) : 0;
      if (sameUp >= sameLeft) {
        repeat(sameUp, 1);
        x += sameUp;
      } else {
        repeat(sameLeft, 0);
        x += sameLeft;
      }
    }
  }
  for (int v = 0; v < 256; ++v) litLenCounts[v] += byteCounts[0][v] + byteCounts[1][v] + byteCounts[2][v] + byteCounts[3][v];
  ++litLenCounts[256];  // the block's end

  // The frame's own codes. Each alphabet needs two symbols at least for a complete code.
  Codes dynamic, fixed;
  FixedLengths(fixed);
  for (int d = 0; std::count_if(distanceCounts, distanceCounts + kDistances, [](uint32_t c) { return c > 0; }) < 2; ++d) {
    if (distanceCounts[d] == 0) distanceCounts[d] = 1;
  }
  BuildLengths(litLenCounts, kLitLen, 15, dynamic.litLen);
  BuildLengths(distanceCounts, kDistances, 15, dynamic.distance);
  int litLens = kLitLen, distanceLens = kDistances;
  while (dynamic.litLen[litLens - 1] == 0) --litLens;
  while (dynamic.distance[distanceLens - 1] == 0) --distanceLens;
  uint8_t both[kLitLen + kDistances];
  std::copy(dynamic.litLen, dynamic.litLen + litLens, both);
  std::copy(dynamic.distance, dynamic.distance + distanceLens, both + litLens);
  LengthRuns(both, litLens + distanceLens, scratch.runs);
  uint32_t runCounts[kLengthCodes] = {};
  for (const Coded& r : scratch.runs) ++runCounts[r.symbol];
  for (int c = 0; std::count_if(runCounts, runCounts + kLengthCodes, [](uint32_t n) { return n > 0; }) < 2; ++c) {
    if (runCounts[c] == 0) runCounts[c] = 1;
  }
  uint8_t runLengths[kLengthCodes] = {};
  BuildLengths(runCounts, kLengthCodes, 7, runLengths);
  int lengthCodesSent = kLengthCodes;
  while (lengthCodesSent > 4 && runLengths[kLengthOrder[lengthCodesSent - 1]] == 0) --lengthCodesSent;

  // Which codes write the block shorter (the extra bits are the same with either).
  uint64_t header = 5 + 5 + 4 + 3 * static_cast<uint64_t>(lengthCodesSent);
  for (const Coded& r : scratch.runs) header += static_cast<uint64_t>(runLengths[r.symbol]) + static_cast<uint64_t>(r.extra);
  uint64_t dynamicBits = header, fixedBits = 0;
  for (int v = 0; v < kLitLen; ++v) {
    dynamicBits += static_cast<uint64_t>(litLenCounts[v]) * dynamic.litLen[v];
    fixedBits += static_cast<uint64_t>(litLenCounts[v]) * fixed.litLen[v];
  }
  for (int d = 0; d < kDistances; ++d) {
    dynamicBits += static_cast<uint64_t>(distanceCounts[d]) * dynamic.distance[d];
    fixedBits += static_cast<uint64_t>(distanceCounts[d]) * fixed.distance[d];
  }
  const bool own = dynamicBits < fixedBits;
  Codes& codes = own ? dynamic : fixed;
  AssignCodes(codes.litLen, kLitLenFixed, codes.litLenCode);
  AssignCodes(codes.distance, kDistances, codes.distanceCode);

  out[0] = 0x78;  // deflate, 32 KiB window
  out[1] = 0x01;
  BitWriter bits(out + 2);
  bits.Put(1, 1);  // the last block
  bits.Put(own ? 2 : 1, 2);
  if (own) {
    Symbol runCodes[kLengthCodes];
    AssignCodes(runLengths, kLengthCodes, runCodes);
    bits.Put(static_cast<uint32_t>(litLens - 257), 5);
    bits.Put(static_cast<uint32_t>(distanceLens - 1), 5);
    bits.Put(static_cast<uint32_t>(lengthCodesSent - 4), 4);
    for (int i = 0; i < lengthCodesSent; ++i) bits.Put(runLengths[kLengthOrder[i]], 3);
    for (const Coded& r : scratch.runs) {
      bits.Put(runCodes[r.symbol]);
      if (r.extra > 0) bits.Put(r.value, r.extra);
    }
  }
  // A match's length and distance, with their extra bits, as one run of bits (at most 20 and 18).
  struct Run {
    uint64_t bits = 0;
    int32_t length = 0;
  };
  Run matchBits[2][259];
  for (int k = 0; k < 2; ++k) {
    const Symbol& far = codes.distanceCode[distances[k].symbol];
    const uint64_t distance = far.bits | static_cast<uint64_t>(distances[k].value) << far.length;
    const int32_t distanceLength = far.length + distances[k].extra;
    for (int n = 3; n <= 258; ++n) {
      const Coded& c = lengthCodes.of[n];
      const Symbol& code = codes.litLenCode[c.symbol];
      const int32_t length = code.length + c.extra;
      matchBits[k][n] = {code.bits | static_cast<uint64_t>(c.value) << code.length | distance << length,
                         length + distanceLength};
    }
  }
  const Symbol* literal = codes.litLenCode;
  const uint8_t* at = scratch.literals.get();  // the next literal to write
  for (const uint16_t* t = scratch.tokens.get(); t < token; ++t) {
    if (*t & kMatch) {
      const Run& run = matchBits[*t & 1u][(*t >> 1) & 0x1FFu];
      bits.PutLong(run.bits, run.length);
    } else if (*t & kLiterals) {
      // Three literals at a time: three codes of at most 15 bits each go out as one.
      const uint8_t* const end = at + static_cast<size_t>(*t & kMostLiterals) * pixelBytes;
      for (; at + 3 <= end; at += 3) {
        const Symbol& a = literal[at[0]];
        const Symbol& b = literal[at[1]];
        const Symbol& c = literal[at[2]];
        bits.PutLong(a.bits | static_cast<uint64_t>(b.bits) << a.length |
                         static_cast<uint64_t>(c.bits) << (a.length + b.length),
                     a.length + b.length + c.length);
      }
      for (; at < end; ++at) bits.Put(literal[*at]);
    } else {
      bits.Put(literal[0]);  // a row's filter byte
    }
  }
  bits.Put(codes.litLenCode[256]);
  uint8_t* end = bits.Finish();
  for (int i = 3; i >= 0; --i) *end++ = static_cast<uint8_t>(adler >> (8 * i));
  return end;
}

}  // namespace

bool PngWriter::EncodeArgb(const void* pixels, int32_t width, int32_t height, int32_t pitch, std::string& out) {
  if (pixels == nullptr || width <= 0 || height <= 0 || pitch < width * 4) return false;
  const auto* base = static_cast<const uint8_t*>(pixels);
  // A frame drawn over a cleared background is opaque: then the file is RGB, a quarter fewer bytes.
  uint32_t all = 0xFFFFFFFFu;
  for (int32_t y = 0; y < height && (all >> 24) == 0xFFu; ++y) {
    const auto* src = reinterpret_cast<const uint32_t*>(base + static_cast<size_t>(y) * static_cast<size_t>(pitch));
    for (int32_t x = 0; x < width; ++x) all &= src[x];
  }
  const bool opaque = (all >> 24) == 0xFFu;
  const size_t pixelBytes = opaque ? 3 : 4;
  // The buffers are kept from one frame to the next (a frame is megabytes: fresh pages cost more than
  // the work). A byte is at most nine bits with the fixed codes, a match no more than the literals it
  // stands for, and the frame's own codes are used only where they come out shorter.
  struct Buffers {
    std::unique_ptr<uint8_t[]> packed;
    size_t room = 0;
    Scratch scratch;
  };
  thread_local Buffers buffers;
  const size_t rawSize = static_cast<size_t>(height) * (static_cast<size_t>(width) * pixelBytes + 1);
  const size_t bound = rawSize / 8 * 9 + 64;
  if (buffers.room < bound) {
    buffers.room = bound;
    buffers.packed.reset(new uint8_t[bound]);
  }
  const uint8_t* end = Deflate(base, width, height, pitch, pixelBytes, buffers.packed.get(), buffers.scratch);
  const size_t packedSize = static_cast<size_t>(end - buffers.packed.get());

  std::string png;
  png.reserve(packedSize + 64);
  png.append("\x89PNG\r\n\x1a\n", 8);
  uint8_t header[13] = {};
  for (int i = 0; i < 4; ++i) {
    header[i] = static_cast<uint8_t>(static_cast<uint32_t>(width) >> (24 - 8 * i));
    header[4 + i] = static_cast<uint8_t>(static_cast<uint32_t>(height) >> (24 - 8 * i));
  }
  header[8] = 8;   // bits per channel
  header[9] = opaque ? 2 : 6;  // RGB or RGBA
  PutChunk(png, "IHDR", header, sizeof header);
  PutChunk(png, "IDAT", buffers.packed.get(), packedSize);
  PutChunk(png, "IEND", nullptr, 0);
  out = std::move(png);
  return true;
}

}  // namespace engine

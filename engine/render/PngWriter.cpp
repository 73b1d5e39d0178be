#include "engine/render/PngWriter.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define DORVELIN_PNG_SHUFFLE 1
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

// Deflate's fixed Huffman codes: a literal byte, and a match's length (3 to 258 bytes) with its extra bits.
struct FixedCodes {
  Symbol literal[257];  // the bytes, and 256 for the end of the block
  Symbol match[259];
  FixedCodes() {
    auto code = [](int v) {
      if (v < 144) return Symbol{Reversed(0x30u + v, 8), 8};
      if (v < 256) return Symbol{Reversed(0x190u + (v - 144), 9), 9};
      if (v < 280) return Symbol{Reversed(static_cast<uint32_t>(v - 256), 7), 7};
      return Symbol{Reversed(0xC0u + (v - 280), 8), 8};
    };
    for (int v = 0; v <= 256; ++v) literal[v] = code(v);
    static constexpr int kBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    for (int n = 3; n <= 258; ++n) {
      int i = n == 258 ? 28 : 27;
      while (kBase[i] > n) --i;
      const int extra = i < 8 || i == 28 ? 0 : i / 4 - 1;
      const Symbol c = code(257 + i);
      match[n] = {c.bits | (static_cast<uint32_t>(n - kBase[i]) << c.length), c.length + extra};
    }
  }
};

// A match's distance (1 to 32768 bytes back) with its extra bits; the fixed distance codes are five bits.
Symbol Distance(int32_t d) {
  static constexpr int kBase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
  int i = 29;
  while (kBase[i] > d) --i;
  const int extra = i < 4 ? 0 : i / 2 - 1;
  return {Reversed(static_cast<uint32_t>(i), 5) | (static_cast<uint32_t>(d - kBase[i]) << 5), 5 + extra};
}

class BitWriter {
 public:
  explicit BitWriter(uint8_t* at) : at_(at) {}
  // length at most 32.
  void Put(uint32_t bits, int32_t length) {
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
  }
  void Put(const Symbol& s) { Put(s.bits, s.length); }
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

// The filtered rows (each its filter byte 0, then its pixels) as a zlib stream of one deflate block with
// the fixed codes. A frame is mostly runs of one colour and stretches that repeat the row above: each
// pixel is either the pixel before it again, the one above it again, or written out. Matches only ever
// reach the previous pixel or row, so they are found by comparing pixels, not searched for, which is
// several times quicker than a general compressor for a file somewhat larger. Returns the stream's end.
uint8_t* Deflate(const uint8_t* base, int32_t width, int32_t height, int32_t pitch, size_t pixelBytes,
                 uint8_t* out, std::vector<uint8_t>& row) {
  static const FixedCodes codes;
  static const PackRow pack = RowPacker();
  const size_t rowBytes = static_cast<size_t>(width) * pixelBytes;
  const uint32_t mask = pixelBytes == 3 ? 0x00FFFFFFu : 0xFFFFFFFFu;
  // The previous row is within deflate's window unless the rows are very wide.
  const bool reachUp = rowBytes + 1 <= 32768;
  const Symbol left = Distance(static_cast<int32_t>(pixelBytes));
  const Symbol up = reachUp ? Distance(static_cast<int32_t>(rowBytes + 1)) : Symbol{};
  const int32_t longest = static_cast<int32_t>(258 / pixelBytes);  // pixels in one match
  row.resize(rowBytes + 1 + 16);

  out[0] = 0x78;  // deflate, 32 KiB window
  out[1] = 0x01;
  BitWriter bits(out + 2);
  bits.Put(0b011, 3);  // the last block, fixed codes
  auto repeat = [&](int32_t count, const Symbol& distance) {
    while (count > 0) {
      const int32_t n = std::min(count, longest);
      bits.Put(codes.match[static_cast<size_t>(n) * pixelBytes]);
      bits.Put(distance);
      count -= n;
    }
  };
  uint32_t adler = 1;
  for (int32_t y = 0; y < height; ++y) {
    const auto* src = reinterpret_cast<const uint32_t*>(base + static_cast<size_t>(y) * static_cast<size_t>(pitch));
    const uint32_t* above =
        y > 0 && reachUp ? reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(src) - pitch) : nullptr;
    uint8_t* packed = row.data();
    packed[0] = 0;  // no filter
    pack(src, width, pixelBytes, packed + 1);
    adler = libdeflate_adler32(adler, packed, rowBytes + 1);
    bits.Put(codes.literal[0]);
    int32_t x = 0;
    while (x < width) {
      int32_t sameLeft = 0, sameUp = 0;
      if (x > 0) {
        const uint32_t before = src[x - 1] & mask;
        while (x + sameLeft < width && (src[x + sameLeft] & mask) == before) ++sameLeft;
      }
      if (above) {
        while (x + sameUp < width && ((src[x + sameUp] ^ above[x + sameUp]) & mask) == 0) ++sameUp;
      }
      if (sameUp == 0 && sameLeft == 0) {
        const uint8_t* at = packed + 1 + static_cast<size_t>(x) * pixelBytes;
        const Symbol& r = codes.literal[at[0]];
        const Symbol& g = codes.literal[at[1]];
        const Symbol& b = codes.literal[at[2]];
        bits.Put(r.bits | (g.bits << r.length) | (b.bits << (r.length + g.length)), r.length + g.length + b.length);
        if (pixelBytes == 4) bits.Put(codes.literal[at[3]]);
        ++x;
      } else if (sameUp >= sameLeft) {
        repeat(sameUp, up);
        x += sameUp;
      } else {
        repeat(sameLeft, left);
        x += sameLeft;
      }
    }
  }
  bits.Put(codes.literal[256]);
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
  // the work). A byte is at most nine bits, a match no more than the literals it stands for.
  struct Buffers {
    std::vector<uint8_t> row, packed;
  };
  thread_local Buffers buffers;
  const size_t rawSize = static_cast<size_t>(height) * (static_cast<size_t>(width) * pixelBytes + 1);
  const size_t bound = rawSize / 8 * 9 + 64;
  if (buffers.packed.size() < bound) buffers.packed.resize(bound);
  const uint8_t* end = Deflate(base, width, height, pitch, pixelBytes, buffers.packed.data(), buffers.row);
  const size_t packedSize = static_cast<size_t>(end - buffers.packed.data());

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
  PutChunk(png, "IDAT", buffers.packed.data(), packedSize);
  PutChunk(png, "IEND", nullptr, 0);
  out = std::move(png);
  return true;
}

}  // namespace engine

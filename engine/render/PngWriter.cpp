#include "engine/render/PngWriter.h"

#include <libdeflate.h>

#include <cstring>
#include <vector>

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

}  // namespace

bool PngWriter::EncodeArgb(const void* pixels, int32_t width, int32_t height, int32_t pitch, std::string& out) {
  if (pixels == nullptr || width <= 0 || height <= 0 || pitch < width * 4) return false;
  const auto* base = static_cast<const uint8_t*>(pixels);
  // Each row: the filter byte (0: none), then the pixels as they are. Deflate's fastest level finds
  // a frame's runs of one colour and its repeated rows quickest in the plain bytes, quicker than
  // after a sub or up filter (their zeros and small numbers make more short matches), for a file
  // of about the same size. The buffers are kept from one frame to the next (a frame is megabytes:
  // fresh pages cost more than the copying).
  struct Buffers {
    std::vector<uint8_t> raw, packed;
    libdeflate_compressor* compressor = nullptr;
    ~Buffers() {
      if (compressor != nullptr) libdeflate_free_compressor(compressor);
    }
  };
  thread_local Buffers buffers;
  if (buffers.compressor == nullptr) buffers.compressor = libdeflate_alloc_compressor(1);
  if (buffers.compressor == nullptr) return false;
  std::vector<uint8_t>& raw = buffers.raw;
  // The rows packed pixelBytes to a pixel; the alpha of every pixel read, ANDed together. Packing
  // without alpha stops at the first row with a pixel that is not opaque.
  auto pack = [&](size_t pixelBytes) {
    const size_t rowBytes = static_cast<size_t>(width) * pixelBytes;
    raw.resize(static_cast<size_t>(height) * (rowBytes + 1) + 1);  // a pixel is stored as four bytes
    uint32_t all = 0xFFFFFFFFu;
    for (int32_t y = 0; y < height; ++y) {
      const auto* src = reinterpret_cast<const uint32_t*>(base + static_cast<size_t>(y) * static_cast<size_t>(pitch));
      uint8_t* dst = raw.data() + static_cast<size_t>(y) * (rowBytes + 1);
      *dst++ = 0;
      for (int32_t x = 0; x < width; ++x) {
        // The frame's little-endian bytes are B, G, R, A and the file's R, G, B (, A): blue and red swap.
        const uint32_t p = src[x];
        all &= p;
        const uint32_t rgba = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
        std::memcpy(dst + pixelBytes * static_cast<size_t>(x), &rgba, 4);
      }
      if (pixelBytes == 3 && (all >> 24) != 0xFFu) break;
    }
    return all >> 24;
  };
  // A frame drawn over a cleared background is opaque: then the file is RGB, a quarter fewer bytes to
  // pack, and the rows are read once. One pixel that is not keeps the alpha channel: packed again
  // from the top.
  const bool opaque = pack(3) == 0xFFu;
  if (!opaque) pack(4);
  const size_t pixelBytes = opaque ? 3 : 4;
  const size_t rawSize = static_cast<size_t>(height) * (static_cast<size_t>(width) * pixelBytes + 1);
  std::vector<uint8_t>& packed = buffers.packed;
  packed.resize(libdeflate_zlib_compress_bound(buffers.compressor, rawSize));
  const size_t packedSize =
      libdeflate_zlib_compress(buffers.compressor, raw.data(), rawSize, packed.data(), packed.size());
  if (packedSize == 0) return false;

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
  PutChunk(png, "IDAT", packed.data(), packedSize);
  PutChunk(png, "IEND", nullptr, 0);
  out = std::move(png);
  return true;
}

}  // namespace engine

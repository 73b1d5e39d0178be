#include "engine/render/PngWriter.h"

#include <zlib.h>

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
  uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(out.data() + typeAt), 4);
  if (size > 0) crc = crc32(crc, data, static_cast<uInt>(size));
  PutU32(out, static_cast<uint32_t>(crc));
}

}  // namespace

bool PngWriter::EncodeArgb(const void* pixels, int32_t width, int32_t height, int32_t pitch, std::string& out) {
  if (pixels == nullptr || width <= 0 || height <= 0 || pitch < width * 4) return false;
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  // Each row: the filter byte (1, "sub": each byte less the same byte of the pixel to its left), then
  // RGBA. Sub turns runs of one colour into zeros, which deflate's fastest level packs well.
  std::vector<uint8_t> raw(static_cast<size_t>(height) * (rowBytes + 1));
  const auto* base = static_cast<const uint8_t*>(pixels);
  for (int32_t y = 0; y < height; ++y) {
    const auto* src = reinterpret_cast<const uint32_t*>(base + static_cast<size_t>(y) * static_cast<size_t>(pitch));
    uint8_t* dst = raw.data() + static_cast<size_t>(y) * (rowBytes + 1);
    *dst++ = 1;
    uint8_t left[4] = {0, 0, 0, 0};
    for (int32_t x = 0; x < width; ++x) {
      const uint32_t p = src[x];
      const uint8_t rgba[4] = {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                               static_cast<uint8_t>(p >> 24)};
      for (int c = 0; c < 4; ++c) {
        dst[c] = static_cast<uint8_t>(rgba[c] - left[c]);
        left[c] = rgba[c];
      }
      dst += 4;
    }
  }
  z_stream z{};
  if (deflateInit(&z, Z_BEST_SPEED) != Z_OK) return false;
  std::vector<uint8_t> packed(deflateBound(&z, static_cast<uLong>(raw.size())));
  z.next_in = raw.data();
  z.avail_in = static_cast<uInt>(raw.size());
  z.next_out = packed.data();
  z.avail_out = static_cast<uInt>(packed.size());
  const int result = deflate(&z, Z_FINISH);
  const size_t packedSize = z.total_out;
  deflateEnd(&z);
  if (result != Z_STREAM_END) return false;

  std::string png;
  png.reserve(packedSize + 64);
  png.append("\x89PNG\r\n\x1a\n", 8);
  uint8_t header[13] = {};
  for (int i = 0; i < 4; ++i) {
    header[i] = static_cast<uint8_t>(static_cast<uint32_t>(width) >> (24 - 8 * i));
    header[4 + i] = static_cast<uint8_t>(static_cast<uint32_t>(height) >> (24 - 8 * i));
  }
  header[8] = 8;   // bits per channel
  header[9] = 6;   // RGBA
  PutChunk(png, "IHDR", header, sizeof header);
  PutChunk(png, "IDAT", packed.data(), packedSize);
  PutChunk(png, "IEND", nullptr, 0);
  out = std::move(png);
  return true;
}

}  // namespace engine

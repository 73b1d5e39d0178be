/*
 * Decodes little-endian integers, byte runs and length-prefixed strings from a borrowed buffer.
 * Every read goes through Take, the one place that checks the bounds and moves the position.
 */
#include "src/save/CustomBinaryReader.h"

#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/base/Utf8.h"

const uint8_t* CustomBinaryReader::Take(size_t count) {
  // Comparing with what is left, instead of adding count to the position, cannot overflow for a
  // huge count. The throw comes before the position moves.
  if (count > Remaining()) {
    throw EndOfStreamError("need " + std::to_string(count) + " bytes, " + std::to_string(Remaining()) + " left");
  }
  const uint8_t* at = data_ + position_;
  position_ += count;
  return at;
}

template <class T>
T CustomBinaryReader::ReadLittle() {
  using U = std::make_unsigned_t<T>;
  const uint8_t* bytes = Take(sizeof(T));
  U bits = 0;
  // Each byte is widened to U before the shift, since shifting a promoted int by 32 or more is
  // undefined for 64-bit reads. Bytes 34 12 give 0x1234.
  for (size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<U>(static_cast<U>(bytes[i]) << (8 * i));
  return static_cast<T>(bits);
}

uint8_t CustomBinaryReader::ReadByte() { return *Take(1); }
int16_t CustomBinaryReader::ReadInt16() { return ReadLittle<int16_t>(); }
uint16_t CustomBinaryReader::ReadUInt16() { return ReadLittle<uint16_t>(); }
uint32_t CustomBinaryReader::ReadUInt32() { return ReadLittle<uint32_t>(); }
uint64_t CustomBinaryReader::ReadUInt64() { return ReadLittle<uint64_t>(); }
int64_t CustomBinaryReader::ReadInt64() { return ReadLittle<int64_t>(); }

std::vector<uint8_t> CustomBinaryReader::ReadBytes(size_t count) {
  const uint8_t* at = Take(count);
  return std::vector<uint8_t>(at, at + count);
}

std::string CustomBinaryReader::ReadString() {
  const uint16_t count = ReadUInt16();
  const uint8_t* at = Take(count);
  const std::string_view raw(reinterpret_cast<const char*>(at), count);
  std::string text;
  text.reserve(count);
  for (size_t i = 0; i < raw.size();) {
    // The loop has no step of its own: NextCodepoint advances i. A replacement takes three bytes,
    // so the text can grow longer than count.
    const std::optional<char32_t> codepoint = engine::NextCodepoint(raw, i);
    engine::AppendUtf8(text, codepoint.value_or(U'\uFFFD'));
  }
  return text;
}

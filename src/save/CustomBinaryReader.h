// The protocol's stream reader over bytes it does not own, never past their end: a read that needs more
// bytes than are left, a count past the end included, raises EndOfStreamError. Invalid UTF-8 in a string
// is not an error: each bad byte becomes U+FFFD.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

class EndOfStreamError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CustomBinaryReader {
 public:
  CustomBinaryReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  explicit CustomBinaryReader(const std::vector<uint8_t>& bytes) : CustomBinaryReader(bytes.data(), bytes.size()) {}

  uint8_t ReadByte();
  int16_t ReadInt16();
  uint16_t ReadUInt16();
  uint32_t ReadUInt32();
  uint64_t ReadUInt64();
  int64_t ReadInt64();
  std::string ReadString();
  std::vector<uint8_t> ReadBytes(size_t count);

  size_t Remaining() const { return size_ - position_; }

 private:
  template <class T>
  T ReadLittle();
  const uint8_t* Take(size_t count);

  const uint8_t* data_;
  size_t size_;
  size_t position_ = 0;
};

// A list read back: the count, then that many new items read in order. A count past the bytes left ends
// in EndOfStreamError at the first item that does not fit, never in a huge allocation.
template <class T>
std::vector<T> ReadList(CustomBinaryReader& reader) {
  const uint16_t count = reader.ReadUInt16();
  std::vector<T> list;
  list.reserve(std::min<size_t>(count, reader.Remaining()));
  for (uint16_t i = 0; i < count; ++i) {
    T item;
    item.ReadFromStream(reader);
    list.push_back(std::move(item));
  }
  return list;
}

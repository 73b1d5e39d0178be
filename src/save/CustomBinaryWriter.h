// The protocol's stream writer: integers little-endian, strings as a u16 UTF-8 byte count and the bytes,
// appended to a byte buffer it does not own. Nothing longer than 65,535 (string bytes, list items, byte
// runs) is written: it is refused, reported, and Refused() stays true, so that no frame is built from it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CustomBinaryWriter {
 public:
  static constexpr size_t MaxCount = 65535;  // string bytes, list items, body bytes

  explicit CustomBinaryWriter(std::vector<uint8_t>& stream) : stream_(&stream) {}

  void Write(uint8_t value);
  void Write(int16_t value);
  void Write(uint16_t value);
  void Write(uint32_t value);
  void Write(uint64_t value);
  void Write(int64_t value);
  void Write(const std::string& value);
  // The u16 count of a list or byte run; false (and reported, nothing written) when it is past MaxCount.
  bool WriteCount(size_t count, const char* what);
  void WriteBytes(const uint8_t* data, size_t size);

  bool Refused() const { return refused_; }
  std::vector<uint8_t>& Stream() { return *stream_; }

 private:
  template <class T>
  void WriteLittle(T value);

  std::vector<uint8_t>* stream_;
  bool refused_ = false;
};

// A list: the u16 item count, then each item's own write; refused (reported) past 65,535 items.
template <class T>
void WriteList(CustomBinaryWriter& writer, std::vector<T>& list, const char* what) {
  if (!writer.WriteCount(list.size(), what)) return;
  for (T& item : list) item.WriteToStream(writer);
}

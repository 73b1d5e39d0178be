/*
 * Appends integers, counted strings and byte runs to the borrowed buffer in the layout
 * CustomBinaryReader reads. A count past the limit sets a flag that is never cleared here, so one
 * check of Refused() after writing covers the whole message.
 */
#include "src/save/CustomBinaryWriter.h"

#include <type_traits>

#include "src/core/SdkManager.h"

template <class T>
void CustomBinaryWriter::WriteLittle(T value) {
  using U = std::make_unsigned_t<T>;
  const U bits = static_cast<U>(value);
  // The lowest byte goes first, whatever the machine's byte order: 0x1234 is written as 34 12.
  for (size_t i = 0; i < sizeof(T); ++i) stream_->push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void CustomBinaryWriter::Write(uint8_t value) { stream_->push_back(value); }
void CustomBinaryWriter::Write(int16_t value) { WriteLittle(value); }
void CustomBinaryWriter::Write(uint16_t value) { WriteLittle(value); }
void CustomBinaryWriter::Write(uint32_t value) { WriteLittle(value); }
void CustomBinaryWriter::Write(uint64_t value) { WriteLittle(value); }
void CustomBinaryWriter::Write(int64_t value) { WriteLittle(value); }

void CustomBinaryWriter::Write(const std::string& value) {
  // The count comes first, and a refused one must skip the bytes too, or they would follow without
  // a length.
  if (!WriteCount(value.size(), "string")) return;
  WriteBytes(reinterpret_cast<const uint8_t*>(value.data()), value.size());
}

bool CustomBinaryWriter::WriteCount(size_t count, const char* what) {
  if (count > MaxCount) {
    // Writing the low 16 bits would frame a different message than the one built: refuse it whole.
    refused_ = true;
    SdkManager::Bugly_Report("CustomBinaryWriter",
                             std::string("a ") + what + " of " + std::to_string(count) + " is past 65535, not framed");
    return false;
  }
  Write(static_cast<uint16_t>(count));
  return true;
}

void CustomBinaryWriter::WriteBytes(const uint8_t* data, size_t size) {
  // An empty run may come with a null pointer, so no pointer arithmetic is done on it.
  if (size > 0) stream_->insert(stream_->end(), data, data + size);
}

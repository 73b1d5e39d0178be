// The one reused buffer every outer frame is built in: the tag 13, the u16 message type, the u16 body
// length, the body. Main thread only; each build returns its own copy, which the caller may keep.
#pragma once
#include <cstdint>
#include <vector>

class CustomBinaryWriter;
class IProtocol;

class ProtocolBuffer {
 public:
  static constexpr uint8_t MSG_HEADER_TAG = 13;

  // The shared frame writer, emptied.
  static CustomBinaryWriter& Writer();
  // The frame of one message; empty when its body cannot be framed (reported by the writer).
  static std::vector<uint8_t> Frame(IProtocol& message);
};

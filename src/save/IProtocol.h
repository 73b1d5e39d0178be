// What every wire message and sub-record of the game server protocol is, requests and replies alike:
// a message type, a body read from and written to a stream, and one whole frame built from it.
#pragma once
#include <cstdint>
#include <vector>

#include "src/save/CustomBinaryReader.h"
#include "src/save/CustomBinaryWriter.h"

class IProtocol {
 public:
  static constexpr uint16_t SubRecordType = 65535;  // the type of records never framed alone

  virtual ~IProtocol() = default;
  virtual uint16_t GetMsgType() const = 0;
  virtual void ReadFromStream(CustomBinaryReader& reader) = 0;
  // Not const: a request's header is filled from the save on its first write.
  virtual void WriteToStream(CustomBinaryWriter& writer) = 0;
  // One whole frame of this message (ProtocolBuffer::Frame); empty when it cannot be framed: a
  // sub-record, or a string, list or body past 65,535, which is reported.
  virtual std::vector<uint8_t> buildPacket();

  bool operator==(const IProtocol&) const = default;
};

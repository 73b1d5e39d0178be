#include "src/save/ProtocolBuffer.h"

#include "src/save/CustomBinaryWriter.h"
#include "src/save/IProtocol.h"

std::vector<uint8_t> IProtocol::buildPacket() { return ProtocolBuffer::Frame(*this); }

CustomBinaryWriter& ProtocolBuffer::Writer() {
  static std::vector<uint8_t> cacheStream;
  static CustomBinaryWriter memoryWriter(cacheStream);
  cacheStream.clear();
  memoryWriter = CustomBinaryWriter(cacheStream);  // a fresh refusal mark with the emptied buffer
  return memoryWriter;
}

std::vector<uint8_t> ProtocolBuffer::Frame(IProtocol& message) {
  CustomBinaryWriter& frame = Writer();
  frame.Write(MSG_HEADER_TAG);
  frame.Write(message.GetMsgType());
  // The body gets a buffer of its own: its length goes before it.
  std::vector<uint8_t> body;
  CustomBinaryWriter bodyWriter(body);
  message.WriteToStream(bodyWriter);
  if (bodyWriter.Refused() || !frame.WriteCount(body.size(), "body")) return {};
  frame.WriteBytes(body.data(), body.size());
  return frame.Stream();
}

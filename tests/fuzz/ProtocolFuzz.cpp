// The protocol's frame and message readers on any bytes: the frame's tag, type and length, then the body
// read as every message class of that type (a request and a reply may share one). No input may crash or
// read past the bytes given; a message that reads writes itself again, and that writing is stable:
// reading it back and writing once more gives the same bytes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "src/save/ProtocolMessages.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Factory = std::function<std::unique_ptr<IProtocol>()>;

template <class T>
Factory Of() {
  return [] { return std::make_unique<T>(); };
}

std::vector<Factory> ClassesOf(uint16_t type) {
  switch (type) {
    case MessageType::MSG_REQ_MAIL_LIST: return {Of<CReqAnnonceMailList>()};
    case MessageType::MSG_RESP_RETURN_MESSAGE: return {Of<CCommonRespMsg>()};
    case MessageType::MSG_REQ_ITEM_PACKET: return {Of<CReqItemPacket>(), Of<CRespItemPacket>()};
    case MessageType::MSG_REQ_USER_LOGIN: return {Of<CUserLoginPacket>(), Of<CRespUserLoginPacket>()};
    case MessageType::MSG_REQ_ITEM_UPGRADE: return {Of<CItemUpgarde>()};
    case MessageType::MSG_REQ_DIAMOND_TO_COIN: return {Of<CDiamondToCoin>(), Of<CRespDimaonToCoin>()};
    case MessageType::MSG_REQ_EQUIP_TRANS: return {Of<CEquipTrans>()};
    case MessageType::MSG_REQ_TRUNCATE_USER: return {Of<CTruncateUser>()};
    case MessageType::MSG_REQ_LIFE_TRANS: return {Of<CLifeTransPacket>()};
    case MessageType::MSG_REQ_OBTAIN_TREASURE: return {Of<CReqObtainTreasure>()};
    case MessageType::MSG_REQ_APP_IN_PURCHASE: return {Of<CInAppPurchase>(), Of<CRespInAppPurchase>()};
    case MessageType::MSG_QUERY_IN_APP_PURCHASE: return {Of<CQueryIAPInfo>()};
    case MessageType::MSG_QUERY_FIRST_REWARD_INFO:
      return {Of<CQueryFirstRewardInfoPacket>(), Of<CRespFirstRewardInfo>()};
    case MessageType::MSG_REQ_EQUIP_COMPOSITE_TRANS: return {Of<CEquipCompositeTrans>()};
    case MessageType::MSG_SYNC_GAME_SYSTEM_MASK: return {Of<CReqSyncGameSystemMask>()};
    default: return {Of<CEquipmentItem>(), Of<CMaterialItem>(), Of<CHeroItem>()};  // sub-records too
  }
}

// The body as the message writes it; nothing when it refuses to (a string read with many bad bytes can
// grow past the limit as replacement characters).
std::optional<Bytes> BodyOf(IProtocol& message) {
  Bytes body;
  CustomBinaryWriter writer(body);
  message.WriteToStream(writer);
  if (writer.Refused()) return std::nullopt;
  return body;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SetUpFolders(DORVELIN_CONTENT_DIR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The frame: tag, type, length; a length past the input is cut to what is there, so that the body's
  // reader is bounded by the input (a cut-off body is one of the cases).
  CustomBinaryReader frame(data, size);
  uint16_t type = 0;
  size_t length = 0;
  try {
    if (frame.ReadByte() != ProtocolBuffer::MSG_HEADER_TAG) return 0;
    type = frame.ReadUInt16();
    length = frame.ReadUInt16();
  } catch (const EndOfStreamError&) {
    return 0;
  }
  const size_t start = size - frame.Remaining();
  const size_t bodySize = std::min(length, frame.Remaining());
  // A copy of exactly the body, so that the sanitizer sees any read past it.
  const Bytes body(data + start, data + start + bodySize);

  for (const Factory& make : ClassesOf(type)) {
    std::unique_ptr<IProtocol> message = make();
    try {
      CustomBinaryReader reader(body.data(), body.size());
      message->ReadFromStream(reader);
    } catch (const EndOfStreamError&) {
      continue;
    }
    const std::optional<Bytes> once = BodyOf(*message);
    if (!once) continue;
    std::unique_ptr<IProtocol> again = make();
    CustomBinaryReader reader(once->data(), once->size());
    again->ReadFromStream(reader);  // must not raise: it is what a message wrote
    if (reader.Remaining() != 0 || BodyOf(*again) != once) std::abort();
    (void)message->buildPacket();
  }
  return 0;
}

// The protocol's messages: every request, reply and sub-record framed and read back equal, every cut-off
// body an end of stream, the fields at their widths, and the received unique ids cut to length.
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "src/save/ProtocolMessages.h"
#include "tests/save/ProtocolSamples.h"

namespace {

using namespace protocol_samples;

TEST(ProtocolMessagesTest, EveryMessageReadsBackWhatItWrites) {
  const std::set<uint16_t> types = {4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  std::set<uint16_t> seen;
  for (const Sample& s : Samples()) {
    const std::shared_ptr<IProtocol> message = s.make();
    seen.insert(message->GetMsgType());
    const Bytes body = BodyOf(message->buildPacket(), message->GetMsgType());
    const std::shared_ptr<IProtocol> read = s.blank();
    CustomBinaryReader reader(body);
    read->ReadFromStream(reader);
    EXPECT_EQ(reader.Remaining(), 0u) << s.name;
    EXPECT_TRUE(s.equal(*message, *read)) << s.name;
    EXPECT_EQ(read->buildPacket(), message->buildPacket()) << s.name;
  }
  EXPECT_EQ(seen, types);
}

TEST(ProtocolMessagesTest, EveryCutOffBodyIsAnEndOfStream) {
  engine::LogCapture log;
  for (const Sample& s : Samples()) {
    const std::shared_ptr<IProtocol> message = s.make();
    const Bytes body = BodyOf(message->buildPacket(), message->GetMsgType());
    for (size_t cut = 0; cut < body.size(); ++cut) {
      CustomBinaryReader reader(body.data(), cut);
      const std::shared_ptr<IProtocol> read = s.blank();
      if (message->GetMsgType() == MessageType::MSG_REQ_ITEM_PACKET && !dynamic_cast<CReqItemPacket*>(read.get())) {
        // The item reply takes its own failures: reported, never raised.
        log.Clear();
        EXPECT_NO_THROW(read->ReadFromStream(reader)) << s.name << " cut at " << cut;
        EXPECT_TRUE(log.Contains("CRespItemPacket:ReadFromStream error")) << s.name << " cut at " << cut;
      } else {
        EXPECT_THROW(read->ReadFromStream(reader), EndOfStreamError) << s.name << " cut at " << cut;
      }
    }
  }
}

TEST(ProtocolMessagesTest, FieldsTravelAtTheirWidths) {
  // A negative status travels in its u16 form; the item request's u16 totals keep their low 16 bits.
  CCommonRespMsg status;
  status.m_nStatusCode = static_cast<uint16_t>(CCommonRespMsg::MSG_FORMAT_ERROR);
  EXPECT_EQ(BodyOf(status.buildPacket(), 6), (Bytes{0xFF, 0xFF, 0x00, 0x00}));
  EXPECT_EQ(status.dump(), "MsgType: 6\r\nm_nStatusCode: 65535");

  CReqItemPacket request;
  SetHeader(request);
  request.m_nLife = static_cast<uint16_t>(70000);
  EXPECT_EQ(request.m_nLife, 4464);

  CEquipTrans trade;
  SetHeader(trade);
  trade.m_nType = 2;
  const Bytes body = BodyOf(trade.buildPacket(), 11);
  EXPECT_EQ(body.back(), 2);  // the trade kind is one byte, last
}

TEST(ProtocolMessagesTest, AReceivedUniqueIdIsCutToThirtySevenCharacters) {
  struct Case {
    std::string sent, kept;
  } cases[] = {
      {std::string(40, 'a'), std::string(37, 'a')},
      {std::string(37, 'b'), std::string(37, 'b')},
      {std::string(36, 'c') + "\xC3\xA9\xC3\xA9", std::string(36, 'c') + "\xC3\xA9"},  // characters, not bytes
  };
  for (const Case& c : cases) {
    Bytes bytes;
    CustomBinaryWriter writer(bytes);
    CEquipmentItem item = Equip(c.sent, 1, 2, 3, 4);
    item.WriteToStream(writer);
    CEquipmentItem read;
    CustomBinaryReader reader(bytes);
    read.ReadFromStream(reader);
    EXPECT_EQ(read.m_nUniqueID, c.kept);
    EXPECT_EQ(read.m_nAmount, 4u);
  }
}

}  // namespace

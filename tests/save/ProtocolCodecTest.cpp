// The protocol's byte layer: little-endian primitives and strings byte for byte, the bounded reader
// (a count past the bytes left is an end of stream, bad UTF-8 becomes U+FFFD), the refusal of anything
// past 65,535, the frame, and the request header filled from the save once and read back untouched.
#include <functional>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "src/core/PlatformHelper.h"
#include "src/save/ProtocolMessages.h"
#include "tests/save/SaveRulesEnv.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Runs a write against an empty vector and returns the raw bytes, without a frame. The writer
// fills the vector it was given, so that vector has to exist before the writer does.
Bytes Written(const std::function<void(CustomBinaryWriter&)>& write) {
  Bytes bytes;
  CustomBinaryWriter writer(bytes);
  write(writer);
  return bytes;
}

// The bytes of a string as the protocol frames it.
Bytes StringBytes(const std::string& text) {
  // The length comes first as a u16, low byte first, and counts bytes, not characters: "ab" gives
  // 02 00 61 62, and é alone gives 02 00 C3 A9.
  return Written([&](CustomBinaryWriter& w) { w.Write(text); });
}

// The expected bytes are spelled out because a round trip alone would still pass if writer and
// reader shared the same wrong byte order.
TEST(ProtocolCodecTest, PrimitivesAndStringsAreLittleEndianByteForByte) {
  struct Case {
    const char* name;
    std::function<void(CustomBinaryWriter&)> write;
    std::function<bool(CustomBinaryReader&)> readsBack;
    Bytes expected;
  } cases[] = {
      {"u8", [](auto& w) { w.Write(uint8_t{0xAB}); }, [](auto& r) { return r.ReadByte() == 0xAB; }, {0xAB}},
      {"u16", [](auto& w) { w.Write(uint16_t{0x1234}); }, [](auto& r) { return r.ReadUInt16() == 0x1234; }, {0x34, 0x12}},
      {"i16 -2", [](auto& w) { w.Write(int16_t{-2}); }, [](auto& r) { return r.ReadInt16() == -2; }, {0xFE, 0xFF}},
      {"u32", [](auto& w) { w.Write(uint32_t{0x01020304}); },
       [](auto& r) { return r.ReadUInt32() == 0x01020304u; }, {0x04, 0x03, 0x02, 0x01}},
      {"u64", [](auto& w) { w.Write(uint64_t{0x0102030405060708}); },
       [](auto& r) { return r.ReadUInt64() == 0x0102030405060708u; }, {8, 7, 6, 5, 4, 3, 2, 1}},
      {"i64 -1", [](auto& w) { w.Write(int64_t{-1}); }, [](auto& r) { return r.ReadInt64() == -1; },
       Bytes(8, 0xFF)},
      {"ab", [](auto& w) { w.Write(std::string("ab")); }, [](auto& r) { return r.ReadString() == "ab"; },
       {0x02, 0x00, 0x61, 0x62}},
      {"empty", [](auto& w) { w.Write(std::string()); }, [](auto& r) { return r.ReadString().empty(); }, {0x00, 0x00}},
      {"e acute", [](auto& w) { w.Write(std::string("\xC3\xA9")); },
       [](auto& r) { return r.ReadString() == "\xC3\xA9"; }, {0x02, 0x00, 0xC3, 0xA9}},
  };
  for (const Case& c : cases) {
    const Bytes bytes = Written(c.write);
    EXPECT_EQ(bytes, c.expected) << c.name;
    CustomBinaryReader reader(bytes);
    EXPECT_TRUE(c.readsBack(reader)) << c.name;
    // Shows that the reader took exactly as many bytes as the writer produced, which a value check
    // alone would miss for a field read too narrow.
    EXPECT_EQ(reader.Remaining(), 0u) << c.name;
  }
}

// Each row lacks at least one byte of what it asks for. 05 00 61 62 announces five bytes with two
// left, and the list row announces 65,535 items with eight bytes behind the count. A count must be
// checked against what remains before it is used.
TEST(ProtocolCodecTest, TheReaderNeverReadsPastTheBytesItWasGiven) {
  struct Case {
    const char* name;
    Bytes bytes;
    std::function<void(CustomBinaryReader&)> read;
  } cases[] = {
      {"nothing for a byte", {}, [](auto& r) { r.ReadByte(); }},
      {"one byte of a u16", {0x01}, [](auto& r) { r.ReadUInt16(); }},
      {"three bytes of a u32", {1, 2, 3}, [](auto& r) { r.ReadUInt32(); }},
      {"seven bytes of a u64", Bytes(7, 1), [](auto& r) { r.ReadUInt64(); }},
      {"a string count past the bytes left", {0x05, 0x00, 0x61, 0x62}, [](auto& r) { r.ReadString(); }},
      {"the largest string count", {0xFF, 0xFF}, [](auto& r) { r.ReadString(); }},
      {"a byte run past the end", {1, 2}, [](auto& r) { r.ReadBytes(3); }},
      {"a list count past the items", {0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0},
       [](auto& r) { ReadList<CTimestampItem>(r); }},
  };
  for (const Case& c : cases) {
    CustomBinaryReader reader(c.bytes);
    EXPECT_THROW(c.read(reader), EndOfStreamError) << c.name;
  }
}

TEST(ProtocolCodecTest, InvalidUtf8IsReadAsReplacementCharacters) {
  // The count of 4 is in raw bytes. C3 opens a two-byte character, but 62 cannot continue it, so
  // only C3 is replaced and the b survives.
  const Bytes bytes = {0x04, 0x00, 0xFF, 0x61, 0xC3, 0x62};  // a stray byte, a, a cut-off é, b
  CustomBinaryReader reader(bytes);
  // The literal is split because a hex escape takes in all hex digits that follow: joined up, the
  // a and b would become part of the escape before them.
  EXPECT_EQ(reader.ReadString(), "\xEF\xBF\xBD" "a" "\xEF\xBF\xBD" "b");
}

TEST(ProtocolCodecTest, NothingPastTheSixteenBitLimitIsEverFramed) {
  engine::LogCapture log;
  // The limit itself still frames: count FF FF.
  const Bytes atLimit = StringBytes(std::string(65535, 'x'));
  ASSERT_EQ(atLimit.size(), 2u + 65535u);
  EXPECT_EQ(atLimit[0], 0xFF);
  EXPECT_EQ(atLimit[1], 0xFF);
  EXPECT_FALSE(log.Contains("past 65535"));

  Bytes bytes;
  CustomBinaryWriter writer(bytes);
  writer.Write(std::string(65536, 'x'));  // its low 16 bits would say 0
  EXPECT_TRUE(writer.Refused());
  // Not even the count was written, so a refused string leaves no partial bytes behind.
  EXPECT_TRUE(bytes.empty());

  // Four ways past the limit: one string, the sum of a body, a list count and a raw byte run. Each
  // has to end in an empty packet and a logged message, not in a length that has wrapped round.
  struct Case {
    const char* name;
    std::function<Bytes()> build;
  } cases[] = {
      {"a string of 65,536 bytes",
       [] {
         CInAppPurchase purchase;
         purchase.m_strReceiptData = std::string(65536, 'r');
         return purchase.buildPacket();
       }},
      {"a body past 65,535 bytes of strings under the limit",
       [] {
         CInAppPurchase purchase;
         // Each string of 40,000 passes its own check, but together they make a body of over
         // 80,000 bytes, which the frame's u16 length cannot hold.
         purchase.m_nProductID = std::string(40000, 'p');
         purchase.m_strReceiptData = std::string(40000, 'r');
         return purchase.buildPacket();
       }},
      {"a list of 65,536 items",
       [] {
         CEquipCompositeTrans combine;
         combine.m_arrCompositeInfo.resize(65536);
         return combine.buildPacket();
       }},
      {"a digest of 65,536 bytes",
       [] {
         CQueryIAPInfo query;
         query.m_arrSHA256.resize(65536);
         return query.buildPacket();
       }},
  };
  for (const Case& c : cases) {
    // Cleared for each row, so that a message logged for an earlier row cannot satisfy this one.
    log.Clear();
    EXPECT_TRUE(c.build().empty()) << c.name;
    EXPECT_TRUE(log.Contains("past 65535")) << c.name << ": " << log.Text();
  }
  // The refusal does not stick to the shared frame buffer: the next frame builds.
  CRespDimaonToCoin gold;
  // Five bytes of frame header plus two 4-byte amounts make 13.
  EXPECT_EQ(gold.buildPacket().size(), 13u);
}

TEST(ProtocolCodecTest, AGemsToGoldReplyFramesAsThirteenBytes) {
  CRespDimaonToCoin reply;
  reply.m_nCoins = 1000;
  reply.m_nDiamonds = 5;
  // 0D leads the frame, 0A 00 is message type 10, 08 00 is the body length of 8, E8 03 00 00 is
  // 1000 coins and 05 00 00 00 is 5 diamonds.
  const Bytes expected = {0x0D, 0x0A, 0x00, 0x08, 0x00, 0xE8, 0x03, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00};
  const Bytes first = reply.buildPacket();
  EXPECT_EQ(first, expected);
  EXPECT_EQ(reply.buildPacket(), first);  // the shared buffer is emptied before each build
}

TEST(ProtocolCodecTest, SubRecordsAreNeverFramedAlone) {
  CEquipmentItem equip;
  CMaterialItem material;
  CHeroItem hero;
  // These records travel inside other messages. Their type of 65535 marks the lack of a message
  // type, and buildPacket returns nothing instead of a frame carrying that number.
  for (IProtocol* record : std::initializer_list<IProtocol*>{&equip, &material, &hero}) {
    EXPECT_EQ(record->GetMsgType(), 65535);
    EXPECT_TRUE(record->buildPacket().empty());
  }
}

// Filling a header reads the current save, so these tests need the environment that starts one.
class ProtocolHeaderTest : public save_test::SaveRulesEnv {};

TEST_F(ProtocolHeaderTest, AnEmptyHeaderIsFilledFromTheSaveOnceAndASetOneIsKept) {
  LocalSave& save = Start();
  save.userInfo->UserID = "g-77";
  save.userInfo->ServerUserID = 4242;
  // The access token is the backend's session ticket, never the server user id anyone may know.
  std::string ticket = "ticket-A";
  // Captured by reference, so the later switch to ticket-B would show up in the second frame if
  // the header were fetched again.
  SaveLinks::Get().GetSessionTicket = [&ticket] { return ticket; };
  const std::string device = PlatformHelper::GetUUID();
  ASSERT_FALSE(device.empty());

  // Frames a header-only body as message type 8. The high length byte is fixed at 0, so this works
  // for headers under 256 bytes only.
  auto frameOf = [](const Bytes& header) {
    Bytes frame = {0x0D, 0x08, 0x00, static_cast<uint8_t>(header.size()), 0x00};
    frame.insert(frame.end(), header.begin(), header.end());
    return frame;
  };
  // Lays out the header in its stream order: user, version as a u16 with the low byte first,
  // device, token. Version 2 becomes 02 00.
  auto headerOf = [](const std::string& user, uint16_t version, const std::string& dev, const std::string& token) {
    Bytes header = StringBytes(user);
    header.push_back(static_cast<uint8_t>(version));
    header.push_back(static_cast<uint8_t>(version >> 8));
    for (const std::string& text : {dev, token}) {
      const Bytes b = StringBytes(text);
      header.insert(header.end(), b.begin(), b.end());
    }
    return header;
  };

  CUserLoginPacket filled;
  // Nothing was set on this message, so building it is what fetches the user, version 2, the
  // device and the ticket.
  EXPECT_EQ(filled.buildPacket(), frameOf(headerOf("g-77", 2, device, "ticket-A")));
  // Fetched once: later changes of the save's ids do not reach a message already written.
  save.userInfo->UserID = "g-78";
  save.userInfo->ServerUserID = 9;
  ticket = "ticket-B";
  EXPECT_EQ(filled.buildPacket(), frameOf(headerOf("g-77", 2, device, "ticket-A")));
  // A temporary user id wins over the stored one.
  save.userInfo->UserID_Temp = "t-1";
  CUserLoginPacket temp;
  // The accessor reads when called without an argument and sets when given one. Reading is enough
  // to trigger the fetch, with no packet built.
  EXPECT_EQ(temp.m_strUserID(), "t-1");

  CUserLoginPacket set;
  // UserID_Temp is still set at this point, so the frame below also shows that a value set by hand
  // wins over the temporary id.
  set.m_strUserID("set-user");
  set.m_nSoftVersion(7);
  set.m_strDeviceID("set-device");
  set.m_strAccessToken("set-token");
  EXPECT_EQ(set.buildPacket(), frameOf(headerOf("set-user", 7, "set-device", "set-token")));
}

TEST_F(ProtocolHeaderTest, AHeaderReadFromAStreamIsKeptAsRead) {
  LocalSave& save = Start();
  save.userInfo->UserID = "g-77";
  save.userInfo->ServerUserID = 4242;
  // Three empty strings take two bytes each for their counts and the version takes two more, which
  // makes the eight.
  const Bytes empty = {0, 0, 0, 0, 0, 0, 0, 0};  // four empty values, version 0 among them
  CUserLoginPacket read;
  CustomBinaryReader reader(empty);
  read.ReadFromStream(reader);
  EXPECT_EQ(read, CUserLoginPacket());  // nothing fetched from the save

  const Bytes some = [] {
    Bytes b = StringBytes("u");
    b.insert(b.end(), {0x03, 0x00});
    for (const char* text : {"d", "t"}) {
      const Bytes s = StringBytes(text);
      b.insert(b.end(), s.begin(), s.end());
    }
    return b;
  }();
  CustomBinaryReader reader2(some);
  // The same message is read a second time, and the stream's values replace the empty ones kept
  // from the first read.
  read.ReadFromStream(reader2);
  EXPECT_EQ(read.m_strUserID(), "u");
  EXPECT_EQ(read.m_nSoftVersion(), 3);
  EXPECT_EQ(read.m_strDeviceID(), "d");
  EXPECT_EQ(read.m_strAccessToken(), "t");
}

}  // namespace

// The protocol's messages: every request, reply and sub-record framed and read back equal, every cut-off
// body an end of stream, the log-in reply's lists read by position, the first-reward list, and the item
// reply that changes the bag only when it arrives whole and successful.
#include <functional>
#include <memory>
#include <set>
#include <type_traits>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/ProtocolMessages.h"
#include "tests/save/SaveRulesEnv.h"

namespace {

using Bytes = std::vector<uint8_t>;

CEquipmentItem Equip(const std::string& unique, uint64_t row, uint32_t id, uint32_t level, uint32_t amount) {
  CEquipmentItem item;
  item.m_nUniqueID = unique;
  item.m_nRowID = row;
  item.m_nEquipID = id;
  item.m_nLevel = level;
  item.m_nAmount = amount;
  return item;
}

template <class T>
void SetHeader(T& request) {
  request.m_strUserID("user-\xC3\xA9");
  request.m_nSoftVersion(3);
  request.m_strDeviceID("device");
  request.m_strAccessToken("token");
}

// One message of each kind with a distinct value in every field, and a fresh one of the same kind to
// read it into.
struct Sample {
  const char* name;
  std::function<std::shared_ptr<IProtocol>()> make;
  std::function<std::shared_ptr<IProtocol>()> blank;
  std::function<bool(const IProtocol&, const IProtocol&)> equal;
};

template <class T>
Sample Make(const char* name, std::function<void(T&)> fill) {
  return {name,
          [fill] {
            auto message = std::make_shared<T>();
            if constexpr (std::is_base_of_v<CProtocolBase, T>) SetHeader(*message);
            fill(*message);
            return message;
          },
          [] { return std::make_shared<T>(); },
          [](const IProtocol& a, const IProtocol& b) { return static_cast<const T&>(a) == static_cast<const T&>(b); }};
}

std::vector<Sample> Samples() {
  return {
      Make<CReqAnnonceMailList>("mail list", [](auto& m) { m.m_nLastMailID = 70001; }),
      Make<CReqItemPacket>("item request",
                           [](auto& m) {
                             m.m_nTransID = 11;
                             m.m_nPacketType = static_cast<uint16_t>(eItemType::EGameHarvestType);
                             m.m_nFromType = 3;
                             m.m_nExtraInfo = 70000;
                             m.m_nCoinAmount = 100000;
                             m.m_nDiamondAmount = 200000;
                             m.m_nLife = 65535;
                             m.m_nExperince = 4;
                             m.arrayEquipItems = {Equip("a", 1, 10101, 1, 1), Equip("b", 2, 10102, 2, 3)};
                             m.m_nNormalDiamondItem = 5;
                             m.m_nLargeDiamondItem = 6;
                             m.m_nRebornCount = 7;
                           }),
      Make<CUserLoginPacket>("log-in", [](auto&) {}),
      Make<CItemUpgarde>("upgrade",
                         [](auto& m) {
                           m.m_nTransID = 12;
                           m.m_nRowID = 0x0102030405060708;
                           m.m_nCoins = 300;
                           m.m_nDiamonds = 4;
                           m.arrayItems = {CMaterialItem{}, CMaterialItem{}};
                           m.arrayItems[0].m_nEquipID = 30101;
                           m.arrayItems[0].m_nMaterial = 9;
                           m.arrayItems[1].m_nMaterial = 1;
                         }),
      Make<CDiamondToCoin>("gems to gold",
                           [](auto& m) {
                             m.m_nTransID = 13;
                             m.m_nCoins = 1000;
                             m.m_nDiamonds = 5;
                           }),
      Make<CEquipTrans>("equipment trade",
                        [](auto& m) {
                          m.m_nTransID = 14;
                          m.m_stEquipItem = Equip("c", 3, 1205, 1, 2);
                          m.m_nCoins = 40000;
                          m.m_nDiamonds = 50;
                          m.m_nType = static_cast<uint8_t>(eEquipTransType::ETransBuyType);
                        }),
      Make<CTruncateUser>("truncate", [](auto&) {}),
      Make<CLifeTransPacket>("keys",
                             [](auto& m) {
                               m.m_nTransID = 15;
                               m.m_nMaterial = 60;
                               m.m_nType = static_cast<uint8_t>(eLifeTransType::ETransDiamondToRevival);
                             }),
      Make<CReqObtainTreasure>("card",
                               [](auto& m) {
                                 m.m_nTransID = 16;
                                 m.m_nCoin = 2500;
                                 m.m_stTreasureItems = Equip("d", 0, 101, 1, 1);
                               }),
      Make<CInAppPurchase>("purchase",
                           [](auto& m) {
                             m.m_nTransID = 17;
                             m.m_nPlatformIndex = 1;
                             m.m_nProductID = "gems_small";
                             m.m_strReceiptData = "{\"receipt\":1}";
                           }),
      Make<CQueryIAPInfo>("purchase query",
                          [](auto& m) {
                            m.m_nPlatformIndex = 2;
                            m.m_strProductID = "gems_large";
                            m.m_arrSHA256 = Bytes(32, 0xA5);
                          }),
      Make<CQueryFirstRewardInfoPacket>("first reward query", [](auto&) {}),
      Make<CEquipCompositeTrans>("combine",
                                 [](auto& m) {
                                   m.m_nTransID = 18;
                                   m.m_arrCompositeInfo = {Equip("e", 4, 1205, 1, 1), Equip("f", 5, 1205, 1, 1)};
                                 }),
      Make<CReqSyncGameSystemMask>("system open",
                                   [](auto& m) {
                                     m.m_syncMsg.m_nStatusCode = 1;
                                     m.m_syncMsg.m_strInfo = "";
                                   }),
      Make<CCommonRespMsg>("status",
                           [](auto& m) {
                             m.m_nStatusCode = static_cast<uint16_t>(CCommonRespMsg::MSG_PARSE_STRING_VALUE_FAILED);
                             m.m_strInfo = "bad";
                           }),
      Make<CRespItemPacket>("item reply",
                            [](auto& m) {
                              m.m_commMsg.m_nStatusCode = CCommonRespMsg::MSG_ARG_INVALID;
                              m.m_commMsg.m_strInfo = "no";
                              m.m_arrayEquipItems = {Equip("g", 6, 1205, 2, 1)};
                            }),
      Make<CRespUserLoginPacket>("log-in reply",
                                 [](auto& m) {
                                   m.m_arrayEquipData = {Equip("h", 7, 1205, 3, 1), Equip("i", 8, 101, 2, 1)};
                                   m.m_arrayRestoreData = {{-3, 20, 1719878400}, {1, 1, 5}};
                                   m.m_arrayTimestampData = {{1719878460}, {1719874800}};
                                   m.m_nTransID = 900;
                                   m.m_nCoins = 1234;
                                   m.m_nDiamonds = 56;
                                   m.m_nMaxLayer = 12;
                                   m.m_nLayerBoxID = 2;
                                   m.m_nLevel = 3;
                                   m.m_nExperince = 70;
                                   m.m_nTreasureRandomCount = 8;
                                   m.m_nBattleRebornCount = 9;
                                   m.m_strUserAccessToken = "access";
                                   m.m_nUserRawId = 0xFFFFFFFFFFull;
                                   m.m_nExtraNormalDiamondItem = 4;
                                   m.m_nExtraLargeDiamondItem = 5;
                                   m.m_nGameSystemMask = -2;
                                 }),
      Make<CRespDimaonToCoin>("gold reply",
                              [](auto& m) {
                                m.m_nCoins = 1000;
                                m.m_nDiamonds = 5;
                              }),
      Make<CRespInAppPurchase>("purchase reply",
                               [](auto& m) {
                                 m.m_strIAPTransID = "tx-1";
                                 m.m_nTotalCoins = 10;
                                 m.m_nTotalDiamonds = 20;
                                 m.m_nBattleRebornCount = 1;
                                 m.m_nNormalDiamondItems = 2;
                                 m.m_nLargeDiamondItems = 3;
                                 m.m_arrEquipInfo = {Equip("j", 9, 1205, 1, 1)};
                               }),
      Make<CRespFirstRewardInfo>("first reward reply",
                                 [](auto& m) {
                                   m.m_strProductId = "first";
                                   m.m_strRewardinfo = "[\"1,1,100\"]";
                                 }),
  };
}

// The body of a frame, after checking its tag, type and length.
Bytes BodyOf(const Bytes& frame, uint16_t type) {
  EXPECT_GE(frame.size(), 5u);
  if (frame.size() < 5) return {};
  EXPECT_EQ(frame[0], 13);
  EXPECT_EQ(frame[1] | (frame[2] << 8), type);
  EXPECT_EQ(static_cast<size_t>(frame[3] | (frame[4] << 8)), frame.size() - 5);
  return Bytes(frame.begin() + 5, frame.end());
}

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

TEST(ProtocolMessagesTest, TheLogInReplysListsAreReadByPosition) {
  CRespUserLoginPacket reply;
  reply.m_arrayTimestampData = {{1719878460}};
  reply.m_arrayRestoreData = {{2, 20, 99}};
  EXPECT_EQ(reply.GetServerTime(), 1719878460u);
  EXPECT_EQ(reply.GetHarvestTime(), 0u);
  EXPECT_EQ(reply.GetTime(-1), 0u);
  ASSERT_NE(reply.GetRestore(CRestoreItem::ELifeItemIndex), nullptr);
  EXPECT_EQ(reply.GetRestore(CRestoreItem::ELifeItemIndex)->m_i64Timestamp, 99u);
  EXPECT_EQ(reply.GetRestore(CRestoreItem::ENormalDiamondItemIndex), nullptr);
  EXPECT_EQ(reply.GetRestore(-1), nullptr);
}

TEST(ProtocolMessagesTest, TheFirstRewardListKeepsWholeNonZeroTriples) {
  struct Case {
    const char* name;
    std::string product, info;
    bool valid;
    std::vector<save_test::Triple> rewards;
  } cases[] = {
      {"mixed texts", "first", R"(["1,1,100","0,2,5","3,10101","x,1,1"])", true, {{1, 1, 100}}},
      {"two rewards and an empty text", "first", R"(["1,2,5","","3,1205,1"])", true, {{1, 2, 5}, {3, 1205, 1}}},
      {"no product", "", R"(["1,1,100"])", false, {}},
      {"no info", "first", "", false, {}},
      {"not JSON", "first", "[\"1,1,100\"", false, {}},
      {"an empty array", "first", "[]", false, {}},
      {"not an array", "first", R"({"a":"1,1,1"})", false, {}},
      {"a number in the array", "first", R"(["1,1,1",2])", false, {}},
  };
  for (const Case& c : cases) {
    CRespFirstRewardInfo info;
    info.m_strProductId = c.product;
    info.m_strRewardinfo = c.info;
    EXPECT_EQ(info.IsValid(), c.valid) << c.name;
    EXPECT_EQ(save_test::Triples(info.GetList()), c.rewards) << c.name;
  }
}

class ProtocolItemReplyTest : public save_test::SaveRulesEnv {};

TEST_F(ProtocolItemReplyTest, OnlyAWholeSuccessfulItemReplyReachesTheBag) {
  engine::LogCapture log;
  struct Case {
    const char* name;
    uint16_t status;
    size_t cut;  // bytes left off the end of the body
    bool applied;
  } cases[] = {
      {"ok", CCommonRespMsg::MSG_RESPONSE_OK, 0, true},
      {"data exists", CCommonRespMsg::MSG_RESP_DATA_EXIST, 0, true},
      {"an error", CCommonRespMsg::MSG_NOT_ENOUGH_CURRENCY, 0, false},
      {"a negative error", static_cast<uint16_t>(CCommonRespMsg::MSG_FORMAT_ERROR), 0, false},
      {"cut off", CCommonRespMsg::MSG_RESPONSE_OK, 1, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    LocalSave& save = Start();
    const std::string unique = "reply-" + std::to_string(n++);
    CRespItemPacket reply;
    reply.m_commMsg.m_nStatusCode = c.status;
    reply.m_arrayEquipItems = {Equip(unique, 1, 1205, 2, 1)};
    Bytes body = BodyOf(reply.buildPacket(), 7);
    body.resize(body.size() - c.cut);
    CRespItemPacket read;
    CustomBinaryReader reader(body);
    read.ReadFromStream(reader);
    EXPECT_EQ(save.GetEquipByUniqueID(unique) != nullptr, c.applied) << c.name;
  }
}

}  // namespace

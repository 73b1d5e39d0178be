/*
 * Builds the filled messages that the protocol tests frame, read back and cut short. Samples()
 * lists them through Make, and each entry carries functions that create a filled message, create a
 * blank one of the same type and compare two of them. A test frames the filled message, lets
 * BodyOf check and strip the frame, then reads the body into the blank one. Entries hold functions
 * and not messages, so every call creates a fresh object and no state passes between tests.
 */
#include "tests/save/ProtocolSamples.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace protocol_samples {

// The last three arguments share one type, so swapped values still compile. Equip("c", 3, 1205, 1,
// 2) means row 3, equipment 1205, level 1, amount 2.
CEquipmentItem Equip(const std::string& unique, uint64_t row, uint32_t id, uint32_t level, uint32_t amount) {
  CEquipmentItem item;
  item.m_nUniqueID = unique;
  item.m_nRowID = row;
  item.m_nEquipID = id;
  item.m_nLevel = level;
  item.m_nAmount = amount;
  return item;
}

namespace {

// T has to be named at the call: the fills are generic lambdas, from which the compiler cannot
// deduce it.
template <class T>
Sample Make(const char* name, std::function<void(T&)> fill) {
  // The values follow the member order of Sample: name, filled, blank, equal. The fill is captured
  // by copy because the functions outlive this call. The comparison casts without a check, so both
  // of its messages must be of type T, as those from one entry's own two factories are.
  return {name,
          [fill] {
            auto message = std::make_shared<T>();
            // Only types derived from CProtocolBase have the header. The test is made at compile
            // time, since with a plain if the call would also have to compile for replies that
            // lack it. It runs before the fill, so a fill can still change a header value.
            if constexpr (std::is_base_of_v<CProtocolBase, T>) SetHeader(*message);
            fill(*message);
            return message;
          },
          [] { return std::make_shared<T>(); },
          [](const IProtocol& a, const IProtocol& b) { return static_cast<const T&>(a) == static_cast<const T&>(b); }};
}

}  // namespace

// The names appear in failure texts. The round-trip test compares the message types found here
// with a fixed set, so a message of a new type, or removing the only sample of a type, means
// changing that set too. A request and its reply may share a type, as the item messages do.
std::vector<Sample> Samples() {
  return {
      Make<CReqAnnonceMailList>("mail list", [](auto& m) { m.m_nLastMailID = 70001; }),
      Make<CReqItemPacket>("item request",
                           [](auto& m) {
                             m.m_nTransID = 11;
                             m.m_nPacketType = static_cast<uint16_t>(eItemType::EGameHarvestType);
                             m.m_nFromType = 3;
                             // Too large for 16 bits: a field narrowed by mistake would read back
                             // as 70000 - 65536 = 4464. The two amounts below exceed 16 bits as
                             // well.
                             m.m_nExtraInfo = 70000;
                             m.m_nCoinAmount = 100000;
                             m.m_nDiamondAmount = 200000;
                             // The largest value this u16 field can hold.
                             m.m_nLife = 65535;
                             m.m_nExperince = 4;
                             // The two records differ in every field, so swapped or repeated list
                             // entries do not compare equal.
                             m.arrayEquipItems = {Equip("a", 1, 10101, 1, 1), Equip("b", 2, 10102, 2, 3)};
                             m.m_nNormalDiamondItem = 5;
                             m.m_nLargeDiamondItem = 6;
                             m.m_nRebornCount = 7;
                           }),
      Make<CUserLoginPacket>("log-in", [](auto&) {}),
      Make<CItemUpgarde>("upgrade",
                         [](auto& m) {
                           m.m_nTransID = 12;
                           // All eight bytes differ, so a lost or misplaced byte changes the
                           // value.
                           m.m_nRowID = 0x0102030405060708;
                           m.m_nCoins = 300;
                           m.m_nDiamonds = 4;
                           // The records start out blank and the second gets no equipment id, so
                           // one with a field left at its default makes the trip too.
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
                            // 32 bytes is the length of a SHA-256 digest. A5 on its own is not
                            // valid UTF-8, so a digest read as a string would come back as
                            // replacement characters.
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
                             // The cast is needed because the field is a u16 while the enum also
                             // has negative codes; MSG_FORMAT_ERROR, for one, travels as 65535.
                             m.m_nStatusCode = static_cast<uint16_t>(CCommonRespMsg::MSG_PARSE_STRING_VALUE_FAILED);
                             m.m_strInfo = "bad";
                           }),
      Make<CRespItemPacket>("item reply",
                            [](auto& m) {
                              // Has to stay a failure status. Reading a successful item reply puts
                              // its equipment into the bag, and the tests that loop over these
                              // samples start no save.
                              m.m_commMsg.m_nStatusCode = CCommonRespMsg::MSG_ARG_INVALID;
                              m.m_commMsg.m_strInfo = "no";
                              m.m_arrayEquipItems = {Equip("g", 6, 1205, 2, 1)};
                            }),
      Make<CRespUserLoginPacket>("log-in reply",
                                 [](auto& m) {
                                   m.m_arrayEquipData = {Equip("h", 7, 1205, 3, 1), Equip("i", 8, 101, 2, 1)};
                                   // The -3 checks that a restore entry's first field keeps its
                                   // sign.
                                   m.m_arrayRestoreData = {{-3, 20, 1719878400}, {1, 1, 5}};
                                   // Two different times, because this list is read by position
                                   // and a changed order must not compare equal.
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
                                   // Forty bits set, so a value cut to 32 bits would not compare
                                   // equal.
                                   m.m_nUserRawId = 0xFFFFFFFFFFull;
                                   m.m_nExtraNormalDiamondItem = 4;
                                   m.m_nExtraLargeDiamondItem = 5;
                                   // A negative mask, which must come back with its sign.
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

// Checks the five-byte frame header and returns what follows it. For the 13-byte gold reply the
// header is 0D, 0A 00, 08 00: the lead byte 13, type 10 and length 13 - 5 = 8.
Bytes BodyOf(const Bytes& frame, uint16_t type) {
  EXPECT_GE(frame.size(), 5u);
  // EXPECT_GE records the failure but does not stop the function. A refused message yields an
  // empty frame, and without this return the lines below would index past its end.
  if (frame.size() < 5) return {};
  EXPECT_EQ(frame[0], 13);
  // Both u16 values have their low byte first, so the second byte is shifted up by eight: 0A 00
  // gives 10.
  EXPECT_EQ(frame[1] | (frame[2] << 8), type);
  EXPECT_EQ(static_cast<size_t>(frame[3] | (frame[4] << 8)), frame.size() - 5);
  // Reached even after a wrong type or length, so the caller goes on with the bytes while the test
  // is already marked as failed.
  return Bytes(frame.begin() + 5, frame.end());
}

}  // namespace protocol_samples

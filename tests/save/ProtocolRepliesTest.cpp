// The protocol's replies: the log-in reply's lists read by position, the first-reward list, and the item
// reply that changes the bag only when it arrives whole and successful.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/ProtocolMessages.h"
#include "tests/save/ProtocolSamples.h"
#include "tests/save/SaveRulesEnv.h"

namespace {

using namespace protocol_samples;

// The lists carry no names, only positions, and may be shorter than expected. With one timestamp
// the server time is found and the harvest time is 0; a missing or negative position gives 0, or
// nullptr for a restore entry, so callers must check the pointer.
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
  // Validity concerns the whole text: a product, and a non-empty JSON array of strings. Single
  // texts are then dropped on their own: "0,2,5" has a zero, "3,10101" only two parts and "x,1,1"
  // no number. A non-string element voids the list, even beside a good triple.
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
    // A new id for each row, so that an item added by an earlier row cannot answer for this one.
    const std::string unique = "reply-" + std::to_string(n++);
    CRespItemPacket reply;
    reply.m_commMsg.m_nStatusCode = c.status;
    reply.m_arrayEquipItems = {Equip(unique, 1, 1205, 2, 1)};
    Bytes body = BodyOf(reply.buildPacket(), 7);
    // Cut after BodyOf, which compares the frame's length field with its real size and would fail
    // on a shortened frame.
    body.resize(body.size() - c.cut);
    CRespItemPacket read;
    CustomBinaryReader reader(body);
    // Reading is what applies the reply. With one byte missing the status still says OK, yet
    // nothing may reach the bag, and the read does not throw.
    read.ReadFromStream(reader);
    EXPECT_EQ(save.GetEquipByUniqueID(unique) != nullptr, c.applied) << c.name;
  }
}

}  // namespace

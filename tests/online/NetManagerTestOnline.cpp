// The request client going online, the server time it keeps until a log-in reply sets it, the item
// request of a reward list, and a log-in round trip through the loopback fixture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Preferences.h"
#include "src/online/HTTPSendClient.h"
#include "src/online/NetManager.h"
#include "src/save/CustomBinaryReader.h"
#include "src/save/LocalSave_Extra.h"
#include "tests/online/NetManagerTestEnv.h"
#include "tests/online/ProtocolLoopback.h"

namespace net_manager_test {

TEST_F(NetManagerTest, GoingOnlineLogsInOnceAndTellsTheScreens) {
  Start(42);
  std::vector<SendType> logins;
  // Replaces the real send, so the log-in is recorded with its send type and never answered.
  SaveLinks::Get().SendInternal = [&](std::shared_ptr<CProtocolBase> request, SendType type,
                                      std::function<void(const NetResponse&)>) {
    if (request->GetMsgType() == MessageType::MSG_REQ_USER_LOGIN) logins.push_back(type);
  };
  int resent = 0;
  SaveLinks::Get().SendCache = [&](const NetCacheOne&, std::function<void(const NetResponse&)>) { ++resent; };
  NetCaches* queue = NetManager::mNetCache();
  auto item = std::make_shared<CReqItemPacket>();
  // Gives the queue something to resend; with an empty queue the check for no sends while offline
  // would prove nothing.
  queue->Add(NetCacheOne{MessageType::MSG_REQ_ITEM_PACKET, 0, item}, false);
  queue->Init();
  // A stamp of -1 reads as offline.
  engine::Preferences::SetString("ServerTimestamp", "-1");
  EXPECT_FALSE(NetManager::IsNetConnect());
  Seconds(2);
  // Four frames ran but only one notification came: the screens are told of the change, not of
  // each check.
  EXPECT_EQ(notifications, std::vector<std::string>{"PUB_NETCONNECT_UPDATE"});  // gone offline
  EXPECT_EQ(resent, 0);  // nothing sent while offline
  EXPECT_TRUE(logins.empty());

  notifications.clear();
  // A leftover queue file under id 0, the name used before the account has an id. The account here
  // is 42, so going online has to delete this file, as checked below.
  ASSERT_TRUE(FileUtils::WriteRecordText(FileUtils::GetFullPath(NetCaches::GetFileName(0)), R"({"mList":[]})"));
  engine::Preferences::SetString("ServerTimestamp", "1798524000000");
  Seconds(2);
  EXPECT_EQ(notifications, std::vector<std::string>{"PUB_NETCONNECT_UPDATE"});
  // Several frames ran online, yet there is a single log-in, sent as eLoop.
  EXPECT_EQ(logins, std::vector<SendType>{SendType::eLoop});
  EXPECT_FALSE(engine::Files::Exists(SaveFile(NetCaches::GetFileName(0))));

  engine::Preferences::DeleteKey("ServerTimestamp");
  EXPECT_TRUE(NetManager::IsNetConnect());  // a missing stamp counts as online
}

TEST_F(NetManagerTest, GoingOnlineBeforeTheAccountHasAnIdKeepsTheQueuesOwnFile) {
  // With id 0 the file that going online would clear away is the queue's own, and deleting it
  // would lose the waiting requests.
  Start(0);
  NetCaches* queue = NetManager::mNetCache();
  queue->Add(NetCacheOne{MessageType::MSG_REQ_ITEM_PACKET, 0, std::make_shared<CReqItemPacket>()}, false);
  // The save is written in the background, so the writer has to finish before the file can be
  // checked.
  DrainWriter();
  ASSERT_TRUE(engine::Files::Exists(SaveFile(NetCaches::GetFileName(0))));
  engine::Preferences::SetString("ServerTimestamp", "-1");
  // The first call goes offline so that the second is a real change to online; no frames are
  // needed.
  NetManager::UpdateNetConnect();
  engine::Preferences::SetString("ServerTimestamp", "1798524000000");
  NetManager::UpdateNetConnect();
  // The entries read back from disk must match those in memory, so neither side lost the request.
  EXPECT_EQ(NetCaches::LoadEntries(0).size(), queue->mList.size());
  EXPECT_FALSE(queue->IsEmpty());
}

TEST_F(NetManagerTest, TheServerTimeHoldsStillUntilALogInReplySetsIt) {
  TestClock clock(1798524000);
  const int64_t first = NetManager::NetTime();
  EXPECT_EQ(first, 1798524000);
  clock += 60;
  // Reading the time does not move it: the clock is 60 seconds on, and the first value is still
  // returned.
  EXPECT_EQ(NetManager::NetTime(), first);
  EXPECT_EQ(NetManager::LocalTime(), 1798524060);
  clock += 60;
  // The clock now stands at 1798524120, but the local time keeps its first reading, 1798524060.
  EXPECT_EQ(NetManager::LocalTime(), 1798524060);
  NetManager::SetNetTime(1800000000);
  EXPECT_EQ(NetManager::NetTime(), 1800000000);
}

TEST_F(NetManagerTest, TheItemRequestOfARewardList) {
  LocalSave& save = Start(42);
  // Read before the packet is built, because building it takes the next transaction id.
  const uint32_t before = save.SaveExtra()->GetTransID();
  // One entry for each path: currency 1 goes to the coin amount, currency 3 to m_nLife, and the
  // equipment becomes an item of its own at level 1.
  const std::vector<DropModel::DropData> rewards = {
      {PropType::eCurrency, 1, 100}, {PropType::eCurrency, 3, 2}, {PropType::eEquip, 10101, 1}};
  auto packet = NetManager::GetItemPacket(&rewards, false);
  EXPECT_EQ(packet->m_nTransID, before + 1);
  EXPECT_EQ(packet->m_nCoinAmount, 100u);
  EXPECT_EQ(packet->m_nLife, 2);
  EXPECT_EQ(packet->m_nExperince, 0);
  ASSERT_EQ(packet->arrayEquipItems.size(), 1u);
  const CEquipmentItem& piece = packet->arrayEquipItems[0];
  EXPECT_EQ(piece.m_nEquipID, 10101u);
  EXPECT_EQ(piece.m_nLevel, 1u);
  EXPECT_EQ(piece.m_nAmount, 1u);
  EXPECT_EQ(piece.m_nUniqueID.size(), 37u);
  EXPECT_EQ(packet->m_nPacketType, 0);

  // The wire keeps the low 16 bits; what is granted comes from the list's own sum.
  const std::vector<DropModel::DropData> keys = {{PropType::eCurrency, 3, 70000}};
  // 70000 - 65536 = 4464 is what fits in the 16-bit field, while GetDropKey below still gives the
  // full 70000.
  EXPECT_EQ(NetManager::GetItemPacket(&keys, false)->m_nLife, 4464);
  EXPECT_EQ(DropModel::GetDropKey(&keys), 70000);
  // A null list is allowed and gives a packet with no coins and no equipment.
  auto empty = NetManager::GetItemPacket(nullptr, false);
  EXPECT_EQ(empty->m_nCoinAmount, 0u);
  EXPECT_TRUE(empty->arrayEquipItems.empty());
}

TEST_F(NetManagerTest, ALogInRoundTripThroughTheLoopbackFixture) {
  ProtocolLoopback server(1798524000, 4242);
  ASSERT_TRUE(server.Start());
  CUserLoginPacket login;
  login.m_strUserID("g-1");
  login.m_strDeviceID("install-1");
  login.m_strAccessToken("ticket-1");
  const Bytes reply = server.Put(login.buildPacket());
  CustomBinaryReader frame(reply);
  // A frame is the byte 13, a 16-bit type, a 16-bit length and the body. Each read moves the
  // reader on, so the order is fixed.
  ASSERT_EQ(frame.ReadByte(), 13);
  const uint16_t type = frame.ReadUInt16();
  const uint16_t length = frame.ReadUInt16();
  // The length counts the body alone, so it is compared once the header has been read.
  ASSERT_EQ(length, frame.Remaining());
  auto answer = HTTPSendClient::CreateProtocol(type, frame);
  ASSERT_NE(answer, nullptr);
  // CreateProtocol only makes an object of the right type; this call fills it from the same
  // reader, which now stands at the body.
  answer->ReadFromStream(frame);
  auto* loginReply = dynamic_cast<CRespUserLoginPacket*>(answer.get());
  ASSERT_NE(loginReply, nullptr);
  EXPECT_EQ(loginReply->GetServerTime(), 1798524000u);
  EXPECT_EQ(loginReply->GetHarvestTime(), 0u);
  // The time and the raw id are the two values the loopback was built with, and the token is the
  // one sent in the log-in.
  EXPECT_EQ(loginReply->m_nUserRawId, 4242u);
  EXPECT_EQ(loginReply->m_strUserAccessToken, "ticket-1");

  // Anything else: a status reply "argument invalid".
  const Bytes invalid = server.Put(CTruncateUser().buildPacket());
  CustomBinaryReader status(invalid);
  // Skips the leading byte; the length is skipped the same way after the type, leaving the reader
  // at the status body.
  status.ReadByte();
  ASSERT_EQ(status.ReadUInt16(), MessageType::MSG_RESP_RETURN_MESSAGE);
  status.ReadUInt16();
  CCommonRespMsg msg;
  msg.ReadFromStream(status);
  EXPECT_EQ(msg.m_nStatusCode, CCommonRespMsg::MSG_ARG_INVALID);
  // Two bytes are too short for a frame header, and they still get a reply of the same size as the
  // invalid-argument one.
  EXPECT_EQ(server.Put({0x01, 0x02}).size(), invalid.size());
  server.Stop();
}

}  // namespace net_manager_test

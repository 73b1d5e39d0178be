// The request client of this build: every send ends at its one attempt as offline, after the send call
// returned, and a cache send goes back to the queue; the response's success rules; the transport's own
// operations (addresses, reply factory, signature, certificate pinning); the online flag and the server
// time; the item request of a reward list; and a log-in round trip through the loopback fixture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/core/GameNode.h"
#include "src/online/HTTPSendClient.h"
#include "src/online/NetConfig.h"
#include "src/online/NetManager.h"
#include "src/online/OnlineLinks.h"
#include "src/save/CustomBinaryReader.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/ProtocolMessages.h"
#include "tests/online/ProtocolLoopback.h"
#include "tests/save/SaveTestEnv.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ReadFixture(const std::string& name) {
  const auto text = engine::Files::ReadAll(std::string(DORVELIN_FIXTURES_DIR) + "/online/" + name);
  return text ? Bytes(text->begin(), text->end()) : Bytes();
}

class NetManagerTest : public SaveTestEnv {
 protected:
  void SetUp() override {
    SaveTestEnv::SetUp();
    NetManager::ResetForTest();
    NetConfig::ResetForTest();
    OnlineLinks::Reset();
    OnlineLinks::Get().SendNotification = [this](const std::string& name) { notifications.push_back(name); };
  }
  void TearDown() override {
    engine::FrameLoop::Step(1.0f / 60.0f);  // the senders' deferred destruction
    NetManager::ResetForTest();
    OnlineLinks::Reset();
    SaveTestEnv::TearDown();
  }
  LocalSave& Start(uint64_t serverUser) {
    LocalSave* save = LocalSave::Instance();
    save->InitData();
    save->SetServerUserID(serverUser);
    return *save;
  }
  void Seconds(float seconds) {
    for (float t = 0; t < seconds; t += 0.5f) engine::FrameLoop::Step(0.5f);
  }
  std::vector<std::string> notifications;
};

struct Answers {
  int count = 0;
  bool success = true;
  bool timeOut = false;
  std::function<void(const NetResponse&)> Callback() {
    return [this](const NetResponse& response) {
      ++count;
      NetResponse copy = response;
      success = copy.IsSuccess();
      timeOut = copy.IsTimeOut();
    };
  }
};

TEST_F(NetManagerTest, EverySendEndsOnceAsOfflineAfterTheCallReturned) {
  Start(42);
  NetCaches* queue = NetManager::mNetCache();
  engine::FrameLoop::Step(1.0f / 60.0f);  // the start's own sends settle (the gem box's system sync)
  const size_t queued = queue->mList.size();

  Answers gold;
  NetManager::SendInternal(std::make_shared<CDiamondToCoin>(), SendType::eForceOnce, gold.Callback());
  EXPECT_EQ(gold.count, 0);  // never inside the send call
  engine::FrameLoop::Step(1.0f / 60.0f);
  EXPECT_EQ(gold.count, 1);
  EXPECT_FALSE(gold.success);
  EXPECT_TRUE(gold.timeOut);
  EXPECT_EQ(queue->mList.size(), queued);  // not a cache send: lost

  engine::LogCapture log;
  Answers combine;
  NetManager::SendInternal(std::make_shared<CEquipCompositeTrans>(), SendType::eForceOnce, 3, 10, combine.Callback());
  Seconds(25);  // past the second and third attempts' starts
  EXPECT_EQ(combine.count, 1);
  const std::string text = log.Text();
  const size_t first = text.find("No network 18 cache False");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(text.find("No network 18", first + 1), std::string::npos);

  Answers sync;
  auto request = std::make_shared<CReqSyncGameSystemMask>();
  NetManager::SendInternal(request, SendType::eCache, sync.Callback());
  engine::FrameLoop::Step(1.0f / 60.0f);
  EXPECT_EQ(sync.count, 1);
  ASSERT_EQ(queue->mList.size(), queued + 1);
  EXPECT_EQ(queue->mList.back().data, request);
  EXPECT_EQ(queue->mList.back().trycount, 0);
  EXPECT_EQ(queue->mList.back().sendcode, MessageType::MSG_SYNC_GAME_SYSTEM_MASK);
}

TEST_F(NetManagerTest, AResponseSucceedsOnAStatusOfZeroOrOne) {
  auto status = [](uint16_t code) {
    auto msg = std::make_shared<CCommonRespMsg>();
    msg->m_nStatusCode = code;
    return msg;
  };
  auto itemReply = [](uint16_t code) {
    auto reply = std::make_shared<CRespItemPacket>();
    reply->m_commMsg.m_nStatusCode = code;
    reply->m_arrayEquipItems.resize(1);
    return reply;
  };
  struct Case {
    const char* name;
    NetResponse response;
    bool success, timeOut, dataKept;
    int errorCode;  // -1: no error after the check
  };
  std::vector<Case> cases = {
      {"item reply, status 0", {itemReply(0), nullptr}, true, false, true, 0},
      {"item reply, status 8", {itemReply(8), nullptr}, false, false, false, 8},
      {"log-in reply", {std::make_shared<CRespUserLoginPacket>(), nullptr}, true, false, true, -1},
      {"status 1 alone", {nullptr, status(1)}, true, false, false, 1},
      {"status 2 alone", {nullptr, status(2)}, false, false, false, 2},
      {"nothing", {nullptr, nullptr}, false, true, false, -1},
  };
  for (Case& c : cases) {
    EXPECT_EQ(c.response.IsSuccess(), c.success) << c.name;
    EXPECT_EQ(c.response.IsTimeOut(), c.timeOut) << c.name;
    EXPECT_EQ(c.response.data != nullptr, c.dataKept) << c.name;
    EXPECT_EQ(c.response.error ? c.response.error->m_nStatusCode : -1, c.errorCode) << c.name;
  }
}

TEST_F(NetManagerTest, AddressesAndTheReplyFactory) {
  EXPECT_EQ(NetConfig::HttpPath(), "https://api.dorvelin.example:12020");
  EXPECT_EQ(NetConfig::GetPath(15, ""), NetConfig::HttpPath());
  EXPECT_EQ(NetConfig::GetPath(15, "10.9.8.7"), "https://10.9.8.7:12020/IAP_Verification");
  EXPECT_EQ(NetConfig::GetPath(7, "10.9.8.7"), "https://10.9.8.7:12020");
  EXPECT_EQ(NetConfig::GetIP(1), "api-b.dorvelin.example");
  EXPECT_EQ(NetConfig::GetIP(7), "api-a.dorvelin.example");
  const std::string random = NetConfig::RandomIP();
  EXPECT_TRUE(random == NetConfig::GetIP(0) || random == NetConfig::GetIP(1));

  Bytes none;
  CustomBinaryReader reader(none);
  struct Kind {
    uint16_t code;
    uint16_t replyType;  // 0: nothing
  };
  for (const Kind& k : {Kind{7, 7}, Kind{11, 7}, Kind{18, 7}, Kind{8, 8}, Kind{10, 10}, Kind{15, 15}, Kind{17, 17},
                        Kind{6, 0}, Kind{9, 0}, Kind{19, 0}, Kind{3, 0}}) {
    auto reply = HTTPSendClient::CreateProtocol(k.code, reader);
    EXPECT_EQ(reply ? reply->GetMsgType() : 0, k.replyType) << "code " << k.code;
  }
}

TEST_F(NetManagerTest, TheSignatureAndThePinnedCertificate) {
  HTTPSendClient* client = GameNode::m_Net()->gameObject()->AddComponent<HTTPSendClient>();
  // sha256 of the salt, "1700000000" and the bytes 0D 0A 00, computed with a separate tool.
  EXPECT_EQ(client->GetSHA256(1700000000, {0x0D, 0x0A, 0x00}),
            "62BF67160778AF83C4C55A4B83C92610CBA98594A3FC642B4C20C341EC5BA130");
  EXPECT_EQ(client->GetSHA256(-5, {}), "243BEEE283A4C35E5DC969FFD4793C926C44AFD4D538CCB8DB67073AAABD7147");
  client->DeInit();

  const Bytes pinned = ReadFixture("pinned.der");
  const Bytes other = ReadFixture("other.der");
  ASSERT_FALSE(pinned.empty());
  ASSERT_FALSE(other.empty());
  EXPECT_TRUE(HTTPSendClient::CVeltorSSLCertVerify::ValidateCertificate(pinned));
  engine::LogCapture log;
  EXPECT_FALSE(HTTPSendClient::CVeltorSSLCertVerify::ValidateCertificate(other));
  EXPECT_TRUE(log.Contains("Certificate Info Verify Failed"));
  Bytes cut(pinned.begin(), pinned.end() - 1);
  EXPECT_FALSE(HTTPSendClient::CVeltorSSLCertVerify::ValidateCertificate(cut));
  Bytes padded = pinned;
  padded.push_back(0);
  EXPECT_FALSE(HTTPSendClient::CVeltorSSLCertVerify::ValidateCertificate(padded));
}

TEST_F(NetManagerTest, GoingOnlineLogsInOnceAndTellsTheScreens) {
  Start(42);
  std::vector<SendType> logins;
  SaveLinks::Get().SendInternal = [&](std::shared_ptr<CProtocolBase> request, SendType type,
                                      std::function<void(const NetResponse&)>) {
    if (request->GetMsgType() == MessageType::MSG_REQ_USER_LOGIN) logins.push_back(type);
  };
  int resent = 0;
  SaveLinks::Get().SendCache = [&](const NetCacheOne&, std::function<void(const NetResponse&)>) { ++resent; };
  NetCaches* queue = NetManager::mNetCache();
  auto item = std::make_shared<CReqItemPacket>();
  queue->Add(NetCacheOne{MessageType::MSG_REQ_ITEM_PACKET, 0, item}, false);
  queue->Init();
  engine::Preferences::SetString("ServerTimestamp", "-1");
  EXPECT_FALSE(NetManager::IsNetConnect());
  Seconds(2);
  EXPECT_EQ(notifications, std::vector<std::string>{"PUB_NETCONNECT_UPDATE"});  // gone offline
  EXPECT_EQ(resent, 0);  // nothing sent while offline
  EXPECT_TRUE(logins.empty());

  notifications.clear();
  ASSERT_TRUE(FileUtils::WriteRecordText(FileUtils::GetFullPath(NetCaches::GetFileName(0)), R"({"mList":[]})"));
  engine::Preferences::SetString("ServerTimestamp", "1798524000000");
  Seconds(2);
  EXPECT_EQ(notifications, std::vector<std::string>{"PUB_NETCONNECT_UPDATE"});
  EXPECT_EQ(logins, std::vector<SendType>{SendType::eLoop});
  EXPECT_FALSE(engine::Files::Exists(SaveFile(NetCaches::GetFileName(0))));

  engine::Preferences::DeleteKey("ServerTimestamp");
  EXPECT_TRUE(NetManager::IsNetConnect());  // a missing stamp counts as online
}

TEST_F(NetManagerTest, GoingOnlineBeforeTheAccountHasAnIdKeepsTheQueuesOwnFile) {
  Start(0);
  NetCaches* queue = NetManager::mNetCache();
  queue->Add(NetCacheOne{MessageType::MSG_REQ_ITEM_PACKET, 0, std::make_shared<CReqItemPacket>()}, false);
  DrainWriter();
  ASSERT_TRUE(engine::Files::Exists(SaveFile(NetCaches::GetFileName(0))));
  engine::Preferences::SetString("ServerTimestamp", "-1");
  NetManager::UpdateNetConnect();
  engine::Preferences::SetString("ServerTimestamp", "1798524000000");
  NetManager::UpdateNetConnect();
  EXPECT_EQ(NetCaches::LoadEntries(0).size(), queue->mList.size());
  EXPECT_FALSE(queue->IsEmpty());
}

TEST_F(NetManagerTest, TheServerTimeHoldsStillUntilALogInReplySetsIt) {
  TestClock clock(1798524000);
  const int64_t first = NetManager::NetTime();
  EXPECT_EQ(first, 1798524000);
  clock += 60;
  EXPECT_EQ(NetManager::NetTime(), first);
  EXPECT_EQ(NetManager::LocalTime(), 1798524060);
  clock += 60;
  EXPECT_EQ(NetManager::LocalTime(), 1798524060);
  NetManager::SetNetTime(1800000000);
  EXPECT_EQ(NetManager::NetTime(), 1800000000);
}

TEST_F(NetManagerTest, TheItemRequestOfARewardList) {
  LocalSave& save = Start(42);
  const uint32_t before = save.SaveExtra()->GetTransID();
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
  EXPECT_EQ(NetManager::GetItemPacket(&keys, false)->m_nLife, 4464);
  EXPECT_EQ(DropModel::GetDropKey(&keys), 70000);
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
  ASSERT_EQ(frame.ReadByte(), 13);
  const uint16_t type = frame.ReadUInt16();
  const uint16_t length = frame.ReadUInt16();
  ASSERT_EQ(length, frame.Remaining());
  auto answer = HTTPSendClient::CreateProtocol(type, frame);
  ASSERT_NE(answer, nullptr);
  answer->ReadFromStream(frame);
  auto* loginReply = dynamic_cast<CRespUserLoginPacket*>(answer.get());
  ASSERT_NE(loginReply, nullptr);
  EXPECT_EQ(loginReply->GetServerTime(), 1798524000u);
  EXPECT_EQ(loginReply->GetHarvestTime(), 0u);
  EXPECT_EQ(loginReply->m_nUserRawId, 4242u);
  EXPECT_EQ(loginReply->m_strUserAccessToken, "ticket-1");

  // Anything else: a status reply "argument invalid".
  const Bytes invalid = server.Put(CTruncateUser().buildPacket());
  CustomBinaryReader status(invalid);
  status.ReadByte();
  ASSERT_EQ(status.ReadUInt16(), MessageType::MSG_RESP_RETURN_MESSAGE);
  status.ReadUInt16();
  CCommonRespMsg msg;
  msg.ReadFromStream(status);
  EXPECT_EQ(msg.m_nStatusCode, CCommonRespMsg::MSG_ARG_INVALID);
  EXPECT_EQ(server.Put({0x01, 0x02}).size(), invalid.size());
  server.Stop();
}

}  // namespace

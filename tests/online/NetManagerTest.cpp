// The request client of this build: every send ends at its one attempt as offline, after the send call
// returned, and a cache send goes back to the queue; the response's success rules; the transport's own
// operations (addresses, reply factory, signature, certificate pinning).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/core/GameNode.h"
#include "src/online/HTTPSendClient.h"
#include "src/online/NetConfig.h"
#include "src/online/NetManager.h"
#include "src/save/CustomBinaryReader.h"
#include "tests/online/NetManagerTestEnv.h"
#include "tests/online/ProtocolLoopback.h"

namespace net_manager_test {

TEST_F(NetManagerTest, EverySendEndsOnceAsOfflineAfterTheCallReturned) {
  Start(42);
  NetCaches* queue = NetManager::mNetCache();
  engine::FrameLoop::Step(1.0f / 60.0f);  // the start's own sends settle (the gem box's system sync)
  // Taken after the start's own sends have settled, so the later counts show only what this test
  // adds.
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
  // Runs 50 frames of half a second, long enough for a repeated attempt to show up in both the
  // answer count and the log.
  Seconds(25);  // past the second and third attempts' starts
  EXPECT_EQ(combine.count, 1);
  const std::string text = log.Text();
  const size_t first = text.find("No network 18 cache False");
  ASSERT_NE(first, std::string::npos);
  // The search text leaves out the cache part, so a second line for this request would be found
  // whichever flag it carried.
  EXPECT_EQ(text.find("No network 18", first + 1), std::string::npos);

  Answers sync;
  auto request = std::make_shared<CReqSyncGameSystemMask>();
  NetManager::SendInternal(request, SendType::eCache, sync.Callback());
  engine::FrameLoop::Step(1.0f / 60.0f);
  EXPECT_EQ(sync.count, 1);
  ASSERT_EQ(queue->mList.size(), queued + 1);
  // Compares pointers: the queue keeps the request object that was sent, not a copy. The try count
  // is still 0, so the failed attempt was not counted against the entry.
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
  // An item reply carries its status inside itself, so these cases start with no separate error;
  // the check has to take it from the reply.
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
    // IsSuccess comes first because it changes the response, and the lines below read the result.
    // The item reply with status 8 starts with data and a null error; after the check its data is
    // gone and the error holds 8. That error is also why it is not a time-out, unlike the case
    // with neither data nor error.
    EXPECT_EQ(c.response.IsSuccess(), c.success) << c.name;
    EXPECT_EQ(c.response.IsTimeOut(), c.timeOut) << c.name;
    EXPECT_EQ(c.response.data != nullptr, c.dataKept) << c.name;
    EXPECT_EQ(c.response.error ? c.response.error->m_nStatusCode : -1, c.errorCode) << c.name;
  }
}

TEST_F(NetManagerTest, AddressesAndTheReplyFactory) {
  EXPECT_EQ(NetConfig::HttpPath(), "https://api.dorvelin.example:12020");
  // Without an address the default base is returned, and even code 15 gets no path of its own.
  EXPECT_EQ(NetConfig::GetPath(15, ""), NetConfig::HttpPath());
  EXPECT_EQ(NetConfig::GetPath(15, "10.9.8.7"), "https://10.9.8.7:12020/IAP_Verification");
  EXPECT_EQ(NetConfig::GetPath(7, "10.9.8.7"), "https://10.9.8.7:12020");
  EXPECT_EQ(NetConfig::GetIP(1), "api-b.dorvelin.example");
  // An index of 7 does not wrap around: modulo two it would be 1 and give api-b.
  EXPECT_EQ(NetConfig::GetIP(7), "api-a.dorvelin.example");
  const std::string random = NetConfig::RandomIP();
  // The choice is random, so the test can only require one of the two addresses.
  EXPECT_TRUE(random == NetConfig::GetIP(0) || random == NetConfig::GetIP(1));

  Bytes none;
  // The reader is empty on purpose: the factory chooses the reply from the code alone, and the
  // body is read later by ReadFromStream.
  CustomBinaryReader reader(none);
  struct Kind {
    uint16_t code;
    uint16_t replyType;  // 0: nothing
  };
  // Requests 11 and 18 are answered with the same reply type as 7. Codes without a reply give
  // null, which the check below turns into 0.
  for (const Kind& k : {Kind{7, 7}, Kind{11, 7}, Kind{18, 7}, Kind{8, 8}, Kind{10, 10}, Kind{15, 15}, Kind{17, 17},
                        Kind{6, 0}, Kind{9, 0}, Kind{19, 0}, Kind{3, 0}}) {
    auto reply = HTTPSendClient::CreateProtocol(k.code, reader);
    EXPECT_EQ(reply ? reply->GetMsgType() : 0, k.replyType) << "code " << k.code;
  }
}

TEST_F(NetManagerTest, TheSignatureAndThePinnedCertificate) {
  // The client is a component, so it is added to the network node's object rather than constructed
  // directly.
  HTTPSendClient* client = GameNode::m_Net()->gameObject()->AddComponent<HTTPSendClient>();
  // sha256 of the salt, "1700000000" and the bytes 0D 0A 00, computed with a separate tool.
  EXPECT_EQ(client->GetSHA256(1700000000, {0x0D, 0x0A, 0x00}),
            "62BF67160778AF83C4C55A4B83C92610CBA98594A3FC642B4C20C341EC5BA130");
  // A negative time and an empty body are signed like other input.
  EXPECT_EQ(client->GetSHA256(-5, {}), "243BEEE283A4C35E5DC969FFD4793C926C44AFD4D538CCB8DB67073AAABD7147");
  client->DeInit();

  const Bytes pinned = ReadFixture("pinned.der");
  const Bytes other = ReadFixture("other.der");
  ASSERT_FALSE(pinned.empty());
  ASSERT_FALSE(other.empty());
  EXPECT_TRUE(HTTPSendClient::CVeltorSSLCertVerify::ValidateCertificate(pinned));
  // Capturing starts after the pinned certificate has passed, so the message can only come from
  // the rejected one.
  engine::LogCapture log;
  EXPECT_FALSE(HTTPSendClient::CVeltorSSLCertVerify::ValidateCertificate(other));
  EXPECT_TRUE(log.Contains("Certificate Info Verify Failed"));
  // The whole certificate has to match, length included: one byte less and one zero byte more are
  // both refused, so comparing only a common prefix would not do.
  Bytes cut(pinned.begin(), pinned.end() - 1);
  EXPECT_FALSE(HTTPSendClient::CVeltorSSLCertVerify::ValidateCertificate(cut));
  Bytes padded = pinned;
  padded.push_back(0);
  EXPECT_FALSE(HTTPSendClient::CVeltorSSLCertVerify::ValidateCertificate(padded));
}

}  // namespace net_manager_test

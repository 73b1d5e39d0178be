// The must-deliver queue: its files per server user (merged at start-up, read back by send code, bad
// entries reported), its limits (past 20 tries to the dead-letter file), its poll (nothing in battle,
// one send at a time, the head back at the tail, the re-login after a drained queue) and a change of
// server user that keeps every entry in its own user's file.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"
#include "src/core/GameLogic.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/save/NetCaches.h"
#include "src/save/NetResponse.h"
#include "tests/save/SaveTestEnv.h"

namespace {

std::shared_ptr<CReqItemPacket> Item(uint32_t trans, uint32_t coins = 0) {
  auto item = std::make_shared<CReqItemPacket>();
  item->m_nTransID = trans;
  item->m_nCoinAmount = coins;
  return item;
}

NetCacheOne Entry(std::shared_ptr<CProtocolBase> request, int32_t tries = 0) {
  NetCacheOne one;
  one.sendcode = request->GetMsgType();
  one.trycount = tries;
  one.data = std::move(request);
  return one;
}

uint32_t TransOf(const NetCacheOne& one) {
  if (auto* item = dynamic_cast<CReqItemPacket*>(one.data.get())) return item->m_nTransID;
  if (auto* life = dynamic_cast<CLifeTransPacket*>(one.data.get())) return life->m_nTransID;
  if (auto* iap = dynamic_cast<CInAppPurchase*>(one.data.get())) return iap->m_nTransID;
  return 0;
}

std::vector<uint32_t> Trans(const std::vector<NetCacheOne>& list) {
  std::vector<uint32_t> out;
  for (const NetCacheOne& one : list) out.push_back(TransOf(one));
  return out;
}

class NetCachesTest : public SaveTestEnv {
 protected:
  void SetUp() override {
    SaveTestEnv::SetUp();
    SaveLinks& links = SaveLinks::Get();
    links.IsNetConnect = [this] { return online; };
    links.UpdateNetConnect = [this] { ++connectivityChecks; };
    // The sender of this build: the callback at once, then a cache send's entry back in the queue.
    links.SendCache = [this](const NetCacheOne& entry, std::function<void(const NetResponse&)> callback) {
      sent.push_back(TransOf(entry));
      if (callback) callback(NetResponse{});
      if (answerBack) NetCaches::Live()->Add(entry, false);
    };
    links.SendInternal = [this](std::shared_ptr<CProtocolBase> request, SendType type,
                                std::function<void(const NetResponse&)>) {
      if (request->GetMsgType() == MessageType::MSG_REQ_USER_LOGIN) logins.emplace_back(request->GetMsgType(), type);
    };
  }
  void TearDown() override {
    GameLogic::SetInGame(false);
    engine::FrameLoop::ResetForTest();
    SaveTestEnv::TearDown();
  }

  LocalSave& Start(uint64_t serverUser) {
    LocalSave* save = LocalSave::Instance();
    save->InitData();
    save->SetServerUserID(serverUser);
    return *save;
  }
  // A queue file as an earlier run left it.
  void Store(uint64_t user, const std::string& json) {
    ASSERT_TRUE(FileUtils::WriteRecordText(FileUtils::GetFullPath(NetCaches::GetFileName(user)), json));
  }
  std::vector<NetCacheOne> OnDisk(uint64_t user) {
    DrainWriter();
    return NetCaches::LoadEntries(user);
  }
  // Frames of 0.05 s, so that the 0.2 s poll and its 0.1 s throttle both come round.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::FrameLoop::Step(0.05f);
  }

  bool online = true;
  bool answerBack = true;
  int connectivityChecks = 0;
  std::vector<uint32_t> sent;
  std::vector<std::pair<uint16_t, SendType>> logins;
};

TEST_F(NetCachesTest, StartUpMergesTheEntriesQueuedBeforeTheAccountHadAnId) {
  Start(42);
  Store(0, R"({"serveruserid":0,"mList":[{"sendcode":7,"trycount":5,"data":{"m_nTransID":1,"m_nCoinAmount":100,)"
           R"("arrayEquipItems":[{"m_nUniqueID":"u-1","m_nRowID":0,"m_nEquipID":10101,"m_nLevel":1,"m_nAmount":1}]}}]})");
  Store(42, R"({"serveruserid":42,"mList":[{"sendcode":13,"trycount":3,"data":{"m_nTransID":2,"m_nMaterial":5,"m_nType":1}}]})");
  NetCaches* queue = NetCaches::Make();
  EXPECT_EQ(queue->serveruserid, 42u);
  ASSERT_EQ(Trans(queue->mList), (std::vector<uint32_t>{1, 2}));
  auto* item = dynamic_cast<CReqItemPacket*>(queue->mList[0].data.get());
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->m_nCoinAmount, 100u);
  ASSERT_EQ(item->arrayEquipItems.size(), 1u);
  EXPECT_EQ(item->arrayEquipItems[0].m_nEquipID, 10101u);
  EXPECT_FALSE(engine::Files::Exists(SaveFile("0-netcache.txt")));
  const std::vector<NetCacheOne> stored = OnDisk(42);
  ASSERT_EQ(Trans(stored), (std::vector<uint32_t>{1, 2}));
  for (const NetCacheOne& one : stored) EXPECT_EQ(one.trycount, 0);  // tries never survive a restart
  EXPECT_EQ(stored[1].sendcode, MessageType::MSG_REQ_LIFE_TRANS);
}

TEST_F(NetCachesTest, OnlyTheThreeKindsItCanSendAgainAreReadBack) {
  struct Case {
    const char* entry;
    const char* report;  // nullptr: read back, or skipped without a word
    bool kept;
  };
  const Case cases[] = {
      {R"({"sendcode":19,"trycount":0,"data":{"m_syncMsg":{}}})", nullptr, false},
      {R"({"sendcode":7,"trycount":0,"data":{"m_nTransID":"seven"}})", "GameOver DeserializeObject failed.", false},
      {R"({"sendcode":7,"trycount":0,"data":[1,2]})", "GameOver DeserializeObject failed.", false},
      {R"({"sendcode":13,"trycount":0,"data":{"m_nMaterial":70000}})", "key DeserializeObject failed.", false},
      {R"({"sendcode":15,"trycount":0,"data":{"m_strReceiptData":5}})", "iap DeserializeObject failed.", false},
      {R"({"sendcode":15,"trycount":0,"data":{"m_nTransID":9,"m_nProductID":"com.dorvelin.gems","m_strReceiptData":"r"}})",
       nullptr, true},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    const std::vector<NetCacheOne> read =
        NetCaches::ParseEntries(std::string(R"({"serveruserid":1,"mList":[)") + c.entry + "]}");
    EXPECT_EQ(read.size(), c.kept ? 1u : 0u) << c.entry;
    if (c.report) {
      EXPECT_TRUE(log.Contains(std::string("NetManager_Cache:") + c.report)) << c.entry;
    } else {
      EXPECT_FALSE(log.Contains("NetManager_Cache")) << c.entry;
    }
  }
  for (const char* broken : {"", "not json", "[]", R"({"mList":{}})", R"({"mList":[]})"}) {
    EXPECT_TRUE(NetCaches::ParseEntries(broken).empty()) << broken;
  }
}

TEST_F(NetCachesTest, AnEntryPastTwentyTriesGoesToTheDeadLetterFile) {
  Start(42);
  NetCaches* queue = NetCaches::Make();
  auto receipt = std::make_shared<CInAppPurchase>();
  receipt->m_nTransID = 77;
  receipt->m_strReceiptData = "paid-receipt";
  engine::LogCapture log;
  queue->Add(Entry(receipt, 21), false);
  EXPECT_TRUE(queue->IsEmpty());
  EXPECT_TRUE(log.Contains("NetManager_Cache"));
  EXPECT_FALSE(log.Contains("paid-receipt"));  // a receipt never reaches the log
  const std::vector<NetCacheOne> dead =
      NetCaches::ParseEntries(FileUtils::GetXmlFileString(NetCaches::GetDeadFileName(42)));
  ASSERT_EQ(Trans(dead), (std::vector<uint32_t>{77}));
  EXPECT_EQ(dynamic_cast<CInAppPurchase*>(dead[0].data.get())->m_strReceiptData, "paid-receipt");
  EXPECT_EQ(Raw(NetCaches::GetDeadFileName(42)).find("paid-receipt"), std::string::npos);  // enciphered

  queue->Add(Entry(Item(5), 20), true);
  ASSERT_EQ(queue->mList.size(), 1u);
  EXPECT_EQ(queue->mList[0].trycount, 21);
}

TEST_F(NetCachesTest, ThePollSendsOneEntryAtATimeAndNothingInBattle) {
  Start(42);
  NetCaches* queue = NetCaches::Make();
  queue->Add(Entry(Item(1)), false);
  queue->Add(Entry(Item(2)), false);
  queue->Init();

  GameLogic::SetInGame(true);
  Frames(20);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(connectivityChecks, 0);  // not even the online state is read in battle
  GameLogic::SetInGame(false);

  online = false;
  Frames(10);
  EXPECT_TRUE(sent.empty());
  EXPECT_GT(connectivityChecks, 0);

  online = true;
  Frames(16);
  // Each failed send puts its entry back at the tail: the queue cycles, one entry per poll.
  ASSERT_GE(sent.size(), 3u);
  EXPECT_EQ(sent[0], 1u);
  EXPECT_EQ(sent[1], 2u);
  EXPECT_EQ(sent[2], 1u);
  EXPECT_EQ(queue->mList.size(), 2u);
  for (const NetCacheOne& one : queue->mList) EXPECT_EQ(one.trycount, 0);
  EXPECT_TRUE(logins.empty());  // never drained, so no log-in
}

TEST_F(NetCachesTest, ADrainedQueueArmsOneLogInAndAnEntryBackDisarmsIt) {
  Start(42);
  NetCaches* queue = NetCaches::Make();
  queue->Init();
  queue->Add(Entry(Item(1)), false);
  // The entry comes back after the callback found the queue empty: the re-login is disarmed unsent.
  Frames(10);
  EXPECT_FALSE(sent.empty());
  EXPECT_TRUE(logins.empty());
  // Delivered (not handed back): the next poll past 0.1 s sends the log-in once, as eUDP.
  answerBack = false;
  Frames(10);
  EXPECT_TRUE(queue->IsEmpty());
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0], (std::pair<uint16_t, SendType>{MessageType::MSG_REQ_USER_LOGIN, SendType::eUDP}));
}

TEST_F(NetCachesTest, AChangeOfServerUserKeepsEveryEntryInItsOwnUsersFile) {
  LocalSave& save = Start(42);
  Store(43, R"({"serveruserid":43,"mList":[{"sendcode":7,"trycount":0,"data":{"m_nTransID":30}}]})");
  NetCaches* queue = NetCaches::Make();
  queue->Add(Entry(Item(1)), false);
  save.SetServerUserID(43);
  // A purchase queued for user 42 after the change: kept in 42's file, never lost or mixed into 43's.
  auto receipt = std::make_shared<CInAppPurchase>();
  receipt->m_nTransID = 2;
  queue->Add(Entry(receipt), false);
  EXPECT_EQ(queue->serveruserid, 43u);
  EXPECT_EQ(Trans(queue->mList), (std::vector<uint32_t>{30}));
  EXPECT_EQ(Trans(OnDisk(42)), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(Trans(OnDisk(43)), (std::vector<uint32_t>{30}));

  // The poll switches the same way, and back: 42's entries are there again.
  save.SetServerUserID(42);
  queue->Poll();
  EXPECT_EQ(Trans(queue->mList), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(Trans(OnDisk(43)), (std::vector<uint32_t>{30}));
}

TEST_F(NetCachesTest, AQueueMadeBeforeTheAccountHadAnIdTakesItsFirstId) {
  LocalSave& save = Start(0);
  Store(7, R"({"serveruserid":7,"mList":[{"sendcode":13,"trycount":0,"data":{"m_nTransID":8}}]})");
  NetCaches* queue = NetCaches::Make();
  queue->Add(Entry(Item(1)), false);
  EXPECT_EQ(Trans(OnDisk(0)), (std::vector<uint32_t>{1}));
  save.SetServerUserID(7);
  queue->Poll();
  EXPECT_EQ(queue->serveruserid, 7u);
  EXPECT_EQ(Trans(OnDisk(7)), (std::vector<uint32_t>{1, 8}));
  EXPECT_FALSE(engine::Files::Exists(SaveFile("0-netcache.txt")));
  EXPECT_EQ(connectivityChecks, 1);
}

}  // namespace

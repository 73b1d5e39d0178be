// The save's log-in with the game server: the start-up log-in and the account check over a request
// client that answers nothing (offline) or answers as scripted, and a log-in answer applied to the save.
#include "engine/base/Log.h"
#include "src/online/NetManager.h"
#include "src/save/NetResponse.h"
#include "src/tables/GameConfig.h"
#include "tests/save/SaveRulesEnv.h"

namespace {

using save_test::kNow;
using BoxType = LocalSave::TimeBoxType;

class LoginTest : public save_test::SaveRulesEnv {
 protected:
  void SetUp() override {
    SaveRulesEnv::SetUp();
    SaveLinks::Get().SdkTryLogin = [](auto answer) { answer(LoginType::eGP, "g-9", "Nia"); };
  }
  // The request client answers every request with this (nullptr: not delivered).
  void Answer(std::shared_ptr<IProtocol> answer) {
    SaveLinks::Get().SendInternal = [this, answer](std::shared_ptr<CProtocolBase> request, SendType type,
                                                   std::function<void(const NetResponse&)> callback) {
      sent.emplace_back(request, type);
      NetResponse response;
      response.data = answer;
      callback(response);
    };
  }
  static std::shared_ptr<CRespUserLoginPacket> Account(uint64_t id) {
    auto answer = std::make_shared<CRespUserLoginPacket>();
    answer->m_nUserRawId = id;
    return answer;
  }

  std::vector<std::pair<std::shared_ptr<CProtocolBase>, SendType>> sent;
  int calls = 0;
  bool same = false;
  std::shared_ptr<CRespUserLoginPacket> got;
};

TEST_F(LoginTest, OfflineTheAccountCheckEndsWithoutACall) {
  LocalSave& save = Start();
  const int64_t gold = save.userInfo->Gold;
  save.TryLogin([&](bool, std::shared_ptr<CRespUserLoginPacket>) { ++calls; });  // the default client: offline
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(save.GetUserID(), "g-9");  // the pending account
  EXPECT_EQ(save.GetUserName(), "Nia");
  EXPECT_FALSE(save.userInfo->bLogined);
  EXPECT_EQ(save.userInfo->Gold, gold);
}

TEST_F(LoginTest, TheStartUpLogInSendsWithoutReadingTheAnswer) {
  LocalSave& save = Start();
  Answer(Account(77));
  save.DoLogin_Start([&] { ++calls; });
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].second, SendType::eLoop);
  EXPECT_NE(std::dynamic_pointer_cast<CUserLoginPacket>(sent[0].first), nullptr);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(save.GetServerUserID(), 0u);  // nothing applied
}

TEST_F(LoginTest, TheAccountCheckTellsTheStoredAccountFromAnother) {
  LocalSave& save = Start();
  save.userInfo->ServerUserID = 77;
  struct Case {
    std::shared_ptr<IProtocol> answer;
    int calls;
    bool same;
    bool withAnswer;
  } cases[] = {
      {Account(77), 1, true, false},
      {Account(78), 1, false, true},
      {std::make_shared<CRespItemPacket>(), 0, false, false},  // another kind of message
      {nullptr, 0, false, false},                              // not delivered
  };
  for (const Case& c : cases) {
    Answer(c.answer);
    calls = 0;
    got = nullptr;
    same = false;
    save.TryLogin([&](bool s, std::shared_ptr<CRespUserLoginPacket> a) {
      ++calls;
      same = s;
      got = a;
    });
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(same, c.same);
    EXPECT_EQ(got != nullptr, c.withAnswer);
    EXPECT_EQ(sent.back().second, SendType::eUDP);
  }
  EXPECT_EQ(save.userInfo->ServerUserID, 77u);  // the check applies nothing
}

TEST_F(LoginTest, ALogInAnswerOverwritesTheSave) {
  int guideInits = 0;
  NetManager::ResetForTest();
  SaveLinks::Get().GuideInit = [&] { ++guideInits; };
  LocalSave& save = Start();
  save.userInfo->KeyTrustCount = 1;
  save.UserInfo_SetKeyTime(kNow + 999);

  CRespUserLoginPacket a;
  a.m_nUserRawId = 4242;
  a.m_nCoins = 1234;
  a.m_nDiamonds = 56;
  a.m_nExperince = 70;
  a.m_nLevel = 3;
  a.m_nMaxLayer = 12;
  a.m_nLayerBoxID = 2;
  a.m_nExtraNormalDiamondItem = 4;
  a.m_nExtraLargeDiamondItem = 5;
  a.m_nBattleRebornCount = 2;
  a.m_nTreasureRandomCount = 3;
  a.m_nTransID = 900;
  a.m_nGameSystemMask = 6;
  a.m_arrayTimestampData = {{static_cast<uint64_t>(kNow + 60)}, {static_cast<uint64_t>(kNow - 3600)}};
  // In CRestoreItem::EItemIndex order: keys, normal and large gem boxes, keys and spins by advert.
  a.m_arrayRestoreData = {{0, 20, static_cast<uint64_t>(kNow - 100)},
                          {1, 1, 0},
                          {0, 1, static_cast<uint64_t>(kNow - 50)},
                          {3, 3, 0},
                          {2, 2, 0}};
  auto item = [](uint64_t row, uint32_t id, uint32_t level) {
    CEquipmentItem one;
    one.m_nUniqueID = "s-" + std::to_string(row);
    one.m_nRowID = row;
    one.m_nEquipID = id;
    one.m_nLevel = level;
    one.m_nAmount = 1;
    return one;
  };
  a.m_arrayEquipData = {item(1, 1205, 4), item(2, 108, 6), item(3, 5000, 1)};
  save.DoLoginCallBack(&a, [&] { ++calls; });

  EXPECT_EQ(calls, 1);
  const LocalSave::UserInfo& info = *save.userInfo;
  EXPECT_TRUE(info.bLogined);
  EXPECT_EQ(info.ServerUserID, 4242u);
  EXPECT_EQ(info.Gold, 1234);
  EXPECT_EQ(info.Show_Gold, 1234);
  EXPECT_EQ(info.Diamond, 56);
  EXPECT_EQ(info.Exp, 70);
  EXPECT_EQ(info.Level, 3);
  EXPECT_EQ(info.reborncount, 2);
  EXPECT_EQ(info.DiamondNormalExtraCount, 4);
  EXPECT_EQ(info.DiamondLargeExtraCount, 5);
  EXPECT_EQ(info.AdKeyCount, 3);
  EXPECT_EQ(info.BattleAdCount, 2);
  // An energy count of 0: no energy, and the offline allowance is not refilled.
  EXPECT_EQ(info.Key, 0);
  EXPECT_EQ(info.KeyTrustCount, 1);
  EXPECT_EQ(save.GetKeyTime(), kNow - 100);  // the server's clock, even when earlier
  // A chest period start of 0 starts now.
  EXPECT_EQ(save.GetTimeBoxTime(BoxType::BoxChoose_DiamondNormal), kNow);
  EXPECT_EQ(save.GetTimeBoxCount(BoxType::BoxChoose_DiamondNormal), 1);
  EXPECT_EQ(save.GetTimeBoxTime(BoxType::BoxChoose_DiamondLarge), kNow - 50);
  EXPECT_EQ(NetManager::NetTime(), kNow + 60);
  NetManager::ResetForTest();
  EXPECT_EQ(save.mGuideData()->mGameSystemMask, 6);
  EXPECT_EQ(save.mFakeCardCost()->fakerid, 4);
  EXPECT_EQ(save.mBoxDropCard->dropid, 1002);  // three draws along the scripted rows
  EXPECT_EQ(save.SaveExtra()->mTransID, 900u);
  EXPECT_EQ(save.Stage_GetNextID(), 3);
  EXPECT_EQ(save.mStage()->TotalStageCleared, 12);
  EXPECT_EQ(save.mHarvest()->LastTime, kNow - 3600);
  EXPECT_EQ(save.mHarvest()->AfkTime, kNow - 3600);
  // Items: the known piece joins the bag, the known talent is set, the unknown id is dropped.
  ASSERT_EQ(save.GetHaveEquips(true).size(), 1u);
  EXPECT_EQ(save.GetHaveEquips(true)[0]->EquipID, 1205);
  EXPECT_EQ(save.GetHaveEquips(true)[0]->Level, 4);
  EXPECT_EQ(save.GetCardByID(108)->level, 6);
  EXPECT_EQ(save.GetPropByID(5000), nullptr);
  EXPECT_EQ(guideInits, 1);

  // Everything is in the files after the writer's passes.
  auto main = MainFileAfterWriter();
  EXPECT_EQ(main->userInfo.ServerUserID, 4242u);
  EXPECT_EQ(main->userInfo.Gold, 1234);
  EXPECT_EQ(main->mCardData.mList.at(108).level, 6);
  EXPECT_EQ(main->mStage.TotalStageCleared, 12);
  auto bag = FileAfterWriter<LocalSave::EquipData>("localequip.txt");
  ASSERT_EQ(bag->list.size(), 1u);
  EXPECT_EQ(bag->list.begin()->second.RowID, 1u);

  // Without an answer only the callback runs.
  calls = 0;
  save.DoLoginCallBack(nullptr, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(save.userInfo->Gold, 1234);
}

}  // namespace

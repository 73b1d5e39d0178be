// The push, switch and analytics services' start: a push names an offer the backend holds and grants
// the backend's rewards once; a push that came during the start waits for the launch; a rewards text
// with one wrong entry grants nothing; no analytics line is written before the service is ready; the
// switches read the caller's default until fetched.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/platform/AnalyticsSink.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "src/online/AnalyticsManager.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/tables/LocalModelManager.h"
#include "tests/online/OnlineTestSupport.h"

namespace {

class FirebaseManagerTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    static bool tables = false;
    if (!tables) {
      tables = true;
      LocalModelManager::SetInstanceForTest(nullptr);
      LocalModelManager::Instance().Init();
    }
    save = LocalSave::Instance();
    save->InitData();
    OnlineLinks::Get().ShowPushNotiReward = [this](const std::vector<DropModel::DropData>& rewards,
                                                   const std::string&, const std::string& title) {
      shown.push_back(title + " " + std::to_string(rewards.size()));
    };
  }
  void TearDown() override {
    if (object) engine::Object::DestroyImmediate(object);
    OnlineTest::TearDown();
  }
  // The scene object: its start signs in (no game-services account), logs in and fetches the switches.
  FirebaseManager* Start() {
    object = engine::GameObject::Create("FirebaseManager");
    FirebaseManager* manager = object->AddComponent<FirebaseManager>();
    Settle();
    return manager;
  }
  std::string SinkText() const {
    return engine::Files::ReadAll(engine::Files::Join(engine::Paths::DataDir(), engine::AnalyticsSink::kFile))
        .value_or("");
  }
  void Hold(const std::string& offer, const std::string& rewards) {
    backend::BackendStore::Push push;
    push.offerId = offer;
    push.rewards = rewards;
    push.text = "Push_Desc";
    push.title = "Push_Title";
    push.duration = "3";
    push.type = "remind";
    ASSERT_TRUE(store_->AddPush(push));
  }

  LocalSave* save = nullptr;
  engine::GameObject* object = nullptr;
  std::vector<std::string> shown;
};

TEST_F(FirebaseManagerTest, APushGrantsTheBackendsRewardsOnceAndAForgedOneNothing) {
  FirebaseManager* manager = Start();
  ASSERT_TRUE(FirebaseManager::IsAvalable);
  ASSERT_FALSE(PlayFabManager::Instance().PlayfabId().empty());
  launched = true;
  Hold("offer-1", "1_500;2_20");
  const int64_t gold = save->userInfo->Gold;
  const int64_t gems = save->userInfo->Diamond;

  manager->PollPushes();
  Settle();
  EXPECT_EQ(save->userInfo->Gold, gold + 500);
  EXPECT_EQ(save->userInfo->Diamond, gems + 20);
  EXPECT_EQ(shown, std::vector<std::string>{"Push_Title 2"});
  EXPECT_NE(SinkText().find("\"remote_push_data\""), std::string::npos);

  // The same offer again (a repeated message), an offer the backend never held and one whose message
  // claims a larger reward: nothing more.
  for (const char* offer : {"offer-1", "offer-forged"}) {
    manager->HandleFirebaseData({{"Type", "remind"}, {"OfferId", offer}, {"Duration", "3"},
                                 {"Rewards", "1_999999"}, {"Text", "Push_Desc"}, {"Title", "Push_Title"}});
  }
  manager->PollPushes();
  Settle();
  EXPECT_EQ(save->userInfo->Gold, gold + 500);
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(FirebaseManagerTest, APushThatCameDuringTheStartIsGrantedOnceTheGameHasStarted) {
  FirebaseManager* manager = Start();
  Hold("offer-early", "1_40");
  const int64_t gold = save->userInfo->Gold;
  manager->PollPushes();
  Settle();
  EXPECT_EQ(manager->pushDatas.size(), 1u);
  EXPECT_EQ(save->userInfo->Gold, gold);

  launched = true;
  engine::FrameLoop::Step(1.0f / 60.0f);
  Settle();
  EXPECT_TRUE(manager->pushDatas.empty());
  EXPECT_EQ(save->userInfo->Gold, gold + 40);
}

TEST_F(FirebaseManagerTest, ARewardsTextWithOneWrongEntryGrantsNothing) {
  struct Case {
    const char* text;
    bool valid;
    size_t entries;
  };
  const Case cases[] = {
      {"1_500;2_20", true, 2}, {"7_5", true, 1},  {"1_500;bad", false, 0}, {"", false, 0},
      {"1_500;", false, 0},    {"1_2_3", false, 0}, {"1_-5", false, 0},     {"1_x", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<DropModel::DropData> entries;
    EXPECT_EQ(FirebaseManager::ParseRewards(c.text, &entries), c.valid);
    if (c.valid) { EXPECT_EQ(entries.size(), c.entries); }
  }
  FirebaseManager* manager = Start();
  const int64_t gold = save->userInfo->Gold;
  EXPECT_FALSE(manager->DistributeReward("1_500;bad", "Push_Desc", "Push_Title"));
  EXPECT_EQ(save->userInfo->Gold, gold);
  EXPECT_TRUE(shown.empty());
}

TEST_F(FirebaseManagerTest, NoAnalyticsLineBeforeTheServiceIsReadyAndSwitchesReadTheDefaultUntilFetched) {
  AnalyticsManager::LogAppStart("early", "", "");
  EXPECT_EQ(SinkText(), "");

  store_->ReplaceSwitches({{"refresh_skill_byAds", "true"}});
  EXPECT_TRUE(FirebaseManager::GetBoolConfigOf("refresh_skill_byAds", true));  // no manager: the default
  object = engine::GameObject::Create("FirebaseManager");
  FirebaseManager* manager = object->AddComponent<FirebaseManager>();
  EXPECT_FALSE(manager->GetBoolConfig("refresh_skill_byAds", false));  // asked, not answered yet
  Settle();
  EXPECT_TRUE(manager->GetBoolConfig("refresh_skill_byAds", false));
  EXPECT_FALSE(manager->GetBoolConfig("claim_demon_skill_byAds", true));  // registered default
  AnalyticsManager::LogAppStart("later", "", "");
  EXPECT_EQ(SinkText().find("early"), std::string::npos);
  EXPECT_NE(SinkText().find("\"reason\":\"later\""), std::string::npos);
}

}  // namespace

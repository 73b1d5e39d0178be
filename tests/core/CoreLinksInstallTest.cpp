#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "src/core/CoreLinks.h"
#include "src/core/HoldManager.h"
#include "src/core/LanguageManager.h"
#include "src/core/LayerManager.h"
#include "src/core/Utils.h"
#include "src/core/standins/NetManager.h"
#include "src/save/LocalSave.h"
#include "src/save/SaveLinks.h"
#include "src/tables/TableServices.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/core/TableFixtures.h"

namespace {

class CoreLinksInstallTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    core_fixtures::LoadTables();
    LanguageManager::SetDeviceSystemLanguageForTest(10);  // English
  }
  void TearDown() override {
    LanguageManager::SetDeviceSystemLanguageForTest(-1);
    NetManager::ResetForTest();
    Utils::ResetStartUpTimeForTest();
    CoreTest::TearDown();
  }
};

// The tables name texts by id and the save asks for the server clock: after start-up both are the
// core's answers, not the neutral ones.
TEST_F(CoreLinksInstallTest, TableTextsAndTheSaveClockComeFromTheCore) {
  engine::GameObject::Create("GameRoot")->AddComponent<HoldManager>();
  EXPECT_FALSE(TableServices::GetLanguageByTID);
  CoreLinks::Install();
  ASSERT_TRUE(TableServices::GetLanguageByTID);
  EXPECT_EQ(TableServices::GetLanguageByTID("EquipUI_Level"), "Level");
  EXPECT_EQ(TableServices::GetBulletLayer(0), LayerManager::GetBullet(0));

  engine::Preferences::SetString("ServerTimestamp", "1700000000000");
  EXPECT_EQ(SaveLinks::Get().GetTimeStamp(), Utils::GetTimeStamp());
  // The save's notifications reach the screens' observers.
  std::vector<std::string> notes;
  Facade::Instance().ClearObservers();
  Facade::Instance().RegisterObserver([&](const std::string& name, const void*) { notes.push_back(name); });
  SaveLinks::Get().SendNotification("PUB_UI_UPDATE_CURRENCY");
  Facade::Instance().ClearObservers();
  EXPECT_EQ(notes, std::vector<std::string>{"PUB_UI_UPDATE_CURRENCY"});
  // The log-in answer's server time reaches the core's request client.
  SaveLinks::Get().SetNetTime(1700000123);
  EXPECT_EQ(NetManager::NetTime(), 1700000123);
  EXPECT_EQ(SaveLinks::Get().GenerateUUID().size(), 37u);
}

// Before the holder exists there is no language service: the tables get the neutral empty text.
TEST_F(CoreLinksInstallTest, TextsBeforeTheHolderAreEmpty) {
  CoreLinks::Install();
  EXPECT_EQ(TableServices::GetLanguageByTID("EquipUI_Level"), "");
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "src/core/CoreLinks.h"
#include "src/hub/HoldManager.h"
#include "src/hub/LanguageManager.h"
#include "src/hub/GameLinks.h"
#include "tests/ui/NoteRecorder.h"
#include "src/core/Utils.h"
#include "src/online/NetManager.h"
#include "src/save/LocalSave.h"
#include "src/save/SaveLinks.h"
#include "src/tables/TableLinks.h"
#include "tests/hub/HubTestSupport.h"

namespace {

class GameLinksTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    hub_fixtures::LoadCoreTables();
    LanguageManager::SetDeviceSystemLanguageForTest(10);  // English
  }
  void TearDown() override {
    LanguageManager::SetDeviceSystemLanguageForTest(-1);
    NetManager::ResetForTest();
    Utils::ResetStartUpTimeForTest();
    HubTest::TearDown();
  }
};

// The tables name texts by id and the save sends notifications: after start-up's installs both are the
// providers' answers, not the neutral ones.
TEST_F(GameLinksTest, TableTextsAndTheSaveNotificationsComeFromTheirProviders) {
  engine::GameObject::Create("GameRoot")->AddComponent<HoldManager>();
  EXPECT_EQ(TableLinks::Get().GetLanguageByTID("EquipUI_Level"), "");
  InstallGameLinks();
  EXPECT_EQ(TableLinks::Get().GetLanguageByTID("EquipUI_Level"), "Level");
  // The save's notifications reach the screens' observers.
  {
    NoteRecorder recorder({"PUB_UI_UPDATE_CURRENCY"});
    SaveLinks::Get().SendNotification("PUB_UI_UPDATE_CURRENCY");
    EXPECT_EQ(recorder.notes(), std::vector<std::string>{"PUB_UI_UPDATE_CURRENCY"});
  }
  // The kit's second clock starts at the server time of the log-in answer.
  NetManager::SetNetTime(1700000123);
  EXPECT_EQ(CoreLinks::Get().NetTime(), 1700000123);
  EXPECT_EQ(Utils::StartUpTime(), 1700000123);
  // Without a protocol log-in its first read takes the device clock and keeps it.
  NetManager::ResetForTest();
  const int64_t first = NetManager::NetTime();
  EXPECT_GT(first, 0);
  EXPECT_EQ(CoreLinks::Get().NetTime(), first);
}

// What start-up lists as still neutral: the links of subsystems not built yet, never the installed ones.
TEST_F(GameLinksTest, NeutralLinksNameWhatIsNotBuiltYet) {
  const std::vector<std::string> before = TableLinks::Get().NeutralLinks();
  EXPECT_NE(std::find(before.begin(), before.end(), "GetMainLevel"), before.end());
  InstallGameLinks();
  const std::vector<std::string> tables = TableLinks::Get().NeutralLinks();
  EXPECT_EQ(std::find(tables.begin(), tables.end(), "GetMainLevel"), tables.end());
  EXPECT_EQ(std::find(tables.begin(), tables.end(), "GetLanguageByTID"), tables.end());
  EXPECT_EQ(std::find(tables.begin(), tables.end(), "BattleMode"), tables.end());
  EXPECT_EQ(std::find(tables.begin(), tables.end(), "TriggerPersonalOffer"), tables.end());
  EXPECT_EQ(std::find(tables.begin(), tables.end(), "ShowRewardSimple"), tables.end());
  const std::vector<std::string> save = SaveLinks::Get().NeutralLinks();
  for (const char* link : {"ShowShardSelect", "CloseWindow", "ShowTip"}) {
    EXPECT_EQ(std::find(save.begin(), save.end(), link), save.end()) << link;
  }
  const std::vector<std::string> core = CoreLinks::Get().NeutralLinks();
  EXPECT_EQ(std::find(core.begin(), core.end(), "ShowMask"), core.end());
  EXPECT_EQ(std::find(core.begin(), core.end(), "Physics_RaycastAll"), core.end());
  TableLinks::Reset();
  EXPECT_EQ(TableLinks::Get().NeutralLinks(), before);
}

// Before the holder exists there is no language service: the tables get the neutral empty text.
TEST_F(GameLinksTest, TextsBeforeTheHolderAreEmpty) {
  InstallGameLinks();
  EXPECT_EQ(TableLinks::Get().GetLanguageByTID("EquipUI_Level"), "");
}

}  // namespace

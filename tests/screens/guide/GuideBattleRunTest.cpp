// The guided first battle played through the room sequence: each of its four rooms shows its floor sign
// on the room's map, the back key's guard holds until the fourth room is set up, the guide then counts
// as done (preference and save) and the run goes on into chapter room 1 without more signs.
#include <gtest/gtest.h>

#include "engine/anim/AnimComponents.h"
#include "engine/scene/Transform.h"
#include "engine/world/TextMesh.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/run/RoomGenerators.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave_Extra.h"
#include "src/screens/main/GuideManager.h"
#include "src/screens/main/GuideScreens.h"
#include "src/core/Registries.h"
#include "src/hub/HoldManager.h"
#include "src/hub/RunHubLinks.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/ui/UiLinks.h"
#include "tests/battle/run/RunTestSupport.h"

namespace {

class GuideBattleRunTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    // The tutorial is the holder's: the run's record and guide flag come from it, as the hub installs them.
    hold = GameLogic::Release()->gameObject()->AddComponent<HoldManager>();
    InstallRunHubLinks();
    // Prefabs are kept by path once loaded: the signs' components are known before the first sign.
    engine::RegisterAnimComponents();
    Registries::Game().Fill({RegisterScreensMain});
    InstallGuideLinks([this] { return hold->Guide(); });
    LocalPrefsEncrypt::DeleteKey(GuideManager::GuideBattlePref);
    guide = hold->Guide();
    guide->bBattleNeedGuide = true;
    guide->Init();  // a new player: the guide stays on
  }
  void TearDown() override {
    UiLinks::Reset();
    RunTest::TearDown();
  }
  void StartChapter() {
    Data().SetMode(GameMode::eLevel, BattleSource::eWorld);
    Mode()->Init();
  }
  bool WalkThroughDoor() {
    if (!Rooms()->IsBattleLoad()) return false;
    GameLogic::Release()->Game()->SetRoomState(RoomState::Throughing);
    Mode()->EnterDoor();
    GameLogic::Release()->Game()->SetRunning();
    return true;
  }
  // The sign of the room now shown: its number and text, on the current map.
  void ExpectSign(int32_t sign) {
    engine::GameObject* o = guide->currentobj.get();
    ASSERT_NE(o, nullptr) << "room " << sign - 1;
    EXPECT_EQ(o->name(), "Guide" + std::to_string(sign));
    ASSERT_NE(Rooms()->CurrentMap(), nullptr);
    EXPECT_EQ(o->transform()->parent(), Rooms()->CurrentMap()->transform());
    EXPECT_EQ(o->transform()->localPosition(), engine::Vector3());
    auto* text = o->transform()->Find("text_content")->gameObject()->GetComponent<engine::TextMesh>();
    EXPECT_FALSE(text->text.empty());
  }
  HoldManager* hold = nullptr;
  GuideManager* guide = nullptr;
};

TEST_F(GuideBattleRunTest, FourRoomsWithTheirSignsThenChapterRoomOne) {
  ASSERT_TRUE(guide->bBattleNeedGuide);
  StartChapter();
  ASSERT_NE(dynamic_cast<RoomGenerateLevelGuide*>(Rooms()), nullptr);
  ExpectSign(1);
  EXPECT_TRUE(UiLinks::Get().BattleNeedGuide());  // the back key does nothing
  for (int32_t room = 1; room <= 3; ++room) {
    ASSERT_TRUE(WalkThroughDoor()) << room;
    ExpectSign(room + 1);
    EXPECT_EQ(guide->bBattleNeedGuide, room < 3) << room;
  }
  // Done from the fourth room's set-up on.
  EXPECT_TRUE(LocalPrefsEncrypt::GetBool(GuideManager::GuideBattlePref, false));
  EXPECT_EQ(LocalSave::Instance()->SaveExtra()->guidebattleProcess, 1);
  EXPECT_FALSE(UiLinks::Get().BattleNeedGuide());
  EXPECT_FALSE(Rooms()->IsBattleLoad());  // the guide room's last door
  Step(3.0f);                             // the loading overlay runs its step
  ASSERT_NE(dynamic_cast<RoomGenerateLevel*>(Rooms()), nullptr);
  EXPECT_EQ(Rooms()->GetCurrentRoomID(), 1);
  EXPECT_EQ(guide->guideStep, 4);
}

}  // namespace

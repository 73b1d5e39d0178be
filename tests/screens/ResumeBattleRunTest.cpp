// The resume-battle road played headless through the test driver: a data folder holding a written
// snapshot opens on the resume dialog at the app-start check; "Button_Sure" pressed by path covers the
// screen and starts the battle in the snapshot's room, whose HUD shows the run's gold and the level, and
// whose joystick moves the hero; "Button_Refuse" stays home and leaves no battle in the snapshot file.
// A PNG of the HUD over the room is saved.
#include <filesystem>

#include "engine/base/Files.h"
#include "engine/input/Input.h"
#include "engine/world/Camera.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/run/RoomControlBase.h"
#include "src/core/GameNode.h"
#include "src/core/GameTools.h"
#include "src/launch/ApplicationEvent.h"
#include "src/save/LocalSave_BattleIn.h"
#include "src/screens/battle/BattleLevelUICtrl.h"
#include "src/screens/battle/BattleModuleMediator.h"
#include "src/screens/battle/HPChanger.h"
#include "src/ui/UiLinks.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/BattleScreensTestSupport.h"
#include "tests/screens/NoEnemiesMaker.h"

namespace {

namespace fs = std::filesystem;
using engine::UiTestDriver;

constexpr const char* kDialog = "UIRoot/Front2/CheckBattleInUIPanel/offset/bg";
constexpr const char* kHud = "UIRoot/InGame/GameUI/BattleUI/BattleLevelPanel";

class ResumeBattleRunTest : public BattleScreensInDataDirTest {
 protected:
  // A run cut off in room 1 with 30 gold: written to the data folder, then the process "restarts": the
  // save is read again from the files and the app-start check runs.
  std::string WriteSnapshotAndRestart() {
    LocalSave::ResetForTest();
    LocalSave* save = LocalSave::Instance();
    save->InitData();
    StartBattle(GameMode::eLevel);
    Seconds(1.5f);  // the hero has landed in room 0; through its door to room 1
    GameLogic::Release()->Game()->SetRoomState(RoomState::Throughing);
    GameLogic::Release()->Mode()->EnterDoor();
    GameLogic::Release()->Game()->SetRunning();
    const RoomGenerateBase::Room* room = GameLogic::Release()->Mode()->RoomGenerate->GetRoom(1);
    const std::string tmx = room ? room->TMXID : std::string();
    EXPECT_FALSE(tmx.empty());
    save->BattleIn_UpdateRoomID(1);
    save->BattleIn_UpdateTmxID(tmx);
    save->BattleIn_UpdateGold(30.0f);
    save->BattleIn_SetHaveBattle(true);
    EXPECT_TRUE(save->FlushAtQuit());
    WindowUI::ResetForTest();
    GameLogic::Release()->Release();
    GameLogic::Release()->MapCreatorCtrl()->SetEntityMaker(&noEnemies);  // the release ended the builder
    // The process ends: its views go with it.
    if (engine::Transform* view = GameNode::m_InGame()->Find("BattleUI")) engine::Object::Destroy(view->gameObject());
    UiTestDriver::Frames(1);
    BattleModuleMediator::ResetForTest();
    LocalSave::ResetForTest();
    LocalSave::Instance()->InitData();
    UiLinks::Get().SetGameState(0);
    engine::GameObject::Create("ApplicationEvent")->AddComponent<ApplicationEvent>()->check_app_start();
    UiTestDriver::Frames(2);
    return tmx;
  }
  BattleLevelUICtrl* Hud() { return dynamic_cast<BattleLevelUICtrl*>(BattleModuleMediator::CurrentModeCtrl()); }
  std::string Path(const char* root, const char* rest) const { return std::string(root) + "/" + rest; }
};

TEST_F(ResumeBattleRunTest, SurePlaysTheSnapshotsRoomWithItsHudAndJoystick) {
  // The room is drawn by the room builder from its map, seen by the battle camera.
  engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetPosition(engine::Vector3(0, 20, 0));
  auto* cam = cameraObject->AddComponent<engine::Camera>();
  cam->SetOrthographicSize(15.0f);
  cam->SetBackgroundColor(engine::Color(0.12f, 0.14f, 0.12f, 1.0f));
  const std::string tmx = WriteSnapshotAndRestart();
  ASSERT_NE(UiTestDriver::Find(kDialog), nullptr);
  EXPECT_EQ(UiTestDriver::ReadText(Path(kDialog, "Text_Content")), "Your last battle was interrupted. Continue it?");
  const int64_t keys = LocalSave::Instance()->GetKey();
  ASSERT_TRUE(UiTestDriver::Click(Path(kDialog, "Button_Sure")));
  Seconds(1.2f);  // the cover: 2 x 0.35 + 0.27 s
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Battle));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_CheckBattleIn));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BattleLoad));
  EXPECT_EQ(GameLogic::Release()->Mode()->GetCurrentRoomID(), 1);
  ASSERT_TRUE(GameLogic::Release()->HasMapCreator());
  MapCreator* creator = GameLogic::Release()->MapCreatorCtrl();
  EXPECT_EQ(creator->RoomID(), 1);
  EXPECT_EQ(creator->MapID, tmx);
  EXPECT_EQ(LocalSave::Instance()->GetKey(), keys);  // resuming spends no key

  // The hero is still a stand-in: a bare one at level 3, its move controller on the joystick.
  EntityHero* hero = BareHero(3);
  hero->m_MoveCtrl.Init(hero);
  GameLogic::Release()->Game()->JoyEnable(true);
  Hud()->mExpCtrl->Init();
  Seconds(0.6f);
  EXPECT_EQ(UiTestDriver::ReadText(Path(kHud, "Gold/Text_Gold")), "30");
  EXPECT_EQ(UiTestDriver::ReadText(Path(kHud, "Exp/Bar/Text_Level")), "Lv.3");

  // A held drag on the joystick moves the hero; the release stops it.
  const engine::Vector2 at{360, 1000};
  UiTestDriver::FingerDown(0, at);
  UiTestDriver::Frames(1);
  for (int i = 1; i <= 4; ++i) {
    UiTestDriver::FingerMove(0, {at.x + 30.0f * i, at.y});
    UiTestDriver::Frames(1);
  }
  EXPECT_TRUE(hero->m_MoveCtrl.GetMoving());
  EXPECT_FLOAT_EQ(hero->m_MoveCtrl.m_JoyData.angle, 90.0f);
  // A floating number over a monster, then the picture of the HUD over the room.
  engine::GameObject* monster = engine::GameObject::Create("Monster");
  monster->transform()->SetPosition(engine::Vector3(2, 0, 4));
  HitStruct hit;
  hit.type = HitType::Crit;
  hit.real_hit = -120;
  BattleLogic::CreateHPChanger(nullptr, monster->AddComponent<EntityBase>(), hit);
  UiTestDriver::Frames(6);
  EXPECT_TRUE(UiTestDriver::SaveScreenshot(std::string(DORVELIN_UI_OUTPUT_DIR) + "/battle_hud.png"));
  UiTestDriver::FingerUp(0, {at.x + 120, at.y});
  UiTestDriver::Frames(1);
  EXPECT_FALSE(hero->m_MoveCtrl.GetMoving());
}

TEST_F(ResumeBattleRunTest, RefuseStaysHomeAndLeavesNoBattleInTheSnapshotFile) {
  WriteSnapshotAndRestart();
  ASSERT_NE(UiTestDriver::Find(kDialog), nullptr);
  ASSERT_TRUE(UiTestDriver::Click(Path(kDialog, "Button_Refuse")));
  Seconds(1.2f);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_CheckBattleIn));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Battle));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BattleLoad));
  ASSERT_TRUE(LocalSave::Instance()->FlushAtQuit());
  // The next start finds nothing to resume.
  LocalSave::ResetForTest();
  LocalSave* save = LocalSave::Instance();
  save->InitData();
  save->BattleIn_CheckInit();
  EXPECT_FALSE(save->BattleIn_GetIn());
}

TEST_F(ResumeBattleRunTest, TheBackKeyRefusesLikeTheButton) {
  WriteSnapshotAndRestart();
  ASSERT_NE(UiTestDriver::Find(kDialog), nullptr);
  engine::Input::InjectKeyPress(engine::KeyCode::Escape);
  UiTestDriver::Frames(2);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_CheckBattleIn));
  EXPECT_FALSE(LocalSave::Instance()->BattleIn_GetIn());
}

}  // namespace

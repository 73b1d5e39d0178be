// The build phase's window (102) over the defence mission's room, pressed by path: the door into the
// defence room opens it with the room not running and the joystick off; the tabs, brushes and cancel set
// the mode; painting shows the points left, a locked cell tips; the start asks, "no" keeps building, "yes" starts the fight
// and closes the window. A PNG of the window over a painted room is saved.
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/Camera.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/battle/room/TileVO.h"
#include "src/screens/battle/MapEditUICtrl.h"
#include "src/tables/GameConfig.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/BattleScreensTestSupport.h"

namespace {

using engine::UiTestDriver;
using Mode = MapEditUICtrl::MapEditMode;
using Brush = MapEditUICtrl::BrushID;

class MapEditWindowTest : public BattleScreensTest {
 protected:
  void SetUp() override {
    BattleScreensTest::SetUp();
    // The room seen from above, as the battle camera frames it, for the picture.
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition(engine::Vector3(0, 20, 0));
    auto* cam = camera->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(15.0f);
    cam->SetBackgroundColor(engine::Color(0.12f, 0.14f, 0.12f, 1.0f));
    Data().dailyID = 401;
    StartBattle(GameMode::eDaily);
    Seconds(1.5f);
  }
  static GameManager* Game() { return GameLogic::Release()->Game(); }
  static RoomGenerateBase* Rooms() { return GameLogic::Release()->Mode()->RoomGenerate; }
  std::string At(const std::string& rest) const { return panel + "/" + rest; }
  bool Shown(const std::string& rest) const {
    engine::GameObject* o = UiTestDriver::Find(At(rest));
    return o != nullptr && o->activeInHierarchy();
  }
  std::string Points() const { return UiTestDriver::ReadText(At("TopBar/Points/Value")).value_or("<none>"); }

  std::string panel;
};

TEST_F(MapEditWindowTest, TheDefenceRoomsDoorOpensTheBuildPhaseWhoseConfirmedStartBeginsTheFight) {
  EntityHero* hero = BattleLogic::Self();
  ASSERT_NE(hero, nullptr);
  hero->TriggerDoor();
  Seconds(2.0f);  // the loading cover comes and goes
  ASSERT_EQ(Rooms()->GetCurrentRoomType(), RoomGenerateBase::RoomType::eDefence);
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_MapEdit));
  EXPECT_NE(Game()->RoomState(), RoomState::Runing);
  auto* edit = engine::Object::FindObjectOfType<MapEditUICtrl>();
  ASSERT_NE(edit, nullptr);
  panel = PathOf(edit->gameObject());
  EXPECT_EQ(edit->currentMode, Mode::Review);
  EXPECT_EQ(Points(), std::to_string(GameConfig::GetDefenseMaxPoint()));
  EXPECT_FALSE(Shown("PanelConfirm"));
  EXPECT_FALSE(Shown("PanelEdit/Button_Cancel"));

  // The edit tab: the stone brush by itself; another brush moves the highlight; cancel goes back.
  ASSERT_TRUE(UiTestDriver::Click(At("TopBar/Tab_Edit")));
  EXPECT_EQ(edit->currentMode, Mode::Edit);
  EXPECT_EQ(edit->currentBrush, Brush::Tile);
  EXPECT_TRUE(Shown("PanelEdit"));
  EXPECT_TRUE(Shown("PanelEdit/Brush_Tile/Select"));
  EXPECT_TRUE(Shown("PanelEdit/Button_Cancel"));
  ASSERT_TRUE(UiTestDriver::Click(At("PanelEdit/Brush_Water")));
  EXPECT_EQ(edit->currentBrush, Brush::Water);
  EXPECT_TRUE(Shown("PanelEdit/Brush_Water/Select"));
  EXPECT_FALSE(Shown("PanelEdit/Brush_Tile/Select"));
  MapCreator* builder = GameLogic::Release()->MapCreatorCtrl();
  // Free cells of the room's middle rows, as a player paints them: water first, then stones.
  std::vector<TileVO*> free;
  for (int32_t y = 9; y < 16; ++y)
    for (int32_t x = 1; x < 10; ++x)
      if (TileVO* t = builder->GetTileVO(x, y); t != nullptr && !t->IsLock && t->Value == 0) free.push_back(t);
  ASSERT_GE(free.size(), 4u);
  TileVO* water = free[0];
  edit->PaintTile(water);
  edit->PaintTile(free[1]);
  ASSERT_TRUE(UiTestDriver::Click(At("PanelEdit/Brush_Tile")));
  edit->PaintTile(free[2]);
  edit->PaintTile(free[3]);
  EXPECT_EQ(Points(), std::to_string(edit->editPoint));
  EXPECT_LT(edit->editPoint, GameConfig::GetDefenseMaxPoint());
  UiTestDriver::Frames(2);
  Shot("MapEditUIPanel");
  // A cell of the map's own is locked: a tip, nothing painted.
  TipsUIManager::Instance().ResetForTest();
  const int32_t left = edit->editPoint;
  TileVO* locked = nullptr;
  for (int32_t y = 0; y < 21 && locked == nullptr; ++y)
    for (int32_t x = 0; x < 11 && locked == nullptr; ++x)
      if (TileVO* t = builder->GetTileVO(x, y); t != nullptr && t->IsLock) locked = t;
  ASSERT_NE(locked, nullptr);
  edit->PaintTile(locked);
  EXPECT_EQ(TipsUIManager::Instance().TipCount(), 1u);
  EXPECT_EQ(edit->editPoint, left);
  ASSERT_TRUE(UiTestDriver::Click(At("PanelEdit/Button_Cancel")));
  EXPECT_EQ(edit->currentMode, Mode::Review);
  EXPECT_EQ(edit->currentBrush, Brush::None);

  // The start asks first; "no" keeps the phase, "yes" starts the fight.
  ASSERT_TRUE(UiTestDriver::Click(At("Button_Start")));
  EXPECT_TRUE(Shown("PanelConfirm"));
  ASSERT_TRUE(UiTestDriver::Click(At("PanelConfirm/bg/Button_No")));
  EXPECT_FALSE(Shown("PanelConfirm"));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_MapEdit));
  ASSERT_TRUE(UiTestDriver::Click(At("Button_Start")));
  ASSERT_TRUE(UiTestDriver::Click(At("PanelConfirm/bg/Button_Yes")));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_MapEdit));
  EXPECT_EQ(Game()->RoomState(), RoomState::Runing);
  EXPECT_EQ(water->Value, TileVO::BuiltWater);
}

}  // namespace

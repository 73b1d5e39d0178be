// The build phase's window (102) over the defence mission's room, pressed by path: the door into the
// defence room opens it with the room not running and the joystick off; the tabs, brushes and cancel set
// the mode; painting shows the points left, a locked cell tips; the start asks, "no" keeps building, "yes" starts the fight
// and closes the window, and the defence clock runs. PNGs of the window over a painted room and of the clock
// are saved.
#include <algorithm>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/Camera.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/battle/room/TileVO.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityManager.h"
#include "src/core/Utils.h"
#include "src/screens/battle/BattleDefenceUICtrl.h"
#include "src/screens/battle/MapEditUICtrl.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/DailyModels.h"
#include "src/ui/UiLinks.h"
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
  // The fight runs against the defence clock.
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Defence));
  auto* clock = engine::Object::FindObjectOfType<BattleDefenceUICtrl>();
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(clock->TxtTime->text(), Utils::GetSecond2String(BattleDefenceUICtrl::TotalTime()));
  UiTestDriver::Frames(2);
  Shot("BattleDefenceUIPanel");
}

// The defence clock (window 106) with 8 s: white down to 6, red, shaken and ticking from 5; at 0 the run
// is lost and the game-over window opens. A room cleared earlier closes the clock at the next tick, and
// one cleared during the last second is not lost.
TEST_F(MapEditWindowTest, TheDefenceClockLosesTheRunAtZeroUnlessTheRoomIsClearedFirst) {
  auto* row = const_cast<DailyMissionStat*>(
      LocalModelManager::Instance().DailyMissionStatModel().GetBeanByType(static_cast<int32_t>(DailyTypeEnum::Defense)));
  ASSERT_NE(row, nullptr);
  const std::vector<int32_t> shipped = row->GameArgs;
  row->GameArgs = {8};
  std::vector<int32_t> sounds;
  UiLinks::Get().PlaySound = [&](int32_t id) { sounds.push_back(id); };
  const engine::Color white(1, 1, 1, 1), red(1, 0, 0, 1);
  struct Case {
    const char* name;
    float clearedAt;  // seconds after the opening; below 0: never
    bool lost;
    int32_t ticks;    // tick sounds heard
  };
  const Case cases[] = {
      {"never cleared", -1.0f, true, 6},
      {"cleared after 2.5 s", 2.5f, false, 0},
      {"cleared during the last second", 7.5f, false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sounds.clear();
    Data().SetWin(true);
    // One living monster in the room.
    engine::GameObject* monster = engine::GameObject::Create("Monster");
    auto* entity = monster->AddComponent<EntityBase>();
    entity->m_EntityData = std::make_unique<EntityData>();
    EntityAttributeBase none;
    entity->m_EntityData->Init(entity, 0, &none);
    entity->m_EntityData->ExcuteAttributes("HPMax", 100);
    entity->m_EntityData->CurrentHP = 100;
    GameLogic::Release()->Entity()->Add(entity);
    WindowUI::ShowWindow(WindowID::WindowID_Defence);
    auto* clock = engine::Object::FindObjectOfType<BattleDefenceUICtrl>();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->TxtTime->text(), "00:08");
    EXPECT_EQ(clock->TxtTime->color(), white);
    float at = 0.0f;
    auto until = [&](float t) {
      if (c.clearedAt >= 0.0f && at < c.clearedAt && t >= c.clearedAt) {
        Seconds(c.clearedAt - at);
        monster->SetActive(false);
        at = c.clearedAt;
      }
      Seconds(t - at);
      at = t;
    };
    until(2.1f);
    if (c.clearedAt < 0.0f || c.clearedAt > 2.1f) {
      EXPECT_EQ(clock->TxtTime->text(), "00:06");
      EXPECT_EQ(clock->TxtTime->color(), white);
      EXPECT_EQ(clock->ImgTime->color(), white);
    }
    until(3.1f);
    if (c.clearedAt < 0.0f || c.clearedAt > 3.1f) {
      EXPECT_EQ(clock->TxtTime->text(), "00:05");
      EXPECT_EQ(clock->TxtTime->color(), red);
      EXPECT_EQ(clock->ImgTime->color(), red);
      Shot("BattleDefenceUIPanel_red");
    } else {
      EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Defence)) << "closed at the tick after the clear";
    }
    until(9.0f);
    EXPECT_EQ(!Data().Win(), c.lost);
    EXPECT_EQ(WindowUI::IsWindowOpened(WindowID::WindowID_GameOver), c.lost);
    EXPECT_EQ(WindowUI::IsWindowOpened(WindowID::WindowID_Defence), c.lost);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 1000014), c.ticks);
    WindowUI::CloseWindow(WindowID::WindowID_GameOver);
    WindowUI::CloseWindow(WindowID::WindowID_Defence);
    engine::Object::Destroy(monster);
    UiTestDriver::Frames(2);
  }
  row->GameArgs = shipped;
}

}  // namespace

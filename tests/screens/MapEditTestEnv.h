// The map editor's fixture, shared by MapEditTest.cpp, MapEditTestBrushes.cpp and MapEditTestPaths.cpp:
// the defence room's build phase on the shipped defence mission (daily 401) with 10 build points, a tile
// at 2 and water at 3.
#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/world/SpriteRenderer.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/TileVO.h"
#include "src/screens/battle/MapEditUICtrl.h"
#include "tests/battle/run/RunTestSupport.h"

using Brush = MapEditUICtrl::BrushID;

// Takes a run through the first room's door into the defence room, then works a MapEditUICtrl on
// an object of its own. The helpers share that editor and the run's builder, so they need a
// completed SetUp().
class MapEditTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    Data().dailyID = 401;
    Data().SetMode(GameMode::eDaily, BattleSource::eWorld);
    HookBuilder();
    Mode()->Init();
    Step(1.5f);
    ASSERT_TRUE(Rooms()->IsBattleLoad());
    GameLogic::Release()->Game()->SetRoomState(RoomState::Throughing);
    Mode()->EnterDoor();
    ASSERT_EQ(Rooms()->GetCurrentRoomType(), RoomGenerateBase::RoomType::eDefence);
    edit = engine::GameObject::Create("MapEditUIPanel")->AddComponent<MapEditUICtrl>();
    edit->OnOpen();
    // Set after OnOpen(), so tests count from fixed numbers whatever opening the editor set: 10
    // points buy five tiles.
    edit->editPoint = 10;
    edit->brushCosts[Brush::Tile] = 2;
    edit->brushCosts[Brush::Water] = 3;
    edit->OnClickEditMode();
  }
  TileVO* At(int32_t x, int32_t y) { return Builder()->GetTileVO(x, y); }
  void Paint(Brush brush, int32_t x, int32_t y) {
    // Selecting the current brush again would return the editor to Review and leave the cell
    // unpainted, so only a change of brush is passed on.
    if (edit->currentBrush != brush) edit->OnSelectTile(brush);
    edit->PaintTile(At(x, y));
  }
  // An empty name means that the tile, its view, the renderer or the sprite is missing.
  std::string WaterSprite(int32_t x, int32_t y) {
    TileVO* tile = At(x, y);
    if (tile == nullptr || !tile->good) return "";
    auto* render = tile->good->GetComponent<engine::SpriteRenderer>();
    return render != nullptr && render->sprite() ? render->sprite()->name() : "";
  }

  MapEditUICtrl* edit = nullptr;
};

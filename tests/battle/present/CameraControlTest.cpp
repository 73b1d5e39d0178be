// The battle camera: its sizes on screens of two heights, the opening zoom, the follow of the hero with
// the rig's x held by the empty bounds, the room's framing between the HUD's top bar and the joystick's
// band, the developer's exact follow, pauses, and the map-edit drag.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "src/battle/present/PresentSettings.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "tests/battle/RoomTestSupport.h"
#include "tests/battle/present/PresentTestSupport.h"

namespace {

using present_test::PresentTest;

float Size(CameraControlM* c) { return c->M_Camera()->orthographicSize(); }

TEST_F(PresentTest, SizesFollowTheScreenAndTheOpeningZoomReachesThePlayedSize) {
  struct Case {
    int32_t screenHeight;  // on a 720-wide screen
    float r;
  } cases[] = {{1280, 1.0f}, {1560, 1560.0f / 1280.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screenHeight);
    GameLogic::ScreenWidth = 720;
    GameLogic::ScreenHeight = c.screenHeight;
    GameLogic::InitDesignMetrics();
    ASSERT_EQ(GameLogic::Height, c.screenHeight);
    camera->ResetCameraSize();
    EXPECT_FLOAT_EQ(Size(camera), 6.0f * c.r);
    camera->PlayStartAnimate();
    Step(10);  // 1/6 s: on the way
    EXPECT_GT(Size(camera), 6.0f * c.r);
    EXPECT_LT(Size(camera), 10.5f * c.r);
    Step(12);  // past 0.35 s
    EXPECT_FLOAT_EQ(Size(camera), 10.5f * c.r);
    EXPECT_FALSE(camera->StartAnimating());
  }
}

TEST_F(PresentTest, TheZoomRestartsFromTheStartSizeStandsStillWhilePausedAndCallsBackOnce) {
  int ended = 0;
  camera->PlayStartAnimate([&] { ++ended; });
  Step(12);  // 0.2 s in
  const float midway = Size(camera);
  EXPECT_GT(midway, 6.0f);
  GameLogic::SetPause(true);
  Step(30);
  EXPECT_FLOAT_EQ(Size(camera), midway);
  GameLogic::SetPause(false);
  camera->PlayStartAnimate([&] { ++ended; });
  EXPECT_FLOAT_EQ(Size(camera), 6.0f);
  Step(12);  // 0.2 s after the restart: not yet at the end
  EXPECT_LT(Size(camera), 10.5f);
  Step(10);
  EXPECT_FLOAT_EQ(Size(camera), 10.5f);
  EXPECT_EQ(ended, 1);  // the first zoom was stopped, not finished
}

class CameraFollowTest : public PresentTest {
 protected:
  void SetUp() override {
    PresentTest::SetUp();
    hero = BareHero(100, 100);
    hero->transform()->SetPosition({4, 0, 12});
    GameLogic::SetInGame(true);
    release->Game()->SetRunning();
  }
  void TearDown() override {
    GameLogic::SetInGame(false);
    PresentTest::TearDown();
  }
  engine::Vector3 Rig() const { return camera->GetCameraPosition(); }
  EntityHero* hero = nullptr;
};

TEST_F(CameraFollowTest, FollowsTheHerosDepthWithXHeldAtZero) {
  Step(90);  // 1.5 s of physics steps
  EXPECT_FLOAT_EQ(Rig().x, 0.0f);
  EXPECT_NEAR(Rig().z, 12.0f, 0.01f);
  // Smoothed: a jump of the hero is not followed in one step.
  hero->transform()->SetPosition({-5, 0, 20});
  Step(2);
  EXPECT_GT(Rig().z, 12.0f);
  EXPECT_LT(Rig().z, 19.0f);
  EXPECT_FLOAT_EQ(Rig().x, 0.0f);
  // The developer switch puts the rig exactly on the hero, x included.
  CameraControlM::CameraFollow = true;
  Step(2);
  EXPECT_EQ(Rig(), engine::Vector3(-5, 0, 20));
}

// A room taller than the screen is followed until its top wall meets the top bar or its bottom wall the
// joystick's band; a short one stands in the middle of the space between them, wherever the hero goes.
TEST_F(CameraFollowTest, FramesTheRoomBetweenTheTopBarAndTheJoystick) {
  const PresentSettings& s = PresentSettings::Get();
  camera->M_Camera()->SetOrthographicSize(10.5f);
  MapCreator creator;
  MapCreator::SetCurrent(&creator);
  struct Case {
    const char* name;
    int32_t rows;
    int32_t heroRow;
    float wallTopY, wallBottomY;  // design pixels of the walls' outer edges; < 0: not checked
    bool followsHero;
  } cases[] = {
      {"tall room, hero at the top row", 40, 0, s.hudTop, -1, false},
      {"tall room, hero at the bottom row", 40, 39, -1, 1280 - s.hudBottom, false},
      {"tall room, hero in the middle", 40, 20, -1, -1, true},
      {"short room, hero at the top row", 8, 0, -1, -1, false},
      {"short room, hero at the bottom row", 8, 7, -1, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    creator.GetGrids() = room_test::GridsOf(room_test::Open(11, c.rows));
    const float cell = creator.GetWorldPosition(0, 0).z - creator.GetWorldPosition(0, 1).z;
    const float wall = cell * (0.5f + s.wallRows);
    const engine::Vector3 top = creator.GetWorldPosition(5, 0) + engine::Vector3(0, 0, wall);
    const engine::Vector3 bottom = creator.GetWorldPosition(5, c.rows - 1) - engine::Vector3(0, 0, wall);
    hero->transform()->SetPosition(creator.GetWorldPosition(5, c.heroRow));
    Step(240);  // settled
    const float topY = camera->M_Camera()->WorldToDesignPoint(top).y;
    const float bottomY = camera->M_Camera()->WorldToDesignPoint(bottom).y;
    if (c.wallTopY >= 0) { EXPECT_NEAR(topY, c.wallTopY, 0.5f); }
    if (c.wallBottomY >= 0) { EXPECT_NEAR(bottomY, c.wallBottomY, 0.5f); }
    if (c.rows == 40) {  // the room fills the space between the bar and the band
      EXPECT_LE(topY, s.hudTop + 0.5f);
      EXPECT_GE(bottomY, 1280 - s.hudBottom - 0.5f);
    } else {  // all of it there, centred
      EXPECT_GE(topY, s.hudTop - 0.5f);
      EXPECT_LE(bottomY, 1280 - s.hudBottom + 0.5f);
      EXPECT_NEAR(topY - s.hudTop, 1280 - s.hudBottom - bottomY, 0.5f);
    }
    if (c.followsHero) { EXPECT_NEAR(Rig().z, hero->position().z, 0.01f); }
  }
  MapCreator::SetCurrent(nullptr);
}

// Rooms of 11 and 13 rows are framed whole on the phones and on a 3:4 tablet: the view stands still
// wherever the hero is, with no row under the top bar or in the joystick's band, and never wider than
// the room with its deep side walls (nothing but wall beside it). The tablet frames its shipped 15-row
// rooms too; a 21-row room is followed, widened at most to the faces of its side walls.
TEST_F(CameraFollowTest, FramesShortRoomsWholeOnEveryScreenAndFollowsTallOnes) {
  const PresentSettings& s = PresentSettings::Get();
  MapCreator creator;
  MapCreator::SetCurrent(&creator);
  struct Case {
    int32_t width, height, rows;
    bool widened, framed;
  } cases[] = {
      {720, 1280, 11, false, true},  {720, 1280, 13, false, true},  {1080, 2400, 11, false, true},
      {1080, 2400, 13, false, true}, {1536, 2048, 11, true, true},  {1536, 2048, 13, true, true},
      {1536, 2048, 15, true, true},  {1536, 2048, 21, true, false}, {720, 1280, 21, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + ", " + std::to_string(c.rows) + " rows");
    engine::Screen::SetSize(c.width, c.height);
    GameLogic::ScreenWidth = c.width;
    GameLogic::ScreenHeight = c.height;
    GameLogic::InitDesignMetrics();
    creator.GetGrids() = room_test::GridsOf(room_test::Open(11, c.rows));
    camera->PlayStartAnimate();
    Step(30);
    const float played = 10.5f * CameraControlM::AspectRatio();
    if (c.widened) {
      EXPECT_GT(Size(camera), played);
    } else {
      EXPECT_FLOAT_EQ(Size(camera), played);
    }
    const float cell = creator.GetWorldPosition(0, 0).z - creator.GetWorldPosition(0, 1).z;
    const float cellX = creator.GetWorldPosition(1, 0).x - creator.GetWorldPosition(0, 0).x;
    const float span = creator.GetWorldPosition(10, 0).x - creator.GetWorldPosition(0, 0).x;
    const float viewWidth = 2.0f * Size(camera) * camera->M_Camera()->aspect();
    EXPECT_LE(viewWidth, span + cellX * (1.0f + 2.0f * (c.framed ? s.sideWallCells : s.wallRows)) + 1e-3f);
    const float height = static_cast<float>(engine::Screen::designHeight());
    float restZ = 0.0f;
    for (int32_t heroRow : {0, c.rows / 2, c.rows - 1}) {
      SCOPED_TRACE(heroRow);
      hero->transform()->SetPosition(creator.GetWorldPosition(5, heroRow));
      Step(240);  // at rest
      const float topRow = camera->M_Camera()->WorldToDesignPoint(creator.GetWorldPosition(5, 0) + engine::Vector3(0, 0, cell * 0.5f)).y;
      const float bottomRow =
          camera->M_Camera()->WorldToDesignPoint(creator.GetWorldPosition(5, c.rows - 1) - engine::Vector3(0, 0, cell * 0.5f)).y;
      const float heroY = camera->M_Camera()->WorldToDesignPoint(hero->position()).y;
      // The hero's own row is never under the bar or in the band; framed, no row is.
      EXPECT_GE(heroY, s.hudTop);
      EXPECT_LE(heroY, height - s.hudBottom);
      if (c.framed) {
        EXPECT_GE(topRow, s.hudTop - 0.5f);
        EXPECT_LE(bottomRow, height - s.hudBottom + 0.5f);
        if (heroRow == 0) restZ = Rig().z;
        EXPECT_NEAR(Rig().z, restZ, 1e-3f);  // it stands still
      } else if (heroRow == 0) {
        EXPECT_NEAR(topRow, s.hudTop + cell * s.wallRows * camera->M_Camera()->pixelsPerUnit(), 0.5f);
      }
    }
  }
  MapCreator::SetCurrent(nullptr);
}

TEST_F(CameraFollowTest, StandsStillWhenPausedOutsideAPlayedRoomInMapEditOrWithADeadHero) {
  struct Case {
    const char* name;
    std::function<void()> set, undo;
  } cases[] = {
      {"paused", [] { GameLogic::SetPause(true); }, [] { GameLogic::SetPause(false); }},
      {"no battle scene", [] { GameLogic::SetInGame(false); }, [] { GameLogic::SetInGame(true); }},
      {"room waiting", [&] { release->Game()->SetRoomState(RoomState::Wait); }, [&] { release->Game()->SetRunning(); }},
      {"map edit", [&] { camera->SetCameraMode(CameraControlM::CameraMode::MapEdit); },
       [&] { camera->SetCameraMode(CameraControlM::CameraMode::Follow_Verticle); }},
      {"hero dead", [&] { hero->m_EntityData->CurrentHP = 0; }, [&] { hero->m_EntityData->CurrentHP = 100; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera->CameraPositionZero();
    c.set();
    Step(30);
    EXPECT_EQ(Rig(), engine::Vector3());
    c.undo();
  }
  release->Game()->SetRoomState(RoomState::Throughing);  // the door trip follows too
  Step(30);
  EXPECT_GT(Rig().z, 5.0f);
}

TEST_F(CameraFollowTest, PlacesTheRigAndReadsItsBounds) {
  camera->ResetCameraPosition();
  EXPECT_EQ(Rig(), engine::Vector3(0, 0, 12));
  camera->SetCameraPosition(1, 2, 3);
  EXPECT_EQ(camera->GetCameraEndPosition(), engine::Vector3(0, 2, 0));  // x not at minx: minx
  camera->SetCameraPosition(0, 2, 3);
  EXPECT_EQ(camera->GetCameraEndPosition(), engine::Vector3(0, 2, 0));  // at minx: maxx, both 0
  camera->SetCameraSpeed(5);
  EXPECT_FLOAT_EQ(camera->GetCameraSpeed(), 5.0f);
  camera->FollowDefault();  // the drop-in's hand-over
  EXPECT_FLOAT_EQ(camera->GetCameraSpeed(), 30.0f);
  EXPECT_EQ(camera->GetCameraMode(), CameraControlM::CameraMode::Follow_Verticle);
  GameLogic::Release()->Entity()->SetSelf(nullptr);
  camera->SetCameraPosition(1, 2, 3);
  camera->ResetCameraPosition();
  EXPECT_EQ(Rig(), engine::Vector3());  // no hero: the origin
}

TEST_F(CameraFollowTest, MapEditDragsTheDepthOnly) {
  // The build phase calls the drag once a frame, after the frame's input has been read.
  auto frame = [&] {
    engine::Input::BeginFrame();
    camera->DragCamera();
  };
  camera->SetCameraMode(CameraControlM::CameraMode::MapEdit);
  camera->SetCameraPosition(0, 0, 5);
  engine::Input::PointerDown(0, {360, 600});
  frame();
  EXPECT_FLOAT_EQ(Rig().z, 5.0f);  // pressing only remembers where
  engine::Input::PointerMove(0, {300, 728});  // 128 pixels: a tenth of the view's height
  frame();
  EXPECT_FLOAT_EQ(Rig().x, 0.0f);
  EXPECT_NEAR(std::fabs(Rig().z - 5.0f), 0.1f * 20.0f, 1e-3f);
  const float dragged = Rig().z;
  frame();  // held still: no further move
  EXPECT_FLOAT_EQ(Rig().z, dragged);
  engine::Input::PointerUp(0, {300, 728});
  frame();
  // Outside map edit the drag does nothing.
  camera->SetCameraMode(CameraControlM::CameraMode::Follow_Verticle);
  GameLogic::SetPause(true);
  engine::Input::PointerDown(0, {360, 600});
  frame();
  engine::Input::PointerMove(0, {360, 900});
  frame();
  EXPECT_FLOAT_EQ(Rig().z, dragged);
  engine::Input::PointerUp(0, {360, 900});
  frame();
  GameLogic::SetPause(false);
}

}  // namespace

// Room 0 after the drop-in and a boss room with its encounter, drawn top down and saved as PNGs: the
// template's gate, sign and clouds, and the encounter marker at its cell; a wave of falling bombs of the
// dodge challenge (2102), each over a free cell of the room.
#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/Camera.h"
#include "src/battle/weapon/BulletBombDodge.h"
#include "src/tables/models/ActivityModels.h"
#include "tests/battle/run/RunTestSupport.h"

namespace {

class RoomPictureTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition(engine::Vector3(0, 20, 0));
    auto* cam = camera->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(15.0f);
    cam->SetBackgroundColor(engine::Color(0.12f, 0.14f, 0.12f, 1.0f));
  }
  std::string Out(const char* name) { return std::string(DORVELIN_RUN_OUTPUT_DIR) + "/" + name; }
};

TEST_F(RoomPictureTest, RoomZeroAfterTheDropInAndABossRoom) {
  Data().SetMode(GameMode::eLevel, BattleSource::eWorld);
  HookBuilder();
  Mode()->Init();
  Step(1.5f);
  EXPECT_TRUE(engine::UiTestDriver::SaveScreenshot(Out("room0.png")));
  for (int32_t room = 1; room <= 5; ++room) {
    ASSERT_TRUE(Mode()->RoomGenerate->IsBattleLoad());
    Mode()->EnterDoor();
    Mode()->RoomGenerate->CheckOpenDoor();  // the room stands empty: its door opens
    Step(1.6f);
  }
  EXPECT_TRUE(Mode()->RoomGenerate->GetRoom(5)->IsBossRoom());
  ASSERT_FALSE(Goods().empty());
  EXPECT_EQ(Goods().back(), (Good{9008, 5, 3}));
  EXPECT_TRUE(engine::UiTestDriver::SaveScreenshot(Out("bossroom.png")));
}

TEST_F(RoomPictureTest, AFallingBombWaveComesDownOnFreeCellsAndBlastsAlongItsLines) {
  const Activity* row = LocalModelManager::Instance().ActivityModel().GetBeanById(2102);
  ASSERT_NE(row, nullptr);
  Data().ActiveID(2102);
  Data().SetMode(static_cast<GameMode>(row->Type), BattleSource::eActivity);
  HookBuilder();
  Mode()->Init();
  Step(1.5f);
  ASSERT_NE(Data().Challenge(), nullptr);
  Data().Challenge_Start();  // the battle window starts the rules
  Step(4.05f);
  std::vector<BulletBombDodge*> bombs;
  for (BulletBombDodge* b : engine::Object::FindObjectsOfType<BulletBombDodge>()) bombs.push_back(b);
  ASSERT_GE(bombs.size(), 5u) << "the first wave comes at the fourth second";
  const CellGrid<int32_t>& cells = Builder()->GetRects();
  for (BulletBombDodge* b : bombs) {
    const GridCell cell = Builder()->GetRoomXY(b->endpos);
    EXPECT_EQ(cells.at(cell.x, cell.y), 0) << cell.x << "," << cell.y;
    const engine::Vector3 centre = Builder()->GetWorldPosition(cell);
    EXPECT_NEAR(b->endpos.x, centre.x, 1e-3);
    EXPECT_NEAR(b->endpos.z, centre.z, 1e-3);
    EXPECT_GT(b->transform()->position().y, 1.0f) << "still falling";
  }
  Step(0.6f);
  EXPECT_TRUE(engine::UiTestDriver::SaveScreenshot(Out("bombdodge_wave.png")));
  auto landed = [&bombs] {
    return std::all_of(bombs.begin(), bombs.end(), [](BulletBombDodge* b) { return b->bStartBomb; });
  };
  for (float t = 0; t < 5.0f && !landed(); t += 0.05f) Step(0.05f);
  ASSERT_TRUE(landed());
  Step(1.05f);  // the fuse, then the fire lines
  for (BulletBombDodge* b : bombs) {
    EXPECT_TRUE(b->bColliderUpdate);
    EXPECT_NEAR(b->transform()->position().x, b->endpos.x, 1e-3);
    EXPECT_NEAR(b->transform()->position().z, b->endpos.z, 1e-3);
  }
  EXPECT_TRUE(engine::UiTestDriver::SaveScreenshot(Out("bombdodge_blast.png")));
}

}  // namespace

// Room 0 after the drop-in and a boss room with its encounter, drawn top down and saved as PNGs: the
// template's gate, sign and clouds, and the encounter marker at its cell.
#include "engine/ui/UiTestDriver.h"
#include "engine/world/Camera.h"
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

}  // namespace

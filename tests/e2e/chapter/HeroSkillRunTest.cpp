// Chapter 1 played headless with hero 1001: it walks to the first fight, its shots land and
// stack its on-hit boost, and with full energy a double tap on the joystick fires its active skill's
// waves. The log holds no report.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "app/GameStart.h"
#include "engine/base/Files.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/AppOptions.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/battle/run/RoomControlBase.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/core/GameLogic.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Hero.h"
#include "src/screens/main/GuideManager.h"
#include "src/ui/WindowUI.h"
#include "tests/e2e/BattleRun.h"
#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/InProcessRun.h"
#include "tests/e2e/SeedTrace.h"
#include "tests/e2e/Joystick.h"

namespace {

using e2e::Rooms;

namespace fs = std::filesystem;

using e2e::kJoyReach;
using e2e::kJoyX;
using e2e::kJoyY;

using e2e::Enemies;

// Presses play, walks to the first room with monsters, stands while the hero shoots, then double-taps.
class SkillPlayer : e2e::Joystick {
 public:
  void Tick(int64_t frame) {
    EntityHero* hero = BattleLogic::Self();
    switch (phase) {
      case 0: {
        // The first hero of the table, picked and unlocked.
        if (frame >= 90 && e2e::PressPlayWith(1001)) phase = 1;
        return;
      }
      case 1: {
        ReleaseManager* release = GameLogic::Release();
        if (Rooms() == nullptr || hero == nullptr || !WindowUI::IsWindowOpened(WindowID::WindowID_Battle)) return;
        if (release->Mode()->GetMoveJoy() == nullptr || !release->Mode()->GetMoveJoy()->activeInHierarchy()) return;
        heroId = LocalSave::Instance()->GetHeroID();
        phase = 2;
        waitUntil = frame + 90;
        return;
      }
      case 2: {  // to a room with monsters
        if (hero == nullptr || frame < waitUntil) return;
        if (Enemies() > 0) {
          Release();
          phase = 3;
          fightFrom = frame;
          return;
        }
        RoomControlBase* ctrl = Rooms()->RoomCtrl();
        engine::Transform* door = ctrl != nullptr ? ctrl->transform()->Find("Collider/door") : nullptr;
        doorSeen = door != nullptr;
        if (door == nullptr || !Rooms()->IsDoorOpen()) return;
        doorOpen = true;
        if (Rooms()->GetCurrentRoomID() != room) {
          room = Rooms()->GetCurrentRoomID();
          if (room > 0) {
            Release();
            waitUntil = frame + 90;
            return;
          }
        }
        const engine::Vector3 at = hero->transform()->position();
        // Held up by stones or water on the way: this player is here for the skills, so it steps round
        // them to just below the door.
        if (frame % 120 == 0) {
          if (std::hypot(at.x - lastPos.x, at.z - lastPos.z) < 0.5f) {
            hero->SetPosition({door->position().x, at.y, door->position().z - 1.5f});
            ++detours;
          }
          lastPos = at;
        }
        const float dx = door->position().x - at.x, dz = door->position().z + 1.0f - at.z;
        const float len = std::hypot(dx, dz);
        if (len > 1e-3f) Hold({kJoyX + dx / len * kJoyReach, kJoyY - dz / len * kJoyReach});
        return;
      }
      case 3: {  // standing: the shots land and stack
        if (hero == nullptr) return;
        stacks = std::max<int64_t>(stacks, hero->m_EntityData->mHit2BoostCurrentStack);
        if (stacks < 1 && frame - fightFrom < 60 * 30) return;
        hero->m_EntityData->CurrentMP = static_cast<float>(hero->m_EntityData->MaxMP);
        engine::UiTestDriver::FingerDown(0, {kJoyX, kJoyY});
        engine::UiTestDriver::FingerUp(0, {kJoyX, kJoyY});
        tapAt = frame;
        phase = 4;
        return;
      }
      case 4:
        if (frame == tapAt + 4) {
          engine::UiTestDriver::FingerDown(0, {kJoyX, kJoyY});
          engine::UiTestDriver::FingerUp(0, {kJoyX, kJoyY});
        }
        for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>())
          if (b->BulletID() == 9110011 && b->gameObject()->activeInHierarchy()) ++waves;
        if (hero != nullptr && frame == tapAt + 10) mpAfter = hero->m_EntityData->CurrentMP;
        if (frame > tapAt + 120) phase = 5;
        return;
      default: return;
    }
  }
  bool Done() const { return phase == 5; }

  int phase = 0;
  int32_t heroId = 0, room = 0;
  int64_t waitUntil = 0, fightFrom = 0, tapAt = 0, stacks = 0;
  int32_t waves = 0, detours = 0;
  float mpAfter = -1.0f;
  bool doorSeen = false, doorOpen = false;
  engine::Vector3 lastPos;

 private:
};

TEST(HeroSkillRunTest, TheFirstHeroStacksOnHitsAndADoubleTapFiresItsWaves) {
  const fs::path dir = e2e::RunFolder("heroskill");
  ASSERT_NO_FATAL_FAILURE(e2e::StartedDataFolder(dir));
  const std::string data = (dir / "data").string();
  const engine::AppOptions options = e2e::RunOptions(data, 60 * 150);
  AttachGameStart();
  SkillPlayer player;
  e2e::SeedTrace seed("heroskill");
  const int code = engine::AppHost::Run(options, [&](float delta) {
    const int64_t frame = engine::AppHost::frameCount();
    if (frame == 0) LocalPrefsEncrypt::SetBool(GuideManager::GuideBattlePref, true);
    player.Tick(frame);
    engine::FrameLoop::Step(delta);
    // The waves on their way, for a person to look at.
    seed.Sample(frame);
    if (player.tapAt > 0 && frame == player.tapAt + 20) engine::UiTestDriver::SaveScreenshot((dir / "waves.png").string());
    if (player.Done()) engine::Application::Quit();
  });
  seed.Finish(data);
  EXPECT_EQ(code, 0);
  const std::string log = engine::Files::ReadAll(data + "/log.txt").value_or("");
  EXPECT_EQ(player.heroId, 1001);
  EXPECT_TRUE(player.Done()) << "phase " << player.phase << ", room " << player.room << ", door seen " << player.doorSeen
                             << ", open " << player.doorOpen << ", detours " << player.detours;
  EXPECT_GE(player.stacks, 1) << "hits landed stack the boost";
  EXPECT_GT(player.waves, 0) << "the double tap fired the waves";
  EXPECT_FLOAT_EQ(player.mpAfter, 0.0f) << "the tap spent the energy";
  // Reports of the hero's own making: every one but the map goods' empty extra text, which rooms with
  // that goods bring whoever plays them.
  std::string reports;
  for (size_t at = log.find("[error]"); at != std::string::npos; at = log.find("[error]", at + 1)) {
    const std::string line = log.substr(at, log.find('\n', at) - at);
    if (line.find("Goods_goods_Extra") == std::string::npos) reports += line + "\n";
  }
  EXPECT_EQ(reports, "");
  if (!HasFailure() && std::getenv("DORVELIN_KEEP_SHOTS") == nullptr) fs::remove_all(dir);
}

}  // namespace

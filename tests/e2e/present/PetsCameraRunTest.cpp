// Chapter 1's first room played headless: the hero walks up the room toward the open door with two of
// its pets flying after it, while an AI-driven hero wanders the room; the camera follows the hero's
// depth within the room's framing with its x held at 0, checked each second. At the end two monsters stand in the room with a
// lightning line between them, saved as a picture.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "app/GameStart.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/AppOptions.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityHeroAI.h"
#include "src/battle/entity/monster/EntityBabyBase.h"
#include "src/battle/present/CameraControlM.h"
#include "src/battle/present/ThunderLineCtrl.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/battle/run/RoomControlBase.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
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
constexpr int32_t kPets[] = {2013, 2014};
constexpr int32_t kAIHero = 3901;
constexpr int32_t kMonsters[] = {3001, 3002};

// A pet as the hero's pet skills make one: its template next to the owner, owned by it, built, and in
// the owner's pet list.
EntityBabyBase* MakePet(EntityHero* owner, int32_t id, engine::Vector3 offset) {
  engine::GameObject* o = engine::Resources::Instantiate("Game/Baby/BabyNode" + std::to_string(id), GameNode::m_Battle());
  if (o == nullptr) return nullptr;
  auto* pet = o->GetComponent<EntityBabyBase>();
  if (pet == nullptr) return nullptr;
  o->transform()->SetPosition(static_cast<EntityBase*>(owner)->position() + offset);
  pet->SetParent(owner);
  pet->Init(id);
  owner->m_EntityData->AddBaby(pet);
  return pet;
}

// An entity of the room as the room builder places one.
EntityBase* Place(int32_t id, float x, float z) {
  MapCreator::CreateData d;
  d.entityid = id;
  d.x = x;
  d.y = z;
  return GameLogic::Release()->MapCreatorCtrl()->CreateEntityOneWorld(d);
}

// One second of the walk as the test samples it.
struct Sample {
  engine::Vector3 hero, rig;
  float framedLow = 0, framedHigh = 0;  // the depths the room's framing lets the rig take
  bool framed = false;
  std::vector<engine::Vector3> pets;
  engine::Vector3 aiHero;
  bool aiHeroAlive = false;
};

// Presses play with hero 1001, waits for the landing, places the pets and the AI hero, walks up the
// first room, then puts two monsters with a lightning line between them.
class WalkPlayer : e2e::Joystick {
 public:
  void Tick(int64_t frame) {
    EntityHero* hero = BattleLogic::Self();
    switch (phase) {
      case 0: {
        if (frame >= 90 && e2e::PressPlayWith(1001)) phase = 1;
        return;
      }
      case 1: {  // the battle's joystick is up: the drop-in has handed over
        ReleaseManager* release = GameLogic::Release();
        if (Rooms() == nullptr || hero == nullptr || !WindowUI::IsWindowOpened(WindowID::WindowID_Battle)) return;
        if (release->Mode()->GetMoveJoy() == nullptr || !release->Mode()->GetMoveJoy()->activeInHierarchy()) return;
        if (waitUntil == 0) waitUntil = frame + 90;
        if (frame < waitUntil) return;
        doorOpen = Rooms()->IsDoorOpen();
        // From the room's lower end, for a walk of several seconds.
        MapCreator* grid = GameLogic::Release()->MapCreatorCtrl();
        hero->SetPosition({0, 0, grid->GetWorldPosition(grid->width / 2, grid->height - 2).z});
        const engine::Vector3 at = static_cast<EntityBase*>(hero)->position();
        pets.push_back(MakePet(hero, kPets[0], {-1.5f, 0, -1}));
        pets.push_back(MakePet(hero, kPets[1], {1.5f, 0, -1}));
        aiHero = dynamic_cast<EntityHeroAI*>(Place(kAIHero, at.x + 3, at.z + 6));
        aiHeroMade = aiHero;
        if (EntityHeroAI* ai = aiHero.get()) {
          aiHeroFrom = ai->position();
          // Tough enough to wander the whole walk under the pets' and the hero's shots.
          ai->m_EntityData->ExcuteAttributes("HPMax", 100000);
          ai->m_EntityData->CurrentHP = ai->m_EntityData->MaxHP;
        }
        startZ = at.z;
        phase = 2;
        walkFrom = frame;
        return;
      }
      case 2: {  // up and down the room, a sample each second
        if (hero == nullptr) return;
        const float z = static_cast<EntityBase*>(hero)->position().z;
        RoomControlBase* ctrl = Rooms()->RoomCtrl();
        engine::Transform* door = ctrl != nullptr ? ctrl->transform()->Find("Collider/door") : nullptr;
        if (door != nullptr) doorZ = door->position().z;
        // Turned short of the door, so that the walk stays in this room; and back up at the lower end.
        if (up && door != nullptr && z > doorZ - 3.0f) up = false;
        if (!up && z < startZ + 0.5f) up = true;
        Hold({kJoyX, kJoyY + (up ? -kJoyReach : kJoyReach)});
        if ((frame - walkFrom) % 60 == 59) {
          Sample s;
          s.hero = static_cast<EntityBase*>(hero)->position();
          if (CameraControlM* camera = CameraControlM::Instance()) {
            s.rig = camera->GetCameraPosition();
            s.framed = camera->FramedDepth(s.framedLow, s.framedHigh);
          }
          for (const engine::Ref<EntityBabyBase>& pet : pets) s.pets.push_back(pet ? pet->position() : engine::Vector3());
          if (aiHero) s.aiHero = aiHero->position();
          s.aiHeroAlive = aiHero && !aiHero->GetIsDead();
          samples.push_back(s);
        }
        if (samples.size() >= 8) {
          Release();
          phase = 3;
        }
        return;
      }
      case 3: {  // two monsters and the lightning between them
        const engine::Vector3 at = static_cast<EntityBase*>(hero)->position();
        monsters.push_back(Place(kMonsters[0], at.x - 2.5f, at.z + 3));
        monsters.push_back(Place(kMonsters[1], at.x + 2.0f, at.z + 5));
        if (monsters[0] && monsters[1]) {
          engine::GameObject* effect = BattleLogic::EffectGet("Effect/Attributes/ThunderLine");
          if (effect != nullptr) line = effect->GetComponent<ThunderLineCtrl>();
          if (line) line->UpdateEntity(monsters[0].get(), monsters[1].get());
        }
        shotAt = frame + 3;
        phase = 4;
        return;
      }
      case 4:
        if (frame < shotAt) return;
        if (line && monsters[0] && monsters[1]) {
          const engine::Vector3 a = monsters[0]->m_Body->DeadNode()->position();
          const engine::Vector3 b = monsters[1]->m_Body->DeadNode()->position();
          lineLength = line->child->localScale().y;
          anchorDistance = (b - a).magnitude();
        }
        phase = 5;
        return;
      default: return;
    }
  }
  bool Done() const { return phase == 5; }

  int phase = 0;
  int64_t waitUntil = 0, walkFrom = 0, shotAt = 0;
  bool doorOpen = false, aiHeroMade = false, up = true;
  float startZ = 0, doorZ = 0, lineLength = -1, anchorDistance = -2;
  std::vector<engine::Ref<EntityBabyBase>> pets;
  engine::Ref<EntityHeroAI> aiHero;
  engine::Vector3 aiHeroFrom;
  std::vector<engine::Ref<EntityBase>> monsters;
  engine::Ref<ThunderLineCtrl> line;
  std::vector<Sample> samples;

 private:
};

float Ground(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST(PetsCameraRunTest, PetsFollowTheHeroUpTheRoomAndTheCameraKeepsItsDepth) {
  const fs::path dir = e2e::RunFolder("petscamera");
  ASSERT_NO_FATAL_FAILURE(e2e::StartedDataFolder(dir));
  const std::string data = (dir / "data").string();
  const engine::AppOptions options = e2e::RunOptions(data, 60 * 60);
  AttachGameStart();
  WalkPlayer player;
  e2e::SeedTrace seed("petscamera");
  const std::string png = std::string(DORVELIN_RUN_OUTPUT_DIR) + "/PetsCameraLightning.png";
  const int code = engine::AppHost::Run(options, [&](float delta) {
    const int64_t frame = engine::AppHost::frameCount();
    if (frame == 0) LocalPrefsEncrypt::SetBool(GuideManager::GuideBattlePref, true);
    player.Tick(frame);
    engine::FrameLoop::Step(delta);
    seed.Sample(frame);
    if (player.Done()) {
      engine::UiTestDriver::SaveScreenshot(png);
      engine::Application::Quit();
    }
  });
  seed.Finish(data);
  EXPECT_EQ(code, 0);
  ASSERT_TRUE(player.Done()) << "phase " << player.phase;
  EXPECT_TRUE(player.doorOpen) << "the first room holds no enemy: its door is open";
  ASSERT_EQ(player.pets.size(), 2u);
  for (const engine::Ref<EntityBabyBase>& pet : player.pets) ASSERT_TRUE(pet);
  EXPECT_TRUE(player.aiHeroMade);
  std::cout << "door at z " << player.doorZ << ", walk from z " << player.startZ << "\n";
  ASSERT_GE(player.samples.size(), 3u);

  float meanDistance = 0;
  for (size_t i = 0; i < player.samples.size(); ++i) {
    const Sample& s = player.samples[i];
    SCOPED_TRACE("second " + std::to_string(i + 1));
    std::cout << "second " << i + 1 << ": hero (" << s.hero.x << ", " << s.hero.z << ") rig (" << s.rig.x << ", "
              << s.rig.z << ") pets";
    for (const engine::Vector3& p : s.pets) std::cout << " (" << p.x << ", " << p.z << ")";
    std::cout << " AI hero (" << s.aiHero.x << ", " << s.aiHero.z << ")" << (s.aiHeroAlive ? "" : " gone") << "\n";
    EXPECT_TRUE(s.aiHeroAlive) << "the AI hero wanders through the walk";
    EXPECT_FLOAT_EQ(s.rig.x, 0.0f) << "the rig never moves sideways";
    EXPECT_TRUE(s.framed) << "a played room frames the view";
    EXPECT_NEAR(s.rig.z, std::clamp(s.hero.z, s.framedLow, s.framedHigh), 1.0f)
        << "the rig follows the hero's depth as far as the room's framing goes";
    // A pet catches up with its owner once it is more than its follow distance away; between its
    // strolls and its attacks on the AI hero it may fall a couple of seconds (of a walking hero) behind.
    for (const engine::Vector3& p : s.pets) {
      EXPECT_LT(Ground(p, s.hero), 12.0f);
      meanDistance += Ground(p, s.hero) / static_cast<float>(player.samples.size() * s.pets.size());
    }
  }
  EXPECT_LT(meanDistance, 6.0f) << "the pets keep near their owner";
  // Up the room and back: the hero's depth spans most of the room, and each pet's goes along.
  auto span = [&](auto of) {
    float lo = 1e9f, hi = -1e9f;
    for (const Sample& s : player.samples) {
      lo = std::min(lo, of(s));
      hi = std::max(hi, of(s));
    }
    return hi - lo;
  };
  const float heroSpan = span([](const Sample& s) { return s.hero.z; });
  EXPECT_GT(heroSpan, 6.0f) << "the hero walked up and down the room";
  for (size_t k = 0; k < std::size(kPets); ++k) {
    EXPECT_GT(span([k](const Sample& s) { return s.pets[k].z; }), heroSpan * 0.5f) << "pet " << kPets[k] << " came along";
  }
  float wandered = 0;
  for (const Sample& s : player.samples) wandered = std::max(wandered, Ground(s.aiHero, player.aiHeroFrom));
  EXPECT_GT(wandered, 1.0f) << "the AI hero wanders";

  EXPECT_NEAR(player.lineLength, player.anchorDistance, 1e-3f) << "the line spans the two bodies";
  EXPECT_GT(player.anchorDistance, 1.0f);
  EXPECT_TRUE(fs::exists(png));
  std::cout << "lightning picture: " << png << "\n";
  if (!HasFailure() && std::getenv("DORVELIN_KEEP_SHOTS") == nullptr) fs::remove_all(dir);
}

}  // namespace

// Chapter 1 played whole and in-process: the game's own start-up run headless by the app host with a fixed
// seed, driven frame by frame as a player would: the home screen's battle button, the hero's drop-in,
// joystick holds that walk the hero to the open door, its shots clearing each room's monsters, and the
// rooms that follow. PNGs of the arena are kept beside the log for a person to look at.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/GameStart.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/AppOptions.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/battle/run/RoomControlBase.h"
#include "src/core/GameLogic.h"
#include "src/hub/HoldManager.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/screens/main/GuideManager.h"
#include "src/ui/WindowUI.h"
#include "tests/e2e/BattleRun.h"
#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/InProcessRun.h"
#include "tests/e2e/SeedTrace.h"
#include "tests/e2e/Joystick.h"

namespace {

namespace fs = std::filesystem;

// Where the thumb rests on the joystick and how far a hold pushes it (design pixels).
using e2e::kJoyReach;
using e2e::kJoyX;
using e2e::kJoyY;
constexpr const char* kGold = "Game/UIRoot/InGame/GameUI/BattleUI/BattleLevelPanel/Gold/Text_Gold";

class ChapterRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = e2e::RunFolder("chapter");
    ASSERT_NO_FATAL_FAILURE(e2e::StartedDataFolder(dir_));
  }
  void TearDown() override {
    if (!HasFailure() && std::getenv("DORVELIN_KEEP_SHOTS") == nullptr) fs::remove_all(dir_);
  }
  std::string Data() const { return (dir_ / "data").string(); }
  std::string File(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

using e2e::Mode;
using e2e::Rooms;

using e2e::Enemies;

// The open door of the current room, in world coordinates.
bool DoorPosition(engine::Vector3* at) {
  RoomGenerateBase* rooms = Rooms();
  RoomControlBase* ctrl = rooms != nullptr ? rooms->RoomCtrl() : nullptr;
  engine::Transform* door = ctrl != nullptr ? ctrl->transform()->Find("Collider/door") : nullptr;
  if (door == nullptr) return false;
  *at = door->position();
  return true;
}

// What the player saw, in order: one line per thing that happened.
struct Trace {
  std::vector<std::string> lines;
  void Add(const std::string& line) {
    engine::Log::Info("[chapter] " + line);
    lines.push_back(line);
  }
  std::string Text() const {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
  }
  bool Has(const std::string& part) const {
    for (const std::string& l : lines) {
      if (l.find(part) != std::string::npos) return true;
    }
    return false;
  }
};

// The player: looks at the frame that was drawn and decides what the thumb does before the next one.
class Player : e2e::Joystick {
 public:
  Player(Trace& trace, std::function<std::string(const std::string&)> file) : trace_(trace), file_(std::move(file)) {}

  void BeforeFrame(int64_t frame) {
    switch (phase_) {
      case Phase::kHome: Home(frame); break;
      case Phase::kWaitBattle: WaitBattle(frame); break;
      case Phase::kFight: Fight(frame); break;
      case Phase::kWalk: Walk(frame); break;
      case Phase::kDone: break;
    }
  }
  void AfterFrame(int64_t frame) {
    for (auto it = shots_.begin(); it != shots_.end();) {
      if (it->first <= frame) {
        engine::UiTestDriver::SaveScreenshot(file_(it->second));
        trace_.Add("shot " + it->second);
        it = shots_.erase(it);
      } else {
        ++it;
      }
    }
  }
  int32_t roomsEntered = 0;
  int32_t roomsCleared = 0;
  int32_t monstersSeen = 0;
  bool heroDied = false;

 private:
  enum class Phase { kHome, kWaitBattle, kFight, kWalk, kDone };

  void Home(int64_t frame) {
    if (!WindowUI::IsWindowOpened(WindowID::WindowID_Main) || frame < 90) return;
    if (frame == 90) Shot(frame, "home.png");
    const std::string play = FindPlay();
    if (play.empty()) return;
    if (!engine::EventSystem::ClickPath(play)) return;
    trace_.Add("pressed " + play);
    phase_ = Phase::kWaitBattle;
  }

  void WaitBattle(int64_t frame) {
    RoomGenerateBase* rooms = Rooms();
    EntityHero* hero = BattleLogic::Self();
    if (rooms == nullptr || hero == nullptr || !WindowUI::IsWindowOpened(WindowID::WindowID_Battle)) return;
    if (Mode()->GetMoveJoy() == nullptr || !Mode()->GetMoveJoy()->activeInHierarchy()) return;  // still dropping in
    trace_.Add("landed in room " + std::to_string(rooms->GetCurrentRoomID()));
    Shot(frame, "room0.png");
    room_ = rooms->GetCurrentRoomID();
    EnterRoom(frame);
  }

  void EnterRoom(int64_t frame) {
    const int32_t enemies = Enemies();
    monstersSeen += enemies;
    trace_.Add("room " + std::to_string(room_) + " with " + std::to_string(enemies) + " monsters");
    roomStart_ = frame;
    if (room_ >= 1 && roomsEntered < 3) Shot(frame + 30, "room" + std::to_string(room_) + "-start.png");
    // Monsters that come for the hero may end a room before it ever has to walk: open each fight with
    // one short drag toward the nearest, so the thumb's lift is judged in every room.
    if (enemies > 0) {
      if (EntityHero* hero = BattleLogic::Self()) approachFrom_ = hero->transform()->position();
      approach_ = 30;
    }
    phase_ = Phase::kFight;
  }

  void Fight(int64_t frame) {
    RoomGenerateBase* rooms = Rooms();
    if (rooms == nullptr) return Finish("the battle ended in room " + std::to_string(room_));
    if (CheckHero()) return;
    if (Enemies() > 0) {
      if (frame - roomStart_ == 240 && room_ <= 2) Shot(frame, "room" + std::to_string(room_) + "-fight.png");
      if (frame - roomStart_ > 60 * 60) return Finish("room " + std::to_string(room_) + " not cleared in 60 s");
      Approach(frame);
      return;
    }
    if (approach_ > 0) {
      approach_ = 0;
      Release();
    }
    if (!rooms->IsDoorOpen()) {
      if (frame - roomStart_ > 60 * 70) return Finish("room " + std::to_string(room_) + " door stayed shut");
      return;
    }
    if (room_ >= 1) {
      ++roomsCleared;
      trace_.Add("room " + std::to_string(room_) + " cleared, door open after " +
                 std::to_string((frame - roomStart_) / 60) + " s");
      if (room_ <= 2) Shot(frame + 20, "room" + std::to_string(room_) + "-open.png");
    }
    walkStart_ = frame;
    phase_ = Phase::kWalk;
  }

  void Walk(int64_t frame) {
    RoomGenerateBase* rooms = Rooms();
    if (rooms == nullptr) return Finish("the battle ended in room " + std::to_string(room_));
    if (CheckHero()) return;
    if (rooms->GetCurrentRoomID() != room_) {
      Release();
      room_ = rooms->GetCurrentRoomID();
      ++roomsEntered;
      trace_.Add("walked through the door into room " + std::to_string(room_));
      if (maxRooms_ > 0 && roomsEntered >= maxRooms_) return Finish("stopped after " + std::to_string(roomsEntered) + " rooms");
      // The room is built behind the loading cover: give it a moment.
      waitUntil_ = frame + 90;
      phase_ = Phase::kFight;
      roomStart_ = frame + 90;
      pendingEnter_ = true;
      return;
    }
    if (frame - walkStart_ > 60 * 30) return Finish("room " + std::to_string(room_) + ": the door was not reached");
    engine::Vector3 door;
    EntityHero* hero = BattleLogic::Self();
    if (hero == nullptr || !DoorPosition(&door)) return;
    const engine::Vector3 at = hero->transform()->position();
    float dx = door.x - at.x, dz = door.z + 1.0f - at.z;
    // Stuck behind something: go round it, out to a side column and up it for a while.
    if ((frame - walkStart_) % 120 == 119) {
      const float moved = std::hypot(at.x - lastPos_.x, at.z - lastPos_.z);
      if (moved < 0.5f && sidestep_ == 0) {
        sidestep_ = 180;
        detourX_ = at.x > 0 ? -kDetourColumn : kDetourColumn;
      }
      lastPos_ = at;
    }
    if (sidestep_ > 0) {
      --sidestep_;
      dx = detourX_ - at.x;
      dz = std::fabs(dx) > 0.5f ? 0.0f : 1.0f;
    }
    const float len = std::hypot(dx, dz);
    if (len < 1e-3f) return;
    // Screen y grows downward, the room's z upward.
    Hold(engine::Vector2(kJoyX + dx / len * kJoyReach, kJoyY - dz / len * kJoyReach));
  }

 public:
  // Called before the frame: a room entered waits for its build before it is counted.
  void Tick(int64_t frame) {
    lastFrame_ = frame;
    if (pendingEnter_ && frame >= waitUntil_) {
      pendingEnter_ = false;
      EnterRoom(frame);
    }
    if (!pendingEnter_) BeforeFrame(frame);
  }
  void SetMaxRooms(int32_t n) { maxRooms_ = n; }
  bool Done() const { return phase_ == Phase::kDone && shots_.empty(); }

 private:
  // The monsters stand where the map put them: one the hero cannot see is walked toward for a moment;
  // once the thumb lifts the hero shoots at the nearest.
  void Approach(int64_t frame) {
    EntityHero* hero = BattleLogic::Self();
    EntityManager* registry = GameLogic::Release()->Entity();
    if (hero == nullptr) return;
    if (approach_ > 0) {
      EntityBase* near = registry->GetNearTarget(hero);
      if (near != nullptr) {
        const engine::Vector3 d = near->transform()->position() - hero->transform()->position();
        const float len = std::hypot(d.x, d.z);
        if (len > 1e-3f) Hold(engine::Vector2(kJoyX + d.x / len * kJoyReach, kJoyY - d.z / len * kJoyReach));
      }
      if (--approach_ == 0) {
        const float moved = std::hypot(hero->transform()->position().x - approachFrom_.x,
                                       hero->transform()->position().z - approachFrom_.z);
        if (moved > 0.5f) ++drags;
        Release();
        releasedAt_ = frame;
      }
      return;
    }
    if (releasedAt_ > 0 && frame - releasedAt_ == 30) {
      releasedAt_ = 0;
      EntityBase* near = registry->GetNearTarget(hero);
      if (near != nullptr && hero->m_HatredTargetRaw() == near) ++releasesOnNearest;
    }
    // Shots that hurt nobody (an obstacle in the line) count as standing idle too.
    const int64_t hp = EnemyHP(registry);
    if (hp < lastHP_) idle_ = 0;
    lastHP_ = hp;
    if (hero->m_HatredTargetRaw() != nullptr && idle_ < 180) {
      ++idle_;
      return;
    }
    if (++idle_ < 240) return;
    idle_ = 0;
    approach_ = 40;
    approachFrom_ = hero->transform()->position();
  }

 public:
  std::string gold;               // the HUD's gold when the run stopped
  int32_t drags = 0;              // joystick holds that moved the hero
  int32_t releasesOnNearest = 0;  // releases after which the hero aimed at the nearest monster

 private:
  static int64_t EnemyHP(EntityManager* registry) {
    int64_t hp = 0;
    for (const engine::Ref<engine::Behaviour>& ref : registry->GetEntities()) {
      auto* e = static_cast<EntityBase*>(ref.get());
      if (e != nullptr && !e->IsSelf() && !e->GetIsDead() && e->m_EntityData != nullptr) hp += e->m_EntityData->CurrentHP;
    }
    return hp;
  }
  bool CheckHero() {
    EntityHero* hero = BattleLogic::Self();
    if (hero != nullptr && hero->GetIsDead()) {
      heroDied = true;
      Finish("the hero fell in room " + std::to_string(room_));
      return true;
    }
    return false;
  }
  void Finish(const std::string& why) {
    Release();
    trace_.Add(why);
    if (EntityHero* hero = BattleLogic::Self()) {
      const engine::Vector3 p = hero->transform()->position();
      trace_.Add("the hero at " + std::to_string(p.x) + ", " + std::to_string(p.z) + ", " + std::to_string(drags) +
                 " drags, " + std::to_string(releasesOnNearest) + " releases on the nearest");
    }
    if (ReleaseManager* release = GameLogic::Release()) {
      for (const engine::Ref<engine::Behaviour>& ref : release->Entity()->GetEntities()) {
        auto* e = static_cast<EntityBase*>(ref.get());
        if (e == nullptr || e->IsSelf()) continue;
        const engine::Vector3 p = e->transform()->position();
        trace_.Add("  entity " + e->gameObject()->name() + " at " + std::to_string(p.x) + ", " + std::to_string(p.z) +
                   (e->GetIsDead() ? " dead" : " alive") + (e->gameObject()->activeInHierarchy() ? "" : " inactive"));
      }
    }
    gold = engine::UiTestDriver::ReadText(kGold).value_or("<none>");
    trace_.Add("gold " + gold);
    // After the loading cover has lifted.
    shots_.emplace_back(lastFrame_ + 100, "end.png");
    phase_ = Phase::kDone;
  }
  void Shot(int64_t frame, const std::string& name) { shots_.emplace_back(frame, name); }
  // The battle page's play button, wherever the page has put it.
  static std::string FindPlay() {
    for (const char* path : {"Game/UIRoot/Main/MainUIPanel"}) {
      engine::GameObject* page = engine::UiTestDriver::Find(path);
      if (page == nullptr) continue;
      std::string found;
      std::function<void(engine::Transform*, const std::string&)> walk = [&](engine::Transform* t, const std::string& p) {
        if (!found.empty() || !t->gameObject()->activeInHierarchy()) return;
        if (t->gameObject()->name() == "Button_Start" || t->gameObject()->name() == "btnStart") {
          found = p;
          return;
        }
        for (int32_t i = 0; i < t->childCount(); ++i) walk(t->GetChild(i), p + "/" + t->GetChild(i)->gameObject()->name());
      };
      walk(page->transform(), path);
      if (!found.empty()) return found;
    }
    return "";
  }

  Trace& trace_;
  std::function<std::string(const std::string&)> file_;
  Phase phase_ = Phase::kHome;
  int32_t room_ = 0;
  int32_t maxRooms_ = 0;
  int64_t roomStart_ = 0, walkStart_ = 0, waitUntil_ = 0;
  bool pendingEnter_ = false;
  int32_t sidestep_ = 0;
  float detourX_ = 0.0f;
  static constexpr float kDetourColumn = 3.5f;  // clear of the middle's water and stones in chapter 1
  int32_t approach_ = 0, idle_ = 0;
  int64_t lastHP_ = 0;
  int64_t lastFrame_ = 0;
  int64_t releasedAt_ = 0;
  engine::Vector3 approachFrom_;
  engine::Vector3 lastPos_;
  std::vector<std::pair<int64_t, std::string>> shots_;
};

TEST_F(ChapterRunTest, TheBattleButtonLeadsIntoChapterOneWhoseRoomsAreClearedAndLeftByTheDoor) {
  const engine::AppOptions options = e2e::RunOptions(Data(), 60 * 240);
  AttachGameStart();
  Trace trace;
  Player player(trace, [this](const std::string& name) { return File(name); });
  player.SetMaxRooms(3);
  e2e::SeedTrace seed("chapter");
  const int code = engine::AppHost::Run(options, [&](float delta) {
    const int64_t frame = engine::AppHost::frameCount();
    // The guided first battle is the tutorial's run: this player has played it.
    if (frame == 0) LocalPrefsEncrypt::SetBool(GuideManager::GuideBattlePref, true);
    // The experience orbs bring level-ups; the first skill offered is taken once the reels stop
    if (WindowUI::IsWindowOpened(WindowID::WindowID_ChooseSkill)) {
      const std::string choice = "Game/UIRoot/InGame/GameUI2/ChooseSkillUIPanel/offset";
      engine::GameObject* blocker = engine::GameObject::Find(choice + "/cantclick");
      if (blocker != nullptr && !blocker->activeInHierarchy() && frame % 30 == 0)
        engine::EventSystem::ClickPath(choice + "/skills/0");
    }
    player.Tick(frame);
    engine::FrameLoop::Step(delta);
    player.AfterFrame(frame);
    seed.Sample(frame);
    if (player.Done()) engine::Application::Quit();
  });
  seed.Finish(Data());
  EXPECT_EQ(code, 0);
  const std::string log = engine::Files::ReadAll(Data() + "/log.txt").value_or("");
  SCOPED_TRACE(trace.Text());
  EXPECT_TRUE(trace.Has("pressed ")) << "the battle button was not found";
  EXPECT_TRUE(trace.Has("landed in room 0"));
  EXPECT_TRUE(trace.Has("walked through the door into room 1"));
  EXPECT_GT(player.monstersSeen, 0) << "no room had monsters";
  EXPECT_GE(player.roomsCleared, 1);
  EXPECT_TRUE(trace.Has("walked through the door into room 2"));
  EXPECT_FALSE(player.heroDied);
  // The joystick with the real hero: a hold walks it, and once the thumb lifts it aims at the nearest.
  EXPECT_GT(player.drags, 0);
  EXPECT_GT(player.releasesOnNearest, 0);
}

}  // namespace

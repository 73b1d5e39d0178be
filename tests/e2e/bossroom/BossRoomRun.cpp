// The boss room's run in the test's child: the player that clears the rooms up to the boss, fights it and
// waits for the door, and the file it hands the test.
#include "tests/e2e/bossroom/BossRoomRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/GameStart.h"
#include "engine/base/Log.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/AppOptions.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "src/battle/ai/AIBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/monster/EntityCallBase.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/core/GameLogic.h"
#include "src/hub/HoldManager.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/screens/main/GuideManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterModel.h"
#include "src/ui/WindowUI.h"
#include "tests/e2e/BattleRun.h"
#include "tests/e2e/SeedTrace.h"
#include "tests/e2e/Joystick.h"

namespace bossroom {
namespace {

using e2e::FindActive;
using e2e::kJoyReach;
using e2e::kJoyX;
using e2e::kJoyY;

using e2e::Mode;
using e2e::Rooms;

using e2e::StandingEnemies;

// Clears the chapter's rooms up to the boss, fights the boss, strikes it down and waits for the door.
class Player : e2e::Joystick {
 public:
  Player(int32_t chapter, int32_t boss, std::string map, std::string shot)
      : chapter_(chapter), boss_(boss), map_(std::move(map)), shot_(std::move(shot)) {}
  // The sink's lambda holds this object, so it must not outlive it. Finish normally removes it;
  // this covers a run that ends in mid-fight.
  ~Player() {
    if (sink_ >= 0) engine::Log::RemoveSink(sink_);
  }

  // Runs ahead of the game's step, so input set here acts in the same frame. A skill offer that
  // was handled uses up the frame, and the phase waits for the next.
  void BeforeFrame(int64_t frame) {
    if (TakeOfferedSkill(frame)) return;
    switch (phase_) {
      case Phase::kHome: Home(frame); break;
      case Phase::kWaitBattle: WaitBattle(frame); break;
      case Phase::kRoom: Room(frame); break;
      case Phase::kFight: Fight(frame); break;
      case Phase::kDoor: Door(frame); break;
      case Phase::kDone: break;
    }
  }
  // Runs once the game has stepped, so bullets fired in this frame are already there to count.
  void AfterFrame(int64_t frame) {
    if (phase_ == Phase::kFight) NoteBossShots();
    if (frame == shotAt_) engine::UiTestDriver::SaveScreenshot(shot_);
  }
  bool Done() const { return phase_ == Phase::kDone; }
  BossRoom result;

 private:
  // The phases only move forward. Room repeats for each new room, and Finish can jump to kDone
  // from Room, Fight or Door.
  enum class Phase { kHome, kWaitBattle, kRoom, kFight, kDoor, kDone };

  void Home(int64_t frame) {
    if (!WindowUI::IsWindowOpened(WindowID::WindowID_Main) || frame < 90) return;
    if (!chapterSet_ && chapter_ > 1) {
      // Set once, then a frame passes before the play button is pressed. Chapter 1 skips this
      // step.
      chapterSet_ = true;
      // The player has come this far before: the chapter is open and chosen.
      LocalSave::Instance()->Stage_SetStage(chapter_);
      if (HoldManager* hold = GameLogic::Hold()) hold->BattleData()->Level_CurrentChapter(chapter_);
      return;
    }
    const std::string play = FindPlay();
    // A button not found or a click not taken leaves the phase as it is, so the next frame tries
    // again.
    if (play.empty() || !engine::EventSystem::ClickPath(play)) return;
    Note("pressed " + play);
    phase_ = Phase::kWaitBattle;
  }
  void WaitBattle(int64_t frame) {
    if (Rooms() == nullptr || BattleLogic::Self() == nullptr || !WindowUI::IsWindowOpened(WindowID::WindowID_Battle)) return;
    if (Mode()->GetMoveJoy() == nullptr || !Mode()->GetMoveJoy()->activeInHierarchy()) return;  // still dropping in
    if (HoldManager* hold = GameLogic::Hold()) Note("chapter " + std::to_string(hold->BattleData()->Level_CurrentChapter()));
    // The boss's room draws the boss's map: the other maps of its list count as met.
    const ChapterModel& chapters = LocalModelManager::Instance().ChapterModel();
    // Done before the first room is played, ahead of the boss room's draw. If a room lists A, B
    // and C and the wanted map is B, A and C are marked as used; rooms that don't list B are left
    // alone.
    for (int32_t room = 1; room <= chapters.GetTotalStage(chapter_); ++room) {
      const std::vector<std::string> maps = chapters.GetChapter_RoomIds(chapter_, room, 1);
      if (std::find(maps.begin(), maps.end(), map_) == maps.end()) continue;
      for (const std::string& id : maps)
        if (id != map_) Rooms()->AddUsedTmx(id);
    }
    EnterRoom(frame);
  }
  void EnterRoom(int64_t frame) {
    // The id kept here is how Room notices that a door has led on; the clock restarts for each
    // room.
    room_ = Rooms()->GetCurrentRoomID();
    roomStart_ = frame;
    Note("room " + std::to_string(room_));
    phase_ = Phase::kRoom;
  }
  // A room before the boss: its monsters are struck down once they stand, and its door is taken.
  void Room(int64_t frame) {
    if (Rooms() == nullptr) return Finish("the battle ended in room " + std::to_string(room_));
    if (Rooms()->GetCurrentRoomID() != room_) return EnterRoom(frame);
    if (frame - roomStart_ < 120) return;  // the room is built and its monsters drop in
    // The boss is looked for before the strike, which would otherwise take it down along with the
    // others and leave no fight to watch.
    if (EntityBase* boss = Boss()) return StartFight(frame, boss);
    e2e::StrikeDownEnemies();
    // Waits more than 30 frames between tries, since the door can still read open while the room
    // id has not changed yet.
    if (Rooms()->IsDoorOpen() && frame - lastDoor_ > 30) {
      lastDoor_ = frame;
      Mode()->EnterDoor();
    }
    // 2400 frames without a new room end the run, with the reason in the trace.
    if (frame - roomStart_ > 60 * 40) Finish("room " + std::to_string(room_) + " was not left");
  }
  void StartFight(int64_t frame, EntityBase* boss) {
    result.reached = true;
    boss_entity_ = boss;
    bossStart_ = boss->transform()->position();
    // The behaviour stays as it was, without a class name, for a boss of another type or one that
    // has no AI.
    if (auto* call = dynamic_cast<EntityCallBase*>(boss); call != nullptr && call->GetAI() != nullptr)
      result.behaviour = call->GetAI()->ClassName();
    Note("boss " + std::to_string(boss_) + " in room " + std::to_string(room_) + " with " + result.behaviour);
    // Every report goes to the log as an error: the boss room's are kept.
    sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view message) {
      if (level != engine::LogLevel::Error) return;
      ++result.reports;
      result.reportText.append(message).push_back('\n');
    });
    fightStart_ = frame;
    shotAt_ = frame + kFightFrames / 2;
    phase_ = Phase::kFight;
  }
  // The scripted hero: steps about and stops to shoot; both keep their health up so that the whole
  // fight is seen.
  void Fight(int64_t frame) {
    EntityHero* hero = BattleLogic::Self();
    EntityBase* boss = boss_entity_.get();
    // Ending here leaves the killed and door results unset, since neither the final strike nor the
    // wait for the door takes place.
    if (hero == nullptr || boss == nullptr || boss->GetIsDead()) return Finish("the boss went before its fight ended");
    hero->m_EntityData->CurrentHP = hero->m_EntityData->MaxHP;
    // The hero's arrows and skills could end the boss early: it is kept above half its health.
    if (boss->m_EntityData->CurrentHP * 2 < boss->m_EntityData->MaxHP) boss->m_EntityData->CurrentHP = boss->m_EntityData->MaxHP;
    const int64_t t = frame - fightStart_;
    const engine::Vector3 p = boss->transform()->position();
    // The farthest the boss got from its starting point over the ground, not the length of its
    // path; height is left out.
    result.moved = std::max(result.moved, std::hypot(p.x - bossStart_.x, p.z - bossStart_.z));
    // The most helpers standing at one time, not the total called; the one taken off is the boss
    // itself.
    result.brought = std::max(result.brought, static_cast<int32_t>(StandingEnemies().size()) - 1);
    if (t >= kFightFrames) {
      Release();
      result.fought = static_cast<int32_t>(t);
      // Takes exactly the health that is left, with the hero as the source: at 700 the change is
      // -700. The result is read straight after the call.
      boss->ChangeHP(hero, -boss->m_EntityData->CurrentHP);
      result.killed = boss->GetIsDead();
      Note("boss struck down after " + std::to_string(t) + " frames");
      doorWait_ = frame;
      phase_ = Phase::kDoor;
      return;
    }
    // Up toward the boss first, then side steps left and right with stops to shoot between them.
    const int64_t step = t % 200;
    if (t < 50) {
      Hold(engine::Vector2(kJoyX, kJoyY - kJoyReach));
    } else if (step < 40) {
      Hold(engine::Vector2(kJoyX - kJoyReach, kJoyY));
    } else if (step >= 100 && step < 140) {
      Hold(engine::Vector2(kJoyX + kJoyReach, kJoyY));
    } else {
      Release();
    }
  }
  void Door(int64_t frame) {
    e2e::StrikeDownEnemies();  // what the boss left behind
    if (Rooms() != nullptr && Rooms()->IsDoorOpen()) {
      result.doorOpened = true;
      return Finish("the door opened " + std::to_string(frame - doorWait_) + " frames after the boss fell");
    }
    // 900 frames is the longest wait for the door; after that the door result stays unset.
    if (frame - doorWait_ > 60 * 15) Finish("the door stayed shut");
  }
  void NoteBossShots() {
    // Counts a bullet when it is in this frame's set but was not in the last one's, so a shot in
    // flight for 50 frames counts once. A bullet object that drops out and comes back counts as a
    // new shot.
    std::set<BulletBase*> now;
    for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>()) {
      if (!b->GetInit() || b->GetEntity() == nullptr || b->GetEntity() != boss_entity_.get()) continue;
      now.insert(b);
      if (live_.count(b) != 0) continue;
      ++result.shots;
      result.kinds.insert(b->BulletID());
    }
    // Replaced rather than merged, so bullets that are gone are forgotten and their pointers are
    // never followed.
    live_ = std::move(now);
  }
  EntityBase* Boss() const {
    for (EntityBase* e : StandingEnemies()) {
      if (e->ClassID == boss_) return e;
    }
    // Null is the normal answer in the rooms before the boss, and also while the boss is not yet
    // standing.
    return nullptr;
  }
  bool TakeOfferedSkill(int64_t frame) {
    return offers_.Take(frame, *this, [this](const std::string& line) { Note(line); });
  }
  // The shared end of good and failed runs: it lets go of the stick and records the door, the
  // enemies left and the open windows, so that the trace shows where a run got stuck.
  void Finish(const std::string& why) {
    Release();
    Note(why);
    if (Rooms() != nullptr) Note(std::string("door ") + (Rooms()->IsDoorOpen() ? "open" : "shut"));
    for (EntityBase* e : StandingEnemies()) Note("  entity " + e->gameObject()->name());
    for (int32_t id = 0; id < 200; ++id) {
      if (WindowUI::IsWindowOpened(static_cast<WindowID>(id))) Note("  window " + std::to_string(id));
    }
    engine::UiTestDriver::SaveScreenshot(shot_ + ".end.png");
    if (sink_ >= 0) engine::Log::RemoveSink(sink_);
    // Keeps the destructor from removing the same sink a second time.
    sink_ = -1;
    phase_ = Phase::kDone;
  }
  void Note(const std::string& line) {
    engine::Log::Info("[bossroom] " + line);
    result.trace.push_back(line);
  }
  static std::string FindPlay() { return FindActive("Game/UIRoot/Main/MainUIPanel", "btnStart"); }

  int32_t chapter_, boss_;
  std::string map_, shot_;
  Phase phase_ = Phase::kHome;
  int32_t room_ = 0;
  // The -100 lets the first door be taken without a wait; a shot frame of -1 matches no frame
  // until the fight sets it.
  int64_t roomStart_ = 0, lastDoor_ = -100, fightStart_ = 0, doorWait_ = 0, shotAt_ = -1;
  engine::Ref<EntityBase> boss_entity_;
  engine::Vector3 bossStart_;
  int sink_ = -1;
  std::set<BulletBase*> live_;
  bool chapterSet_ = false;
  e2e::SkillOffers offers_;
};

}  // namespace

// Returns 0 however the run went: the host's code and the player's result reach the test through
// the file, which is written even if the player never finished.
int PlayBossRoom(const engine::AppOptions& options, int32_t chapter, int32_t boss, const std::string& map,
                 const std::string& png, const std::string& out) {
  AttachGameStart();
  Player player(chapter, boss, map, png);
  e2e::SeedTrace seed("boss" + std::to_string(boss));
  const int code = engine::AppHost::Run(options, [&](float delta) {
    const int64_t frame = engine::AppHost::frameCount();
    // Set ahead of the first step, so the game's own code already finds it true in frame 0.
    if (frame == 0) LocalPrefsEncrypt::SetBool(GuideManager::GuideBattlePref, true);
    player.BeforeFrame(frame);
    engine::FrameLoop::Step(delta);
    player.AfterFrame(frame);
    seed.Sample(frame);
    if (player.Done()) engine::Application::Quit();
  });
  seed.Finish(options.dataDir);
  Write(player.result, code, out);
  return 0;
}

}  // namespace bossroom

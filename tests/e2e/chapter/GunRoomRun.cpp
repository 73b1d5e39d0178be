// The gun room's run: the player that clears chapter 1's rooms up to the floor-button room and watches its
// mechanisms' bullets.
#include "tests/e2e/chapter/GunRoomRun.h"

#include <cmath>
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
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/core/GameLogic.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/screens/main/GuideManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterModel.h"
#include "src/ui/WindowUI.h"
#include "tests/e2e/BattleRun.h"
#include "tests/e2e/Joystick.h"

namespace gunroom {
namespace {

using e2e::FindActive;
using e2e::Mode;
using e2e::Rooms;

// Plays the game through the battle button and the early rooms by script, then records the bullets
// of the button room's mechanisms. Play runs the host loop: BeforeFrame acts on what the last step
// left, FrameLoop::Step advances the game, and AfterFrame reads the outcome. The phase only moves
// forward, from the home screen to done, and EnterRoom restarts the clock that the room limits are
// counted from. Results gather in the player's public fields, which Play copies out once the host
// returns.
constexpr const char* kGunMap = "Level_N_1_0701";
constexpr int32_t kGunRoom = 7;

// BeforeFrame and AfterFrame must bracket one step with the same frame number, since shot and
// picture frames noted in one are compared in the other.
class Player : e2e::Joystick {
 public:
  Player(std::string folder, std::string png) : folder_(std::move(folder)), png_(std::move(png)) {}

  void BeforeFrame(int64_t frame) {
    // A frame taken by a skill offer runs no phase. Room times are frame differences, so they go
    // on counting meanwhile.
    if (offers_.Take(frame, *this, [this](const std::string& line) { Note(line); })) return;
    switch (phase_) {
      case Phase::kHome: return Home(frame);
      case Phase::kWaitBattle: return WaitBattle(frame);
      case Phase::kRooms: return Clear(frame);
      case Phase::kTurret: return Turret(frame);
      case Phase::kButton: return Button(frame);
      case Phase::kDone: return;
    }
  }
  void AfterFrame(int64_t frame) {
    NoteShots(frame);
    // Turret sets shotAt_ before the step, so the picture shows that same frame after it.
    if (frame == shotAt_) engine::UiTestDriver::SaveScreenshot(png_);
  }
  bool Done() const { return phase_ == Phase::kDone; }

  std::vector<std::string> trace;
  std::vector<Shot> shots;
  // -1 means not yet; doorAt is set before the button phase, which measures its waits from it.
  int64_t pressedAt = -1, doorAt = -1;
  bool inGunRoom = false;

 private:
  enum class Phase { kHome, kWaitBattle, kRooms, kTurret, kButton, kDone };

  void Home(int64_t frame) {
    if (!WindowUI::IsWindowOpened(WindowID::WindowID_Main) || frame < 90) return;
    const std::string play = FindActive("Game/UIRoot/Main/MainUIPanel", "btnStart");
    // A failed click leaves the phase as it is, so the next frame tries again.
    if (play.empty() || !engine::EventSystem::ClickPath(play)) return;
    Note("pressed " + play);
    phase_ = Phase::kWaitBattle;
  }
  void WaitBattle(int64_t frame) {
    if (Rooms() == nullptr || BattleLogic::Self() == nullptr || !WindowUI::IsWindowOpened(WindowID::WindowID_Battle)) return;
    if (Mode()->GetMoveJoy() == nullptr || !Mode()->GetMoveJoy()->activeInHierarchy()) return;  // still dropping in
    // Rooms 2 to 6 draw their third maps (the first family's other kinds) and the seventh its button map:
    // the other maps of their lists count as met.
    const ChapterModel& chapters = LocalModelManager::Instance().ChapterModel();
    for (int32_t room = 2; room <= kGunRoom; ++room) {
      for (const std::string& id : chapters.GetChapter_RoomIds(1, room, 1)) {
        // An id ending in 0203 stays free for room 2, while one ending in 0201 is marked used. The
        // size test keeps size() - 2 from wrapping round on a very short id.
        const bool wanted = room == kGunRoom ? id == kGunMap : id.size() > 2 && id.substr(id.size() - 2) == "03";
        if (!wanted) Rooms()->AddUsedTmx(id);
      }
    }
    EnterRoom(frame);
  }
  void EnterRoom(int64_t frame) {
    room_ = Rooms()->GetCurrentRoomID();
    roomStart_ = frame;
    const std::string map = GameLogic::Release()->MapCreatorCtrl()->MapID;
    Note("room " + std::to_string(room_) + " " + map + " at frame " + std::to_string(frame));
    // The map decides, not the room number: a seventh room on another map is cleared like the
    // rest, and the run then ends in room 8 with inGunRoom still false.
    if (map == kGunMap) {
      inGunRoom = true;
      phase_ = Phase::kTurret;
      return;
    }
    phase_ = Phase::kRooms;
  }
  // A room before the button room: its monsters are struck down once they stand, and its door is taken.
  void Clear(int64_t frame) {
    if (Rooms() == nullptr) return Finish("the battle ended in room " + std::to_string(room_));
    if (Rooms()->GetCurrentRoomID() != room_) return EnterRoom(frame);
    if (room_ > kGunRoom) return Finish("the button room was passed");
    // Frame 100 comes before the striking down starts at 120, so this script has not yet felled
    // the room's monsters in the picture.
    if (frame - roomStart_ == 100 && (room_ == 2 || room_ == 3)) {
      engine::UiTestDriver::SaveScreenshot(folder_ + "/Room" + std::to_string(room_) + ".png");
      Note("picture of room " + std::to_string(room_));
    }
    if (frame - roomStart_ < 120) return;
    KeepHero();
    e2e::StrikeDownEnemies();
    // The door is tried again while the room stays the same: after a try at frame 500 the next
    // comes at 531. The starting -100 lets the first try through at once.
    if (Rooms()->IsDoorOpen() && frame - lastDoor_ > 30) {
      lastDoor_ = frame;
      Mode()->EnterDoor();
    }
    if (frame - roomStart_ > 60 * 40) Finish("room " + std::to_string(room_) + " was not left");
  }
  // The button room: the turret fires while its monsters stand; a picture mid-volley, then they fall.
  void Turret(int64_t frame) {
    KeepHero();
    const int64_t t = frame - roomStart_;
    // Any newer recorded bullet restarts the count: a shot at frame 1000 gives a picture at 1012,
    // but another at 1005 moves it to 1017.
    if (shotAt_ < 0 && t > 150 && !shots.empty() && shots.back().kind == kTurret && frame - shots.back().frame == 12) {
      shotAt_ = frame;
      Note("picture mid-volley at frame " + std::to_string(frame));
    }
    // The monsters must outlive the picture, which is saved after this frame's step. In a room
    // entered at 3000, a picture at 3200 means striking from 3240, and one at 3300 means from
    // 3301.
    if (t < 240 || shotAt_ < 0 || frame <= shotAt_) {
      if (t > 60 * 20) Finish("the turret never fired");
      return;
    }
    e2e::StrikeDownEnemies();
    if (!Rooms()->IsDoorOpen()) return;
    doorAt = frame;
    Note("door open at frame " + std::to_string(frame));
    phase_ = Phase::kButton;
  }
  // Up the room onto the floor button; a second of bursts after the press.
  void Button(int64_t frame) {
    KeepHero();
    if (pressedAt < 0) {
      if (frame - doorAt < 60) return;  // the turret's last ring clears
      // Checked before steering, so the thumb lifts on the first frame that finds the button
      // lowered by an earlier step.
      if (ButtonDown()) {
        pressedAt = frame;
        Release();
        Note("on the button");
        return;
      }
      engine::Transform* button = Button1101();
      EntityHero* hero = BattleLogic::Self();
      if (button == nullptr || hero == nullptr) return Finish("no button or no hero");
      const engine::Vector3 to = button->position() - hero->transform()->position();
      HoldToward(to.x, to.z);  // the first hold puts the thumb down, the next ones drag it
      // Counted from the door's opening, so the 60 frames of waiting leave about nine seconds for
      // the walk.
      if (frame - doorAt > 60 * 10) Finish("the button was not reached");
      return;
    }
    if (frame - pressedAt > 90) Finish("the bursts are over");
  }
  // Refilled before the step, so the hero enters it with full health in the phases that call this.
  static void KeepHero() {
    if (EntityHero* hero = BattleLogic::Self()) hero->m_EntityData->CurrentHP = hero->m_EntityData->MaxHP;
  }
  static engine::Transform* Button1101() {
    MapCreator* creator = GameLogic::Release()->MapCreatorCtrl();
    for (const engine::Ref<engine::GameObject>& good : creator->GoodsObjects()) {
      // A prefix test, so a name with anything after 1101 still matches; the first match wins.
      if (good && good->name().rfind("1101", 0) == 0) return good->transform();
    }
    return nullptr;
  }
  // Judged by the height of the button's moving part; a missing object counts as not pressed.
  static bool ButtonDown() {
    engine::Transform* button = Button1101();
    engine::Transform* top = button != nullptr ? button->Find("button") : nullptr;
    return top != nullptr && top->localPosition().y < 0.1f;
  }
  // Records a bullet once, on the first frame it qualifies, by comparing with the last frame's
  // set: {A, B} followed by {B, C} adds only C. A bullet not yet initialised is left out of the
  // set, so it is still new when it becomes ready. The kept pointers are only compared, never
  // followed.
  void NoteShots(int64_t frame) {
    std::set<BulletBase*> now;
    for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>()) {
      if (!b->GetInit() || b->GetEntity() == nullptr) continue;
      const int32_t kind = b->GetEntity()->ClassID;
      if (kind < kTurret || kind > kTurret + 4) continue;
      now.insert(b);
      if (live_.count(b) == 0) shots.push_back({frame, kind, b->Yaw()});
    }
    live_ = std::move(now);
  }
  void Finish(const std::string& why) {
    Release();
    Note(why);
    if (EntityHero* hero = BattleLogic::Self()) Note(std::string("hero ") + (hero->GetIsDead() ? "dead" : "alive"));
    // The open windows show what was on screen when a run stopped at a time limit.
    for (int32_t id = 0; id < 200; ++id) {
      if (WindowUI::IsWindowOpened(static_cast<WindowID>(id))) Note("  window " + std::to_string(id));
    }
    phase_ = Phase::kDone;
  }
  void Note(const std::string& line) {
    engine::Log::Info("[gunroom] " + line);
    trace.push_back(line);
  }

  std::string folder_, png_;
  Phase phase_ = Phase::kHome;
  int32_t room_ = 0;
  int64_t roomStart_ = 0, lastDoor_ = -100, shotAt_ = -1;
  std::set<BulletBase*> live_;
  e2e::SkillOffers offers_;
};

}  // namespace

// `seen` must not be null; it is filled whatever the exit code, so a failed run still has its
// trace.
int Play(const engine::AppOptions& options, const std::string& folder, const std::string& png, Seen* seen) {
  AttachGameStart();
  Player player(folder, png);
  const int code = engine::AppHost::Run(options, [&](float delta) {
    const int64_t frame = engine::AppHost::frameCount();
    // Set before the first step, so the guided first battle already counts as played.
    if (frame == 0) LocalPrefsEncrypt::SetBool(GuideManager::GuideBattlePref, true);
    player.BeforeFrame(frame);
    engine::FrameLoop::Step(delta);
    player.AfterFrame(frame);
    // Asked after AfterFrame, so the last frame's bullets are still recorded.
    if (player.Done()) engine::Application::Quit();
  });
  seen->trace = player.trace;
  seen->shots = player.shots;
  seen->pressedAt = player.pressedAt;
  seen->doorAt = player.doorAt;
  seen->inGunRoom = player.inGunRoom;
  return code;
}

}  // namespace gunroom

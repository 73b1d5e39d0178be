// The tutorial's runs played in the children of GuidedRunTest: the guided first battle and the next start.
#include "tests/e2e/wholegame/GuidedRuns.h"

#include <cstdint>

#include "engine/input/Input.h"
#include "engine/world/TextMesh.h"
#include "src/battle/run/RoomGenerators.h"
#include "src/hub/HoldManager.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Extra.h"
#include "src/screens/main/GuideManager.h"
#include "src/ui/UiTexts.h"
#include "tests/e2e/BattleRun.h"
#include "tests/e2e/wholegame/WholeGamePlayer.h"

namespace tutorial {

using namespace wholegame;
using e2e::Rooms;

// Plays two starts of the game and writes down what each showed: the guided first battle up to the
// first chapter room after it, then the next start up to its first fight. The player does the
// playing, while the room callback and the frame callback fill one record that is written when the
// loop ends. Both runs tell guided rooms from chapter rooms by the type of the room generator. The
// second start depends on the first having left its save in the same data folder. This accessor
// gives null while there is no hub, so it is for use once the game is up.
GuideManager* Guide() { return GameLogic::Hold() != nullptr ? GameLogic::Hold()->Guide() : nullptr; }

namespace {

// Gives an empty path when no active pause button is found, which is what the callers test.
std::string PauseButton() { return FindActive(kUiRoot, "Button_Pause"); }

}  // namespace

int GuidedRun(const std::string& data, const std::string& out, const Files& files) {
  Record r;
  Player player(r, files);
  player.recklessAfterChoice = false;
  int32_t rooms = 0;        // rooms of the guided run seen
  int64_t escapeAt = -1;    // the back key pressed, checked some frames later
  std::string escapeKey;
  int64_t pressAt = -1;
  player.onRoom = [&](int64_t frame) {
    RoomGenerateBase* gen = Rooms();
    const bool guideRooms = dynamic_cast<RoomGenerateLevelGuide*>(gen) != nullptr;
    // Taken before the count goes up, so the record's keys start at 0 while the sign texts start
    // at 1: the first room writes room0.text and compares it with the text numbered 1.
    const std::string n = std::to_string(rooms);
    // The first room from another generator means the guide is over. What is left of it is
    // recorded here: the sign, the pref and the saved process.
    if (!guideRooms) {
      r.Set("after.generator_level", dynamic_cast<RoomGenerateLevel*>(gen) != nullptr ? 1 : 0);
      r.Set("after.room", gen->GetCurrentRoomID());
      r.Set("after.pause_button", PauseButton().empty() ? 0 : 1);
      engine::GameObject* left = Guide()->currentobj.get();
      r.Set("after.sign", left != nullptr && left->activeInHierarchy() ? 1 : 0);
      r.Set("after.pref", LocalPrefsEncrypt::GetBool(GuideManager::GuideBattlePref, false) ? 1 : 0);
      // The writer thread may not have put the file down yet: the record here, the file at the next start.
      r.Set("after.saved_process", LocalSave::Instance()->SaveExtra()->guidebattleProcess);
      r.Add("chapter room " + std::to_string(gen->GetCurrentRoomID()) + " after the guide");
      player.Shot(frame + 10, "after-guide.png");
      // Here the back key waits until the picture is taken. For a room entered at frame 1000 the
      // picture is at 1010, the key at 1030 and the look at the pause window at 1050.
      pressAt = frame + 30;
      escapeAt = frame + 50;
      escapeKey = "after";
      return;
    }
    ++rooms;
    const std::string sign_n = std::to_string(rooms);
    r.Set("guide.rooms", rooms);
    engine::GameObject* sign = Guide()->currentobj.get();
    r.Set("room" + n + ".sign", sign != nullptr ? sign->name() : "");
    engine::Transform* text = sign != nullptr ? sign->transform()->Find("text_content") : nullptr;
    auto* mesh = text != nullptr ? text->gameObject()->GetComponent<engine::TextMesh>() : nullptr;
    // A missing sign, child or mesh gives an empty text, so it shows as a mismatch with the
    // expected one and does not stop the run.
    r.Set("room" + n + ".text", mesh != nullptr ? mesh->text : "");
    r.Set("room" + n + ".expected", UiTexts::Get("新手引导_" + sign_n));
    // The sign must be a direct child of the current room's map, not merely be somewhere in the
    // scene.
    r.Set("room" + n + ".on_map", sign != nullptr && gen->CurrentMap() != nullptr &&
                                          sign->transform()->parent() == gen->CurrentMap()->transform() ? 1 : 0);
    r.Set("room" + n + ".pause_button", PauseButton().empty() ? 0 : 1);
    r.Set("room" + n + ".pref", LocalPrefsEncrypt::GetBool(GuideManager::GuideBattlePref, false) ? 1 : 0);
    player.Shot(frame + 20, "guide-room" + n + ".png");
    // In a guide room the key is pressed on entering and its effect looked at 20 frames later;
    // escapeKey says which room the answer belongs to.
    engine::Input::InjectKeyPress(engine::KeyCode::Escape);
    escapeAt = frame + 20;
    escapeKey = "room" + n;
  };
  const int code = RunGame(
      RunOptions{data, 60 * 60 * 8},
      [&](int64_t frame) {
        if (pressAt == frame) engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        // Looked at before the player's Tick, so nothing the player does on this frame can change
        // the answer.
        if (escapeAt == frame)
          r.Set(escapeKey + ".escape_paused", WindowUI::IsWindowOpened(WindowID::WindowID_Pause) ? 1 : 0);
        player.Tick(frame);
        // The run ends more than 60 frames after the last back key check, and only with the pause
        // window closed: a check at 1050 ends it at 1111 at the earliest.
        if (!r.Get("after.room").empty() && escapeAt < frame && escapeAt >= 0 && !WindowUI::IsWindowOpened(WindowID::WindowID_Pause))
          return frame > escapeAt + 60;
        return false;
      },
      [&](int64_t frame) {
        player.AfterFrame(frame);
        return false;
      });
  r.Set("play_path", player.playPath);
  r.Write(out);
  return code;
}

int NextStartRun(const std::string& data, const std::string& out, const Files& files) {
  Record next;
  Player player(next, files);
  // These start at the values of a failed run, so a start that never gets to a fight is recorded
  // as guided, signed and in room -1.
  bool guided = true, signed_ = true;
  int32_t room = -1;
  int64_t pause = -1;
  RunGame(
      RunOptions{data, 60 * 60 * 3},
      [&](int64_t frame) {
        // What the first start left on disk.
        if (next.Get("test.saved_process").empty()) next.Set("test.saved_process", SavedInt("localsave.txt", "guidebattleProcess"));
        player.Tick(frame);
        // The first fight frame answers everything, so the run stops there without playing the
        // room.
        if (player.phase() == Player::Phase::kFight && room < 0) {
          guided = dynamic_cast<RoomGenerateLevelGuide*>(Rooms()) != nullptr;
          signed_ = Guide()->currentobj.get() != nullptr;
          room = Rooms()->GetCurrentRoomID();
          pause = PauseButton().empty() ? 0 : 1;
          return true;
        }
        return false;
      },
      [&](int64_t frame) {
        player.AfterFrame(frame);
        return false;
      });
  next.Set("test.guided", guided ? 1 : 0);
  next.Set("test.signed", signed_ ? 1 : 0);
  next.Set("test.room", room);
  next.Set("test.pause", pause);
  next.Write(out);
  return 0;
}

}  // namespace tutorial

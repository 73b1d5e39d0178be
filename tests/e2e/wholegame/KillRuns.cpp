// The runs played in the children of KillTest.
#include "tests/e2e/wholegame/KillRuns.h"

#include <chrono>
#include <thread>

#include "src/battle/BattleLinks.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/screens/main/GuideManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/ProgressModels.h"
#include "tests/e2e/wholegame/WholeGamePlayer.h"

namespace kill_runs {
namespace {

using namespace wholegame;

// What the run brought to its end, as the game-over screen settles it.
void RecordRun(Record& r) {
  BattleModuleData* data = BattleLinks::Get().BattleData();
  if (data == nullptr) return;
  r.Set("run.gold", static_cast<int64_t>(data->GetGold()));
  int64_t pieces = 0, total = 0;
  for (const LocalSave::EquipOne& e : data->GetEquips()) {
    total += e.Count;
    if (!e.Overlying()) ++pieces;
  }
  r.Set("run.loot_pieces", pieces);
  r.Set("run.loot_total", total);
  r.Set("run.layer", data->layer);
}

}  // namespace

using namespace wholegame;

int GameOverRun(const std::string& data, const std::string& mark, const Files& files) {
  Record r;
  Player player(r, files);
  player.stopAtGameOver = true;
  bool marked = false, paced = false;
  RunGame(RunOptions{data}, [&](int64_t frame) {
    if (frame == 0) LocalPrefsEncrypt::SetBool(GuideManager::GuideBattlePref, true);
    player.Tick(frame);
    // From the run's end on the game keeps to real time, as a player sees it: the save writer's
    // pauses then fall where they would.
    paced = paced || WindowUI::IsWindowOpened(WindowID::WindowID_BattleReborn) ||
            WindowUI::IsWindowOpened(WindowID::WindowID_Rate) || player.phase() == Player::Phase::kGameOver;
    if (paced) std::this_thread::sleep_for(std::chrono::milliseconds(16));
    if (!marked && WindowUI::IsWindowOpened(WindowID::WindowID_GameOver)) {
      // The frame after the screen opened (and settled the run): what a kill right now would leave.
      marked = true;
      RecordRun(r);
      RecordFiles(r, "disk.");
      // Where the account stands once paid, by the account level table the game has loaded.
      const auto [level, exp] = AfterExp(r.Int("before.level"), r.Int("before.exp"),
                                         LocalModelManager::Instance().ChapterStatModel().GetExp());
      r.Set("paid.level", level);
      r.Set("paid.exp", exp);
      r.Write(mark);
    }
    return false;
  }, [&](int64_t frame) {
    player.AfterFrame(frame);
    return false;
  });
  return 3;  // the run ended before its screen was reached
}

int GuidedRoomRun(const std::string& data, const std::string& mark, int32_t room, const Files& files) {
  Record r;
  Player player(r, files);
  player.recklessAfterChoice = false;
  int32_t rooms = 0;
  bool marked = false;
  player.onRoom = [&](int64_t) {
    if (++rooms != room || marked) return;
    marked = true;
    r.Set("run.guide_pref", LocalPrefsEncrypt::GetBool(GuideManager::GuideBattlePref, false) ? 1 : 0);
    r.Write(mark);
  };
  RunGame(RunOptions{data, 60 * 60 * 8}, [&](int64_t frame) {
    player.Tick(frame);
    // From the mark on the game keeps to real time, as on a phone, until the test kills it.
    if (marked) std::this_thread::sleep_for(std::chrono::milliseconds(16));
    return false;
  }, [&](int64_t frame) {
    player.AfterFrame(frame);  // the pictures it asks for, which it waits for
    return false;
  });
  return 3;  // the run ended before the moment
}

int Restart(const std::string& data, const std::string& out) {
  Record r;
  bool resume = false, intro = false, battleFirst = false;
  int64_t homeAt = -1;
  RunGame(RunOptions{data, 60 * 60}, [&](int64_t frame) {
    if (frame == 1) r.Set("restart.guide_pref", LocalPrefsEncrypt::GetBool(GuideManager::GuideBattlePref, false) ? 1 : 0);
    intro = intro || WindowUI::IsWindowOpened(WindowID::WindowID_VideoPlay);
    if (!resume && WindowUI::IsWindowOpened(WindowID::WindowID_Battle)) battleFirst = true;
    resume = resume || WindowUI::IsWindowOpened(WindowID::WindowID_CheckBattleIn);
    if (homeAt < 0 && WindowUI::IsWindowOpened(WindowID::WindowID_Main)) homeAt = frame;
    if ((homeAt >= 0 && frame == homeAt + 120) || (battleFirst && !resume)) {
      RecordSave(r, "restart.");
      return true;
    }
    return false;
  });
  r.Set("test.resume", resume ? 1 : 0);
  r.Set("test.intro", intro ? 1 : 0);
  r.Set("test.battle_first", battleFirst ? 1 : 0);
  r.Set("test.home_at", homeAt);
  r.Write(out);
  return 0;
}

}  // namespace kill_runs

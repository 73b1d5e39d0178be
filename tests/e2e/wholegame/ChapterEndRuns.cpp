// The chapter runs played in the children of ChapterEndRunTest.
#include "tests/e2e/wholegame/ChapterEndRuns.h"

#include "src/battle/BattleLinks.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave_Guide.h"
#include "src/screens/main/GuideManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/ProgressModels.h"
#include "tests/e2e/wholegame/WholeGamePlayer.h"

namespace chapter_end {
namespace {

using namespace wholegame;

// The chapter run of a player who has played the guided first battle.
int PlayChapter(Player& player, const RunOptions& options, const std::function<bool(int64_t)>& tick) {
  return RunGame(
      options,
      [&](int64_t frame) {
        // The pref is set on frame 0 ahead of the player's first Tick, so it is already there when
        // the player starts a battle.
        if (frame == 0) LocalPrefsEncrypt::SetBool(GuideManager::GuideBattlePref, true);
        player.Tick(frame);
        // Runs after the player's Tick, so a run's own check sees the phase reached on this very
        // frame; true from it ends the run.
        return tick(frame);
      },
      [&](int64_t frame) {
        player.AfterFrame(frame);
        return false;
      });
}

}  // namespace

int ChapterRun(const std::string& data, const std::string& out, const Files& files) {
  Record r;
  Player player(r, files);
  int64_t homeAt = -1;
  int64_t chapterExp = -1;
  std::pair<int64_t, int64_t> expected;
  const int code = PlayChapter(player, RunOptions{data}, [&](int64_t frame) {
    // chapterExp doubles as the "not read yet" mark: the first game-over frame fills it and later
    // frames leave it alone. The level and exp before the battle come from the record the player
    // shares, so the expected pair is worked out from what the game showed at the start.
    if (player.phase() == Player::Phase::kGameOver && chapterExp < 0) {
      chapterExp = LocalModelManager::Instance().ChapterStatModel().GetExp();
      expected = AfterExp(r.Int("before.level"), r.Int("before.exp"), chapterExp);
    }
    // Home again and everything on disk: what a player leaving now would find next time.
    if (player.Done() && homeAt < 0 && SaveWritten()) {
      homeAt = frame;
      RecordFiles(r, "file.");
      return true;
    }
    return false;
  });
  // The run's code travels in the record while the function itself returns 0, so a run that ended
  // early still hands over what it saw: test.home_at stays -1 if home was not reached, and the
  // expected pair stays 0 and 0 without a game over.
  r.Set("test.code", code);
  std::string unreadable;
  for (const std::string& u : player.unreadable) unreadable += (unreadable.empty() ? "" : " | ") + u;
  r.Set("test.unreadable", unreadable);
  r.Set("test.home_at", homeAt);
  r.Set("test.chapter_exp", chapterExp);
  r.Set("test.expected_level", expected.first);
  r.Set("test.expected_exp", expected.second);
  r.Write(out);
  return 0;
}

int CarefulRun(const std::string& data, const std::string& out, const Files& files) {
  Record r;
  Player player(r, files);
  player.recklessAfterChoice = false;
  player.playAgain = true;
  int32_t battles = 0;
  auto chapter = [] {
    BattleModuleData* data = BattleLinks::Get().BattleData();
    return data != nullptr ? data->Level_CurrentChapter() : -1;
  };
  player.onRoom = [&](int64_t) {
    // onRoom comes for room after room, but only the first room of each battle is recorded. The
    // "home again" entry tells the second battle from the first; with battles at 1 and no such
    // entry, seen is 1 and the call returns.
    const int32_t seen = r.Has("home again") ? 2 : 1;
    if (seen == battles) return;
    battles = seen;
    const std::string n = std::to_string(battles);
    r.Set("battle" + n + ".chapter", chapter());
    r.Set("battle" + n + ".stages", LocalModelManager::Instance().ChapterStatModel().GetTotalStageOfChapter(chapter()));
    if (battles == 2) {
      // run.layer is one key used for both battles, so the first battle's value is copied here,
      // before the second battle's end is read from the same key.
      r.Set("battle1.layer", r.Get("run.layer"));
      RecordSave(r, "between.");
    }
  };
  const int code = PlayChapter(player, RunOptions{data, 60 * 60 * 40}, [&](int64_t) {
    // This player goes from chapter to chapter: the free-chest guide's overlay is kept away, and with
    // it the chest it would open and the guides that follow its end.
    if (LocalSave* save = LocalSave::InstanceIfExists(); save != nullptr && save->mGuideData() != nullptr)
      save->mGuideData()->remove();
    // Stands before the return so that the frame which fills battle2.layer also ends the run.
    // While run.layer is still empty the key stays empty and the next frame tries again.
    if (battles == 2 && player.OnGameOver() && r.Get("battle2.layer").empty()) r.Set("battle2.layer", r.Get("run.layer"));
    return !r.Get("battle2.layer").empty();
  });
  r.Set("test.code", code);
  r.Write(out);
  return 0;
}

int KilledRun(const std::string& data, const std::string& out, const Files& files) {
  Record r;
  Player player(r, files);
  player.stopAtGameOver = true;
  bool written = false;
  PlayChapter(player, RunOptions{data}, [&](int64_t) {
    // The files are recorded once the save is on disk, and the record is written last, so whoever
    // finds it finds it complete. False is returned afterwards to keep the game running until it
    // is killed.
    if (!written && player.OnGameOver() && SaveWritten()) {
      written = true;
      RecordFiles(r, "file.");
      r.Write(out);  // the test kills the game from here on
    }
    return false;
  });
  return 3;  // the run ended before the screen was reached
}

int RestartRun(const std::string& data, const std::string& restart, const Files& files) {
  Record r;
  bool resume = false;
  int64_t homeAt = -1;
  RunGame(RunOptions{data, 60 * 60}, [&](int64_t frame) {
    // Latched, because the window may be gone again by the time the record is written.
    resume = resume || WindowUI::IsWindowOpened(WindowID::WindowID_CheckBattleIn);
    if (homeAt < 0 && WindowUI::IsWindowOpened(WindowID::WindowID_Main)) homeAt = frame;
    // Two seconds at 60 frames a second for home to settle: home seen at frame 200 is recorded at
    // 320. Without the homeAt >= 0 test, the unset -1 would match at frame 119.
    if (homeAt >= 0 && frame == homeAt + 120) {
      RecordSave(r, "restart.");
      return true;
    }
    return false;
  });
  r.Set("test.resume", resume ? 1 : 0);
  r.Set("test.home_at", homeAt);
  r.Write(restart);
  return 0;
}

}  // namespace chapter_end

// The cleared chapters' screen-look run played in a child of ScreenLookBossTest.cpp's tests, on a
// device's pixel size.
#include "tests/e2e/wholegame/ScreenLookRuns.h"
#include "tests/e2e/wholegame/ScreenLookBossRooms.h"

namespace screen_look {

// Both callbacks capture this object, so it must stay in place for as long as the player may call
// them.
ClearedRun::ClearedRun(Record& r, Player& player) : BossRooms(r, player) {
  player_.recklessAfterChoice = false;
  player_.playAgain = true;
  player_.startFromHome = [this](int64_t frame) { return ChapterList(frame); };
  player_.onRoom = [this](int64_t frame) { OnRoom(frame); };
}

// Runs ahead of the player's tick in the same frame, so the guides are gone before the player
// acts.
void ClearedRun::BeforeFrame(int64_t frame) {
  if (frame == 0) LocalPrefsEncrypt::SetBool(GuideManager::GuideBattlePref, true);
  // The home screen's guides would take the taps meant for the chapter list and the battle button.
  if (LocalSave* save = LocalSave::InstanceIfExists(); save != nullptr && save->mGuideData() != nullptr)
    save->mGuideData()->remove();
  // loginAt_ keeps this to one picture, however long the panel stays up.
  if (!loginAt_ && !Panel("LoginUIPanel").empty()) {
    loginAt_ = frame;
    player_.Shot(frame + 3, "login.png");
  }
  Battle(frame, true);
}

void ClearedRun::AfterFrame(int64_t frame) {
  Choice(frame);
  Boss(frame);
  Settlement(frame);
  // Counted before the player's own step, so that the pictures it records there, and no older
  // ones, are looked at again while their screen still stands.
  const size_t seen = r_.trace.size();
  player_.AfterFrame(frame);
  RereadNewPictures(r_, seen, player_);
}

// Gives true only once the battle button was found and its tap went through. Until then each call
// does one small step and gives false.
bool ClearedRun::ChapterList(int64_t frame) {
  const std::string list = Panel("StageListUIPanel");
  // A guide's overlay over the home screen takes every tap: the control it points at first.
  if (list.empty() && frame % 40 == 20)
    for (GuideOneCtrl* overlay : engine::Object::FindObjectsOfType<GuideOneCtrl>())
      if (engine::RectTransform* target = overlay->target.get(); target != nullptr && target->gameObject()->activeInHierarchy()) {
        r_.Add("follows the home screen's guide");
        player_.Tap(e2e::LookPath(target));
        return false;
      }
  // A guide ends on another page of the home screen: back to the battle page by its tab.
  MainModuleMediator* home = MainModuleMediator::Current();
  const auto& battleTab = MainModuleMediator::mPageDatas[MainModuleMediator::kStartPage];
  if (list.empty() && home != nullptr && home->currentPage != MainModuleMediator::kStartPage && battleTab &&
      battleTab->buttonrect) {
    // Taps here fall on multiples of 40 and the guide's taps 20 frames later, so the two never
    // share a frame.
    if (frame % 40 == 0) player_.Tap(e2e::LookPath(battleTab->buttonrect.get()));
    return false;
  }
  if (!listClosed_) {
    if (list.empty()) {
      // An empty path means the list is either not open yet or already gone; a set listAt_ tells
      // the second.
      if (listAt_ > 0) listClosed_ = true;
      else if (frame % 40 == 0)
        for (MainUIPageBattlePlusCtrl* page : engine::Object::FindObjectsOfType<MainUIPageBattlePlusCtrl>())
          if (page->btnChooseMap && page->btnChooseMap->gameObject()->activeInHierarchy())
            player_.Tap(e2e::LookPath(page->btnChooseMap->transform()));
      return false;
    }
    if (listAt_ == 0) {
      listAt_ = frame;
      player_.Shot(frame + 60, "chapters.png");
      r_.Add("chapter list opened");
    }
    // The wait lets the picture be taken first: a list seen at frame 130 is pictured at 190 and
    // closed from 220 on.
    if (frame >= listAt_ + 90 && frame % 20 == 0) player_.Tap(FindActive(list, "Button_Close"));
    return false;
  }
  const std::string play = FindActive(kUiRoot + std::string("/Main/MainUIPanel"), "btnStart");
  if (play.empty() || !player_.Tap(play)) return false;
  r_.Add("pressed the battle button");
  return true;
}

int ClearedLookRun(const std::string& dataDir, const std::string& out, int32_t width, int32_t height, const Shot& shot) {
  Record r;
  Player player(r, shot);
  ClearedRun run(r, player);
  RunOptions options{dataDir, 60 * 60 * 30};
  options.width = width;
  options.height = height;
  const int code = RunGame(
      options,
      [&](int64_t frame) {
        run.BeforeFrame(frame);
        player.Tick(frame);
        return false;
      },
      [&](int64_t frame) {
        run.AfterFrame(frame);
        // The picture is asked for ahead of its frame, so the run also waits for its line in the
        // record.
        return run.Finished() && r.Has("shot settlement2.png");
      });
  r.Set("test.code", code);
  r.Set("test.unreadable", Joined(player.unreadable));
  r.Set("test.over_windows", Joined(player.overWindows));
  r.Set("test.faults", Joined(run.faults_));
  r.Write(out);
  // The game's own code travels in the record as test.code; the test checks it apart from the
  // child's exit.
  return 0;
}


}  // namespace screen_look

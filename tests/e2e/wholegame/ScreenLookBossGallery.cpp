// Every shipped boss faced in turn, the screen-look run played in a child of ScreenLookBossTest.cpp's
// tests, on a device's pixel size.
#include "tests/e2e/wholegame/ScreenLookRuns.h"
#include "tests/e2e/wholegame/ScreenLookBossRooms.h"

namespace screen_look {
namespace {

// Every boss the first two chapters ship, in turn: a battle of its chapter whose last room draws the
// boss's map (the room's other maps count as met), the boss faced and pictured, the battle left from the
// pause window; the home screen then starts the next boss's battle, its chapter chosen as by a player
// who has come that far.
class BossGallery : public BossRooms {
 public:
  using Case = BossGalleryCase;
  BossGallery(Record& r, Player& player, std::vector<Case> cases) : BossRooms(r, player), cases_(std::move(cases)) {
    player_.recklessAfterChoice = false;
    player_.playAgain = true;
    player_.leaveAtPause = true;
    player_.onRoom = [this](int64_t frame) { OnRoom(frame); };
  }
  void BeforeFrame(int64_t frame) {
    if (frame == 0) LocalPrefsEncrypt::SetBool(GuideManager::GuideBattlePref, true);
    if (LocalSave* save = LocalSave::InstanceIfExists(); save != nullptr && save->mGuideData() != nullptr)
      save->mGuideData()->remove();
    // At home: the next boss's chapter chosen (again each frame: the home screen moves the choice to a
    // chapter just unlocked), and the keys a battle costs.
    if (next_ < cases_.size() && WindowUI::IsWindowOpened(WindowID::WindowID_Main) &&
        !WindowUI::IsWindowOpened(WindowID::WindowID_Battle) && !WindowUI::IsWindowOpened(WindowID::WindowID_BattleLoad)) {
      const int32_t chapter = cases_[next_].chapter;
      LocalSave* save = LocalSave::Instance();
      if (save->Stage_GetCurrentChapter() < chapter) save->Stage_SetStage(chapter);
      if (HoldManager* hold = GameLogic::Hold(); hold != nullptr && hold->BattleData()->Level_CurrentChapter() != chapter)
        hold->BattleData()->Level_CurrentChapter(chapter);
      if (save->GetKey() < 5) save->UserInfo_SetKey(20);
    }
    if (frame == leaveAt_) engine::Input::InjectKeyPress(engine::KeyCode::Escape);
    Battle(frame, false);
  }
  void AfterFrame(int64_t frame) {
    const size_t pictured = bossShot_.size();
    Boss(frame);
    if (bossShot_.size() != pictured) {
      if (!r_.Has("boss" + std::to_string(cases_[next_].boss) + ".png: boss"))
        faults_.push_back("the battle for boss " + std::to_string(cases_[next_].boss) + " met another");
      ++next_;
      leaveAt_ = frame + 30;
    }
    const size_t seen = r_.trace.size();
    player_.AfterFrame(frame);
    RereadNewPictures(r_, seen, player_);
  }
  bool Finished() const { return next_ >= cases_.size() && frame_ > leaveAt_; }
  void Tick(int64_t frame) { frame_ = frame; }

 private:
  std::string BossPicture(const EntityBase* boss) const override { return "boss" + std::to_string(boss->ClassID) + ".png"; }
  int32_t BossRoomId() const override { return bossRoom_; }
  void OnRoom(int64_t frame) {
    roomAt_ = frame;
    if (Rooms() == nullptr || next_ >= cases_.size() || Rooms()->GetCurrentRoomID() != 0) return;
    const Case& c = cases_[next_];
    const ChapterModel& chapters = LocalModelManager::Instance().ChapterModel();
    bossRoom_ = -1;
    for (int32_t room = 1; room <= chapters.GetTotalStage(c.chapter); ++room) {
      const std::vector<std::string> maps = chapters.GetChapter_RoomIds(c.chapter, room, 1);
      if (std::find(maps.begin(), maps.end(), c.map) == maps.end()) continue;
      bossRoom_ = room;
      for (const std::string& id : maps)
        if (id != c.map) Rooms()->AddUsedTmx(id);
    }
    r_.Add("battle for boss " + std::to_string(c.boss) + " in chapter " + std::to_string(Chapter()));
  }

  std::vector<Case> cases_;
  size_t next_ = 0;
  int32_t bossRoom_ = -1;  // the room whose map is the boss's
  int64_t leaveAt_ = -1, frame_ = 0;
};

}  // namespace

// The bosses of chapters 1 and 2: 5001 and 5003-5011 on chapter 1's boss maps Level_B_1_0005 and
// Level_B_1_1002..1010, 5002 and 5012-5020 on chapter 2's Level_B_2_1001..1010.
std::vector<BossGalleryCase> ShippedBosses() {
  std::vector<BossGalleryCase> cases = {{1, 5001, "Level_B_1_0005"}};
  auto map = [](int32_t chapter, int32_t variant) {
    return "Level_B_" + std::to_string(chapter) + "_10" + (variant < 10 ? "0" : "") + std::to_string(variant);
  };
  for (int32_t boss = 5003; boss <= 5011; ++boss) cases.push_back({1, boss, map(1, boss - 5003 + 2)});
  cases.push_back({2, 5002, map(2, 1)});
  for (int32_t boss = 5012; boss <= 5020; ++boss) cases.push_back({2, boss, map(2, boss - 5012 + 2)});
  return cases;
}
int BossGalleryRun(const std::string& dataDir, const std::string& out, int32_t width, int32_t height, const Shot& shot, const std::vector<BossGalleryCase>& bosses) {
  Record r;
  Player player(r, shot);
  BossGallery run(r, player, bosses);
  RunOptions options{dataDir, 60 * 60 * 120};
  options.width = width;
  options.height = height;
  const int code = RunGame(
      options,
      [&](int64_t frame) {
        run.Tick(frame);
        run.BeforeFrame(frame);
        player.Tick(frame);
        return run.Finished();
      },
      [&](int64_t frame) {
        run.AfterFrame(frame);
        return false;
      });
  r.Set("test.code", code);
  r.Set("test.unreadable", Joined(player.unreadable));
  r.Set("test.over_windows", Joined(player.overWindows));
  r.Set("test.faults", Joined(run.faults_));
  r.Write(out);
  return 0;
}


}  // namespace screen_look

// The welcome-back reward through the save's real start path, on the wall clock: a save last seen four
// days ago pays it once; quitting at once and starting again an hour later pays nothing more.
#include <utility>
#include <vector>

#include "engine/base/WallClock.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/tables/LocalModelManager.h"
#include "tests/save/SaveTestEnv.h"

namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;
constexpr int64_t kNow = 1719878400;  // 2024-07-02 00:00:00 UTC

class WelcomeBackTest : public SaveTestEnv {
 protected:
  void SetUp() override {
    SaveTestEnv::SetUp();
    static const bool loaded = [] {
      LocalModelManager::Instance().Init();
      return true;
    }();
    (void)loaded;
    // The save's clock is its default: the wall clock, as no server time was stored.
    SaveLinks::Get().ShowPushNotiReward = [this](const std::vector<DropModel::DropData>&, const std::string&,
                                                 const std::string& title) {
      if (title == "Notif_Welcome_Back_Title") ++welcomes;
    };
  }
  // The app starts at this wall-clock time and the save runs its start-up load.
  LocalSave& StartAt(int64_t seconds) {
    engine::WallClock::SetFixedUtcMs(seconds * 1000);
    LocalSave* save = LocalSave::Instance();
    save->InitData();
    return *save;
  }
  // The app's quit path, then the process ends.
  void Quit(LocalSave& save) {
    ASSERT_TRUE(save.FlushAtQuit());
    Restart();
  }
  int welcomes = 0;
};

TEST_F(WelcomeBackTest, AwayFourDaysQuitAtOnceAndBackAnHourLaterPaysOnce) {
  Quit(StartAt(kNow - 4 * kDay));  // the last session
  ASSERT_EQ(welcomes, 0);

  LocalSave& back = StartAt(kNow);
  EXPECT_EQ(welcomes, 1);
  const int64_t gold = back.userInfo->Gold;
  const int32_t days = back.userInfo->playedDay;
  Quit(back);  // at once: no frame ran, nothing else was saved

  LocalSave& again = StartAt(kNow + kHour);
  EXPECT_EQ(welcomes, 1);
  EXPECT_EQ(again.userInfo->Gold, gold);
  EXPECT_EQ(again.userInfo->playedDay, days);  // the same UTC day
  EXPECT_EQ(again.userInfo->lastLocalLogin, kNow + kHour);
  Quit(again);

  // And the file itself holds the reward beside the new last start.
  auto file = FileUtils::GetXml<LocalSave::SaveData>("localsave.txt");
  EXPECT_EQ(file->userInfo.lastLocalLogin, kNow + kHour);
  EXPECT_EQ(file->userInfo.Gold, gold);
}

}  // namespace

// Starts of the whole game, headless and in-process, in one data folder on later calendar days (the
// device clock set per start; offline, so the server clock is the device clock): the deal flags reset at
// the first start of a new UTC day (the weekly ones at the first start of a new week, Sunday first), the
// daily shop's daily tabs are redrawn once a day and its weekly tab only on its weekday (Monday), and a
// second start on the same day redraws nothing. Each start runs in a forked child (the game's start-up
// registers itself once per process), which hands what it saw and what "localsave.txt" then holds to the
// test in a small file.
#include <gtest/gtest.h>

#include "engine/base/WallClock.h"
#include "src/save/LocalSave_Shop.h"
#include "tests/e2e/wholegame/SaveFiles.h"
#include "tests/e2e/wholegame/WholeGamePlayer.h"

namespace {

using namespace wholegame;

constexpr int64_t kHour = 3600;
constexpr int64_t kSaturday = 1720260000;  // 2024-07-06 10:00 UTC
constexpr int64_t kSunday = kSaturday + 24 * kHour;
constexpr int64_t kMonday = kSunday + 24 * kHour;
constexpr int64_t kMidnight = 1720224000;  // 2024-07-06 00:00 UTC, the Saturday's start
constexpr int64_t kDay = 24 * kHour;

class NextDayStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("dorvelin-days-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir_);
  }

  // One start at that device time; at frame 20 `act` runs on the started save. What the start logged of
  // its daily-shop draws and what the main file then holds come back as a record.
  Record Start(const std::string& name, int64_t utc, const std::function<void(LocalSave&)>& act = nullptr) {
    const std::string out = (dir_ / (name + ".txt")).string();
    ForkedGame child([&] {
      engine::WallClock::SetFixedUtcMs(utc * 1000);
      engine::LogCapture log;
      RunGame(RunOptions{(dir_ / "data").string(), 40}, [&](int64_t frame) {
        if (frame == 20 && act) act(*LocalSave::Instance());
        return false;
      });
      Record r;
      const std::string text = log.Text();
      int64_t draws = 0;
      for (size_t at = text.find("analytics shop_daily step=SHOW"); at != std::string::npos;
           at = text.find("analytics shop_daily step=SHOW", at + 1)) {
        ++draws;
      }
      r.Set("draws", draws);
      const engine::Json main = SaveFile("localsave.txt");
      r.Set("daily.301", IntAt(main, {"mDailyDealData", "purchaseHistory", "301"}));
      r.Set("daily.reset", IntAt(main, {"mDailyDealData", "resetTime"}));
      r.Set("weekly.901", IntAt(main, {"mWeeklyDealData", "purchaseHistory", "901"}));
      r.Set("weekly.902", IntAt(main, {"mWeeklyDealData", "purchaseHistory", "902"}));
      r.Set("weekly.reset", IntAt(main, {"mWeeklyDealData", "resetTime"}));
      r.Set("shop.day", IntAt(main, {"mShopDailyData", "RefreshTime"}));
      for (const char* tab : {"0", "1", "2"}) {
        r.Set(std::string("tab") + tab, IntAt(main, {"mShopDailyData", "mDict", tab, "RefreshTime"}));
      }
      r.Write(out);
      return 0;
    });
    EXPECT_TRUE(child.started());
    EXPECT_EQ(child.Wait(std::chrono::seconds(180)), 0) << name;
    return Record::Read(out);
  }

  fs::path dir_;
};

TEST_F(NextDayStartTest, DealsResetAndTheDailyShopRedrawsOncePerDayAndWeeklyOnItsDay) {
  // Saturday, the first start: every tab drawn; a daily and a weekly deal bought.
  const Record sat = Start("saturday", kSaturday, [](LocalSave& save) {
    save.mDailyDeal()->MarkAsBuyed(301);
    save.mWeeklyDeal()->MarkAsBuyed(901);
  });
  EXPECT_EQ(sat.Int("draws"), 3);
  EXPECT_EQ(sat.Int("daily.301"), 1);
  EXPECT_EQ(sat.Int("daily.reset"), kMidnight + kDay);
  EXPECT_EQ(sat.Int("weekly.901"), 1);
  EXPECT_EQ(sat.Int("weekly.reset"), kMidnight + kDay);  // the week ends after Saturday
  EXPECT_EQ(sat.Int("tab0"), kMidnight + kDay);
  EXPECT_EQ(sat.Int("tab1"), kMidnight + kDay);
  EXPECT_EQ(sat.Int("tab2"), kMidnight + 2 * kDay);  // Monday

  // Sunday, a UTC day later and a new week: both deals back to not bought; the two daily tabs redrawn
  // once each, the weekly tab kept.
  const Record sun = Start("sunday", kSunday, [](LocalSave& save) { save.mWeeklyDeal()->MarkAsBuyed(902); });
  EXPECT_EQ(sun.Int("draws"), 2);
  EXPECT_EQ(sun.Int("daily.301"), 0);
  EXPECT_EQ(sun.Int("daily.reset"), kMidnight + 2 * kDay);
  EXPECT_EQ(sun.Int("weekly.901"), 0);
  EXPECT_EQ(sun.Int("weekly.902"), 1);
  EXPECT_EQ(sun.Int("weekly.reset"), kMidnight + 8 * kDay);
  EXPECT_EQ(sun.Int("shop.day"), kMidnight + 2 * kDay);
  EXPECT_EQ(sun.Int("tab0"), kMidnight + 2 * kDay);
  EXPECT_EQ(sun.Int("tab1"), kMidnight + 2 * kDay);
  EXPECT_EQ(sun.Int("tab2"), kMidnight + 2 * kDay);

  // Sunday again, an hour later: the day was handled; nothing is redrawn or reset.
  const Record again = Start("sunday-again", kSunday + kHour);
  EXPECT_EQ(again.Int("draws"), 0);
  EXPECT_EQ(again.Int("weekly.902"), 1);
  EXPECT_EQ(again.Int("tab1"), kMidnight + 2 * kDay);

  // Monday: the weekly tab's day, within the same week: all three tabs redrawn, the weekly deal kept.
  const Record mon = Start("monday", kMonday);
  EXPECT_EQ(mon.Int("draws"), 3);
  EXPECT_EQ(mon.Int("daily.reset"), kMidnight + 3 * kDay);
  EXPECT_EQ(mon.Int("weekly.902"), 1);
  EXPECT_EQ(mon.Int("weekly.reset"), kMidnight + 8 * kDay);
  EXPECT_EQ(mon.Int("tab1"), kMidnight + 3 * kDay);
  EXPECT_EQ(mon.Int("tab2"), kMidnight + 9 * kDay);  // the next Monday
}

}  // namespace

#include <gtest/gtest.h>

#include <optional>

#include "engine/base/WallClock.h"
#include "src/core/DateTime.h"
#include "engine/scene/GameObject.h"
#include "src/core/SdkChores.h"
#include "src/launch/ApplicationEvent.h"
#include "src/online/OnlineLinks.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "tests/launch/LaunchTestSupport.h"

namespace {

using FirstSetupTimeTest = LaunchTest;

// The first start is kept in ticks of 100 ns since 0001-01-01, written once; a start an earlier build kept in
// Unix seconds (any value below 10^12) is read as that instant once and kept in ticks from then on.
TEST_F(FirstSetupTimeTest, TheFirstStartIsKeptInTicksOnceAndAnEarlierSecondsValueBecomesTicks) {
  InstallOnlineLinks();
  const int64_t nowTicks = DateTime(2026, 12, 16, 10, 0, 0, DateTimeKind::Utc).Ticks();
  const int64_t earlierTicks = DateTime(2026, 12, 1, 8, 30, 0, DateTimeKind::Utc).Ticks();
  struct Case {
    const char* name;
    std::optional<int64_t> stored;
    int64_t expected;
  };
  const Case cases[] = {
      {"the very first start", std::nullopt, nowTicks},
      {"a later start keeps the first", earlierTicks, earlierTicks},
      {"an earlier build's Unix seconds", 1796113800, earlierTicks},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalPrefsEncrypt::DeleteKey(SdkChores::FirstSetupTimeKey);
    if (c.stored) LocalPrefsEncrypt::SetLong(SdkChores::FirstSetupTimeKey, *c.stored);
    SdkChores::set_first_setup_time();
    EXPECT_EQ(LocalPrefsEncrypt::GetLong(SdkChores::FirstSetupTimeKey, 0), c.expected);
    SdkChores::set_first_setup_time();  // the next start changes nothing
    EXPECT_EQ(SdkChores::get_first_setup_time(), c.expected);
  }
}

// The hours-since-purchase clock starts at the first start and restarts at every read.
TEST_F(FirstSetupTimeTest, TheHoursSinceThePurchaseClockRestartsAtEachRead) {
  InstallOnlineLinks();
  LocalPrefsEncrypt::DeleteKey(SdkChores::BeforePurchaseTimeKey);
  LocalPrefsEncrypt::SetLong(SdkChores::FirstSetupTimeKey, DateTime(2026, 12, 16, 6, 30, 0, DateTimeKind::Utc).Ticks());
  EXPECT_EQ(SdkChores::GetBeforePurchaseHour(), 3);  // 3 h 30 min
  EXPECT_EQ(SdkChores::GetBeforePurchaseHour(), 0);
  engine::WallClock::SetFixedUtcMs((kNow + 2 * 3600 + 59 * 60) * 1000);
  EXPECT_EQ(SdkChores::GetBeforePurchaseHour(), 2);
}

// The game-centre notice: a "true" message or a first notice starts a log-in and leaves the count; any
// other notice only counts.
TEST_F(FirstSetupTimeTest, TheGameCentreNoticeCountsUnlessItStartsALogIn) {
  InstallOnlineLinks();
  SdkChores::GameCenter_clear_login_count();
  ApplicationEvent* events = engine::GameObject::Create("ApplicationEvent")->AddComponent<ApplicationEvent>();
  events->on_gamecenter_change("false");  // the first: a log-in
  EXPECT_EQ(SdkChores::GameCenter_get_login_count(), 0);
  SdkChores::GameCenter_add_login_count();
  events->on_gamecenter_change("false");
  EXPECT_EQ(SdkChores::GameCenter_get_login_count(), 2);
  events->on_gamecenter_change("true");
  EXPECT_EQ(SdkChores::GameCenter_get_login_count(), 2);
  SdkChores::GameCenter_clear_login_count();
  EXPECT_EQ(SdkChores::GameCenter_get_login_count(), 0);
}

}  // namespace

#include <gtest/gtest.h>

#include <optional>

#include "src/core/DateTime.h"
#include "src/launch/AccountFlow.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "tests/launch/LaunchTestSupport.h"

namespace {

using FirstSetupTimeTest = LaunchTest;

// The first start is kept in ticks of 100 ns since 0001-01-01, written once; a start an earlier build kept in
// Unix seconds is read as that instant once and kept in ticks from then on.
TEST_F(FirstSetupTimeTest, TheFirstStartIsKeptInTicksOnceAndAnEarlierSecondsValueBecomesTicks) {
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
    LocalPrefsEncrypt::DeleteKey(AccountFlow::FirstSetupTimeKey);
    if (c.stored) LocalPrefsEncrypt::SetLong(AccountFlow::FirstSetupTimeKey, *c.stored);
    AccountFlow::RecordFirstSetupTime();
    EXPECT_EQ(LocalPrefsEncrypt::GetLong(AccountFlow::FirstSetupTimeKey, 0), c.expected);
    AccountFlow::RecordFirstSetupTime();  // the next start changes nothing
    EXPECT_EQ(LocalPrefsEncrypt::GetLong(AccountFlow::FirstSetupTimeKey, 0), c.expected);
  }
}

}  // namespace

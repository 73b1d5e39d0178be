/*
 * Keeps two clocks and a counter behind the replaceable functions in Links, with the report sink
 * as separate state under its own mutex. Stored setup times may be seconds or ticks, and both
 * setup-time methods tell them apart by kSecondsBelow. The purchase clock starts from the setup
 * time, so set_first_setup_time has to run before the first GetBeforePurchaseHour.
 */
#include "src/core/SdkChores.h"

#include <mutex>

#include "src/core/DateTime.h"

namespace {

std::mutex g_sinkMutex;
SdkChores::ReportSink g_sink;

// Every time in ticks lies past the ticks of 1970; Unix seconds of any real date lie below 10^12.
constexpr int64_t kSecondsBelow = 1000000000000LL;

int64_t UnixSecondsToTicks(int64_t seconds) {
  const DateTime unixEpoch(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  return unixEpoch.Ticks() + seconds * TimeSpan::TicksPerSecond;
}

}  // namespace

SdkChores::Links& SdkChores::GetLinks() {
  static Links links;
  return links;
}

void SdkChores::SetReportSink(ReportSink sink) {
  std::lock_guard lock(g_sinkMutex);
  g_sink = std::move(sink);
}

void SdkChores::FeedReportSink(const std::string& line) {
  // The lock is held while the sink runs and std::mutex is not recursive, so a sink must not
  // report or replace the sink itself.
  std::lock_guard lock(g_sinkMutex);
  if (g_sink) g_sink(line);
}

void SdkChores::InitSdks() { GetLinks().FacebookInit(); }

void SdkChores::set_first_setup_time() {
  Links& links = GetLinks();
  if (links.PrefsEncryptHasKey(FirstSetupTimeKey)) {
    const int64_t stored = links.PrefsEncryptGetLong(FirstSetupTimeKey, 0);
    // A converted value lies above the bound, so later starts leave it alone.
    if (stored > 0 && stored < kSecondsBelow) links.PrefsEncryptSetLong(FirstSetupTimeKey, UnixSecondsToTicks(stored));
    return;
  }
  links.PrefsEncryptSetLong(FirstSetupTimeKey, DateTime::UtcNow().Ticks());
}

int64_t SdkChores::get_first_setup_time() {
  const int64_t stored = GetLinks().PrefsEncryptGetLong(FirstSetupTimeKey, 0);
  // Converts without storing, so the caller gets ticks even before set_first_setup_time has run.
  return stored > 0 && stored < kSecondsBelow ? UnixSecondsToTicks(stored) : stored;
}

int32_t SdkChores::GetBeforePurchaseHour() {
  Links& links = GetLinks();
  if (!links.PrefsEncryptHasKey(BeforePurchaseTimeKey))
    links.PrefsEncryptSetLong(BeforePurchaseTimeKey, get_first_setup_time());
  // Read before now overwrites it. The division drops the remainder: 90 minutes give 1, and the
  // other 30 are not carried over.
  const int64_t before = links.PrefsEncryptGetLong(BeforePurchaseTimeKey, 0);
  const int64_t now = DateTime::UtcNow().Ticks();
  links.PrefsEncryptSetLong(BeforePurchaseTimeKey, now);
  return static_cast<int32_t>((now - before) / (TimeSpan::TicksPerSecond * 3600));
}

void SdkChores::GameCenter_add_login_count() {
  GetLinks().PrefsEncryptSetLong(GameCenterLoginCountKey, GameCenter_get_login_count() + 1);
}

int32_t SdkChores::GameCenter_get_login_count() {
  return static_cast<int32_t>(GetLinks().PrefsEncryptGetLong(GameCenterLoginCountKey, 0));
}

void SdkChores::GameCenter_clear_login_count() { GetLinks().PrefsEncryptSetLong(GameCenterLoginCountKey, 0); }

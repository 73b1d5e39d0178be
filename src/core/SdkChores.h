// SdkManager's chores beside its error reports: the first-start and last-purchase clocks and the
// game-centre notice count in the enciphered preferences, the social SDK's start (both through the links
// below, filled by the online services' InstallOnlineLinks), and the sink every report also goes to. Kept
// apart from SdkManager.h and CoreLinks.h, which nearly every file includes.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

class SdkChores {
 public:
  // The save's enciphered preferences (LocalPrefsEncrypt) and the social SDK's start (FacebookManager.Init).
  // Neutral: no key, the fallback, nothing kept, nothing started.
  struct Links {
    std::function<bool(const std::string& key)> PrefsEncryptHasKey = [](const std::string&) { return false; };
    std::function<int64_t(const std::string& key, int64_t fallback)> PrefsEncryptGetLong =
        [](const std::string&, int64_t fallback) { return fallback; };
    std::function<void(const std::string& key, int64_t value)> PrefsEncryptSetLong = [](const std::string&,
                                                                                       int64_t) {};
    std::function<void()> FacebookInit = [] {};
  };
  static Links& GetLinks();

  static constexpr const char* FirstSetupTimeKey = "set_first_setup_time";
  static constexpr const char* BeforePurchaseTimeKey = "before_purchase_time";
  static constexpr const char* GameCenterLoginCountKey = "gamecenter_login_count";

  // The social SDK's start (FacebookManager.Init).
  static void InitSdks();
  // On the very first start, the current UTC time in ticks (100 ns since 0001-01-01); never overwritten.
  // A value below 10^12 is the Unix seconds of an earlier build: it becomes the same instant in ticks.
  static void set_first_setup_time();
  static int64_t get_first_setup_time();
  // Whole hours since the last read of this clock (the first start's time at the first read); restarts it.
  static int32_t GetBeforePurchaseHour();
  static void GameCenter_add_login_count();
  static int32_t GameCenter_get_login_count();
  static void GameCenter_clear_login_count();
  static int32_t GetLoginType() { return 1; }

  // Every SdkManager::Bugly_Report also goes to this sink (from any thread; one report at a time, under
  // a lock). None by default.
  using ReportSink = std::function<void(const std::string& line)>;
  static void SetReportSink(ReportSink sink);
  // SdkManager::Bugly_Report's hand-over to the sink.
  static void FeedReportSink(const std::string& line);
};

// The binary request protocol's client state, in the thin form the app core needs until the online
// services are built: the server time of the protocol's log-in answer. Main thread only.
#pragma once
#include <cstdint>

class NetManager {
 public:
  // Unix seconds. Set by the log-in answer; when none was set yet, the first read stores the device time
  // (Utils::GetLocalTime) and returns it, so it is above 0 from then on.
  static int64_t NetTime();
  static void SetNetTime(int64_t unixSeconds);
  // The unsent-request queue and its polling: nothing is ever queued while the request sender is not built.
  static void InitNetCaches() {}
  static void StartPing() {}
  // Back to "never set" (tests).
  static void ResetForTest();
};

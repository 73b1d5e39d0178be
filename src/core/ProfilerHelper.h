// Profiling switches and sample markers; the markers cost nothing in this build.
#pragma once
#include <string>

class ProfilerHelper {
 public:
  static inline bool EnableProfilerSample = true;
  static inline bool EnableFormatStringOutput = true;

  template <typename... Args>
  static void BeginSample(const std::string& formatName, const Args&... args) {}
  static void EndSample() {}
};

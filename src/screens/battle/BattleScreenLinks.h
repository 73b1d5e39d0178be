// What the battle screens ask of parts of the game not built yet: analytics and the advert network. Every
// member holds its neutral answer (noted beside it) until its provider fills it. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

struct BattleScreenLinks {
  // AnalyticsManager.LogGameStart(source, chapter, gear, gearlv, hero). Neutral: no event.
  std::function<void(const std::string& source, int32_t chapter, const std::string& gear, const std::string& gearlv,
                     const std::string& hero)>
      LogGameStart = [](const std::string&, int32_t, const std::string&, const std::string&, const std::string&) {};
  // A rewarded video is available and the placement "Revival" is not capped. Neutral: no video.
  std::function<bool()> RevivalVideoReady = [] { return false; };

  static BattleScreenLinks& Get();
  // Fills the battle's links that open its flow windows (the skill choice at the hero's drop-in).
  static void InstallFlowLinks();
  static void Reset() { Get() = {}; }
};

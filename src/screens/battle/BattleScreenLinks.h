// What the battle screens ask of parts of the game not built yet: the advert network. Every
// member holds its neutral answer (noted beside it) until its provider fills it. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

struct BattleScreenLinks {
  // A rewarded video is available and the placement "Revival" is not capped. Neutral: no video.
  std::function<bool()> RevivalVideoReady = [] { return false; };

  static BattleScreenLinks& Get();
  // Fills the battle's links that open its flow windows (the skill choice at the hero's drop-in).
  static void InstallFlowLinks();
  static void Reset();  // out of line: assigning every link is much code, built once
};

// What the battle's presentation asks of the hub above it: where the sound manager stores itself (the
// persistent holder, HoldManager.SetSound); callers find it there through BattleLinks.Sound. Neutral
// until the hub fills it: the manager is kept nowhere. Main thread only.
#pragma once
#include <functional>

class SoundManager;

struct PresentLinks {
  // HoldManager.SetSound. Neutral: nothing stored.
  std::function<void(SoundManager* sound)> StoreSound = [](SoundManager*) {};

  static PresentLinks& Get();
  static void Reset() { Get() = {}; }
};

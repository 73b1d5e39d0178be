// What the monster behaviours ask of the layers above the battle, filled by the hub at start-up; each
// member answers neutrally until then, so a behaviour calls without checks. Main thread only.
#pragma once
#include <functional>

struct AILinks {
  // The tutorial guide's GetFlowerAttack: whether the first battle's flowers may attack yet. Neutral:
  // true (no guide running).
  std::function<bool()> GetFlowerAttack = [] { return true; };

  static AILinks& Get() {
    static AILinks links;
    return links;
  }
};

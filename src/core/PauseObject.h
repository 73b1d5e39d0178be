// The base of scene objects whose per-frame work stops while the game is paused (bullets, pick-ups,
// drops, body masks, the battle camera): UpdateProcess runs only while the pause counter is 0 and the
// engine's time scale is above 0. Derived objects put their per-frame work in UpdateProcess.
#pragma once
#include "engine/scene/Behaviour.h"

class PauseObject : public engine::Behaviour {
 protected:
  virtual void UpdateProcess() {}
  void Update() override;
};

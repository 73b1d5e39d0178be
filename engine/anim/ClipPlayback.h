// Inside of the animation players: raising a clip's events over a stretch of play time and applying
// its curves at a moment, shared by the clip player and the state-machine animator.
#pragma once
#include <functional>

#include "engine/anim/AnimationClip.h"

namespace engine {
class GameObject;
}

namespace engine::detail {

// Calls onEvent for every event whose play time lies in (from, to] (forward) or [to, from)
// (backward), and at exactly `from` too when includeStart. Play time counts from the clip's start
// and runs past its length for looping clips.
void RaiseEvents(const AnimationClip& clip, double from, double to, bool includeStart,
                 const std::function<void(const AnimationEvent&)>& onEvent);
// Hands an event to every enabled IAnimationEventHandler component of the object.
void SendToHandlers(GameObject* object, const AnimationEvent& event);
// Sets every curve's property at the clip's local time on the objects below root.
void ApplyCurves(const AnimationClip& clip, GameObject* root, float localTime);

// The frame's animation step: every live player ticks after Update (PostUpdate).
class AnimationTicker {
 public:
  virtual ~AnimationTicker() = default;
  virtual void Tick(float deltaTime, float unscaledDeltaTime) = 0;
  static void Add(AnimationTicker* ticker);
  static void Remove(AnimationTicker* ticker);
};

}  // namespace engine::detail

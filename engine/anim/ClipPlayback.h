// Inside of the animation players: raising a clip's events over a stretch of play time and applying
// its curves at a moment, shared by the clip player and the state-machine animator.
#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}

namespace engine::detail {

// Calls onEvent for every event whose play time lies in (from, to] (forward) or [to, from)
// (backward), and at exactly `from` too when includeStart. Play time counts from the clip's start
// and runs past its length for looping clips.
void RaiseEvents(const AnimationClip& clip, double from, double to, bool includeStart,
                 const std::function<void(const AnimationEvent&)>& onEvent);
// Hands an event to every enabled IAnimationEventHandler component of the object.
void SendToHandlers(GameObject* object, const AnimationEvent& event);
// What a player keeps of the clip it last sampled: each curve's setter, looked up by its property's
// name once rather than every frame.
struct CurveSetters {
  AnimationClipPtr clip;  // held, so that another clip at the same address is never taken for it
  struct Curve {
    const std::function<void(GameObject*, float)>* setter;  // nullptr: unknown when bound
    bool movesOnly;  // moves, turns or scales the object, and runs no game code
    bool oneStep;    // the path names a child of the root itself
    Ref<Transform> found;  // what the path led to when it was last looked up
  };
  std::vector<Curve> curves;
  bool movesOnly = true;  // every curve has its setter and moves, turns or scales
};

// Sets every curve's property at the clip's local time on the objects below root; setters stays the
// player's between calls.
void ApplyCurves(const AnimationClipPtr& clip, GameObject* root, float localTime, CurveSetters& setters);

// The frame's animation step: every live player ticks after Update (PostUpdate).
class AnimationTicker {
 public:
  AnimationTicker() = default;
  // A copy is a new player: it is not listed until it is added itself.
  AnimationTicker(const AnimationTicker&) {}
  AnimationTicker& operator=(const AnimationTicker&) { return *this; }
  virtual ~AnimationTicker() = default;
  virtual void Tick(float deltaTime, float unscaledDeltaTime) = 0;
  static void Add(AnimationTicker* ticker);
  static void Remove(AnimationTicker* ticker);

 private:
  friend struct TickerSlot;
  static constexpr size_t kUnlisted = static_cast<size_t>(-1);
  // Where the player stands in the tick order, kUnlisted while it is not listed: kept on the player
  // so that coming, going and closing the order's holes look nothing up.
  size_t tickerSlot_ = kUnlisted;
};

}  // namespace engine::detail

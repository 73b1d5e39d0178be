// Inside of the animation players: raising a clip's events over a stretch of play time and applying
// its curves at a moment, shared by the clip player and the state-machine animator.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationBindings.h"
#include "engine/anim/AnimationClip.h"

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
  uint64_t registrations = 0;  // AnimationBindings::registrations() when bound
  struct Curve {
    const std::function<void(GameObject*, float)>* setter;  // nullptr: unknown when bound
    bool movesOnly;  // moves, turns or scales the object, and runs no game code
    bool pathAsBefore;  // the same path as the curve before it
    AnimationBindings::TransformAxis axis;  // the built-in transform axis it sets, if any
    // The path's names, one a level (none for the root itself; views into the held clip's path), and
    // what each led to when last looked up (empty when not known). unreachable: a name is empty, so
    // the path leads nowhere.
    std::vector<std::string_view> steps;
    std::vector<Transform*> chain;
    bool unreachable = false;
  };
  std::vector<Curve> curves;
  bool movesOnly = true;  // every curve has its setter and moves, turns or scales
  bool axesOnly = true;   // every curve sets a built-in transform axis
  bool rootOnly = true;   // every curve sets the root itself

  // A clip of axes only, sampled at the time it was sampled last, sets what it set then. Once setting it
  // again is seen to change nothing, it is not set again for as long as the time stays and what each
  // curve's transform holds is still what it held after that sample (another writer may have changed it
  // in between: then the clip sets it again).
  struct Pose {
    Transform* target;
    // Position or scale; or Euler angles and rotation. Eight, so that the struct has no padding and
    // compares as bytes.
    float values[8];
  };
  bool sampled = false;  // sampledAt holds the local time of the last sample of this clip
  float sampledAt = 0.0f;
  bool held = false;     // the last sample changed nothing, and pose is what it left
  std::vector<Pose> pose;
  std::vector<Pose> before;       // scratch: the transforms as a sample found them
  std::vector<Transform*> targets;  // scratch: each curve's target in this sample
};

// Sets every curve's property at the clip's local time on the objects below root; setters stays the
// player's between calls.
void ApplyCurves(const AnimationClipPtr& clip, GameObject* root, float localTime, CurveSetters& setters);
// The part of HoldsPose that reads the transforms.
bool StillHeld(const AnimationClip& clip, GameObject* root, CurveSetters& setters);
// True when ApplyCurves of the clip at that local time would set nothing: setters hold this clip's
// pose from a sample at the same time, and every curve's transform still holds it. Runs no game code.
// Asked every frame of every held layer, so what needs no transform is asked here.
inline bool HoldsPose(const AnimationClip& clip, GameObject* root, float localTime, CurveSetters& setters) {
  if (root == nullptr) return true;
  if (setters.clip.get() != &clip || !setters.axesOnly || !setters.held || !setters.sampled ||
      std::bit_cast<uint32_t>(setters.sampledAt) != std::bit_cast<uint32_t>(localTime) ||
      setters.registrations != AnimationBindings::registrations()) {
    return false;
  }
  return StillHeld(clip, root, setters);
}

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

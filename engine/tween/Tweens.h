// The tween manager and factory: creates value tweens, sequences, punches, shakes and delayed calls,
// advances every running tween once per frame on scaled or unscaled time, and finds tweens by
// target or id to kill, complete or pause them. One per process; the frame loop drives it.
#pragma once
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class RotateMode {
  Fast,           // each angle takes the shortest way to its target
  FastBeyond360,  // angles run the whole difference (720 turns twice)
};

class Tweens {
 public:
  template <typename T>
  using Getter = std::function<T()>;
  template <typename T>
  using Setter = std::function<void(T)>;

  // Value tweens: the start value is read through the getter when the tween starts (after its
  // delay), so a tween appended to a sequence starts from where the tweens before it left off.
  static Tween To(Getter<float> getter, Setter<float> setter, float endValue, float duration);
  // Ints are interpolated as floats and rounded half to even.
  static Tween To(Getter<int> getter, Setter<int> setter, int endValue, float duration);
  static Tween To(Getter<Vector2> getter, Setter<Vector2> setter, Vector2 endValue, float duration);
  static Tween To(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 endValue, float duration);
  static Tween To(Getter<Color> getter, Setter<Color> setter, Color endValue, float duration);
  // Euler angles in degrees.
  static Tween ToAngles(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 endDegrees, float duration,
                        RotateMode mode = RotateMode::Fast);
  // A float from `from` to `to` handed to onValue, owning no state of the caller.
  static Tween Float(float from, float to, float duration, Setter<float> onValue);
  // Swings the value around its start: `vibrato` swings per second with decreasing strength, each
  // back-swing `elasticity` times as far (0..1); ends exactly on the start value.
  static Tween Punch(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 punch, float duration,
                     int vibrato = 10, float elasticity = 1.0f);
  // Jumps the value around its start in random directions within `strength` (x and y; z when
  // strength.z is not 0), randomness in degrees (0..180); fades out by default; ends on the start.
  static Tween Shake(Getter<Vector3> getter, Setter<Vector3> setter, float duration, Vector3 strength,
                     int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
  // Runs the callback once after `delay` seconds.
  static Tween DelayedCall(float delay, Tween::Callback callback, bool unscaledTime = false);
  static Sequence NewSequence();

  // One frame: every running tween advances by its time (scaled tweens by deltaTime, unscaled
  // ones by unscaledDeltaTime). Tweens created during this call start on the next.
  static void Update(float deltaTime, float unscaledDeltaTime);

  // Return how many tweens they touched.
  static int Kill(const void* target, bool complete = false);
  static int Kill(const std::string& id, bool complete = false);
  static int KillAll(bool complete = false);
  static int Complete(const void* target);
  static int Pause(const void* target);
  static int Play(const void* target);
  static bool IsTweening(const void* target);
  // Running top-level tweens (not killed, nested ones not counted) and those of them playing.
  static int ActiveCount();
  static int PlayingCount();

  // Used by the handles: makes a tween known to the manager.
  static void Register(const std::shared_ptr<detail::TweenCore>& core);
};

}  // namespace engine

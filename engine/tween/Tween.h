// Handles to running tweens and sequences: what the game keeps to pause, complete or kill an
// animation it started. The tween manager (Tweens) owns every running tween; a handle is a shared
// reference that stays safe to use after its tween ended (every call then does nothing).
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"

namespace engine {

class AnimationCurve;
namespace detail {
class TweenCore;
class SequenceCore;
}  // namespace detail

enum class LoopType {
  Restart,      // each loop starts again from the start value
  Yoyo,         // every second loop runs backwards
  Incremental,  // each loop starts where the last ended
};

class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  // Not killed (a completed tween with auto-kill on is killed).
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  explicit operator bool() const { return IsActive(); }
  // One loop's duration, or all loops' (infinite for endless loops); seconds, delay not included.
  float Duration(bool includeLoops = true) const;
  float Elapsed(bool includeLoops = true) const;
  float ElapsedPercentage(bool includeLoops = true) const;
  int CompletedLoops() const;
  float Delay() const;

  // Settings. They take effect when set before the tween starts (its first update).
  Tween& SetEase(Ease ease);
  Tween& SetEase(const AnimationCurve& curve);
  Tween& SetEase(std::function<float(float)> ease);
  // loops -1 runs forever.
  Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
  Tween& SetDelay(float seconds);
  // true: runs on unscaled time (UI that goes on while the game is paused); false: on scaled time.
  Tween& SetUpdate(bool unscaledTime);
  Tween& SetAutoKill(bool autoKill);
  // Playback speed factor of this tween alone.
  Tween& SetSpeed(float timeScale);
  Tween& SetRelative(bool relative = true);
  // Runs from the given value to the current one; jumps to the given value at once.
  Tween& From();
  // Groups tweens for Tweens::Kill(target) and friends.
  Tween& SetTarget(const void* target);
  Tween& SetId(std::string id);
  // The tween is killed (without completing) on the first update at which alive() is false:
  // a tween of a destroyed object never touches it.
  Tween& SetLink(std::function<bool()> alive);

  Tween& OnStart(Callback callback);
  Tween& OnPlay(Callback callback);
  Tween& OnPause(Callback callback);
  Tween& OnUpdate(Callback callback);
  Tween& OnStepComplete(Callback callback);
  Tween& OnComplete(Callback callback);
  Tween& OnKill(Callback callback);

  // Control.
  void Play();
  void Pause();
  void TogglePause();
  // Back to the start (delay included) and playing.
  void Restart();
  // Back to the start and paused.
  void Rewind();
  // Jumps to the end and completes (endless loops: to the end of the current loop, and go on).
  void Complete();
  // Stops for good; with complete the end values are applied and OnComplete runs first.
  void Kill(bool complete = false);
  // Jumps to a time (seconds, loops included).
  void Goto(float seconds, bool andPlay = false);
  // For a tween of something not shown (a hidden view's endless twinkle): from now on a frame moves
  // only its clock, while the tween is endless, writes whole transform values and runs no game code
  // (any other tween goes on as before). Wake puts its targets where the tween is now, as every
  // frame's applying would have left them, and the tween goes on as before.
  void Sleep();
  void Wake();

  const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

 protected:
  std::shared_ptr<detail::TweenCore> core_;
};

// A timeline of tweens, intervals and callbacks, itself a tween (it loops, eases, pauses and is killed
// as one). Tweens are added before the sequence starts; a tween added to a sequence belongs to it.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

  // At the end of the timeline.
  Sequence& Append(const Tween& tween);
  // At the start of the last appended tween (together with it).
  Sequence& Join(const Tween& tween);
  // At the given time (seconds from the start).
  Sequence& Insert(float atSeconds, const Tween& tween);
  // Before everything, pushing the rest later.
  Sequence& Prepend(const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(Callback callback);
  Sequence& InsertCallback(float atSeconds, Callback callback);
  Sequence& JoinCallback(Callback callback);

  // The same settings as Tween, returning the sequence for chaining.
  Sequence& SetLoops(int loops, LoopType loopType = LoopType::Restart) { Tween::SetLoops(loops, loopType); return *this; }
  Sequence& SetUpdate(bool unscaledTime) { Tween::SetUpdate(unscaledTime); return *this; }
  Sequence& SetDelay(float seconds) { Tween::SetDelay(seconds); return *this; }
  Sequence& SetAutoKill(bool autoKill) { Tween::SetAutoKill(autoKill); return *this; }
  Sequence& SetEase(Ease ease) { Tween::SetEase(ease); return *this; }
  Sequence& SetTarget(const void* target) { Tween::SetTarget(target); return *this; }
  Sequence& SetId(std::string id) { Tween::SetId(std::move(id)); return *this; }
  Sequence& SetLink(std::function<bool()> alive) { Tween::SetLink(std::move(alive)); return *this; }
  Sequence& OnComplete(Callback callback) { Tween::OnComplete(std::move(callback)); return *this; }
  Sequence& OnKill(Callback callback) { Tween::OnKill(std::move(callback)); return *this; }
  Sequence& OnUpdate(Callback callback) { Tween::OnUpdate(std::move(callback)); return *this; }
  Sequence& OnStepComplete(Callback callback) { Tween::OnStepComplete(std::move(callback)); return *this; }

 private:
  detail::SequenceCore* seq() const;
};

}  // namespace engine

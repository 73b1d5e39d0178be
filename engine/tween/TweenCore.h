// Inside of the tween library: the state machine shared by value tweens and sequences. Only the
// tween library's own files and shortcut makers include it; the game holds Tween handles.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

class SequenceCore;

class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  // Completion and loop borders are taken this close (seconds): frame deltas summed in floats land
  // a hair before an exact end, and a frame that reaches the end must complete the tween.
  static constexpr double kEpsilon = 1e-5;

  virtual ~TweenCore() = default;

  // Moves to a position in seconds (loops included, delay excluded); runs start-up, loop and
  // completion callbacks on the way. A nested tween is moved by its sequence through this.
  void GotoFull(double seconds);
  // Moves a nested tween to a time on its parent's timeline relative to the tween's insertion point.
  void GotoNested(double localSeconds);
  double FullDuration() const { return loops < 0 ? 1e300 : duration * loops; }
  // Span on a parent's timeline: delay plus every loop (endless loops count once when nested).
  double NestedSpan() const { return delay + duration * (loops < 0 ? 1 : loops); }
  double FullPosition() const { return completedLoops * static_cast<double>(duration) + position; }
  // The loop a position falls in, its border taken kEpsilon early, for seconds >= 0 and a duration > 0.
  // The quotient is then never negative, so dropping its fraction is its floor (and far cheaper than
  // std::floor without SSE4.1).
  static int LoopAt(double seconds, float duration) {
    return static_cast<int>((seconds + kEpsilon) / static_cast<double>(duration));
  }
  void Kill(bool complete);
  void Complete();
  void Restart();
  void Rewind();
  float EaseAt(float t) const {
    // Linear (every sequence's own ease, and many a tween's) needs no call.
    if (ease == Ease::Linear && !customEase) return t <= 0.0f ? 0.0f : (t >= 1.0f ? 1.0f : t);
    return EaseShaped(t);
  }
  float EaseShaped(float t) const;
  // Asleep (see Tween::Sleep): whether this tween can keep only its clock and leave its targets alone
  // without its targets or anything it runs ending up other than they would.
  bool CanSleep() const { return sleepKnown_ ? sleepAnswer_ : WorkOutSleep(); }
  // Puts the targets where the tween is now, after frames that only moved its clock.
  void Resync();
  // Something CanSleep() reads changed on this tween (a setting, a callback, started, killed, its
  // children): the answer kept for it and for every sequence around it is worked out anew.
  void Changed();

  // What a subclass gives.
  // Start values are read here, on the first update that reaches the tween (after its delay).
  virtual void Startup() {}
  // Applies the state at a position inside loop number loopIndex (0-based), seconds from its start.
  virtual void ApplyAt(int loopIndex, double seconds, bool forwardInTime) = 0;
  // Moves the clock to a position in seconds, as GotoFull would, when getting there applies nothing,
  // runs nothing and stays inside the current loop; false (nothing changed) when it does not. Asked
  // only of a tween that sets movesClockOnly (a value tween always applies: no call for it).
  virtual bool MoveClockOnly(double seconds) { return false; }
  // A loop ended and the next begins.
  virtual void OnLoopRestart() {}
  virtual void RewindChildren() {}
  // Turns a value tween into one that runs from its given value to the current one.
  virtual void MakeFrom() {}
  // Whether the tween's own applying reads nothing but its position and writes whole values of known
  // objects, so that applying it once at a position leaves everything as every frame's applying would.
  virtual bool AppliesPlainly() const { return writesWhat != kWritesUnknown; }

  // Settings.
  float duration = 0.0f;  // one loop, seconds
  float delay = 0.0f;     // seconds
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool autoKill = true;
  float timeScale = 1.0f;
  bool relative = false;
  Ease ease = Easing::kDefault;
  std::function<float(float)> customEase;
  const void* target = nullptr;
  std::string id;
  std::function<bool()> link;
  // The shortcuts' link, asked without a call: the tween dies with this object. Set instead of link.
  std::optional<Ref<Object>> linkObject;
  // Kills the tween on the first update after the object is destroyed.
  void LinkTo(Object* object) {
    link = nullptr;
    linkObject.emplace(object);
  }
  bool LinkAlive() const { return linkObject ? linkObject->get() != nullptr : (!link || link()); }
  // What the setter sets, wholly and alone, every time the tween applies, when a shortcut knows it:
  // the object and which of its values (kWritesUnknown: not known). It reads nothing of that object but
  // what its parents give, so a write of it that a later one overwrites in the same pass is not seen.
  static constexpr int kWritesUnknown = 0;
  const void* writes = nullptr;
  int writesWhat = kWritesUnknown;

  Tween::Callback onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onKill;

  // State.
  bool killed = false;
  bool playing = true;
  bool started = false;
  bool complete = false;
  bool delayDone = false;
  bool nested = false;
  bool registered = false;
  bool sleepy = false;  // asked to sleep: only the clock moves while CanSleep()
  bool stale = false;   // the clock moved without the targets
  bool movesClockOnly = false;  // MoveClockOnly can answer true
  double delayElapsed = 0.0;
  double position = 0.0;  // inside the current loop, seconds
  int completedLoops = 0;
  // The sequence this tween sits in (none at the top): told of the tween's changes.
  std::weak_ptr<TweenCore> parent;

 protected:
  // Runs a callback if one is set (most are not: the frame's tweens ask for several each).
  void Fire(const Tween::Callback& callback) {
    if (callback) FireSet(callback);
  }
  void FireSet(const Tween::Callback& callback);

 private:
  // CanSleep() as last worked out: walking a sequence's children each frame costs more than the
  // sleep saves. Valid until Changed().
  bool WorkOutSleep() const;
  mutable bool sleepKnown_ = false;
  mutable bool sleepAnswer_ = false;
};

// A value tween through a getter and a setter. T needs +, -, * float.
template <typename T>
class ValueTweenCore : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  // Every mix is a plain function: asked every frame, it costs no call through a wrapper. None is the
  // straight a + (b - a) * t, written out in place without a call.
  using Mix = T (*)(const T& start, const T& end, float t);

  ValueTweenCore(Getter g, Setter s, T endValue, Mix mix)
      : getter(std::move(g)), setter(std::move(s)), endParam(endValue), mix(mix) {}

  void Startup() override {
    if (startCaptured) return;
    startCaptured = true;
    T current = getter ? getter() : T{};
    if (isFrom) {
      // From: the given value is the start, the current one the end.
      startValue = relative ? current + endParam : endParam;
      endValue = current;
    } else {
      startValue = current;
      endValue = relative ? current + endParam : endParam;
    }
  }
  void MakeFrom() override {
    isFrom = true;
    startCaptured = false;
    Startup();
    ApplyAt(0, 0.0, true);
  }
  void ApplyAt(int loopIndex, double seconds, bool) override {
    float t = duration > 0.0f ? static_cast<float>(seconds / duration) : 1.0f;
    if (t > 1.0f) t = 1.0f;
    bool backwards = loopType == LoopType::Yoyo && (loopIndex % 2 == 1);
    float eased = EaseAt(backwards ? 1.0f - t : t);
    T from = startValue;
    T to = endValue;
    if (loopType == LoopType::Incremental && loopIndex > 0) {
      T step = endValue - startValue;
      for (int i = 0; i < loopIndex; ++i) {
        from = from + step;
        to = to + step;
      }
    }
    if (setter) setter(mix ? mix(from, to, eased) : from + (to - from) * eased);
  }

  Getter getter;
  Setter setter;
  T endParam;
  Mix mix;
  T startValue{};
  T endValue{};
  bool isFrom = false;
  bool startCaptured = false;
};

// A tween whose value is a function of its eased progress (punch, shake and paths).
class FunctionTweenCore : public TweenCore {
 public:
  using Apply = std::function<void(float easedProgress)>;
  using Start = std::function<void()>;
  FunctionTweenCore(Start start, Apply apply) : start_(std::move(start)), apply_(std::move(apply)) {}
  void Startup() override {
    if (start_) start_();
  }
  void ApplyAt(int loopIndex, double seconds, bool) override {
    float t = duration > 0.0f ? static_cast<float>(seconds / duration) : 1.0f;
    if (t > 1.0f) t = 1.0f;
    bool backwards = loopType == LoopType::Yoyo && (loopIndex % 2 == 1);
    if (apply_) apply_(EaseAt(backwards ? 1.0f - t : t));
  }

 private:
  Start start_;
  Apply apply_;
};

class SequenceCore : public TweenCore {
 public:
  struct Item {
    double at = 0.0;
    std::shared_ptr<TweenCore> tween;  // none for a callback
    Tween::Callback callback;
    bool fired = false;
  };
  SequenceCore() {
    ease = Ease::Linear;
    movesClockOnly = true;
  }

  bool CanAdd() const { return !started && !killed; }
  void Add(double at, std::shared_ptr<TweenCore> tween);
  void AddCallback(double at, Tween::Callback callback);
  // Moves everything from `from` seconds on later by `seconds` (prepending).
  void Shift(double seconds);

  void Startup() override {}
  bool AppliesPlainly() const override;
  bool MoveClockOnly(double seconds) override;
  void ApplyAt(int loopIndex, double seconds, bool forwardInTime) override;
  void OnLoopRestart() override;
  void RewindChildren() override;

  std::vector<Item> items;
  double lastAppendAt = 0.0;

 private:
  // Whether item i, a finished child held at its end, can be left alone in this forward pass: its
  // write would only be made again and be overwritten, with nothing run in between that could see it.
  bool Overwritten(size_t i) const;

 public:
  double lastLocal = 0.0;
};

}  // namespace engine::detail

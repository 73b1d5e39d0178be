/*
 * Moves tweens and sequences through time and gives game code the handles that steer them.
 * GotoFull is the centre: it turns a time into a loop and a position, has ApplyAt write the values
 * and fires the callbacks. A sequence's ApplyAt moves its children through GotoNested, which leads
 * back to GotoFull, so nested sequences run by the same rules. Callbacks may kill the tween that
 * fired them, so killed is tested again after they run. Tween and Sequence are thin handles on a
 * shared core, and calls on an empty handle do nothing.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/base/Log.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace detail {

// An exception from game code is logged and ends here, so the tween carries on with the rest of
// its step.
void TweenCore::FireSet(const Tween::Callback& callback) {
  Tween::Callback copy = callback;  // the callback may replace itself
  try {
    copy();
  } catch (const std::exception& e) {
    Log::Error(std::string("Tween callback failed: ") + e.what());
  } catch (...) {
    Log::Error("Tween callback failed");
  }
}

// A custom ease wins over the named one. Its input is held to 0..1 but its result is not, so it
// may overshoot.
float TweenCore::EaseShaped(float t) const {
  if (customEase) return customEase(t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
  return Easing::Evaluate(ease, t);
}

// True only for an endless, started tween that has no per-frame or completion callback to run:
// leaving out its frames hides nothing from game code, and Resync can restore the values later.
bool TweenCore::WorkOutSleep() const {
  // Asked every frame of a sleep. Everything it reads either stays fixed once the tween has started
  // (loops, duration) or calls Changed() when it changes, so the answer is kept until then.
  sleepAnswer_ = loops < 0 && duration > 0.0f && started && !killed && !onUpdate && !onStepComplete &&
                 !onComplete && AppliesPlainly();
  sleepKnown_ = true;
  return sleepAnswer_;
}

// The answer is dropped all the way up, because a sequence's own answer depends on its children's.
void TweenCore::Changed() {
  std::shared_ptr<TweenCore> hold;  // keeps each sequence on the way up alive while it is told
  for (TweenCore* t = this; t != nullptr; t = hold.get()) {
    t->sleepKnown_ = false;
    hold = t->parent.lock();
  }
}

void TweenCore::Resync() {
  if (!stale) return;
  stale = false;
  // The last frame's applying as it would have been: every loop starts from its children rewound,
  // and a forward pass at a position leaves the same children and values whatever came before.
  RewindChildren();
  ApplyAt(completedLoops, position, true);
}

// seconds runs over all loops and leaves out the delay. With duration 2 and 3 loops, 4.5 from the
// start applies the ends of loops 0 and 1, fires onStepComplete for each, and lands 0.5 into loop
// 2.
void TweenCore::GotoFull(double seconds) {
  if (killed) return;
  Resync();
  if (!started) {
    // Set before Startup and onStart, so a callback that moves this tween again does not start it
    // twice.
    started = true;
    Changed();
    Startup();
    Fire(onStart);
    if (killed) return;
  }
  double previous = FullPosition();
  double total = FullDuration();
  // The tolerance lets a clock that adds up to just short of the total still finish; the time is
  // then set to the exact total below.
  bool reachEnd = loops >= 0 && seconds >= total - kEpsilon;
  if (seconds < 0.0) seconds = 0.0;
  int newLoop = 0;
  double pos = 0.0;
  if (duration <= 0.0f) {
    // A tween without length goes straight to its last loop and ends at once. An endless one stays
    // in its loop and never completes.
    newLoop = loops < 0 ? completedLoops : std::max(loops - 1, 0);
    reachEnd = loops >= 0;
  } else {
    if (reachEnd) seconds = total;
    newLoop = LoopAt(seconds, duration);
    pos = std::max(0.0, seconds - static_cast<double>(newLoop) * duration);
    // The total time falls on the start of a loop that does not exist. With duration 2 and 3
    // loops, 6 seconds gives loop 3 at 0, which becomes loop 2 at 2.
    if (loops >= 0 && newLoop >= loops) {
      newLoop = loops - 1;
      pos = duration;
    }
  }
  bool forward = seconds >= previous;
  // A long frame may pass several loops. Each is applied at its end and reported, so no end value
  // or step callback is lost.
  while (completedLoops < newLoop) {
    ApplyAt(completedLoops, duration, true);
    if (killed) return;
    // Counted before the callback, so CompletedLoops read inside it includes the loop just ended.
    ++completedLoops;
    position = 0.0;
    Fire(onStepComplete);
    if (killed) return;
    OnLoopRestart();
  }
  // Going back only lowers the count: the loops passed are not replayed and fire no step callback.
  if (newLoop < completedLoops) completedLoops = newLoop;
  position = pos;
  ApplyAt(newLoop, pos, forward);
  if (killed) return;
  Fire(onUpdate);
  if (killed) return;
  if (!reachEnd) {
    // Moving back from the end reopens the tween, so it can complete and report again.
    complete = false;
    return;
  }
  if (complete) return;
  complete = true;
  // The loop above stops before the last loop, so that one's step is reported here: 3 loops give 2
  // + 1 calls.
  Fire(onStepComplete);
  if (killed) return;
  Fire(onComplete);
  // A nested tween stays alive after its end, since its sequence may rewind it and play it again.
  if (!nested && autoKill) Kill(false);
}

// localSeconds counts from the child's place in the sequence and includes its delay. With delay 1,
// 1.5 moves it to 0.5, while 0.4 holds a started child at 0 and leaves an unstarted one unstarted.
void TweenCore::GotoNested(double localSeconds) {
  double t = localSeconds - delay;
  if (t < 0.0) {
    if (started) GotoFull(0.0);
    return;
  }
  GotoFull(std::min(t, NestedSpan() - delay));
}

void TweenCore::Complete() {
  if (killed) return;
  delayDone = true;
  // An endless tween has no final end. It takes the end values of its current loop, stays active
  // and does not fire its own onStepComplete or onComplete.
  if (loops < 0) {
    if (!started) GotoFull(0.0);
    Resync();
    ApplyAt(completedLoops, duration, true);
    return;
  }
  GotoFull(FullDuration());
}

void TweenCore::Kill(bool completeFirst) {
  if (killed) return;
  if (completeFirst) {
    Complete();
    // Completing may already have killed it through autoKill; going on would fire onKill twice.
    if (killed) return;
  }
  // Set before onKill fires, so a callback that calls Kill again returns at once.
  killed = true;
  playing = false;
  Changed();
  Fire(onKill);
}

// Leaves the tween stopped with its delay still to run. started stays true, so a second run does
// not repeat Startup or onStart.
void TweenCore::Rewind() {
  if (killed) return;
  Resync();
  // A tween that never started has written nothing, so there is nothing to put back.
  if (started) {
    RewindChildren();
    completedLoops = 0;
    position = 0.0;
    ApplyAt(0, 0.0, false);
  }
  complete = false;
  delayElapsed = 0.0;
  delayDone = delay <= 0.0f;
  playing = false;
}

// Sets playing directly, so onPlay does not fire.
void TweenCore::Restart() {
  if (killed) return;
  Rewind();
  playing = true;
}

void SequenceCore::Add(double at, std::shared_ptr<TweenCore> tween) {
  if (!tween || tween->killed) return;
  if (tween.get() == this) return;
  if (tween->started || tween->nested) {
    Log::Warning("TWEEN: a tween that already runs or sits in a sequence cannot be added to another");
    return;
  }
  tween->nested = true;  // the manager drops it from its own list
  tween->parent = weak_from_this();
  // A sequence needs a finite length, so an endless child plays once.
  if (tween->loops < 0) tween->loops = 1;
  Item item;
  item.at = std::max(0.0, at);
  item.tween = std::move(tween);
  double end = item.at + item.tween->NestedSpan();
  // Join uses this to start a tween together with the last one added.
  lastAppendAt = item.at;
  // Items stay sorted by start time, and equal times keep the order they were added in. The passes
  // of ApplyAt and the search in Overwritten rely on it.
  auto it = std::upper_bound(items.begin(), items.end(), item.at, [](double t, const Item& i) { return t < i.at; });
  items.insert(it, std::move(item));
  // The length only grows: in a sequence of 3 seconds, a 1 second child at 0.5 leaves it at 3.
  duration = static_cast<float>(std::max(static_cast<double>(duration), end));
  Changed();
}

// Leaves lastAppendAt alone, so a Join after a callback still lines up with the last tween.
void SequenceCore::AddCallback(double at, Tween::Callback callback) {
  Item item;
  item.at = std::max(0.0, at);
  item.callback = std::move(callback);
  auto it = std::upper_bound(items.begin(), items.end(), item.at, [](double t, const Item& i) { return t < i.at; });
  items.insert(it, std::move(item));
  duration = static_cast<float>(std::max(static_cast<double>(duration), item.at));
  Changed();
}

// All items move by the same amount, so their order holds without a new sort.
void SequenceCore::Shift(double seconds) {
  for (Item& item : items) item.at += seconds;
  lastAppendAt += seconds;
  duration = static_cast<float>(duration + seconds);
}

// Turns the loop position into a time on the children's timeline. With duration 4, linear ease and
// Yoyo, 1 second into loop 1 gives t = 0.25, turned to 0.75, so local is 3.
void SequenceCore::ApplyAt(int loopIndex, double seconds, bool) {
  double t = duration > 0.0f ? seconds / duration : 1.0;
  bool backwards = loopType == LoopType::Yoyo && (loopIndex % 2 == 1);
  double local = static_cast<double>(EaseAt(static_cast<float>(backwards ? 1.0 - t : t))) * duration;
  // Exact ends: easing in floats must not leave the last child a hair short.
  if (t >= 1.0) local = backwards ? 0.0 : duration;
  if (t <= 0.0) local = backwards ? duration : 0.0;
  // The direction comes from the eased time, not from the caller's flag, because an ease that
  // overshoots can run back while the clock goes forward.
  if (local >= lastLocal) {
    for (size_t i = 0; i < items.size(); ++i) {
      if (killed) return;
      Item& item = items[i];
      if (item.tween) {
        // A finished child kept at its end writes its end value again each frame. Where a later child
        // of the same object overwrites that value in this pass (the steps of an endless effect), the
        // write is left out: the frame ends the same.
        const TweenCore& t = *item.tween;
        if (t.complete && !t.killed && local - item.at - t.delay >= t.NestedSpan() - t.delay && Overwritten(i)) continue;
        // A child not reached yet is left alone. One that has started gets a negative time, which
        // puts it back at its start.
        if (local >= item.at || item.tween->started) item.tween->GotoNested(local - item.at);
      } else if (!item.fired && local + kEpsilon >= item.at) {
        // Marked before it runs, so a callback that moves the sequence does not fire itself again.
        item.fired = true;
        Fire(item.callback);
      }
    }
  } else {
    // Backwards, the last item goes first, so where children share a value the earliest one writes
    // last and its value stands.
    for (size_t i = items.size(); i-- > 0;) {
      if (killed) return;
      Item& item = items[i];
      if (item.tween) {
        if (item.tween->started) item.tween->GotoNested(local - item.at);
      } else if (!item.fired && local <= item.at + kEpsilon) {
        item.fired = true;
        Fire(item.callback);
      }
    }
  }
  lastLocal = local;
}

// On false nothing has changed, so the caller can still do the full step with GotoFull.
bool SequenceCore::MoveClockOnly(double seconds) {
  // A timeline of callbacks alone (a repeating timer) between two of its callbacks: GotoFull would only
  // move the clock and the forward pass would find nothing due.
  if (!started || killed || stale || onUpdate || duration <= 0.0f || customEase || ease != Ease::Linear ||
      loopType == LoopType::Yoyo) {
    return false;
  }
  if (loops >= 0 && seconds >= FullDuration() - kEpsilon) return false;
  if (seconds < 0.0) seconds = 0.0;
  const int loop = LoopAt(seconds, duration);
  // Entering another loop needs the step callback and the reset of the fired marks, which only
  // GotoFull does.
  if (loop != completedLoops) return false;
  const double pos = std::max(0.0, seconds - static_cast<double>(loop) * duration);
  // ApplyAt's local time for that position.
  const double t = pos / duration;
  // Must follow the arithmetic of ApplyAt exactly, or lastLocal would differ and a callback could
  // come due at another time.
  double local = static_cast<double>(EaseAt(static_cast<float>(t))) * duration;
  if (t >= 1.0) local = duration;
  if (t <= 0.0) local = 0.0;
  if (local < lastLocal) return false;
  for (const Item& item : items) {
    // Any child tween needs applying, and a callback that is due must fire, so either one ends the
    // shortcut.
    if (item.tween || (!item.fired && local + kEpsilon >= item.at)) return false;
  }
  position = pos;
  lastLocal = local;
  complete = false;
  return true;
}

bool SequenceCore::AppliesPlainly() const {
  // Forward passes only (a linear timeline that never runs backwards), and no game code on the way.
  if (customEase || ease != Ease::Linear || loopType == LoopType::Yoyo) return false;
  for (const Item& item : items) {
    if (!item.tween) return false;
    const TweenCore& t = *item.tween;
    // An unstarted child still has Startup and onStart ahead of it, so it rules this out. Nested
    // sequences are asked in the same way.
    if (t.killed || !t.started || t.onUpdate || t.onStepComplete || t.onComplete || !t.AppliesPlainly()) return false;
  }
  return true;
}

// Looks for a later child that sets the same value. If one child scales an object during 0..1 and
// the next during 1..2, the first one's write is not needed at 1.5.
bool SequenceCore::Overwritten(size_t i) const {
  const TweenCore& mine = *items[i].tween;
  if (mine.writesWhat == kWritesUnknown || mine.onUpdate) return false;
  for (size_t j = i + 1; j < items.size(); ++j) {
    const Item& later = items[j];
    // Only tweens already under way, on the same object, that run no game code on the way: they
    // apply at once, and their writes read nothing this child's write changed.
    if (!later.tween) return false;
    const TweenCore& t = *later.tween;
    if (t.killed || !t.started || t.writes != mine.writes || t.writesWhat == kWritesUnknown) return false;
    // Accepted before the callbacks are looked at, since a started tween applies its value before
    // it fires them.
    if (t.writesWhat == mine.writesWhat) return true;
    if (t.onUpdate || t.onStepComplete || t.onComplete) return false;
  }
  return false;
}

// Callbacks may fire again in each loop. Yoyo children stay at their ends, because the next loop
// runs back from there; other loop types begin with the children rewound.
void SequenceCore::OnLoopRestart() {
  for (Item& item : items) item.fired = false;
  if (loopType != LoopType::Yoyo) RewindChildren();
}

void SequenceCore::RewindChildren() {
  // Last to first, so that among children sharing a value the earliest one's start value is what
  // remains.
  for (size_t i = items.size(); i-- > 0;) {
    Item& item = items[i];
    item.fired = false;
    if (item.tween && item.tween->started) item.tween->GotoNested(0.0);
  }
  lastLocal = 0.0;
}

}  // namespace detail

bool Tween::IsActive() const { return core_ && !core_->killed; }
bool Tween::IsPlaying() const { return IsActive() && core_->playing && !core_->complete; }
bool Tween::IsComplete() const { return core_ && core_->complete; }

float Tween::Duration(bool includeLoops) const {
  if (!core_) return 0.0f;
  if (!includeLoops) return core_->duration;
  // The delay is not part of the duration, and an endless tween reports infinity.
  if (core_->loops < 0) return INFINITY;
  return core_->duration * core_->loops;
}

float Tween::Elapsed(bool includeLoops) const {
  if (!core_) return 0.0f;
  return static_cast<float>(includeLoops ? core_->FullPosition() : core_->position);
}

float Tween::ElapsedPercentage(bool includeLoops) const {
  if (!core_) return 0.0f;
  float d = Duration(includeLoops);
  // No share can be worked out here: an endless tween reports 0, one without length reports 1 once
  // complete.
  if (d <= 0.0f || std::isinf(d)) return includeLoops && core_->loops < 0 ? 0.0f : (core_->complete ? 1.0f : 0.0f);
  return std::min(1.0f, Elapsed(includeLoops) / d);
}

// The last loop is not counted in completedLoops, so a finished tween adds it: 3 loops give 2 + 1.
int Tween::CompletedLoops() const { return core_ ? core_->completedLoops + (core_->complete ? 1 : 0) : 0; }
float Tween::Delay() const { return core_ ? core_->delay : 0.0f; }

Tween& Tween::SetEase(Ease ease) {
  if (core_) {
    core_->ease = ease;
    // Must be cleared, or EaseShaped would keep using the custom ease.
    core_->customEase = nullptr;
    core_->Changed();
  }
  return *this;
}

// The curve is copied into the ease function, so the caller's curve need not outlive the call.
Tween& Tween::SetEase(const AnimationCurve& curve) {
  if (core_) {
    // The curve is read over 0..1 of the tween's progress, as curves made for easing are.
    core_->customEase = [curve](float t) { return curve.Evaluate(t); };
    core_->Changed();
  }
  return *this;
}

// An empty function goes back to the named ease.
Tween& Tween::SetEase(std::function<float(float)> ease) {
  if (core_) {
    core_->customEase = std::move(ease);
    core_->Changed();
  }
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
  if (core_ && !core_->started) {
    // Zero counts as one loop, and any negative number means endless.
    core_->loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
    if (core_->nested && core_->loops < 0) core_->loops = 1;
    core_->loopType = loopType;
    core_->Changed();
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (core_ && !core_->started) {
    core_->delay = std::max(0.0f, seconds);
    // A zero delay counts as done, so there is nothing to wait for.
    core_->delayDone = core_->delay <= 0.0f;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (core_) core_->unscaled = unscaledTime;
  return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
  if (core_) core_->autoKill = autoKill;
  return *this;
}
Tween& Tween::SetSpeed(float timeScale) {
  // A negative speed becomes 0, so the tween stands still and does not run backwards.
  if (core_) core_->timeScale = std::max(0.0f, timeScale);
  return *this;
}
Tween& Tween::SetRelative(bool relative) {
  if (core_ && !core_->started) core_->relative = relative;
  return *this;
}
Tween& Tween::From() {
  if (core_ && !core_->started) core_->MakeFrom();
  return *this;
}
Tween& Tween::SetTarget(const void* target) {
  if (core_) core_->target = target;
  return *this;
}
Tween& Tween::SetId(std::string id) {
  if (core_) core_->id = std::move(id);
  return *this;
}
Tween& Tween::SetLink(std::function<bool()> alive) {
  if (core_) {
    core_->link = std::move(alive);
    // The new check replaces a link to an object made earlier; only one of the two is kept.
    core_->linkObject.reset();
  }
  return *this;
}

// onStart, onPlay, onPause and onKill play no part in the sleep answer, so setting them needs no
// Changed; the three callbacks below do.
Tween& Tween::OnStart(Callback c) { if (core_) core_->onStart = std::move(c); return *this; }
Tween& Tween::OnPlay(Callback c) { if (core_) core_->onPlay = std::move(c); return *this; }
Tween& Tween::OnPause(Callback c) { if (core_) core_->onPause = std::move(c); return *this; }
Tween& Tween::OnUpdate(Callback c) {
  if (core_) {
    core_->onUpdate = std::move(c);
    core_->Changed();
  }
  return *this;
}
Tween& Tween::OnStepComplete(Callback c) {
  if (core_) {
    core_->onStepComplete = std::move(c);
    core_->Changed();
  }
  return *this;
}
Tween& Tween::OnComplete(Callback c) {
  if (core_) {
    core_->onComplete = std::move(c);
    core_->Changed();
  }
  return *this;
}
Tween& Tween::OnKill(Callback c) { if (core_) core_->onKill = std::move(c); return *this; }

// Does nothing when already playing, so onPlay marks a real change of state; Pause does the same
// with onPause.
void Tween::Play() {
  if (!IsActive() || core_->playing) return;
  core_->playing = true;
  if (core_->onPlay) core_->onPlay();
}

void Tween::Pause() {
  if (!IsActive() || !core_->playing) return;
  core_->playing = false;
  if (core_->onPause) core_->onPause();
}

void Tween::TogglePause() {
  if (!IsActive()) return;
  if (core_->playing) Pause(); else Play();
}

// A nested tween takes its time from its sequence, so this and the calls like it leave one alone.
void Tween::Restart() {
  if (IsActive() && !core_->nested) core_->Restart();
}
void Tween::Rewind() {
  if (IsActive() && !core_->nested) core_->Rewind();
}
void Tween::Complete() {
  if (IsActive() && !core_->nested) core_->Complete();
}

void Tween::Kill(bool complete) {
  if (!IsActive()) return;
  if (core_->nested) {
    Log::Warning("TWEEN: a tween inside a sequence is killed with its sequence");
    return;
  }
  core_->Kill(complete);
}

void Tween::Sleep() {
  if (IsActive() && !core_->nested) core_->sleepy = true;
}

void Tween::Wake() {
  if (!IsActive() || core_->nested) return;
  core_->sleepy = false;
  // Brings the values up to date at once, without waiting for the next frame.
  core_->Resync();
}

void Tween::Goto(float seconds, bool andPlay) {
  if (!IsActive() || core_->nested) return;
  // Skips what is left of the delay, as seconds counts from its end.
  core_->delayDone = true;
  core_->GotoFull(std::max(0.0f, seconds));
  // The step may have finished and killed the tween. With andPlay false, playing stays as it was.
  if (andPlay && !core_->killed) core_->playing = true;
}

// The cast is unchecked, so a Sequence must only hold a SequenceCore.
detail::SequenceCore* Sequence::seq() const {
  return core_ ? static_cast<detail::SequenceCore*>(core_.get()) : nullptr;
}

Sequence& Sequence::Append(const Tween& tween) {
  if (auto* s = seq(); s && s->CanAdd()) s->Add(s->duration, tween.core());
  return *this;
}
Sequence& Sequence::Join(const Tween& tween) {
  if (auto* s = seq(); s && s->CanAdd()) s->Add(s->lastAppendAt, tween.core());
  return *this;
}
Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  if (auto* s = seq(); s && s->CanAdd()) {
    // Inserting must not move the point that Join uses, so Join still goes with the last appended
    // tween.
    double keep = s->lastAppendAt;
    s->Add(atSeconds, tween.core());
    s->lastAppendAt = keep;
  }
  return *this;
}
Sequence& Sequence::Prepend(const Tween& tween) {
  auto* s = seq();
  if (!s || !s->CanAdd() || !tween.core() || tween.core()->started || tween.core()->nested) return *this;
  // The other items move back by the new tween's span, delay included, before it takes the place
  // at 0.
  s->Shift(tween.core()->NestedSpan());
  s->Add(0.0, tween.core());
  s->lastAppendAt = 0.0;
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* s = seq(); s && s->CanAdd()) {
    // A Join after an interval starts where the gap begins: with length 2 and an interval of 1,
    // Join starts at 2 and Append at 3.
    s->lastAppendAt = s->duration;
    s->duration += std::max(0.0f, seconds);
  }
  return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
  if (auto* s = seq(); s && s->CanAdd()) s->Shift(std::max(0.0f, seconds));
  return *this;
}
Sequence& Sequence::AppendCallback(Callback callback) {
  // Takes no time, so a tween appended next starts at the same moment, after the callback in
  // order.
  if (auto* s = seq(); s && s->CanAdd()) s->AddCallback(s->duration, std::move(callback));
  return *this;
}
Sequence& Sequence::InsertCallback(float atSeconds, Callback callback) {
  if (auto* s = seq(); s && s->CanAdd()) s->AddCallback(atSeconds, std::move(callback));
  return *this;
}
Sequence& Sequence::JoinCallback(Callback callback) {
  if (auto* s = seq(); s && s->CanAdd()) s->AddCallback(s->lastAppendAt, std::move(callback));
  return *this;
}

}  // namespace engine

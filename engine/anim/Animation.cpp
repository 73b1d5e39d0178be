/*
 * Moves one named clip state forward per tick and poses the object from it. Tick picks the scaled
 * or unscaled delta for Advance, which moves the time, raises the events passed, applies the
 * curves and gives leftover time to a queued clip. playing_ and current_ describe the same state
 * and have to change together, because current_ points into the map. A clip that has ended stays
 * current but disabled, which is how isPlaying tells it from a running one.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

Animation::Animation(const Animation& other)
    : Behaviour(other),
      playAutomatically(other.playAutomatically),
      unscaledTime(other.unscaledTime),
      states_(other.states_),
      defaultClip_(other.defaultClip_) {
  // The copy starts with no current clip and an empty queue, so no copied state may still count as
  // playing. Times and speeds carry over.
  for (auto& [name, state] : states_) state.enabled_ = false;
}

Animation::~Animation() { AnimationTicker::Remove(this); }

void Animation::OnEnable() {
  AnimationTicker::Add(this);
  // playing_ outlives a disable, so a clip interrupted by one carries on where it was instead of
  // restarting.
  if (playAutomatically && defaultClip_ && playing_.empty()) Play();
}

void Animation::OnDisable() { AnimationTicker::Remove(this); }

void Animation::AddClip(AnimationClipPtr clip, std::string name) {
  if (!clip) return;
  if (name.empty()) name = clip->name();
  // Reusing an existing entry keeps its time, speed and enabled flag, and pointers to it stay
  // valid; the wrap mode is taken from the new clip.
  AnimationState& s = states_[name];
  s.name_ = name;
  s.clip_ = clip;
  s.wrapMode_ = clip->wrapMode();
  if (!defaultClip_) defaultClip_ = clip;
}

void Animation::RemoveClip(const std::string& name) {
  // current_ points into the entry about to be erased, so it is cleared first. Queued uses of the
  // name are skipped later.
  if (playing_ == name) {
    playing_.clear();
    current_ = nullptr;
  }
  states_.erase(name);
}

AnimationClipPtr Animation::GetClip(const std::string& name) const {
  auto it = states_.find(name);
  return it == states_.end() ? nullptr : it->second.clip_;
}

void Animation::SetClip(AnimationClipPtr clip) {
  defaultClip_ = clip;
  if (clip && states_.find(clip->name()) == states_.end()) AddClip(clip);
}

AnimationState* Animation::GetState(const std::string& name) {
  auto it = states_.find(name);
  return it == states_.end() ? nullptr : &it->second;
}

AnimationState* Animation::Current() { return current_; }

bool Animation::Play() { return defaultClip_ && Play(defaultClip_->name()); }

bool Animation::Play(const std::string& name) {
  AnimationState* s = GetState(name);
  if (s == nullptr) return false;
  queue_.clear();
  if (AnimationState* old = Current(); old && old != s) {
    old->enabled_ = false;
    old->time_ = 0.0;
  }
  playing_ = name;
  current_ = s;
  if (!s->enabled_) {
    // Backwards from time 0 would end at once, so a clip of length 2 starts at 2 instead.
    if (s->speed_ < 0.0f && s->time_ <= 0.0) s->time_ = s->length();
    s->enabled_ = true;
    s->fresh_ = true;
  }
  // Shows the new pose without waiting for the next tick; the start events wait for Advance, which
  // reads fresh_.
  Sample();
  return true;
}

bool Animation::PlayQueued(const std::string& name) {
  if (GetState(name) == nullptr) return false;
  if (!isPlaying()) {
    queue_.clear();
    queue_.push_back(name);
    StartQueued();
    Sample();
    return true;
  }
  queue_.push_back(name);
  return true;
}

bool Animation::StartQueued() {
  while (!queue_.empty()) {
    // Copied, since pop_front destroys the string that front() refers to.
    std::string name = queue_.front();
    queue_.pop_front();
    AnimationState* s = GetState(name);
    if (s == nullptr) continue;  // removed since it was queued
    if (AnimationState* old = Current(); old && old != s) {
      old->enabled_ = false;
      old->time_ = 0.0;
    }
    playing_ = name;
    current_ = s;
    // Unlike Play, this restarts the state even when it is the one already running, so a clip can
    // be queued after itself.
    s->time_ = s->speed_ < 0.0f ? s->length() : 0.0;
    s->enabled_ = true;
    s->fresh_ = true;
    return true;
  }
  return false;
}

void Animation::Rewind(const std::string& name) {
  if (AnimationState* s = GetState(name)) {
    s->time_ = s->speed_ < 0.0f ? s->length() : 0.0;
    s->fresh_ = true;
  }
}

void Animation::Stop() {
  queue_.clear();
  // Curves are not applied here, so the object keeps its last pose.
  for (auto& [n, s] : states_) {
    s.enabled_ = false;
    s.time_ = 0.0;
  }
  playing_.clear();
  current_ = nullptr;
}

void Animation::Stop(const std::string& name) {
  AnimationState* s = GetState(name);
  if (s == nullptr) return;
  s->enabled_ = false;
  s->time_ = 0.0;
  if (playing_ == name) {
    playing_.clear();
    current_ = nullptr;
    queue_.clear();
  }
}

bool Animation::isPlaying() const { return current_ != nullptr && current_->enabled_; }

bool Animation::IsPlaying(const std::string& name) const { return playing_ == name && isPlaying(); }

void Animation::Sample() {
  AnimationState* s = Current();
  if (s == nullptr || !s->clip_) return;
  detail::ApplyCurves(s->clip_, gameObject(), s->clip_->LocalTime(s->time_), setters_);
}

void Animation::Raise(const AnimationEvent& e) {
  onEvent.Invoke(e);
  detail::SendToHandlers(gameObject(), e);
}

void Animation::Tick(float deltaTime, float unscaledDeltaTime) {
  if (!isActiveAndEnabled()) return;
  Advance(unscaledTime ? unscaledDeltaTime : deltaTime);
}

namespace {

// Where a clip played from `from` at `speed` ends for the queue: its end (its start backwards) for
// clips that stop or clamp there, the end of the current loop for looping ones.
double QueueBoundary(const AnimationState& s, double from) {
  double len = s.length();
  bool forward = s.speed() >= 0.0f;
  if (s.wrapMode() == WrapMode::Once || s.wrapMode() == WrapMode::ClampForever || len <= 0.0) {
    return forward ? len : 0.0;
  }
  // Length 2 from time 3 gives 4 forwards and 2 backwards. The tolerance makes 3.9999999 count as
  // already at 4, so the next end is 6, not a sliver away.
  constexpr double eps = 1e-6;
  return forward ? (std::floor(from / len + eps) + 1.0) * len : (std::ceil(from / len - eps) - 1.0) * len;
}

}  // namespace

void Animation::Advance(float dt) {
  double frame = dt;  // seconds of this frame still to play
  // Each pass plays one clip; a queued clip takes over the rest of the frame. Bounded so that a
  // queue of empty clips cannot spin.
  for (int pass = 0; pass < 64; ++pass) {
    AnimationState* s = Current();
    if (s == nullptr || !s->enabled_ || !s->clip_) return;
    // A fresh clip passes even with no time to play, so its start events and first pose are not
    // lost on a zero delta.
    if (frame <= 0.0 && !s->fresh_) return;
    double from = s->time_;
    double to = from + frame * s->speed_;
    double len = s->length();
    bool once = s->wrapMode_ == WrapMode::Once;
    bool clamps = once || s->wrapMode_ == WrapMode::ClampForever;
    bool ended = false;
    if (clamps) {
      if (to >= len - 1e-6 && s->speed_ >= 0.0f) {
        to = len;
        // Only Once ends here; ClampForever holds the boundary and stays enabled.
        ended = once;
      } else if (to <= 1e-6 && s->speed_ < 0.0f) {
        to = 0.0;
        ended = once;
      }
    }
    bool handOver = false;
    double rest = 0.0;
    while (!queue_.empty() && GetState(queue_.front()) == nullptr) queue_.pop_front();
    if (!queue_.empty()) {
      double end = QueueBoundary(*s, from);
      // Recomputed because clamping may have cut the overrun from to. With length 1, from 0.9,
      // frame 0.3 and speed 2, played is 1.5; the 0.5 past the end, divided by the speed, leaves
      // 0.25 seconds for the next clip.
      double played = from + frame * s->speed_;
      bool reached = s->speed_ >= 0.0f ? played >= end - 1e-6 : played <= end + 1e-6;
      if (reached) {
        handOver = true;
        rest = s->speed_ != 0.0f ? std::max(0.0, std::fabs(played - end) / std::fabs(s->speed_)) : 0.0;
        to = end;
      }
    }
    bool fresh = s->fresh_;
    s->fresh_ = false;
    // Stored before the events go out, so handlers see the new time, and a time they set is the
    // one sampled below.
    s->time_ = to;
    if (!s->clip_->events().empty()) {
      // A handler may destroy this player or change its clips.
      std::string name = s->name_;
      Ref<Animation> self(this);
      detail::RaiseEvents(*s->clip_, from, to, fresh, [&](const AnimationEvent& e) { Raise(e); });
      if (self.get() == nullptr) return;
      // Looked up again because a handler may have removed the state or switched clips; a
      // different name ends this pass.
      s = current_;  // the state now under that name, when it still plays
      if (s == nullptr || s->name_ != name) return;
    }
    detail::ApplyCurves(s->clip_, gameObject(), s->clip_->LocalTime(s->time_), setters_);
    // A handler may have emptied the queue, in which case the normal ending below still applies.
    if (handOver && StartQueued()) {
      frame = rest;
      continue;
    }
    if (ended) {
      // A clip played once stops at its end, keeps its last pose, and is back at its start for the
      // next Play.
      s->enabled_ = false;
      // Reset only after the curves were applied, otherwise the first pose would show instead of
      // the last.
      s->time_ = 0.0;
    }
    return;
  }
}

}  // namespace engine

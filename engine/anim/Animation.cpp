#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

Animation::Animation(const Animation& other)
    : Behaviour(other),
      playAutomatically(other.playAutomatically),
      unscaledTime(other.unscaledTime),
      states_(other.states_),
      defaultClip_(other.defaultClip_) {
  for (auto& [name, state] : states_) state.enabled_ = false;
}

Animation::~Animation() { AnimationTicker::Remove(this); }

void Animation::OnEnable() {
  AnimationTicker::Add(this);
  if (playAutomatically && defaultClip_ && playing_.empty()) Play();
}

void Animation::OnDisable() { AnimationTicker::Remove(this); }

void Animation::AddClip(AnimationClipPtr clip, std::string name) {
  if (!clip) return;
  if (name.empty()) name = clip->name();
  AnimationState& s = states_[name];
  s.name_ = name;
  s.clip_ = clip;
  s.wrapMode_ = clip->wrapMode();
  if (!defaultClip_) defaultClip_ = clip;
}

void Animation::RemoveClip(const std::string& name) {
  if (playing_ == name) playing_.clear();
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

AnimationState* Animation::Current() { return playing_.empty() ? nullptr : GetState(playing_); }

bool Animation::Play() { return defaultClip_ && Play(defaultClip_->name()); }

bool Animation::Play(const std::string& name) {
  AnimationState* s = GetState(name);
  if (s == nullptr) return false;
  if (AnimationState* old = Current(); old && old != s) {
    old->enabled_ = false;
    old->time_ = 0.0;
  }
  playing_ = name;
  if (!s->enabled_) {
    if (s->speed_ < 0.0f && s->time_ <= 0.0) s->time_ = s->length();
    s->enabled_ = true;
    s->fresh_ = true;
  }
  Sample();
  return true;
}

void Animation::Rewind(const std::string& name) {
  if (AnimationState* s = GetState(name)) {
    s->time_ = s->speed_ < 0.0f ? s->length() : 0.0;
    s->fresh_ = true;
  }
}

void Animation::Stop() {
  for (auto& [n, s] : states_) {
    s.enabled_ = false;
    s.time_ = 0.0;
  }
  playing_.clear();
}

void Animation::Stop(const std::string& name) {
  AnimationState* s = GetState(name);
  if (s == nullptr) return;
  s->enabled_ = false;
  s->time_ = 0.0;
  if (playing_ == name) playing_.clear();
}

bool Animation::isPlaying() const {
  auto it = playing_.empty() ? states_.end() : states_.find(playing_);
  return it != states_.end() && it->second.enabled_;
}

bool Animation::IsPlaying(const std::string& name) const { return playing_ == name && isPlaying(); }

void Animation::Sample() {
  AnimationState* s = Current();
  if (s == nullptr || !s->clip_) return;
  detail::ApplyCurves(*s->clip_, gameObject(), s->clip_->LocalTime(s->time_));
}

void Animation::Raise(const AnimationEvent& e) {
  onEvent.Invoke(e);
  detail::SendToHandlers(gameObject(), e);
}

void Animation::Tick(float deltaTime, float unscaledDeltaTime) {
  if (!isActiveAndEnabled()) return;
  Advance(unscaledTime ? unscaledDeltaTime : deltaTime);
}

void Animation::Advance(float dt) {
  AnimationState* s = Current();
  if (s == nullptr || !s->enabled_ || !s->clip_) return;
  if (dt <= 0.0f && !s->fresh_) return;
  double from = s->time_;
  double to = from + static_cast<double>(dt) * s->speed_;
  double len = s->length();
  bool once = s->wrapMode_ == WrapMode::Once;
  bool clamps = once || s->wrapMode_ == WrapMode::ClampForever;
  bool ended = false;
  if (clamps) {
    if (to >= len - 1e-6 && s->speed_ >= 0.0f) {
      to = len;
      ended = once;
    } else if (to <= 1e-6 && s->speed_ < 0.0f) {
      to = 0.0;
      ended = once;
    }
  }
  bool fresh = s->fresh_;
  s->fresh_ = false;
  s->time_ = to;
  std::string name = s->name_;
  Ref<Animation> self(this);
  detail::RaiseEvents(*s->clip_, from, to, fresh, [&](const AnimationEvent& e) { Raise(e); });
  if (self.get() == nullptr) return;
  s = GetState(name);  // a handler may have changed the clips
  if (s == nullptr || playing_ != name) return;
  detail::ApplyCurves(*s->clip_, gameObject(), s->clip_->LocalTime(s->time_));
  if (ended) {
    // A clip played once stops at its end, keeps its last pose, and is back at its start for the
    // next Play.
    s->enabled_ = false;
    s->time_ = 0.0;
  }
}

}  // namespace engine

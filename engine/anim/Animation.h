// The clip player of a model: a set of named clips, one playing at a time (cross-fades switch at
// once), each with its own speed (negative plays backwards) and time, and a queue of clips to play
// after it. Raises the clip's events on its object and drives the clip's curves. Battle models play
// their action clips through it; it runs on scaled time unless told otherwise.
#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// One clip of a player with its playback state.
class AnimationState {
 public:
  const std::string& name() const { return name_; }
  const AnimationClipPtr& clip() const { return clip_; }
  float length() const { return clip_ ? clip_->length() : 0.0f; }
  // Seconds since the clip's start (past the length for looping clips).
  float time() const { return static_cast<float>(time_); }
  void SetTime(float seconds) { time_ = seconds; }
  float normalizedTime() const { return length() > 0.0f ? static_cast<float>(time_ / length()) : 0.0f; }
  void SetNormalizedTime(float t) { time_ = static_cast<double>(t) * length(); }
  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  WrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
  // Playing.
  bool enabled() const { return enabled_; }
  float weight() const { return enabled_ ? 1.0f : 0.0f; }

 private:
  friend class Animation;
  std::string name_;
  AnimationClipPtr clip_;
  double time_ = 0.0;
  float speed_ = 1.0f;
  WrapMode wrapMode_ = WrapMode::Once;
  bool enabled_ = false;
  bool fresh_ = false;  // just started: events at the start time fire
};

class Animation : public Behaviour, public detail::AnimationTicker {
 public:
  Animation() = default;
  Animation(const Animation& other);
  ~Animation() override;

  // Raised for every clip event, before the object's IAnimationEventHandler components.
  Event<const AnimationEvent&> onEvent;
  bool playAutomatically = true;
  // Plays on unscaled time (UI models that animate while paused).
  bool unscaledTime = false;

  // The clip under a name (its own name by default); replaces a clip of that name.
  void AddClip(AnimationClipPtr clip, std::string name = {});
  void RemoveClip(const std::string& name);
  AnimationClipPtr GetClip(const std::string& name) const;
  int32_t GetClipCount() const { return static_cast<int32_t>(states_.size()); }
  // The default clip (played by Play() and when playAutomatically).
  AnimationClipPtr clip() const { return defaultClip_; }
  void SetClip(AnimationClipPtr clip);
  // nullptr for a name it has no clip for.
  AnimationState* GetState(const std::string& name);
  AnimationState* operator[](const std::string& name) { return GetState(name); }

  // Plays the clip and stops the others; false when there is none. A clip already playing goes on
  // where it is; a stopped one starts at its time (0 once stopped or ended, or what SetTime gave;
  // its end when its speed is negative and its time is 0). Play, CrossFade and Stop drop the queue.
  bool Play();
  bool Play(const std::string& name);
  // Plays the clip from its start (its end for a negative speed) once the clip playing now reaches
  // its end: a clip played once at its end, a looping clip at the end of its current loop. The part
  // of the frame past that end already plays the queued clip, so chains keep to the frame deltas.
  // Clips queued play in the order queued; with nothing playing it plays at once. False for a name
  // it has no clip for.
  bool PlayQueued(const std::string& name);
  int32_t queuedCount() const { return static_cast<int32_t>(queue_.size()); }
  // Back to the start (the end for a negative speed) without changing what plays.
  void Rewind(const std::string& name);
  // The same as Play: the player shows one clip at a time.
  bool CrossFade(const std::string& name, float fadeLength = 0.3f) { return Play(name); }
  void Stop();
  void Stop(const std::string& name);
  bool isPlaying() const;
  bool IsPlaying(const std::string& name) const;
  // Applies the playing clip's curves at its current time.
  void Sample();

  void Tick(float deltaTime, float unscaledDeltaTime) override;
  // Advances by dt seconds of play (what a frame does).
  void Advance(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Raise(const AnimationEvent& e);
  AnimationState* Current();
  // Takes the next queued clip that still exists as the playing one, at its start; false when none.
  bool StartQueued();

  std::map<std::string, AnimationState> states_;
  AnimationClipPtr defaultClip_;
  std::string playing_;
  AnimationState* current_ = nullptr;  // the state of playing_ (map nodes stay put)
  detail::CurveSetters setters_;
  std::deque<std::string> queue_;
};

}  // namespace engine

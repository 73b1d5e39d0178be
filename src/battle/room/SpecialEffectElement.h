// One timed element of a composite effect: it is shown, played and reset as the effect's timeline
// (seconds) crosses its interval. The base does the timeline's bookkeeping; what an element shows and
// how it plays are its kind's hooks, all empty here. It lives on its effect's scene object.
#pragma once
#include <cstddef>

#include "engine/scene/Behaviour.h"

class SpecialEffectElement : public engine::Behaviour {
 public:
  enum class ElementPlayStyle { Once = 0, Loop = 1, Unreset = 2 };

  // Whether a timeline time lies in the element's interval: never without a length; Loop and Unreset
  // from startTime on; Once from startTime to startTime + playTime.
  bool InInterval(float time) const;
  // Shows the element (and tells it) when the time enters its interval, or stops, resets and hides it
  // when the time leaves; the object's activation changes only while canShow.
  void UpdateState(float time);
  // Starts play when the time lies in the interval and the element is not playing, jumping to the
  // time's place at normal speed.
  void UpdatePlayingState(float time);
  // Moves the element to a timeline time; a Loop element wraps its local time within playTime.
  void SetCurrPlayTime(float time);
  void Play();
  void Pause();
  void Stop();
  void Reset();
  // False hides the element at once; true shows it again as the current time says.
  void CanShow(bool show);
  virtual void SetSpeedScale(float scale);

  // Equal elements are of one kind with equal startTime, playTime and playStyle.
  bool operator==(const SpecialEffectElement& other) const;
  size_t GetHashCode() const;

  float startTime = 0.0f;  // seconds on the effect's timeline
  float playTime = 0.0f;   // seconds
  ElementPlayStyle playStyle = ElementPlayStyle::Once;
  bool isLoop = true;  // not read: playStyle decides
  bool canShow = true;
  float currPlayTime = 0.0f;
  bool isPlaying = false;
  float speedScale = 1.0f;

 protected:
  void Awake() override { _Init(); }

  virtual void _Init() {}
  virtual void _PlayImpl() {}
  virtual void _PauseImpl() {}
  virtual void _ResetImpl() {}
  virtual void _OnEnableElement() {}
  virtual void _OnDisableElement() {}
  virtual void _SetCurrPlayTime(float /*localTime*/) {}
  virtual void _CustomOperate(float /*time*/) {}
  virtual void UpdateSpeed() {}

 private:
  bool Active() const;
};

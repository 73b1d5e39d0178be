/*
 * Keeps an element's visibility and play state in step with the timeline times passed in.
 * UpdateState switches the object on and off at the interval's edges, and UpdatePlayingState
 * starts playback inside it. SetCurrPlayTime reaches its hook only while the object is active, so
 * UpdateState has to come first. Play, Pause and Stop pair the kind's hooks with isPlaying, which
 * Reset and SetSpeedScale consult.
 */
#include "src/battle/room/SpecialEffectElement.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <typeinfo>

#include "engine/scene/GameObject.h"

bool SpecialEffectElement::Active() const { return gameObject() != nullptr && gameObject()->activeSelf(); }

bool SpecialEffectElement::InInterval(float time) const {
  if (playTime <= 0.0f) return false;
  if (playStyle == ElementPlayStyle::Once) return time >= startTime && time <= startTime + playTime;
  return time >= startTime;
}

void SpecialEffectElement::UpdateState(float time) {
  if (!canShow || gameObject() == nullptr) return;
  const bool inside = InInterval(time);
  if (inside && !Active()) {
    gameObject()->SetActive(true);
    _OnEnableElement();
  } else if (!inside && Active()) {
    // The hooks run while the object is still active; deactivation comes last.
    _ResetImpl();
    _PauseImpl();
    isPlaying = false;
    _OnDisableElement();
    gameObject()->SetActive(false);
  }
}

void SpecialEffectElement::UpdatePlayingState(float time) {
  if (!InInterval(time) || isPlaying) return;
  Play();
  const float scale = speedScale;
  // The first Play has set isPlaying, so the base version passes this scale on to UpdateSpeed at
  // once.
  SetSpeedScale(1.0f);
  SetCurrPlayTime(time);
  Play();
  SetSpeedScale(scale);
}

void SpecialEffectElement::SetCurrPlayTime(float time) {
  currPlayTime = time;
  if (!Active()) return;
  float local = time - startTime;
  // With startTime 1 and playTime 2, time 6 gives local 5, then 5 - 2 * 2 = 1; exactly 2 stays 2.
  if (playStyle == ElementPlayStyle::Loop && playTime > 0.0f && local > playTime)
    local = std::clamp(local - playTime * std::floor(local / playTime), 0.0f, playTime);
  _SetCurrPlayTime(local);
}

void SpecialEffectElement::Play() {
  _PlayImpl();
  isPlaying = true;
}

void SpecialEffectElement::Pause() {
  _PauseImpl();
  isPlaying = false;
}

void SpecialEffectElement::Stop() {
  _ResetImpl();
  _PauseImpl();
  isPlaying = false;
}

void SpecialEffectElement::Reset() {
  _ResetImpl();
  if (isPlaying) {
    _PlayImpl();
  } else {
    _PauseImpl();
  }
}

void SpecialEffectElement::CanShow(bool show) {
  canShow = show;
  if (!show) {
    if (gameObject() != nullptr) gameObject()->SetActive(false);
    return;
  }
  UpdateState(currPlayTime);
  _CustomOperate(currPlayTime);
}

void SpecialEffectElement::SetSpeedScale(float scale) {
  speedScale = scale;
  if (isPlaying) UpdateSpeed();
}

bool SpecialEffectElement::operator==(const SpecialEffectElement& other) const {
  return typeid(*this) == typeid(other) && startTime == other.startTime && playTime == other.playTime &&
         playStyle == other.playStyle;
}

// Equal elements share startTime and so the hash; those differing only in playTime collide.
size_t SpecialEffectElement::GetHashCode() const { return std::hash<float>{}(startTime); }

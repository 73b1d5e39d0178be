// A sound player on a scene object: the pooled effect objects of the sound manager and the music
// source of the camera rig each carry one. It plays its clip on one of the audio device's channels
// (looped or once) at its volume, and keeps that channel only while the channel still plays its
// clip, so it never stops a sound that another source took the channel for. Silent devices play
// nothing: a looped clip still counts as playing until stopped, a one-shot ends at once.
#pragma once
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  // A clone starts silent: it plays nothing of its original's.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  AudioClip clip;
  bool loop = false;
  bool playOnAwake = false;

  // 0..1; applies at once to a playing clip.
  float volume() const { return volume_; }
  void SetVolume(float volume);
  bool mute() const { return mute_; }
  void SetMute(bool mute);

  // Plays the clip from its start (stopping this source's previous play); nothing without a clip.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Another clip once on a free channel at volume x volumeScale, not replacing the playing one.
  void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
  bool isPlaying() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }

  float volume_ = 1.0f;
  bool mute_ = false;
  int32_t channel_ = -1;
  bool paused_ = false;
  bool silentLoop_ = false;  // a looped play on a silent device
};

}  // namespace engine

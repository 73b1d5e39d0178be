/*
 * Ties a component's playback to a mixing channel that it only borrows. The channel may have ended
 * or gone to another sound, so Audio::IsPlayingClip is asked before a stored channel is stopped,
 * resumed or given a new volume. Play records the channel, Stop forgets it, and enabling and
 * disabling the component drive the two.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace engine {

// channel_, paused_ and silentLoop_ keep their defaults, so destroying the copy cannot stop the
// original's sound.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      volume_(other.volume_),
      mute_(other.mute_) {}

AudioSource::~AudioSource() {
  if (Audio::IsPlayingClip(channel_, clip)) Audio::Stop(channel_);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (Audio::IsPlayingClip(channel_, clip)) Audio::SetVolume(channel_, EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (Audio::IsPlayingClip(channel_, clip)) Audio::SetVolume(channel_, EffectiveVolume());
}

void AudioSource::Play() {
  Stop();
  if (clip.empty()) return;
  channel_ = Audio::Play(clip, -1, loop, EffectiveVolume());
  // A channel of -1 can also mean that a working device had none free, and that must not count as
  // playing.
  silentLoop_ = channel_ < 0 && loop && Audio::silent();
}

void AudioSource::Stop() {
  if (Audio::IsPlayingClip(channel_, clip)) Audio::Stop(channel_);
  channel_ = -1;
  paused_ = false;
  silentLoop_ = false;
}

void AudioSource::Pause() {
  if (!isPlaying()) return;
  if (channel_ >= 0) Audio::PauseChannel(channel_, true);
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (Audio::IsPlayingClip(channel_, clip)) Audio::PauseChannel(channel_, false);
}

void AudioSource::PlayOneShot(const AudioClip& other, float volumeScale) {
  Audio::PlayOneShot(other, EffectiveVolume() * std::clamp(volumeScale, 0.0f, 1.0f));
}

bool AudioSource::isPlaying() const {
  // A paused channel still passes IsPlayingClip, so the flag has to be tested first.
  if (paused_) return false;
  return silentLoop_ || Audio::IsPlayingClip(channel_, clip);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine

// The sound device: effects on mixing channels and one music track. Opened by the app host; when
// there is no device (headless, SDL_AUDIODRIVER=dummy or none found) it is silent and every call
// succeeds doing nothing. Main thread only.
#pragma once
#include <cstdint>
#include <string>

namespace engine {

class AudioClip;

class Audio {
 public:
  // Opens the device; a silent device when it cannot (one info line). Safe to call twice.
  static void Init();
  // Silent from the start without opening any device (headless runs: nothing would be heard, and
  // opening and closing even the dummy device costs most of a headless start). Every call succeeds
  // doing nothing, as on a device that did not open. Safe to call twice; Shutdown undoes it.
  static void InitSilent();
  static void Shutdown();
  static bool silent();

  // Plays a clip once on a free channel; the channel, or -1 when silent, empty or no channel is free.
  // Volumes are 0..1.
  static int32_t PlayOneShot(const AudioClip& clip, float volume = 1.0f);
  // Plays on the given channel (-1: any free one), looped or once; the channel used, or -1.
  static int32_t Play(const AudioClip& clip, int32_t channel, bool loop, float volume = 1.0f);
  static void Stop(int32_t channel);
  static void StopAll();
  static void SetVolume(int32_t channel, float volume);
  static bool IsPlaying(int32_t channel);
  // Playing (or paused) with this clip: false once the channel ended or went to another sound, so a
  // source never stops or pauses what it no longer plays.
  static bool IsPlayingClip(int32_t channel, const AudioClip& clip);
  // Halts or resumes one channel where it is.
  static void PauseChannel(int32_t channel, bool paused);

  // One music track by resource path (ogg or wav), replacing the one playing.
  static bool PlayMusic(const std::string& resourcePath, bool loop, float volume = 1.0f);
  static void StopMusic();
  static void SetMusicVolume(float volume);
  static bool musicPlaying();

  // Application pause: everything halts and resumes where it was.
  static void PauseAll(bool paused);
};

}  // namespace engine

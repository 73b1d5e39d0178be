// A video player on a scene object, as this desktop can give one: no video decoder exists here, so a
// clip is a timed show of our own SVG pictures with a length and an optional sound track. The clip is
// a JSON file below the content root: {"length": seconds, "width": px, "height": px, "audio": sound
// path (optional), "frames": [{"at": seconds, "picture": "Art/....svg"}, ...]}; each picture shows from
// its "at" until the next one's. Prepare draws the pictures, one a frame, so a long clip never stalls
// a frame; play runs on unscaled time (a video plays while the game is paused) and ends once at the
// clip's length with loopPointReached. Main thread only.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

class FieldReader;

class VideoPlayer : public Behaviour {
 public:
  // Sets the fields a prefab gives ("clip": the clip's resource path, "playOnAwake").
  static void ReadFields(VideoPlayer& v, const FieldReader& f);

  // The clip's resource path; setting another one forgets what was prepared.
  const std::string& clip() const { return clip_; }
  void SetClip(std::string resourcePath);
  bool playOnAwake = false;

  // Starts drawing the clip's pictures. A missing or broken clip (read when it is set) fires
  // errorReceived with the reason and is never prepared.
  void Prepare();
  bool isPrepared() const { return prepared_; }
  // From the start, or on from a pause; prepares first when needed (play starts once prepared).
  void Play();
  void Pause();
  // Back to the start, not playing.
  void Stop();
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  // Seconds into the clip.
  double time() const { return time_; }
  // Seconds; 0 without a readable clip.
  double length() const { return length_; }
  // The picture at the current time (empty before the clip is prepared).
  const Texture& texture() const;
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }

  // The clip has one sound track, 0. An enabled track with a target source gets the clip's sound at
  // Prepare; the owner plays the source with the video.
  uint16_t audioTrackCount() const { return audio_.empty() ? 0 : 1; }
  void EnableAudioTrack(uint16_t track, bool enabled);
  void SetTargetAudioSource(uint16_t track, AudioSource* source);

  Event<VideoPlayer*> prepareCompleted;
  Event<VideoPlayer*> loopPointReached;  // the clip played to its end
  Event<VideoPlayer*, const std::string&> errorReceived;

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Frame {
    double at = 0;
    std::string picture;
    Texture texture;
  };
  bool ReadClip(std::string& error);
  void DrawNextPicture();
  size_t FrameAt(double t) const;

  std::string clip_;
  std::string readError_;
  double length_ = 0;
  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<Frame> frames_;
  AudioClip audio_;
  bool audioEnabled_ = true;
  Ref<AudioSource> target_;
  size_t drawn_ = 0;  // pictures drawn so far while preparing
  bool preparing_ = false;
  bool prepared_ = false;
  bool playing_ = false;
  bool paused_ = false;
  bool playWhenPrepared_ = false;
  double time_ = 0;
};

}  // namespace engine

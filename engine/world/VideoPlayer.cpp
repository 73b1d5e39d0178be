/*
 * Plays a list of timed SVG pictures as a video. SetClip reads and checks the description at once;
 * Prepare then only raises a flag, and Update rasterizes one picture a call until the whole list
 * has textures. Play called too early leaves a wish that Update honours when preparing ends. From
 * then on Update moves the clock, and texture() looks up the picture for it.
 */
#include "engine/world/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/Time.h"
#include "engine/sprite/SvgPicture.h"

namespace engine {

namespace {
// A picture larger than this is refused: it would take seconds to draw.
constexpr int32_t kMaxSide = 2048;
}  // namespace

void VideoPlayer::ReadFields(VideoPlayer& v, const FieldReader& f) {
  if (f.Has("clip")) v.SetClip(f.String("clip"));
  v.playOnAwake = f.Bool("playOnAwake", v.playOnAwake);
}

void VideoPlayer::SetClip(std::string resourcePath) {
  if (resourcePath == clip_) return;
  Stop();
  clip_ = std::move(resourcePath);
  frames_.clear();
  audio_ = {};
  length_ = 0;
  width_ = height_ = 0;
  drawn_ = 0;
  preparing_ = prepared_ = playWhenPrepared_ = false;
  readError_.clear();
  // The clip's description is small: read now, so its length is known before the pictures are drawn.
  if (!clip_.empty() && !ReadClip(readError_)) Log::Error("VideoPlayer: " + readError_);
}

void VideoPlayer::Start() {
  if (playOnAwake) Play();
}

bool VideoPlayer::ReadClip(std::string& error) {
  const std::optional<std::string> text = Resources::LoadText(clip_);
  if (!text) {
    error = "no clip \"" + clip_ + "\"";
    return false;
  }
  const Json doc = Json::parse(*text, nullptr, false);
  if (!doc.is_object()) {
    error = "clip \"" + clip_ + "\" is not a JSON object";
    return false;
  }
  const double length = doc.value("length", 0.0);
  const int32_t width = doc.value("width", 0);
  const int32_t height = doc.value("height", 0);
  // Written as !(length > 0) so that NaN is refused too.
  if (!(length > 0) || !std::isfinite(length) || width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    error = "clip \"" + clip_ + "\" needs a positive length and a size of 1 to 2048 pixels";
    return false;
  }
  const auto frames = doc.find("frames");
  if (frames == doc.end() || !frames->is_array() || frames->empty()) {
    error = "clip \"" + clip_ + "\" has no frames";
    return false;
  }
  std::vector<Frame> read;
  for (const Json& f : *frames) {
    if (!f.is_object() || !f.contains("picture") || !f["picture"].is_string()) {
      error = "clip \"" + clip_ + "\": a frame without a picture";
      return false;
    }
    Frame frame;
    // Held inside the clip: in a clip of 5 seconds, -1 becomes 0 and 9 becomes 5.
    frame.at = std::clamp(f.value("at", 0.0), 0.0, length);
    frame.picture = f["picture"].get<std::string>();
    read.push_back(std::move(frame));
  }
  // Shown by time whatever order the file lists them in.
  std::stable_sort(read.begin(), read.end(), [](const Frame& a, const Frame& b) { return a.at < b.at; });
  // Members change only after the whole list has passed, so a failed read leaves the empty state
  // SetClip made: no frames, length 0.
  frames_ = std::move(read);
  length_ = length;
  width_ = width;
  height_ = height;
  const auto audio = doc.find("audio");
  audio_ = audio != doc.end() && audio->is_string() ? AudioClip::Load(audio->get<std::string>()) : AudioClip{};
  return true;
}

void VideoPlayer::Prepare() {
  if (prepared_ || preparing_) return;
  if (clip_.empty() && readError_.empty()) readError_ = "no clip set";
  // The error stays until another path is set, so a broken clip reports it again at every Prepare.
  if (!readError_.empty()) {
    playWhenPrepared_ = false;
    errorReceived.Invoke(this, readError_);
    return;
  }
  drawn_ = 0;
  preparing_ = true;
  // The sound is handed over here, so the target has to be set before Prepare.
  if (target_ && audioEnabled_ && !audio_.empty()) target_->clip = audio_;
}

void VideoPlayer::DrawNextPicture() {
  // The index is in range because preparing needs a clip that was read, and ReadClip refuses an
  // empty list.
  Frame& frame = frames_[drawn_++];
  const std::optional<std::string> bytes = Resources::LoadText(frame.picture);
  std::string error = bytes ? std::string() : "missing";
  std::vector<Color32> pixels;
  if (bytes) pixels = RasterizeSvg(*bytes, width_, height_, error);
  if (pixels.empty()) {
    // One bad picture leaves a black frame; the clip still plays to its end.
    Log::Error("VideoPlayer: picture \"" + frame.picture + "\" of \"" + clip_ + "\": " + error);
    pixels.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32{0, 0, 0, 255});
  }
  frame.texture = Texture::FromPixels(width_, height_, pixels);
}

void VideoPlayer::Play() {
  if (playing_) return;
  if (paused_) {
    paused_ = false;
    playing_ = true;
    return;
  }
  if (!prepared_) {
    // Set before the call, because Prepare takes the wish back when the clip has an error.
    playWhenPrepared_ = true;
    Prepare();
    return;
  }
  time_ = 0;
  playing_ = true;
}

void VideoPlayer::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
}

// While pictures are still being drawn this cancels the wish to play, but the drawing goes on.
void VideoPlayer::Stop() {
  playing_ = paused_ = playWhenPrepared_ = false;
  time_ = 0;
}

size_t VideoPlayer::FrameAt(double t) const {
  // Starts at the first picture, so that one shows even before its own time. With pictures at 0, 2
  // and 5, a time of 3 gives index 1.
  size_t at = 0;
  while (at + 1 < frames_.size() && frames_[at + 1].at <= t) ++at;
  return at;
}

const Texture& VideoPlayer::texture() const {
  static const Texture none;
  return prepared_ && !frames_.empty() ? frames_[FrameAt(time_)].texture : none;
}

void VideoPlayer::EnableAudioTrack(uint16_t track, bool enabled) {
  if (track == 0) audioEnabled_ = enabled;
}

void VideoPlayer::SetTargetAudioSource(uint16_t track, AudioSource* source) {
  if (track == 0) target_ = source;
}

void VideoPlayer::Update() {
  if (preparing_) {
    DrawNextPicture();
    if (drawn_ < frames_.size()) return;
    // The flags change before the event, so a handler already sees a prepared clip. If it calls
    // Play itself, the Play below returns at once; if it calls Stop, the wish is gone.
    preparing_ = false;
    prepared_ = true;
    prepareCompleted.Invoke(this);
    if (playWhenPrepared_) {
      playWhenPrepared_ = false;
      Play();
    }
    return;
  }
  if (!playing_) return;
  // The clock rests exactly at the length, so the last picture stays up after the end.
  time_ = std::min(length_, time_ + static_cast<double>(Time::unscaledDeltaTime()));
  if (time_ < length_) return;
  // Cleared before the event, so a handler can call Play to loop: it starts again from 0.
  playing_ = false;
  loopPointReached.Invoke(this);
}

}  // namespace engine

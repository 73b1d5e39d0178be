/*
 * Keeps one running time and derives the visible frame from it, so playback follows seconds and
 * not the number of screen updates. Each Update steps the player first and then shows its frame.
 * Loop ends reach OnPlayEnd through the player's event.
 */
#include "src/launch/LoginVideoCtrl.h"

#include <cmath>

#include "engine/scene/Time.h"

void FrameSequencePlayer::SetFrames(const std::vector<std::string>& paths) {
  frames_.clear();
  for (const std::string& path : paths) {
    engine::Texture frame = engine::Texture::Load(path);
    if (frame) frames_.push_back(std::move(frame));  // a missing frame is reported by the loader and left out
  }
  time_ = 0.0f;
}

void FrameSequencePlayer::Step(float seconds) {
  // A zero frameRate would divide by zero below.
  if (frames_.empty() || frameRate <= 0.0f || seconds <= 0.0f) return;
  const float length = static_cast<float>(frames_.size()) / frameRate;
  time_ += seconds;
  // 24 frames at 12 a second last 2 seconds: 1.9 plus a step of 0.3 raises the event once and
  // leaves 0.2. A longer step may raise it several times.
  while (time_ >= length) {
    time_ -= length;
    loopPointReached.Invoke();
  }
}

engine::Texture FrameSequencePlayer::texture() const {
  if (frames_.empty()) return {};
  const size_t at = static_cast<size_t>(std::floor(time_ * frameRate));
  // Rounding in the product can reach the frame count, so the index is held at the last frame.
  return frames_[at < frames_.size() ? at : frames_.size() - 1];
}

void LoginVideoCtrl::Start() {
  // Without paths, textures already given to mPlayer stay.
  if (!frames.empty()) mPlayer.SetFrames(frames);
  mPlayer.frameRate = frameRate;
  mLoopToken = mPlayer.loopPointReached.Add([this] {
    if (OnPlayEnd) OnPlayEnd();
  });
  mSubscribed = true;
}

void LoginVideoCtrl::Update() {
  mPlayer.Step(engine::Time::deltaTime());
  engine::Texture frame = mPlayer.texture();
  if (frame && image) image->SetTexture(frame);
}

void LoginVideoCtrl::OnDestroy() {
  // Start may not have run, and then there is no token to remove.
  if (mSubscribed) mPlayer.loopPointReached.Remove(mLoopToken);
  mSubscribed = false;
}

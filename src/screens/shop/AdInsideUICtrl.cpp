/*
 * Plays a video clip in a window and calls the opener back only when the clip reaches its end.
 * OnOpen takes the callback from AdInsideProxy, subscribes to the player and starts preparing;
 * LateUpdate starts playback once the player is ready, then feeds the picture and the countdown
 * ring. mState guards each step. OnClose drops the callback, so closing early pays nothing.
 */
#include "src/screens/shop/AdInsideUICtrl.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "src/core/SdkManager.h"
#include "src/screens/main/RateUrlManager.h"
#include "src/screens/shop/VideoMusic.h"
#include "src/ui/Facade.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"

void AdInsideTimeCtrl::SetMax(float max) { maxtime = max; }

void AdInsideTimeCtrl::SetCurrent(float current) {
  // Never a negative count nor a ring past its ends, whatever time the player reports.
  const float left = std::max(0.0f, maxtime - current);
  if (Text_Time) Text_Time->SetText(std::to_string(static_cast<int32_t>(left)));
  // At 12 s of a 30 s clip the text shows 18 and the ring is 1 - 12 / 30 = 0.6 full. A length of 0
  // is caught to avoid dividing by it.
  if (Image_Circle) Image_Circle->SetFillAmount(maxtime > 0.0f ? 1.0f - current / maxtime : 0.0f);
}

void AdInsideUICtrl::OnInit() {
  if (Button_shadow) Button_shadow->onClick = [] { RateUrlManager::OpenAdUrl(); };
}

void AdInsideUICtrl::OnOpen() {
  mState = State::Closed;
  mFinish = nullptr;
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(AdInsideProxy::NAME);
  // The pointer form of any_cast gives null for a wrong type and does not throw, so a missing
  // proxy and unexpected data end in the same check below.
  const auto* transfer = proxy ? std::any_cast<AdInsideProxy::Transfer>(&proxy->Data) : nullptr;
  if (transfer == nullptr) {
    SdkManager::Bugly_Report("AdInsideUICtrl", "AdInsideProxy is invalid.");
    WindowUI::CloseWindow(WindowID::WindowID_AdInside);
    return;
  }
  updatetime = 0.0f;
  VideoMusic::Pause();
  // Set before the player check, so closing on that failure still resumes the music; the earlier
  // exit paused nothing and resumes nothing.
  mMusicPaused = true;
  mFinish = transfer->finish_callback;
  if (!videoPlayer) {
    SdkManager::Bugly_Report("AdInsideUICtrl", "the view has no video player");
    WindowUI::CloseWindow(WindowID::WindowID_AdInside);
    return;
  }
  if (mTimeCtrl) {
    mTimeCtrl->SetMax(static_cast<float>(videoPlayer->length()));
    mTimeCtrl->SetCurrent(0.0f);
  }
  // Drops handlers left from an earlier opening; with two in place, one event would be handled
  // twice.
  Unsubscribe();
  engine::Ref<AdInsideUICtrl> self = this;
  mEndToken = videoPlayer->loopPointReached += [self](engine::VideoPlayer*) {
    if (self) self->OnVideoEnd();
  };
  // A clip that cannot play has nothing to reward: the window goes, calling nothing.
  mErrorToken = videoPlayer->errorReceived += [self](engine::VideoPlayer*, const std::string& error) {
    SdkManager::Bugly_Report("AdInsideUICtrl", "the clip cannot play: " + error);
    if (self) WindowUI::CloseWindow(WindowID::WindowID_AdInside);
  };
  videoPlayer->Stop();
  videoPlayer->EnableAudioTrack(0, true);
  videoPlayer->SetTargetAudioSource(0, audioSource.get());
  mState = State::Preparing;
  videoPlayer->Prepare();
}

// After the frame's Update, so the ring and the picture show the time the player has reached.
void AdInsideUICtrl::LateUpdate() {
  if (mState == State::Preparing) {
    if (!videoPlayer || !videoPlayer->isPrepared()) return;
    videoPlayer->Play();
    if (audioSource) audioSource->Play();
    mState = State::Playing;
    return;
  }
  if (mState != State::Playing || !videoPlayer || !RawImage) return;
  updatetime += engine::Time::unscaledDeltaTime();
  RawImage->SetTexture(videoPlayer->texture());
  if (mTimeCtrl) mTimeCtrl->SetCurrent(static_cast<float>(videoPlayer->time()));
}

void AdInsideUICtrl::OnVideoEnd() {
  // The player can report its loop point again, but only the first report during playback counts.
  if (mState != State::Playing) return;
  // The window goes first, then the opener gets its reward.
  std::function<void()> finish = std::move(mFinish);
  // The callback is moved out before the close because OnClose clears mFinish. A moved-from
  // std::function has no guaranteed state, so it is emptied explicitly.
  mFinish = nullptr;
  if (RawImage && videoPlayer) RawImage->SetTexture(videoPlayer->texture());
  if (mTimeCtrl && videoPlayer) mTimeCtrl->SetCurrent(static_cast<float>(videoPlayer->time()));
  WindowUI::CloseWindow(WindowID::WindowID_AdInside);
  if (finish) finish();
}

void AdInsideUICtrl::OnClose() {
  mState = State::Closed;
  mFinish = nullptr;
  Unsubscribe();
  if (videoPlayer) videoPlayer->Stop();
  if (audioSource) audioSource->Stop();
  if (mMusicPaused) VideoMusic::Resume();
  mMusicPaused = false;
}

void AdInsideUICtrl::Unsubscribe() {
  if (!videoPlayer) return;
  if (mEndToken != 0) videoPlayer->loopPointReached.Remove(mEndToken);
  if (mErrorToken != 0) videoPlayer->errorReceived.Remove(mErrorToken);
  mEndToken = mErrorToken = 0;
}

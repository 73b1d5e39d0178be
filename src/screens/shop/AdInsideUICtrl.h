// The in-house video window (73): a clip that comes with the game plays full screen under a countdown
// ring, in place of a network video that is not ready; played to its end the window closes and calls
// the opener's finish callback, once. Closed any other way (the back key) it calls nothing. A tap on
// the video opens the maker's page.
#pragma once
#include <functional>

#include "engine/assets/PrefabFields.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/VideoPlayer.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/MediatorCtrlBase.h"

#define AdInsideTimeCtrl_FIELDS(F)                \
  F(engine::Ref<engine::Image>, Image_Circle)     \
  F(engine::Ref<engine::Text>, Text_Time)

// The countdown: whole seconds left and a ring that empties as the clip plays.
class AdInsideTimeCtrl : public engine::Behaviour {
 public:
  PREFAB_FIELDS(AdInsideTimeCtrl, AdInsideTimeCtrl_FIELDS)
  void SetMax(float max);
  // current: seconds into the clip.
  void SetCurrent(float current);
  float maxtime = 0.0f;  // seconds, the clip's length
};

#define AdInsideUICtrl_FIELDS(F)                        \
  F(engine::Ref<ButtonCtrl>, Button_shadow)             \
  F(engine::Ref<engine::RawImage>, RawImage)            \
  F(engine::Ref<engine::VideoPlayer>, videoPlayer)      \
  F(engine::Ref<engine::AudioSource>, audioSource)      \
  F(engine::Ref<AdInsideTimeCtrl>, mTimeCtrl)

class AdInsideUICtrl : public MediatorCtrlBase {
 public:
  PREFAB_FIELDS(AdInsideUICtrl, AdInsideUICtrl_FIELDS, MediatorCtrlBase::ReadFields)

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  float updatetime = 0.0f;  // unscaled seconds since opening
  bool Playing() const { return mState == State::Playing; }

 protected:
  void LateUpdate() override;

 private:
  enum class State { Closed, Preparing, Playing };
  void OnVideoEnd();
  void Unsubscribe();

  std::function<void()> mFinish;
  State mState = State::Closed;
  bool mMusicPaused = false;
  uint64_t mEndToken = 0;
  uint64_t mErrorToken = 0;
};

class AdInsideMediator : public MediatorBase {
 public:
  AdInsideMediator() : MediatorBase("AdInsideMediator", "AdInsideUIPanel") {}
};

// The in-house video window (73) as it stands until the video player comes: a full-screen cover with
// the countdown of the clip's length on unscaled time; when it has run out the window closes and calls
// the opener's finish callback, once. Closed early (back key) it calls nothing.
#pragma once
#include <functional>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/MediatorCtrlBase.h"

#define AdInsideUICtrl_FIELDS(F) F(engine::Ref<engine::Text>, Text_Time)

class AdInsideUICtrl : public MediatorCtrlBase {
 public:
  static constexpr float kClipLength = 15.5f;  // seconds of the clip that comes with the view

  void OnOpen() override;
  void OnClose() override;

  PREFAB_FIELDS(AdInsideUICtrl, AdInsideUICtrl_FIELDS)
  float maxtime = kClipLength;
  float updatetime = 0.0f;  // unscaled seconds since opening

 protected:
  void Update() override;

 private:
  std::function<void()> mFinish;
  bool mPlaying = false;
};

class AdInsideMediator : public MediatorBase {
 public:
  AdInsideMediator() : MediatorBase("AdInsideMediator", "AdInsideUIPanel") {}
};

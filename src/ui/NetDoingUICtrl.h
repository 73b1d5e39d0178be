// The network-busy overlay's controller: invisible for its first 0.6 s (a short wait shows nothing), then
// fading in, its message followed by 0 to 3 dots that cycle every 2 s. Unscaled time, so it animates
// while the game is paused.
#pragma once
#include <cstdint>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/NetDoingProxy.h"

#define NetDoingUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Loading) \
  F(engine::Ref<engine::CanvasGroup>, mCanvasGroup)

class NetDoingUICtrl : public MediatorCtrlBase {
 public:
  static constexpr float DelaySeconds = 0.6f;
  static constexpr float FadeSeconds = 1.0f;
  static constexpr float ShownAlpha = 0.6666667f;
  static constexpr float DotSeconds = 0.5f;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override {}

  PREFAB_FIELDS(NetDoingUICtrl, NetDoingUICtrl_FIELDS)
  engine::Sequence seq_load;
  engine::Sequence seq_delay;
  int32_t loadingindex = 0;
  NetDoingProxy::Transfer mTransfer;

 private:
  void ShowText(int32_t dots);
};

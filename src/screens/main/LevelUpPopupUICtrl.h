// The level-up pop-up (88): hosts an account-level bar, plays an experience gain that will raise the
// level on it (the bar opens the level-up window for every level gained) and closes itself at the end.
#pragma once
#include <optional>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "src/screens/main/LevelUpProxy.h"
#include "src/ui/MediatorCtrlBase.h"

#define LevelUpPopupUICtrl_FIELDS(F) \
  /* Set in the template: the object carrying the account-level bar. */ \
  F(engine::Ref<engine::GameObject>, mLevelCtrl) \
  F(float, startscale, 0.3f)

class LevelUpPopupUICtrl : public MediatorCtrlBase {
 public:
  static constexpr float kStartWait = 0.2f;
  static constexpr float kScaleTo = 0.9f;
  static constexpr float kScaleSeconds = 0.2f;
  static constexpr float kAfterScaleWait = 0.1f;

  void OnOpen() override;
  void OnClose() override { mSeq.Kill(); }
  void OnLanguageChange() override {}
  void LevelUpUI(int32_t getexp);

  PREFAB_FIELDS(LevelUpPopupUICtrl, LevelUpPopupUICtrl_FIELDS)
  std::optional<LevelUpPopupProxy::Transfer> mTransfer;

 protected:
  void OnDestroy() override { mSeq.Kill(); }

 private:
  engine::Sequence mSeq;
};

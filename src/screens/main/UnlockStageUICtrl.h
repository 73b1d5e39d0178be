// The chapter-unlocked window (21): the new chapter's title, picture and story line fading in one after
// another, then the battle skills it brings, then the close button.
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "src/screens/main/UnlockStageProxy.h"
#include "src/ui/MediatorCtrlBase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "src/screens/main/UnlockStageLevelCtrl.h"
#include "src/screens/main/UnlockStageSkillCtrl.h"
#include "src/ui/ButtonCtrl.h"


#define UnlockStageUICtrl_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Close) \
  F(engine::Ref<engine::Text>, Text_Info) \
  F(engine::Ref<engine::CanvasGroup>, titlecanvas) \
  F(engine::Ref<engine::CanvasGroup>, levelcanvas) \
  F(engine::Ref<engine::CanvasGroup>, infocanvas) \
  F(engine::Ref<engine::CanvasGroup>, skillcanvas) \
  F(engine::Ref<UnlockStageLevelCtrl>, mLevelCtrl) \
  F(engine::Ref<UnlockStageSkillCtrl>, mSkillCtrl)

class UnlockStageUICtrl : public MediatorCtrlBase {
 public:
  static constexpr float kStep = 0.3f;  // seconds of each fade and of each pause

  void OnInit() override;
  void OnOpen() override;
  void InitUI();
  void OnClose() override;
  void OnLanguageChange() override;

  PREFAB_FIELDS(UnlockStageUICtrl, UnlockStageUICtrl_FIELDS)
  UnlockStageProxy::Transfer mTransfer;

 private:
  engine::Sequence seq;
};

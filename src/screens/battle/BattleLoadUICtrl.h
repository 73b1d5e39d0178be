// The battle loading screen (window 20): a short full-screen cover that hides a switch of scene content.
// It runs the caller's loading action while it covers everything and the two end actions while it
// uncovers; the game is paused, and taps stop at the cover, from the opening until the uncovering starts.
// Both sequences run on real time, so they go on while the game is paused.
#pragma once
#include "engine/anim/Animator.h"
#include "engine/assets/PrefabFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "src/ui/BattleLoadProxy.h"
#include "src/ui/MediatorCtrlBase.h"


#define BattleLoadUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Animator>, ani) \
  F(engine::Ref<engine::CanvasGroup>, ani_canvasgroup) \
  F(engine::Ref<engine::Text>, Text_Content) \
  F(engine::Ref<engine::GameObject>, loadingparent)

class BattleLoadUICtrl : public MediatorCtrlBase {
 public:
  // Its cover and uncover call back into it: they end with it.
  ~BattleLoadUICtrl() override {
    mCover.Kill();
    mUncover.Kill();
  }
  static constexpr const char* ShowAnimationName = "LoadShow";
  static constexpr const char* MissAnimationName = "LoadMiss";

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;

  PREFAB_FIELDS(BattleLoadUICtrl, BattleLoadUICtrl_FIELDS)
  float anitime = 0.0f;
  BattleLoadProxy::BattleLoadData loaddata;

 private:
  void Uncover();
  void SetCameras(bool enabled);
  engine::Sequence mCover;
  engine::Sequence mUncover;
};

// The resume-battle dialog (window 52): continue the interrupted run from its snapshot, or refuse and lose
// it. Continuing spends no key; refusing, or the back key while the dialog shows, deletes the snapshot.
#define CheckBattleInUICtrl_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, Button_Sure) \
  F(engine::Ref<ButtonCtrl>, Button_Refuse) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Content) \
  F(engine::Ref<engine::Text>, Text_Sure) \
  F(engine::Ref<engine::Text>, Text_Refuse)

class CheckBattleInUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnLanguageChange() override;
  void OnSure();
  void OnRefuse();

  PREFAB_FIELDS(CheckBattleInUICtrl, CheckBattleInUICtrl_FIELDS)

 protected:
  void Update() override;
};

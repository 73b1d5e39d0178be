// The defence room's clock (window 106): opened when the build phase's start begins the fight, it counts
// the room's seconds down on game time, white first and red, shaking and ticking over the last five. An
// emptied room closes it at the next tick and is never lost; the clock at 0 loses the run.
#pragma once
#include <cstdint>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/MediatorCtrlBase.h"

#define BattleDefenceUICtrl_FIELDS(F)      \
  F(engine::Ref<engine::Image>, ImgTime)  \
  F(engine::Ref<engine::Text>, TxtTime)

class BattleDefenceUICtrl : public MediatorCtrlBase {
 public:
  PREFAB_FIELDS(BattleDefenceUICtrl, BattleDefenceUICtrl_FIELDS, MediatorCtrlBase::ReadFields)

  // The seconds the room gives: the first game argument of the defence mission's row for the current
  // chapter; 0 (reported) without one.
  static int32_t TotalTime();

  void OnOpen() override;
  void OnClose() override;
  void StartTime(int32_t totalTime);
  void StopTime();
  void OnUpdateSecond();

  int32_t currentTime = 0;

 private:
  void ShowTime();
  void Tint(bool red);

  engine::Sequence seq;
  engine::Tween shakeImage, shakeText;
};

class BattleDefenceMediator : public MediatorBase {
 public:
  static constexpr const char* NAME = "BattleDefenceMediator";
  BattleDefenceMediator() : MediatorBase(NAME, "battleui/BattleDefenceUIPanel") {}
};

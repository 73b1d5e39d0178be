// The match button of the two-player defence-time mode: a click starts matching while the connection is
// closed (the label reads "取消匹配" and the matching marker shows) and stops it while connected. No
// window opens it yet: the panel waits for the match to have a server.
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"

#define MatchDefenceTimeUICtrl_FIELDS(F)     \
  F(engine::Ref<ButtonCtrl>, Button_Match)   \
  F(engine::Ref<engine::Text>, Text_Match)   \
  F(engine::Ref<engine::GameObject>, match_obj)

class MatchDefenceTimeUICtrl : public MediatorCtrlBase {
 public:
  static constexpr const char* MatchText = "匹配";
  static constexpr const char* CancelText = "取消匹配";

  PREFAB_FIELDS(MatchDefenceTimeUICtrl, MatchDefenceTimeUICtrl_FIELDS)

  void OnInit() override;
  void OnOpen() override { StopMatch(); }
  void OnClickMatch();

 private:
  void StartMatch();
  void StopMatch();
};

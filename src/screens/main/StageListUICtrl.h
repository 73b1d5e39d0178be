// The chapter list (window 54): a picker of every chapter plus a coming-soon card; an unlocked chapter
// can be selected, a locked one names the chapter to finish first.
#pragma once
#include <cstdint>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "src/ui/MediatorCtrlBase.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Text.h"
#include "src/screens/main/ScrollIntStageListCtrl.h"
#include "src/screens/main/StageListOneCtrl.h"
#include "src/ui/ButtonCtrl.h"


// These references can be null: the window's methods test one before calling through it, and new
// code has to do the same.
#define StageListUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Transform>, window) \
  F(engine::Ref<engine::Animation>, titleani) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::GameObject>, title_normal) \
  F(engine::Ref<engine::GameObject>, title_hero) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<ScrollIntStageListCtrl>, mScrollInt) \
  F(engine::Ref<engine::GameObject>, copyStage) \
  F(engine::Ref<engine::Transform>, mScrollChild) \
  F(engine::Ref<ButtonCtrl>, Button_Change) \
  F(engine::Ref<engine::Text>, Text_Change) \
  F(engine::Ref<engine::GameObject>, lockparent) \
  F(engine::Ref<engine::Text>, Text_Lock)

class StageListUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void UpdateOne(int32_t index, StageListOneCtrl* cell);
  // Apart from OnOpen, the one place that sets mCurrentStage, the chapter the change button will
  // select.
  void OnScrollEnd(int32_t index, StageListOneCtrl* cell);
  // Hides the title for the length of a scroll; OnScrollEnd brings it back.
  void OnBeginDrag();
  // Does nothing, but OnInit binds it to the picker's OnUpdateSize, so its parameters must keep
  // matching.
  void UpdateSize(int32_t, StageListOneCtrl*) {}

  PREFAB_FIELDS(StageListUICtrl, StageListUICtrl_FIELDS)
  int32_t mCurrentStage = 1;
  // Highest chapter open to the player, read from the save on opening and not refreshed while the
  // window is up.
  int32_t mCurrentMaxStage = 1;
  // Counts real chapters only, one less than the picker's positions.
  int32_t totalChapter = 0;
};

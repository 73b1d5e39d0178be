// The chapter list (window 54): a picker of every chapter plus a coming-soon card; an unlocked chapter
// can be selected, a locked one names the chapter to finish first.
#pragma once
#include <cstdint>

#include "engine/scene/Ref.h"
#include "src/ui/MediatorCtrlBase.h"
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "src/screens/main/ScrollIntStageListCtrl.h"
#include "src/screens/main/StageListOneCtrl.h"
#include "src/ui/ButtonCtrl.h"


class StageListUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void UpdateOne(int32_t index, StageListOneCtrl* cell);
  void OnScrollEnd(int32_t index, StageListOneCtrl* cell);
  void OnBeginDrag();
  void UpdateSize(int32_t, StageListOneCtrl*) {}

  engine::Ref<engine::Transform> window;
  engine::Ref<engine::Animation> titleani;
  engine::Ref<engine::Text> Text_Title;
  engine::Ref<engine::GameObject> title_normal;
  engine::Ref<engine::GameObject> title_hero;
  engine::Ref<ButtonCtrl> Button_Close;
  engine::Ref<ScrollIntStageListCtrl> mScrollInt;
  engine::Ref<engine::GameObject> copyStage;
  engine::Ref<engine::Transform> mScrollChild;
  engine::Ref<ButtonCtrl> Button_Change;
  engine::Ref<engine::Text> Text_Change;
  engine::Ref<engine::GameObject> lockparent;
  engine::Ref<engine::Text> Text_Lock;
  int32_t mCurrentStage = 1;
  int32_t mCurrentMaxStage = 1;
  int32_t totalChapter = 0;
};

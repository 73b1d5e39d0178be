// A collapsible column of side buttons on the battle page: its toggle opens the column to the height of
// its active buttons (at most maximizeSize) and closes it to minimizeSize; while closed, a warning mark
// shows when any button inside has its badge on.
#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/RedNodeCtrl.h"

class MainUIButtonGroup : public engine::Behaviour {
 public:
  static constexpr float kResizeSeconds = 0.5f;
  static constexpr float kArrowWaitSeconds = 0.2f;
  static constexpr float kArrowTurnSeconds = 0.2f;

  void OnInit();
  void OnOpen();
  void OnClose() {}
  void ShowHideButton(bool curentlyShowing);
  void ShowChildButton();
  void HideChildButton();
  void CheckNotification();
  float actualActiveBtnSize() const;

  // Set in the template.
  engine::Ref<ButtonCtrl> Btn_ShowHide;
  engine::Ref<engine::RectTransform> IconArrow;
  engine::Ref<RedNodeCtrl> RedNode;
  engine::Ref<engine::RectTransform> ButtonScrollView;
  engine::Ref<engine::VerticalLayoutGroup> buttonLayoutGroup;
  std::vector<engine::Ref<engine::GameObject>> listEffect;
  std::vector<engine::Ref<engine::GameObject>> listButtonAssign;
  float minimizeSize = 90.0f;
  float maximizeSize = 620.0f;

  std::vector<engine::Ref<RedNodeCtrl>> groupButtonNoti;
  engine::Ref<engine::RectTransform> ButtonGroupSize;
  engine::Sequence mSequence;
  bool isShow = false;

 protected:
  void OnDestroy() override { mSequence.Kill(); }

 private:
  void ShowEffects(bool show);
  engine::Sequence Resize(float height, float arrowAngle);
};

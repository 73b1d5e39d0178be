// A collapsible column of side buttons on the battle page: its toggle opens the column to the height of
// its active buttons (at most maximizeSize) and closes it to minimizeSize; while closed, a warning mark
// shows when any button inside has its badge on.
#pragma once
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/RedNodeCtrl.h"

#define MainUIButtonGroup_FIELDS(F) \
  /* Set in the template. */ \
  F(engine::Ref<ButtonCtrl>, Btn_ShowHide) \
  F(engine::Ref<engine::RectTransform>, IconArrow) \
  F(engine::Ref<RedNodeCtrl>, RedNode) \
  F(engine::Ref<engine::RectTransform>, ButtonScrollView) \
  F(engine::Ref<engine::VerticalLayoutGroup>, buttonLayoutGroup) \
  F(std::vector<engine::Ref<engine::GameObject>>, listEffect) \
  F(std::vector<engine::Ref<engine::GameObject>>, listButtonAssign) \
  F(float, minimizeSize, 90.0f) \
  F(float, maximizeSize, 620.0f)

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

  PREFAB_FIELDS(MainUIButtonGroup, MainUIButtonGroup_FIELDS)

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

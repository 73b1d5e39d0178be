/*
 * Opens and closes the column with a tween sequence that resizes the scroll view and then turns
 * the arrow. OnInit has to run first: it sets the rect that Resize works on, gathers the badges
 * that CheckNotification counts and starts the closing. isShow holds the state between clicks, and
 * OnOpen uses it to bring the column back as it was left.
 */
#include "src/screens/main/MainUIButtonGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "src/ui/RedNodeType.h"

void MainUIButtonGroup::OnInit() {
  if (RedNode) RedNode->SetType(RedNodeType::eWarning);
  if (Btn_ShowHide) {
    engine::Ref<MainUIButtonGroup> self(this);
    Btn_ShowHide->onClick = [self] {
      if (self) self->ShowHideButton(self->isShow);
    };
  }
  ButtonGroupSize = ButtonScrollView;
  groupButtonNoti.clear();
  if (buttonLayoutGroup) {
    // Inactive objects are included, so the badge of a button that is switched on later is already
    // in the list.
    for (RedNodeCtrl* badge : buttonLayoutGroup->gameObject()->GetComponentsInChildren<RedNodeCtrl>(true)) {
      groupButtonNoti.emplace_back(badge);
    }
  }
  HideChildButton();
}

void MainUIButtonGroup::OnOpen() {
  if (isShow) {
    ShowChildButton();
  } else {
    CheckNotification();
  }
}

void MainUIButtonGroup::ShowHideButton(bool curentlyShowing) {
  // The old sequence must end first: the last step of a closing turns the warning mark on, which
  // would then appear over an open column.
  mSequence.Kill();
  // The argument is the present state, not the wanted one, so true closes.
  if (curentlyShowing) {
    HideChildButton();
    isShow = false;
  } else {
    ShowChildButton();
    isShow = true;
  }
}

void MainUIButtonGroup::ShowChildButton() {
  if (RedNode) RedNode->gameObject()->SetActive(false);
  ShowEffects(true);
  // Three buttons 100 high with padding 10 + 10 and spacing 5 open to 300 + 20 + 10 = 330; eight
  // of them would need 855 and stop at the default 620.
  mSequence = Resize(std::min(actualActiveBtnSize(), maximizeSize), 0.0f);
}

void MainUIButtonGroup::HideChildButton() {
  ShowEffects(false);
  engine::Ref<MainUIButtonGroup> self(this);
  // The mark is counted and shown after the resize, the wait and the turn, 0.5 + 0.2 + 0.2 = 0.9 s
  // after the start when both rects are set.
  mSequence = Resize(minimizeSize, 180.0f).AppendCallback([self] {
    if (!self) return;
    self->CheckNotification();
    if (self->RedNode) self->RedNode->gameObject()->SetActive(true);
  });
}

void MainUIButtonGroup::CheckNotification() {
  int32_t count = 0;
  for (const engine::Ref<RedNodeCtrl>& badge : groupButtonNoti) {
    if (badge && badge->childActive()) ++count;
  }
  if (RedNode) RedNode->SetValue(count);
}

float MainUIButtonGroup::actualActiveBtnSize() const {
  float total = 0.0f;
  int32_t active = 0;
  for (const engine::Ref<engine::GameObject>& button : listButtonAssign) {
    if (!button || !button->activeSelf()) continue;
    if (auto* rect = button->GetComponent<engine::RectTransform>()) total += rect->rect().height;
    ++active;
  }
  if (buttonLayoutGroup) {
    total += static_cast<float>(buttonLayoutGroup->padding.top + buttonLayoutGroup->padding.bottom);
    // There is one gap fewer than there are buttons; the max keeps an empty column from
    // subtracting a gap.
    total += buttonLayoutGroup->spacing * static_cast<float>(std::max(active - 1, 0));
  }
  return total;
}

void MainUIButtonGroup::ShowEffects(bool show) {
  for (engine::Ref<engine::GameObject>& effect : listEffect) {
    if (effect) effect->SetActive(show);
  }
}

engine::Sequence MainUIButtonGroup::Resize(float height, float arrowAngle) {
  engine::Sequence seq = engine::Tweens::NewSequence();
  if (ButtonGroupSize) {
    seq.Append(engine::UiTweens::SizeDelta(ButtonGroupSize.get(), {ButtonGroupSize->sizeDelta().x, height},
                                           kResizeSeconds));
  }
  seq.AppendInterval(kArrowWaitSeconds);
  if (IconArrow) {
    seq.Append(engine::TransformTweens::LocalRotate(IconArrow.get(), {0.0f, 0.0f, arrowAngle}, kArrowTurnSeconds));
  }
  engine::Ref<MainUIButtonGroup> self(this);
  seq.SetLink([self] { return static_cast<bool>(self); });
  return seq;
}

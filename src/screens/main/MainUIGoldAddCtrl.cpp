/*
 * Plays a one-second rise and fade of a gold amount, then passes the label to OnFinish or, without
 * one, destroys its object. SetGold puts position and alpha back first, so a label handed back can
 * be used again.
 */
#include "src/screens/main/MainUIGoldAddCtrl.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

void MainUIGoldAddCtrl::SetGold(int64_t gold) {
  KillSequence();
  seq = engine::Tweens::NewSequence();
  if (child) child->SetLocalPosition(engine::Vector3::zero());
  if (mCanvasGroup) mCanvasGroup->SetAlpha(1.0f);
  if (child) seq.Append(engine::TransformTweens::LocalMoveY(child.get(), 100.0f, 1.0f));
  engine::Sequence fade = engine::Tweens::NewSequence();
  fade.AppendInterval(0.5f);
  if (mCanvasGroup) fade.Append(engine::UiTweens::Fade(mCanvasGroup.get(), 0.0f, 0.5f));
  // Joined, the fade runs beside the rise: 0.5 s of waiting and 0.5 s of fading end together with
  // it.
  seq.Join(fade);
  engine::Ref<MainUIGoldAddCtrl> self = this;
  seq.AppendCallback([self] {
    if (!self) return;
    if (self->OnFinish) {
      self->OnFinish(self.get());
    } else {
      engine::Object::Destroy(self->gameObject());
    }
  });
  if (text) text->SetText("+" + std::to_string(gold));
  if (imageRect && text) {
    const float iconWidth = imageRect->sizeDelta().x;
    // Centres icon and text as a pair, so the text must be set before it is measured: widths 40
    // and 60 give -50 and -10.
    imageRect->SetAnchoredPositionX(-(iconWidth + text->preferredWidth()) / 2.0f);
    if (auto* rt = dynamic_cast<engine::RectTransform*>(text->transform())) {
      rt->SetAnchoredPositionX(imageRect->anchoredPosition().x + iconWidth);
    }
  }
}

void MainUIGoldAddCtrl::KillSequence() {
  if (seq) seq.Kill();
}

/*
 * Wires the close button once and restarts the hint's fade on each show or tap.
 */
#include "src/ui/TapToCloseCtrl.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "src/ui/UiTexts.h"

void TapToCloseCtrl::Awake() {
  if (!Button_Close) return;
  // The handler is stored in the button, so it holds a checkable reference.
  engine::Ref<TapToCloseCtrl> self(this);
  Button_Close->onClick = [self] {
    if (!self) return;
    if (self->OnClose) self->OnClose();
    self->Play();
  };
}

void TapToCloseCtrl::Play() {
  if (!Text_Content) return;
  // Ends the previous endless fade; otherwise each Play would add another to the same text.
  engine::Tweens::Kill(Text_Content.get());
  Text_Content->SetAlpha(0.0f);
  engine::Tween pulse = engine::UiTweens::Fade(Text_Content.get(), 1.0f, 1.0f);
  pulse.SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutQuad).SetUpdate(true).SetTarget(Text_Content.get());
  Text_Content->SetText(UiTexts::Get("TapToClose"));
}

void TapToCloseCtrl::Show(bool value) {
  if (child) child->SetActive(value);
  if (value) Play();
}

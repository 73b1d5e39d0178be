/*
 * Fills the box, pops its panel from half to full size in 0.1 s, then shows the close button and
 * starts its hint. The button hides the box through TipsUIManager::Cache, and the next Init starts
 * the whole run again.
 */
#include "src/ui/TipsWindowUICtrl.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/TipsUIManager.h"

void TipsWindowUICtrl::Awake() {
  if (btnClose) {
    engine::Ref<engine::GameObject> self(gameObject());
    btnClose->onClick = [self] {
      if (self) TipsUIManager::Instance().Cache(self.get());
    };
  }
}

void TipsWindowUICtrl::Init(const std::string& tittle, const std::string& message,
                            const std::shared_ptr<const engine::Sprite>& sprite) {
  // The button returns only after the pop, so it can't close the box before then.
  if (btnClose) btnClose->gameObject()->SetActive(false);
  if (txtTittle) txtTittle->SetText(tittle);
  if (txtMessage) txtMessage->SetText(message);
  if (imgIcon) imgIcon->SetSprite(sprite);
  seq.Kill();
  // The hint loops without end and is not part of seq, so it needs its own Kill.
  hintLoop.Kill();
  if (!panel) return;
  engine::Transform* t = panel->transform();
  t->SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.5f));
  engine::Ref<TipsWindowUICtrl> self(this);
  seq = engine::Tweens::NewSequence();
  seq.Append(engine::TransformTweens::Scale(t, 1.0f, 0.1f)).AppendCallback([self] {
    if (!self) return;
    if (self->btnClose) self->btnClose->gameObject()->SetActive(true);
    if (self->txtClose) {
      self->txtClose->gameObject()->SetActive(true);
      // Starts clear, so a pulse is 1.5 s in and 1.5 s out.
      self->txtClose->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
      self->hintLoop = engine::UiTweens::Fade(self->txtClose.get(), 1.0f, 1.5f);
      self->hintLoop.SetLoops(-1, engine::LoopType::Yoyo).SetUpdate(true);
    }
  });
  seq.SetUpdate(true).SetLink([self] { return static_cast<bool>(self); });
}

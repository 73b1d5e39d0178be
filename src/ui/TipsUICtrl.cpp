/*
 * Plays one tip's animation and hides the tip when it ends. The Init overloads set colour, then
 * text, then call Play; InitNotAni builds a plain one-second wait instead. Both store their run in
 * seq, so a new start kills the one in progress.
 */
#include "src/ui/TipsUICtrl.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "src/ui/TipsUIManager.h"

void TipsUICtrl::Awake() {
  canvasgroup = gameObject()->GetComponent<engine::CanvasGroup>();
  if (!canvasgroup) canvasgroup = gameObject()->AddComponent<engine::CanvasGroup>();
  if (!TxtInfo) TxtInfo = gameObject()->GetComponentInChildren<engine::Text>(true);
}

std::string TipsUICtrl::text() const { return TxtInfo ? TxtInfo->text() : std::string(); }
engine::Color TipsUICtrl::textColor() const { return TxtInfo ? TxtInfo->color() : engine::Color::white(); }

void TipsUICtrl::Init(const std::string& text) {
  if (TxtInfo) TxtInfo->SetText(text);
  Init();
}

void TipsUICtrl::Init(const std::string& text, engine::Color color) {
  if (TxtInfo) TxtInfo->SetColor(color);
  Init(text);
}

void TipsUICtrl::Init() { Play(true); }

void TipsUICtrl::Play(bool hideAtEnd) {
  if (BG && TxtInfo) BG->SetSizeDelta({BG->sizeDelta().x, TxtInfo->preferredHeight() + 5.0f});
  transform()->SetLocalPosition(engine::Vector3::zero());
  if (canvasgroup) canvasgroup->SetAlpha(1.0f);
  seq.Kill();
  engine::Tween rise = engine::TransformTweens::LocalMove(transform(), endpos, time);
  rise.SetEase(engine::Ease::OutQuint);
  engine::Sequence fade = engine::Tweens::NewSequence();
  fade.Append(engine::UiTweens::Fade(canvasgroup.get(), 1.0f, 0.9f)).Append(engine::UiTweens::Fade(canvasgroup.get(), 0.0f, 0.6f));
  transform()->SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.5f));
  engine::Tween scale = engine::TransformTweens::Scale(transform(), 1.0f, 0.45f);
  seq = engine::Tweens::NewSequence();
  seq.Append(rise).Join(fade).Join(scale);
  engine::Ref<engine::GameObject> self(gameObject());
  if (hideAtEnd) {
    seq.AppendCallback([self] {
      if (self) TipsUIManager::Instance().Cache(self.get());
    });
  }
  seq.SetUpdate(true).SetLink([self] { return static_cast<bool>(self); });
}

void TipsUICtrl::InitNotAni(const std::string& text) {
  if (TxtInfo) TxtInfo->SetText(text);
  seq.Kill();
  // An earlier run may have left alpha at 0.
  if (canvasgroup) canvasgroup->SetAlpha(1.0f);
  engine::Ref<engine::GameObject> self(gameObject());
  seq = engine::Tweens::NewSequence();
  seq.AppendInterval(1.0f).AppendCallback([self] {
    if (self) TipsUIManager::Instance().Cache(self.get());
  });
  seq.SetUpdate(true).SetLink([self] { return static_cast<bool>(self); });
}

void TipsUICtrl::ShowNoCache(const std::string& text) {
  // After Play(false) the tip stays active at alpha 0, so the same text plays again once it has
  // faded out.
  if (canvasgroup && canvasgroup->alpha() != 0.0f && TxtInfo && TxtInfo->text() == text) return;
  if (TxtInfo) TxtInfo->SetText(text);
  Play(false);
}

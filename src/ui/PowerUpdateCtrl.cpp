/*
 * Plays one self-contained banner: Init stores the two values, lays the parts out around the
 * measured text and calls PlayAnimation, which builds a single sequence ending in the object's
 * destruction. m_current links the two, as the count starts from it and writes each step back to
 * it.
 */
#include "src/ui/PowerUpdateCtrl.h"

#include <cstdlib>

#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "src/ui/UiTexts.h"

void PowerUpdateCtrl::Awake() {
  if (Text_Change) {
    if (auto* rt = dynamic_cast<engine::RectTransform*>(Text_Change->transform())) change_y_init = rt->anchoredPosition().y;
  }
}

void PowerUpdateCtrl::SetTextValue(int32_t value) {
  if (Text_Value) Text_Value->SetText(UiTexts::Get("战斗力") + " " + std::to_string(value));
}

void PowerUpdateCtrl::Init(int32_t before, int32_t after) {
  m_before = before;
  m_after = after;
  m_current = before;
  // Set before measuring, because preferredWidth depends on the text shown.
  SetTextValue(before);
  const float width = Text_Value ? Text_Value->preferredWidth() : 0.0f;
  if (child) {
    // Starts folded to zero width; the first tween of the sequence unrolls it to 1.
    child->SetLocalScale(engine::Vector3(0.0f, 1.0f, 1.0f));
    child->SetSizeDelta({width, child->sizeDelta().y});
  }
  if (image_bg) image_bg->SetSizeDelta({width + 300.0f, image_bg->sizeDelta().y});
  if (Text_Change) {
    // Going from 1200 to 1150 shows a red "-50". Equal values count as a gain and show a green
    // "+0".
    Text_Change->SetColor(after < before ? color_reduce : color_add);
    Text_Change->SetText(std::string(after < before ? "-" : "+") + std::to_string(std::abs(after - before)));
    // Puts the change 10 units past the end of the measured value.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(Text_Change->transform())) rt->SetAnchoredPosition({width + 10.0f, 0.0f});
  }
  PlayAnimation();
}

void PowerUpdateCtrl::PlayAnimation() {
  seq.Kill();
  // The lambdas hold this reference and test it, since the object may be destroyed while the
  // sequence still exists.
  engine::Ref<PowerUpdateCtrl> self(this);
  seq = engine::Tweens::NewSequence();
  if (child) seq.Append(engine::TransformTweens::ScaleX(child.get(), 1.0f, 0.2f).SetEase(engine::Ease::OutBack));
  seq.AppendInterval(0.3f);
  if (Text_Change) seq.Append(engine::UiTweens::Fade(Text_Change.get(), 0.0f, 0.5f));
  engine::Tween count = engine::Tweens::To([self] { return self ? self->m_current : 0; },
                                           [self](int v) {
                                             if (!self) return;
                                             self->m_current = v;
                                             self->SetTextValue(v);
                                           },
                                           m_after, 0.5f);
  count.SetEase(engine::Ease::OutSine);
  // Join runs the count together with the fade, both 0.5 s long, so the change disappears as the
  // value arrives.
  seq.Join(count);
  seq.AppendInterval(0.3f);
  if (child) seq.Append(engine::TransformTweens::ScaleX(child.get(), 0.0f, 0.15f).SetEase(engine::Ease::InQuad));
  seq.AppendCallback([self] {
    if (self) engine::Object::Destroy(self->gameObject());
  });
  // Scaled time, so the banner stops while the game is paused; the link ties the sequence to the
  // object's life.
  seq.SetUpdate(false).SetLink([self] { return static_cast<bool>(self); });
}

/*
 * Keeps a count and its maximum, and derives both the fill and the label from them in UpdateValue.
 * SetCurrent is the full path, which also tells the listener, and PlayCount goes through it for
 * every step. The scale and percent animations leave the count alone.
 */
#include "src/ui/ProgressTextCtrl.h"

#include <algorithm>
#include <cstdlib>

#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

void ProgressTextCtrl::OnAwake() {
  if (engine::Transform* t = transform()->Find("Slider/Text")) text_ = t->gameObject()->GetComponent<engine::Text>();
}

void ProgressTextCtrl::UpdateValue() {
  // Guards the division below.
  if (max_ < 1) return;
  // 3 of 10 fills 0.3. The fill is limited to 0..1 but the label is not: 12 of 10 shows a full bar
  // with "12/10".
  SetValue(std::clamp(static_cast<float>(std::max(cur, 0)) / static_cast<float>(max_), 0.0f, 1.0f));
  if (text_) text_->SetText(std::to_string(cur) + "/" + std::to_string(max_));
}

void ProgressTextCtrl::SetCurrent(int32_t value) {
  cur = value;
  UpdateValue();
  if (OnValueChanged) OnValueChanged(cur, max_);
}

void ProgressTextCtrl::SetCurrentCount(int32_t value) {
  if (value < 0) return;
  cur = value;
  // The fill and OnValueChanged are left out on purpose of this path, which changes only the
  // stored count and the label.
  if (max_ > 0 && text_) text_->SetText(std::to_string(cur) + "/" + std::to_string(max_));
}

void ProgressTextCtrl::SetMax(int32_t value) {
  // A refused value leaves the earlier maximum in force.
  if (value <= 0) return;
  max_ = value;
  UpdateValue();
}

void ProgressTextCtrl::SetText(const std::string& value) {
  if (text_) text_->SetText(value);
}

void ProgressTextCtrl::PlayTextScale(float scale, float time) {
  if (!text_) return;
  engine::Sequence seq = engine::Tweens::NewSequence();
  seq.Append(engine::TransformTweens::Scale(text_->transform(), scale, time)).SetUpdate(true);
}

engine::Sequence ProgressTextCtrl::PlayCount(int32_t after, float alltime) {
  const int32_t a = std::abs(after - cur);
  // Four points in 1 s would be 0.25 s each and are cut to 0.15, so the count takes 0.6 s; twenty
  // points take 0.05 s each, the full second. No difference is handled apart, to avoid dividing by
  // zero.
  const float interval = a == 0 ? std::clamp(alltime, 0.0f, 0.15f) : std::clamp(alltime / static_cast<float>(a), 0.0f, 0.15f);
  PlayTextScale(1.4f, 0.15f);
  engine::Ref<ProgressTextCtrl> self(this);
  engine::Tween count = engine::Tweens::To([self] { return self ? self->cur : 0; },
                                           [self](int v) {
                                             if (self) self->SetCurrent(v);
                                           },
                                           after, interval * static_cast<float>(a));
  count.SetUpdate(true).SetLink([self] { return static_cast<bool>(self); });
  engine::Sequence seq = engine::Tweens::NewSequence();
  // Waits for all but the last point, then shrinks the label back during the last one: for four
  // points 0.45 s and 0.15 s, ending with the count.
  seq.AppendInterval(interval * static_cast<float>(std::max(a - 1, 0)))
      .AppendCallback([self] {
        if (self) self->PlayTextScale(1.0f, 0.15f);
      })
      .AppendInterval(interval)
      .SetUpdate(true);
  // The count is a separate tween, not part of this sequence, so killing the returned sequence
  // does not stop it.
  return seq;
}

// Moves only the fill: the stored count and label stay, and the next UpdateValue sets the fill
// from the count again.
void ProgressTextCtrl::PlayPercent(float after, float time) {
  engine::Ref<ProgressTextCtrl> self(this);
  engine::Tween t = engine::Tweens::To([self] { return self ? self->Value() : 0.0f; },
                                       [self](float v) {
                                         if (self) self->SetValue(v);
                                       },
                                       after, time);
  t.SetUpdate(true).SetLink([self] { return static_cast<bool>(self); });
}

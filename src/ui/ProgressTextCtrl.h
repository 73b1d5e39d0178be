// A fill bar with a "current/max" label (the currency bar's key count is one): counting and filling
// tweens on unscaled time, a listener told every change. A maximum below 1 is refused.
#pragma once
#include "engine/ui/Text.h"
#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/Tween.h"
#include "src/ui/ProgressCtrl.h"


class ProgressTextCtrl : public ProgressCtrl {
 public:
  std::function<void(int32_t current, int32_t max)> OnValueChanged;

  int32_t current() const { return cur; }
  void SetCurrent(int32_t value);
  int32_t currentcount() const { return cur; }
  // The text only; ignored for negative values.
  void SetCurrentCount(int32_t value);
  int32_t max() const { return max_; }
  void SetMax(int32_t value);
  engine::Text* text() const { return text_.get(); }
  void SetText(const std::string& value);

  void PlayTextScale(float scale, float time);
  // Counts to after, one point per interval (at most 0.15 s), the label popping meanwhile.
  engine::Sequence PlayCount(int32_t after, float alltime);
  void PlayPercent(float after, float time);

 protected:
  void OnAwake() override;

 private:
  void UpdateValue();

  int32_t cur = 0;
  int32_t max_ = 10;
  engine::Ref<engine::Text> text_;
};

// A fill bar: the child "Slider/Fill" sized to a fraction of its full width, growing from its pivot
// (left to right only). The base of the current-over-maximum bar.
#pragma once
#include "engine/ui/RectTransform.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"


class ProgressCtrl : public engine::Behaviour {
 public:
  enum class ProgressDirection { LeftToRight = 0 };

  float Value() const { return value_; }
  // Clamped to 0..1; the fill follows.
  void SetValue(float value);
  void UpdateFill();
  void InitFill();
  void RefreshSize();
  engine::RectTransform* Fill() const { return fill.get(); }

  ProgressDirection direction = ProgressDirection::LeftToRight;

 protected:
  void Awake() override;
  virtual void OnAwake() {}

  engine::Ref<engine::RectTransform> fill;
  engine::Ref<engine::RectTransform> tran;
  float width = 0.0f;
  float height = 0.0f;
  float value_ = 0.0f;

 private:
  bool fillSearched = false;
};

// The combat-power change banner: unrolls, shows "+N" in green or "-N" in red, counts the value from
// before to after, rolls up and destroys itself (about 1.45 s of scaled time). Made per change.
#pragma once
#include <cstdint>

#include "engine/assets/PrefabFields.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#define PowerUpdateCtrl_FIELDS(F) \
  /* Set in the template. */ \
  F(engine::Ref<engine::RectTransform>, child) \
  F(engine::Ref<engine::RectTransform>, image_bg) \
  F(engine::Ref<engine::Text>, Text_Value) \
  F(engine::Ref<engine::Text>, Text_Change)

class PowerUpdateCtrl : public engine::Behaviour {
 public:
  static constexpr engine::Color color_add{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr engine::Color color_reduce{1.0f, 0.0f, 0.0f, 1.0f};

  void Init(int32_t before, int32_t after);
  void SetTextValue(int32_t value);
  void PlayAnimation();

  PREFAB_FIELDS(PowerUpdateCtrl, PowerUpdateCtrl_FIELDS)

 protected:
  void Awake() override;

 private:
  float change_y_init = 0.0f;
  int32_t m_before = 0, m_after = 0, m_current = 0;
  engine::Sequence seq;
};

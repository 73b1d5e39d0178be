// An animated toggle: its animator's bool "IsOn" follows the toggle on the same object, on unscaled
// time.
#pragma once
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Toggle.h"

namespace engine {
class FieldReader;
}

class ToggleCtrl : public engine::Behaviour {
 public:
  static constexpr const char* ISON_TRIGGER = "IsOn";

  // "useAnimation", the property's name, sets m_UseAnimation.
  static void ReadFields(ToggleCtrl& t, const engine::FieldReader& f);
  bool useAnimation() const { return m_UseAnimation; }
  void SetUseAnimation(bool value);
  void OnValueChange(bool isOn);
  engine::Toggle* toggle();
  engine::Animator* animator();

  bool m_UseAnimation = true;

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Toggle> m_Toggle;
  engine::Ref<engine::Animator> m_Animator;
};

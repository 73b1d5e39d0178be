/*
 * Passes each change of the toggle to the animator's bool, unless animation is off; both
 * components are looked up on first use and kept.
 */
#include "src/ui/ToggleCtrl.h"

#include "engine/assets/FieldReader.h"
#include "engine/scene/GameObject.h"

engine::Toggle* ToggleCtrl::toggle() {
  if (!m_Toggle) m_Toggle = gameObject()->GetComponent<engine::Toggle>();
  return m_Toggle.get();
}

engine::Animator* ToggleCtrl::animator() {
  if (!m_Animator) m_Animator = gameObject()->GetComponent<engine::Animator>();
  return m_Animator.get();
}

void ToggleCtrl::Awake() {
  if (engine::Animator* a = animator()) a->updateMode = engine::Animator::UpdateMode::UnscaledTime;
  if (engine::Toggle* t = toggle()) {
    // The listener may outlive this component, so it holds a Ref and tests it.
    engine::Ref<ToggleCtrl> self(this);
    t->onValueChanged.Add([self](bool on) {
      if (self) self->OnValueChange(on);
    });
  }
}

void ToggleCtrl::SetUseAnimation(bool value) {
  m_UseAnimation = value;
  if (engine::Animator* a = animator()) a->SetEnabled(value);
}

void ToggleCtrl::OnValueChange(bool isOn) {
  // A change made while animation is off is not sent later when it is turned on.
  if (!m_UseAnimation) return;
  if (engine::Animator* a = animator()) a->SetBool(ISON_TRIGGER, isOn);
}

void ToggleCtrl::ReadFields(ToggleCtrl& t, const engine::FieldReader& f) {
  t.m_UseAnimation = f.Bool("useAnimation", t.m_UseAnimation);
}

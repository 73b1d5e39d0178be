/*
 * Flips a boolean on click and, within a group, turns the other registered toggles off when one
 * comes on. A toggle is registered with its group while enabled; Set applies the group's rule,
 * shows the graphic and fires the event. ReadFields only fills in the fields, so joining the group
 * and showing the graphic wait for OnEnable.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/FieldEnums.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace engine {

Toggle::~Toggle() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_ = group;
  if (group != nullptr && isActiveAndEnabled()) group->RegisterToggle(this);
  if (group != nullptr && isOn_ && isActiveAndEnabled()) group->NotifyToggleOn(this);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.get()) {
    g->RegisterToggle(this);
    // Enabling settles the group quietly: the others go off without events, unlike in SetGroup,
    // where notify defaults to true.
    if (isOn_) g->NotifyToggleOn(this, false);
  }
  ShowGraphic();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  isOn_ = value;
  ToggleGroup* g = group_.get();
  // When switching off, isOn_ is already false here, so AnyTogglesOn counts only the other
  // toggles.
  if (g != nullptr && isActiveAndEnabled()) {
    // In a group that must keep one on, the toggle that is on stays on.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;
      g->NotifyToggleOn(this, notify);
    }
  }
  ShowGraphic();
  // Sends isOn_ rather than value, since the group may have turned it back on. When B replaces A,
  // A's false arrives before B's true.
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic_.get()) g->SetAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  for (const auto& t : toggles_) {
    if (t.get() == toggle) return;
  }
  toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                [toggle](const Ref<Toggle>& t) { return t.get() == toggle || t.get() == nullptr; }),
                 toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  // Loops over a copy, since a listener may register or remove toggles. isOn_ is written directly,
  // so the group rule in Set does not run again.
  for (const auto& ref : std::vector<Ref<Toggle>>(toggles_)) {
    Toggle* t = ref.get();
    if (t == nullptr || t == toggle || !t->isOn()) continue;
    t->isOn_ = false;
    t->ShowGraphic();
    if (notify) t->onValueChanged.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  for (const auto& t : toggles_) {
    if (t.get() != nullptr && t->isOn()) return true;
  }
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const auto& t : toggles_) {
    if (t.get() != nullptr && t->isOn()) on.push_back(t.get());
  }
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  // Lifts the rule for the loop; otherwise Set would turn the last toggle straight back on.
  bool old = allowSwitchOff;
  allowSwitchOff = true;
  for (const auto& ref : std::vector<Ref<Toggle>>(toggles_)) {
    if (Toggle* t = ref.get()) t->Set(false, notify);
  }
  allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
    // Picks the earliest registered toggle, and its listeners are told.
    if (Toggle* first = toggles_.front().get()) first->SetIsOn(true);
  }
}

void Toggle::ReadFields(Toggle& t, const FieldReader& f) {
  Selectable::ReadFields(t, f);
  t.isOn_ = f.Bool("isOn", t.isOn_);
  f.Ref("graphic", t.graphic_);
  f.Ref("group", t.group_);
}

void ToggleGroup::ReadFields(ToggleGroup& g, const FieldReader& f) {
  g.allowSwitchOff = f.Bool("allowSwitchOff", g.allowSwitchOff);
}

}  // namespace engine

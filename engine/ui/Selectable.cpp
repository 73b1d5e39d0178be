/*
 * Turns pointer events and the interactable flag into one of four states and shows that state on a
 * target graphic by tint or sprite. The pointer handlers only record whether the pointer is down
 * or inside, then call UpdateLook, which derives the state afresh and applies it. The state itself
 * is not stored, so code that changes one of its inputs has to call UpdateLook for the change to
 * be seen.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/FieldEnums.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::Awake() {
  if (targetGraphic_.get() == nullptr) targetGraphic_ = GetComponent<Graphic>();
  // Kept before any swap, because SpriteSwap overwrites the image's own sprite and needs this one
  // to return to.
  if (auto* image = dynamic_cast<Image*>(targetGraphic_.get())) normalSprite_ = image->sprite();
}

void Selectable::OnEnable() { UpdateLook(); }

void Selectable::OnDisable() {
  // Cleared so that the control does not come back highlighted or pressed from a pointer that has
  // since moved on.
  pointerInside_ = false;
  pointerDown_ = false;
  if (Graphic* g = targetGraphic_.get(); g && transition_ == Transition::ColorTint) g->SetTint(Color::white());
}

void Selectable::SetInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  // A press does not survive being switched off, but pointerInside_ does, so switching back on
  // under the pointer gives Highlighted.
  if (!value) pointerDown_ = false;
  UpdateLook();
}

bool Selectable::IsInteractable() const {
  return interactable_ && gameObject() != nullptr && CanvasGroup::AllowsInteraction(gameObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
  // The order sets the priority: Disabled hides the pointer flags. A press dragged outside shows
  // Normal and turns Pressed again if the pointer returns while held.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::UpdateLook() {
  Graphic* g = targetGraphic_.get();
  if (g == nullptr) return;
  SelectionState state = currentSelectionState();
  if (transition_ == Transition::ColorTint) {
    Color c = colors.normalColor;
    if (state == SelectionState::Highlighted) c = colors.highlightedColor;
    else if (state == SelectionState::Pressed) c = colors.pressedColor;
    else if (state == SelectionState::Disabled) c = colors.disabledColor;
    g->SetTint(c * colors.colorMultiplier);
  } else if (transition_ == Transition::SpriteSwap) {
    auto* image = dynamic_cast<Image*>(g);
    if (image == nullptr) return;
    // A state without a sprite of its own falls back to the normal one, so the image never keeps
    // the previous state's sprite.
    SpritePtr s = normalSprite_;
    if (state == SelectionState::Highlighted && spriteState.highlightedSprite) s = spriteState.highlightedSprite;
    else if (state == SelectionState::Pressed && spriteState.pressedSprite) s = spriteState.pressedSprite;
    else if (state == SelectionState::Disabled && spriteState.disabledSprite) s = spriteState.disabledSprite;
    image->SetSprite(s);
  }
}

void Selectable::OnPointerDown(PointerEventData&) {
  // Recorded even while the control is not interactable, since currentSelectionState checks that
  // first.
  pointerDown_ = true;
  UpdateLook();
}
void Selectable::OnPointerUp(PointerEventData&) {
  pointerDown_ = false;
  UpdateLook();
}
void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  UpdateLook();
}
void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  UpdateLook();
}

void Selectable::ReadFields(Selectable& s, const FieldReader& f) {
  s.interactable_ = f.Bool("interactable", s.interactable_);
  static const std::pair<std::string_view, Selectable::Transition> kTransitions[] = {
      {"None", Selectable::Transition::None},
      {"ColorTint", Selectable::Transition::ColorTint},
      {"SpriteSwap", Selectable::Transition::SpriteSwap}};
  s.transition_ = EnumField(f, "transition", kTransitions, s.transition_);
  // Awake reads the normal sprite from this graphic, so the field has to be set before Awake runs.
  // Nothing here refreshes the look.
  f.Ref("targetGraphic", s.targetGraphic_);
  s.colors.normalColor = f.ColorValue("normalColor", s.colors.normalColor);
  s.colors.highlightedColor = f.ColorValue("highlightedColor", s.colors.highlightedColor);
  s.colors.pressedColor = f.ColorValue("pressedColor", s.colors.pressedColor);
  s.colors.disabledColor = f.ColorValue("disabledColor", s.colors.disabledColor);
}

}  // namespace engine

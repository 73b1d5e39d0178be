/*
 * Turns pointer clicks into onClick and leaves field reading to Selectable.
 */
#include "engine/ui/Button.h"

#include "engine/ui/FieldEnums.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& e) {
  // Checked per click: an inactive or non-interactable button drops it.
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::ReadFields(Button& b, const FieldReader& f) {
  Selectable::ReadFields(b, f);
}

}  // namespace engine

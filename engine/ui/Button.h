// The toolkit's stock button: a selectable that raises onClick when clicked (pressed and released
// over it without the gesture becoming a drag of something else) while interactable.
#pragma once
#include "engine/base/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class FieldReader;

class Button : public Selectable, public IPointerClickHandler {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(Button& b, const FieldReader& f);
  Button() = default;
  // A copy (a cloned button) starts without the original's listeners.
  Button(const Button& other) : Selectable(other) {}
  Event<> onClick;
  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine

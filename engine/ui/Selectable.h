// The base of the toolkit's controls (buttons, toggles, sliders, input fields): interactable or not,
// and a look per state (normal, highlighted, pressed, disabled) shown on its target graphic by a
// colour tint or a sprite swap. Follows the pointer's enter, exit, down and up events.
#pragma once
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/Graphic.h"

namespace engine {

class FieldReader;

class Image;

struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor = Color(245.0f / 255, 245.0f / 255, 245.0f / 255, 1.0f);
  Color pressedColor = Color(200.0f / 255, 200.0f / 255, 200.0f / 255, 1.0f);
  Color selectedColor = Color(245.0f / 255, 245.0f / 255, 245.0f / 255, 1.0f);
  Color disabledColor = Color(200.0f / 255, 200.0f / 255, 200.0f / 255, 128.0f / 255);
  float colorMultiplier = 1.0f;
};

struct SpriteState {
  SpritePtr highlightedSprite;
  SpritePtr pressedSprite;
  SpritePtr disabledSprite;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(Selectable& s, const FieldReader& f);
  enum class Transition { None, ColorTint, SpriteSwap };
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Interactable and every canvas group above allows it.
  bool IsInteractable() const;
  Transition transition() const { return transition_; }
  void SetTransition(Transition t) { transition_ = t; }
  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
  ColorBlock colors;
  SpriteState spriteState;

  SelectionState currentSelectionState() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Shows the current state's look.
  void UpdateLook();

 private:
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  Ref<Graphic> targetGraphic_;
  SpritePtr normalSprite_;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

}  // namespace engine

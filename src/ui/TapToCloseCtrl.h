// A tap-to-close hint with its close button: the hint pulses for ever on unscaled time; the button
// calls OnClose.
#pragma once
#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"

class TapToCloseCtrl : public engine::Behaviour {
 public:
  std::function<void()> OnClose;

  void Show(bool value);
  void Play();

  // Set in the template.
  engine::Ref<engine::GameObject> child;
  engine::Ref<ButtonCtrl> Button_Close;
  engine::Ref<engine::Text> Text_Content;

 protected:
  void Awake() override;
};

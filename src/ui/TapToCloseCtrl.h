// A tap-to-close hint with its close button: the hint pulses for ever on unscaled time; the button
// calls OnClose.
#pragma once
#include <functional>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"

#define TapToCloseCtrl_FIELDS(F) \
  /* Set in the template. */ \
  F(engine::Ref<engine::GameObject>, child) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<engine::Text>, Text_Content)

class TapToCloseCtrl : public engine::Behaviour {
 public:
  std::function<void()> OnClose;

  void Show(bool value);
  void Play();

  PREFAB_FIELDS(TapToCloseCtrl, TapToCloseCtrl_FIELDS)

 protected:
  void Awake() override;
};

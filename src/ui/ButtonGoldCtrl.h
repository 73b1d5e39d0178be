// A price button: a ButtonCtrl carrying a currency amount that turns red while the button is enabled
// and the player cannot pay it.
#pragma once
#include "src/ui/GoldTextCtrl.h"
#include <cstdint>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "src/ui/ButtonCtrl.h"


enum class CurrencyType : int32_t;

#define ButtonGoldCtrl_FIELDS(F) \
  F(engine::Ref<GoldTextCtrl>, mGoldCtrl) /* set in the template */ \
  F(bool, bRed, true)

class ButtonGoldCtrl : public ButtonCtrl {
 public:
  PREFAB_FIELDS(ButtonGoldCtrl, ButtonGoldCtrl_FIELDS, ButtonCtrl::ReadFields)

  void SetGold(int32_t gold);
  void SetCurrency(CurrencyType type);
  void SetCurrency(int32_t type);
  void SetCanRed(bool value) { bRed = value; }
  void SetEnable(bool value) override;
};

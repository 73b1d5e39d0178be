// A price button: a ButtonCtrl carrying a currency amount that turns red while the button is enabled
// and the player cannot pay it.
#pragma once
#include "src/ui/GoldTextCtrl.h"
#include <cstdint>

#include "engine/scene/Ref.h"
#include "src/ui/ButtonCtrl.h"


enum class CurrencyType : int32_t;

class ButtonGoldCtrl : public ButtonCtrl {
 public:
  engine::Ref<GoldTextCtrl> mGoldCtrl;  // set in the template
  bool bRed = true;

  void SetGold(int32_t gold);
  void SetCurrency(CurrencyType type);
  void SetCurrency(int32_t type);
  void SetCanRed(bool value) { bRed = value; }
  void SetEnable(bool value) override;
};

/*
 * Passes price, currency and enabled state on to the GoldTextCtrl; without one, only the button
 * itself changes.
 */
#include "src/ui/ButtonGoldCtrl.h"

#include "src/ui/GoldTextCtrl.h"

void ButtonGoldCtrl::SetEnable(bool value) {
  ButtonCtrl::SetEnable(value);
  if (mGoldCtrl && bRed) mGoldCtrl->SetButtonEnable(value);
}

void ButtonGoldCtrl::SetGold(int32_t gold) {
  if (!mGoldCtrl) return;
  mGoldCtrl->SetValue(gold);
  // A new amount is shown under the button's current state.
  if (bRed) mGoldCtrl->SetButtonEnable(bEnable);
}

void ButtonGoldCtrl::SetCurrency(CurrencyType type) {
  if (mGoldCtrl) mGoldCtrl->SetCurrencyType(type);
}

void ButtonGoldCtrl::SetCurrency(int32_t type) {
  if (mGoldCtrl) mGoldCtrl->SetCurrencyType(type);
}

/*
 * Looks the word up on enable, so it follows a language change.
 */
#include "src/screens/hero/EquipWearCtrl.h"

#include "src/ui/UiTexts.h"

void EquipWearCtrl::OnEnable() {
  if (Text_Wear) Text_Wear->SetText(UiTexts::Get("EquipUI_Equiped"));
}

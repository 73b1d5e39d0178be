/*
 * Runs a window of two equipment pages under tabs, passing opening, closing and language changes
 * to both pages, whichever tab is in front. Both the set-up and the close go through SelectTab(0),
 * so a reopened window starts on the first tab.
 */
#include "src/screens/hero/EquipCraftUICtrl.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

void EquipCraftUICtrl::OnInit() {
  if (mEquipCombine) mEquipCombine->OnInit();
  if (mEquipDismantle) mEquipDismantle->OnInit();
  if (buttonClose) buttonClose->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_EquipCombine); };
  SelectTab(0);
}

void EquipCraftUICtrl::OnOpen() {
  if (mEquipCombine) mEquipCombine->OnOpen();
  if (mEquipDismantle) mEquipDismantle->InitUI();
}

void EquipCraftUICtrl::OnClose() {
  SelectTab(0);
  if (mEquipCombine) mEquipCombine->OnClose();
  if (mEquipDismantle) mEquipDismantle->OnClose();
}

void EquipCraftUICtrl::OnLanguageChange() {
  if (txtCombine) txtCombine->SetText(UiTexts::Get("EquipUI_Combine"));
  if (txtDismantle) txtDismantle->SetText(UiTexts::Get("UI_DISMANTLE"));
  if (mEquipCombine) mEquipCombine->OnLanguageChange();
  if (mEquipDismantle) mEquipDismantle->OnLanguageChange();
}

void EquipCraftUICtrl::SelectTab(int32_t index) {
  if (!tabCtrl) return;
  // Matched by sibling index, not by position in the list, so the order in which the buttons
  // registered doesn't matter.
  for (const auto& button : tabCtrl->simpleTabButton) {
    if (button && button->transform()->GetSiblingIndex() == index) {
      tabCtrl->OnTabSelected(button.get());
      return;
    }
  }
  // Before the tab buttons have started: the pages directly.
  for (size_t i = 0; i < tabCtrl->subTab.size(); ++i) {
    if (!tabCtrl->subTab[i]) continue;
    // An index outside subTab matches no page here, which disables the canvas of each one that has
    // it.
    if (auto* canvas = tabCtrl->subTab[i]->GetComponent<engine::Canvas>()) canvas->SetEnabled(static_cast<int32_t>(i) == index);
  }
}

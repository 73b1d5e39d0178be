// The craft window (31), the equipment workshop: the fuse page and the bulk dismantle page under two
// tabs. Both pages are rebuilt from the bag at every opening; closing it returns to the fuse tab.
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "src/screens/hero/EquipBulkDismantleUICtrl.h"
#include "src/screens/hero/EquipCombineUICtrl.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/SimpleTab.h"

#define EquipCraftUICtrl_FIELDS(F)                          \
  F(engine::Ref<EquipCombineUICtrl>, mEquipCombine)         \
  F(engine::Ref<EquipBulkDismantleUICtrl>, mEquipDismantle) \
  F(engine::Ref<ButtonCtrl>, buttonClose)                   \
  F(engine::Ref<SimpleTabGroup>, tabCtrl)                   \
  F(engine::Ref<engine::Text>, txtCombine)                  \
  F(engine::Ref<engine::Text>, txtDismantle)

class EquipCraftUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  // Shows the page of the tab with that sibling index and marks its tab.
  void SelectTab(int32_t index);

  PREFAB_FIELDS(EquipCraftUICtrl, EquipCraftUICtrl_FIELDS, MediatorCtrlBase::ReadFields)
};

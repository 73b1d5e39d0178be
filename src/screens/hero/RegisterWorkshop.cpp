/*
 * Registers the workshop's fuse, dismantle, craft and quick fuse classes. The view components go
 * to ComponentTypes, with a field reader where they have one, and the three mediators declared
 * here go to the caller's window table. Each mediator only names itself and its panel, leaving the
 * window's behaviour to the components.
 */
#include "src/screens/hero/RegisterWorkshop.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/base/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "src/core/Registries.h"
#include "src/screens/hero/EquipBulkDismantleUICtrl.h"
#include "src/screens/hero/EquipCombineUICtrl.h"
#include "src/screens/hero/EquipCombineUpUICtrl.h"
#include "src/screens/hero/EquipCraftUICtrl.h"
#include "src/screens/hero/EquipQuickCombineUICtrl.h"
#include "src/ui/MediatorBase.h"

using engine::ComponentTypes;

namespace {

// The constructor takes no arguments, since the name and the panel are fixed for the class. The
// same name is the key used in RegisterWorkshop, so the two must be changed together.
class EquipCraftMediator : public MediatorBase {
 public:
  EquipCraftMediator() : MediatorBase("EquipCraftMediator", "EquipCraftUIPanel") {}
};
class EquipCombineUpMediator : public MediatorBase {
 public:
  EquipCombineUpMediator() : MediatorBase("EquipCombineUpMediator", "EquipCombineUpUIPanel") {}
};
// The panel is "QuickCombineUIPanel", without the "Equip" that starts the mediator's name, so it
// cannot be derived from that name.
class EquipQuickCombineMediator : public MediatorBase {
 public:
  EquipQuickCombineMediator() : MediatorBase("EquipQuickCombineMediator", "QuickCombineUIPanel") {}
};

}  // namespace

// The registries must outlive only this call as far as this function goes: it keeps no reference
// to them.
void RegisterWorkshop(Registries& registries) {
  ComponentTypes::Register<EquipCombineOne>("EquipCombineOne", &EquipCombineOne::ReadFields);
  ComponentTypes::Register<EquipCombineChooseOne>("EquipCombineChooseOne", &EquipCombineChooseOne::ReadFields);
  ComponentTypes::Register<EquipCombineParent>("EquipCombineParent", &EquipCombineParent::ReadFields);
  ComponentTypes::Register<EquipCombineResultOne>("EquipCombineResultOne", &EquipCombineResultOne::ReadFields);
  // EquipCombineInfinity, like EquipDismantleInfinity below, is registered by name alone, with no
  // reader for prefab fields.
  ComponentTypes::Register<EquipCombineInfinity>("EquipCombineInfinity");
  // This component and EquipBulkDismantleUICtrl get no mediator here, unlike the craft, fuse
  // result and quick fuse components, which each have one at the end of the function.
  ComponentTypes::Register<EquipCombineUICtrl>("EquipCombineUICtrl", &EquipCombineUICtrl::ReadFields);
  ComponentTypes::Register<EquipDismantleOne>("EquipDismantleOne", &EquipDismantleOne::ReadFields);
  ComponentTypes::Register<EquipDismantleOption>("EquipDismantleOption", &EquipDismantleOption::ReadFields);
  ComponentTypes::Register<EquipDismantleResult>("EquipDismantleResult", &EquipDismantleResult::ReadFields);
  ComponentTypes::Register<EquipDismantleInfinity>("EquipDismantleInfinity");
  ComponentTypes::Register<EquipBulkDismantleUICtrl>("EquipBulkDismantleUICtrl", &EquipBulkDismantleUICtrl::ReadFields);
  ComponentTypes::Register<EquipCraftUICtrl>("EquipCraftUICtrl", &EquipCraftUICtrl::ReadFields);
  ComponentTypes::Register<EquipCombineAttCtrl>("EquipCombineAttCtrl", &EquipCombineAttCtrl::ReadFields);
  ComponentTypes::Register<EquipCombineUpUICtrl>("EquipCombineUpUICtrl", &EquipCombineUpUICtrl::ReadFields);
  ComponentTypes::Register<EquipQuickCombineOne>("EquipQuickCombineOne", &EquipQuickCombineOne::ReadFields);
  ComponentTypes::Register<EquipQuickCombineUICtrl>("EquipQuickCombineUICtrl", &EquipQuickCombineUICtrl::ReadFields);
  registries.windows.Register<EquipCraftMediator>("EquipCraftMediator");
  registries.windows.Register<EquipCombineUpMediator>("EquipCombineUpMediator");
  registries.windows.Register<EquipQuickCombineMediator>("EquipQuickCombineMediator");
}

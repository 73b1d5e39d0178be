#include "src/screens/hero/RegisterWorkshop.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/base/ClassRegistry.h"
#include "src/core/Registries.h"
#include "src/screens/hero/EquipQuickCombineUICtrl.h"
#include "src/ui/MediatorBase.h"

using engine::ComponentTypes;

namespace {

class EquipQuickCombineMediator : public MediatorBase {
 public:
  EquipQuickCombineMediator() : MediatorBase("EquipQuickCombineMediator", "QuickCombineUIPanel") {}
};

}  // namespace

void RegisterWorkshop(Registries& registries) {
  ComponentTypes::Register<EquipQuickCombineOne>("EquipQuickCombineOne", &EquipQuickCombineOne::ReadFields);
  ComponentTypes::Register<EquipQuickCombineUICtrl>("EquipQuickCombineUICtrl", &EquipQuickCombineUICtrl::ReadFields);
  registries.windows.Register<EquipQuickCombineMediator>("EquipQuickCombineMediator");
}

/*
 * Registers the hero folder's classes in one call. RegisterScreensHero adds the equipment and
 * character components to ComponentTypes and their mediators to the caller's window table, then
 * hands the same registries to RegisterWorkshop and RegisterHeroCardScreens for the rest. A new
 * screen of this folder becomes known to the program through one of these three functions.
 */
#include "src/screens/hero/RegisterScreensHero.h"

#include "engine/anim/Animation.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/FieldReader.h"
#include "engine/base/ClassRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/Registries.h"
#include "src/screens/hero/CharUICtrl.h"
#include "src/screens/hero/EquipBGCtrl.h"
#include "src/screens/hero/EquipBuyInfoUICtrl.h"
#include "src/screens/hero/EquipDismantleUICtrl.h"
#include "src/screens/hero/EquipInfoUICtrl.h"
#include "src/screens/hero/EquipInfoNeedCtrl.h"
#include "src/screens/hero/EquipOneCtrl.h"
#include "src/screens/hero/EquipWearCtrl.h"
#include "src/screens/hero/ItemInfoAttributes.h"
#include "src/screens/hero/RegisterWorkshop.h"
#include "src/screens/hero/RegisterHeroCardScreens.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/RedNodeCtrl.h"

using engine::ComponentTypes;

namespace {
// The character page as a window of its own: the table keeps it, nothing opens it.
class CharModuleMediator : public MediatorBase {
 public:
  // The panel name ends in 2 and does not follow from the mediator's name, so neither can be
  // worked out from the other.
  CharModuleMediator() : MediatorBase("CharModuleMediator", "CharacterUIPanel2") {}
};
}  // namespace

void RegisterScreensHero(Registries& registries) {
  ComponentTypes::Register<EquipOneCtrl>("EquipOneCtrl", &EquipOneCtrl::ReadFields);
  ComponentTypes::Register<EquipWearCtrl>("EquipWearCtrl", &EquipWearCtrl::ReadFields);
  // This component and CharEquipChooseCtrl below are registered without a field reader, unlike
  // their neighbours; giving either one prefab fields means passing its ReadFields here too.
  ComponentTypes::Register<EquipBGCtrl>("EquipBGCtrl");
  ComponentTypes::Register<EquipInfoNeedCtrl>("EquipInfoNeedCtrl", &EquipInfoNeedCtrl::ReadFields);
  ComponentTypes::Register<ItemInfoAttributes>("ItemInfoAttributes", &ItemInfoAttributes::ReadFields);
  ComponentTypes::Register<CharSortCtrl>("CharSortCtrl", &CharSortCtrl::ReadFields);
  ComponentTypes::Register<CharEquipChooseCtrl>("CharEquipChooseCtrl");
  ComponentTypes::Register<CharUICtrl>("CharUICtrl", &CharUICtrl::ReadFields);
  ComponentTypes::Register<EquipInfoUICtrl>("EquipInfoUICtrl", &EquipInfoUICtrl::ReadFields);
  ComponentTypes::Register<EquipDismantleUICtrl>("EquipDismantleUICtrl", &EquipDismantleUICtrl::ReadFields);
  ComponentTypes::Register<EquipBuyInfoUICtrl>("EquipBuyInfoUICtrl", &EquipBuyInfoUICtrl::ReadFields);
  registries.windows.Register<CharModuleMediator>("CharModuleMediator");
  // This mediator and the next two come from the included screen headers, while CharModuleMediator
  // is private to this file.
  registries.windows.Register<EquipInfoModuleMediator>("EquipInfoModuleMediator");
  registries.windows.Register<EquipDismantleMediator>("EquipDismantleMediator");
  // The key is the class's own NAME constant, so a rename there carries over to the table.
  registries.windows.Register<EquipBuyInfoMediator>(EquipBuyInfoMediator::NAME);
  RegisterWorkshop(registries);
  RegisterHeroCardScreens(registries);
}

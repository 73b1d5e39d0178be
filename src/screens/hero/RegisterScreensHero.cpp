#include "src/screens/hero/RegisterScreensHero.h"

#include "engine/anim/Animation.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/Registries.h"
#include "src/screens/hero/CharUICtrl.h"
#include "src/screens/hero/EquipBGCtrl.h"
#include "src/screens/hero/EquipInfoNeedCtrl.h"
#include "src/screens/hero/EquipOneCtrl.h"
#include "src/screens/hero/EquipWearCtrl.h"
#include "src/screens/hero/ItemInfoAttributes.h"
#include "src/screens/hero/RegisterWorkshop.h"
#include "src/screens/hero/RegisterHeroCardScreens.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/RedNodeCtrl.h"

using engine::ComponentTypes;

void RegisterScreensHero(Registries& registries) {
  ComponentTypes::Register<EquipOneCtrl>("EquipOneCtrl", &EquipOneCtrl::ReadFields);
  ComponentTypes::Register<EquipWearCtrl>("EquipWearCtrl", &EquipWearCtrl::ReadFields);
  ComponentTypes::Register<EquipBGCtrl>("EquipBGCtrl");
  ComponentTypes::Register<EquipInfoNeedCtrl>("EquipInfoNeedCtrl", &EquipInfoNeedCtrl::ReadFields);
  ComponentTypes::Register<ItemInfoAttributes>("ItemInfoAttributes", &ItemInfoAttributes::ReadFields);
  ComponentTypes::Register<CharSortCtrl>("CharSortCtrl", &CharSortCtrl::ReadFields);
  ComponentTypes::Register<CharEquipChooseCtrl>("CharEquipChooseCtrl");
  ComponentTypes::Register<CharUICtrl>("CharUICtrl", &CharUICtrl::ReadFields);
  RegisterWorkshop(registries);
  RegisterHeroCardScreens(registries);
}

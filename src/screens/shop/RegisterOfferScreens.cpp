/*
 * Registers the box reveal and battle pass screens, then passes the same window registry on so
 * that the funding and personal offer screens join it. Controllers and widgets go into
 * ComponentTypes with the function that reads their fields, except two that have no reader.
 * Mediators local to this file go into the registry under their class names, and both battle pass
 * mediators list the same notification.
 */
#include "src/screens/shop/RegisterOfferScreens.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/FieldReader.h"
#include "engine/base/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "src/screens/shop/BattlePassUICtrls.h"
#include "src/screens/shop/BoxRevealUICtrls.h"
#include "src/screens/shop/RegisterShopScreenParts.h"
#include "src/ui/MediatorBase.h"

using engine::ComponentTypes;

namespace {

class BoxOpenOneMediator : public MediatorBase {
 public:
  // This text and the one in windows.Register at the end of the file must be kept equal by hand,
  // because nothing checks them at compile time.
  BoxOpenOneMediator() : MediatorBase("BoxOpenOneMediator", "BoxOpenOneUIPanel") {}
};
class BoxOpenModuleMediator : public MediatorBase {
 public:
  BoxOpenModuleMediator() : MediatorBase("BoxOpenModuleMediator", "BoxOpenUIPanel") {}
};

class BattlePassMediator : public MediatorBase {
 public:
  BattlePassMediator() : MediatorBase("BattlePassMediator", "mainui/BattlePassUIPanel") {}

 protected:
  // BattlePassInfoMediator lists this same name, so renaming the notification means changing both
  // lists along with its senders.
  std::vector<std::string> OnListNotificationInterests() override { return {"MainUI_BattlePass"}; }
};
class BattlePassInfoMediator : public MediatorBase {
 public:
  BattlePassInfoMediator() : MediatorBase("BattlePassInfoMediator", "BattlePassInfoUIPopup") {}

 protected:
  std::vector<std::string> OnListNotificationInterests() override { return {"MainUI_BattlePass"}; }
};

}  // namespace

// The header only forward declares ClassRegistry, so the Register calls on windows need the full
// template from the ClassRegistry.h include above. The registry belongs to the caller and no
// reference to it is kept here.
void RegisterOfferScreens(engine::ClassRegistry<WindowMediator>& windows) {
  ComponentTypes::Register<BoxOpenOneEquipCtrl>("BoxOpenOneEquipCtrl", &BoxOpenOneEquipCtrl::ReadFields);
  ComponentTypes::Register<BoxOpenOneCurrencyCtrl>("BoxOpenOneCurrencyCtrl", &BoxOpenOneCurrencyCtrl::ReadFields);
  ComponentTypes::Register<BoxOpenOneUICtrl>("BoxOpenOneUICtrl", &BoxOpenOneUICtrl::ReadFields);
  ComponentTypes::Register<BoxOpenGetOne>("BoxOpenGetOne", &BoxOpenGetOne::ReadFields);
  ComponentTypes::Register<BoxOpenGetCtrl>("BoxOpenGetCtrl", &BoxOpenGetCtrl::ReadFields);
  ComponentTypes::Register<BoxOpenOneCtrl>("BoxOpenOneCtrl", &BoxOpenOneCtrl::ReadFields);
  ComponentTypes::Register<BoxOpenScrollCtrl>("BoxOpenScrollCtrl", &BoxOpenScrollCtrl::ReadFields);
  ComponentTypes::Register<BoxOpenBoxCtrl>("BoxOpenBoxCtrl", &BoxOpenBoxCtrl::ReadFields);
  ComponentTypes::Register<BoxOpenUICtrl>("BoxOpenUICtrl", &BoxOpenUICtrl::ReadFields);
  // This type and BoxCameraCtrl are registered without a field reader, unlike the others here. If
  // either gains fields that should be loaded from data, its registration needs a ReadFields
  // argument too.
  ComponentTypes::Register<BoxRedAniCtrl>("BoxRedAniCtrl");
  ComponentTypes::Register<BoxCameraCtrl>("BoxCameraCtrl");
  ComponentTypes::Register<BattlePassTopItem>("BattlePassTopItem", &BattlePassTopItem::ReadFields);
  ComponentTypes::Register<BattlePassSide>("BattlePassSide", &BattlePassSide::ReadFields);
  ComponentTypes::Register<BattlePassOneItem>("BattlePassOneItem", &BattlePassOneItem::ReadFields);
  ComponentTypes::Register<BattlePassExtraItem>("BattlePassExtraItem", &BattlePassExtraItem::ReadFields);
  ComponentTypes::Register<BattlePassExpUpUICtrl>("BattlePassExpUpUICtrl", &BattlePassExpUpUICtrl::ReadFields);
  ComponentTypes::Register<BattlePassToolTipCtrl>("BattlePassToolTipCtrl", &BattlePassToolTipCtrl::ReadFields);
  ComponentTypes::Register<BattlePassChestPreviewOne>("BattlePassChestPreviewOne", &BattlePassChestPreviewOne::ReadFields);
  ComponentTypes::Register<BattlePassChestPreview>("BattlePassChestPreview", &BattlePassChestPreview::ReadFields);
  ComponentTypes::Register<BattlePassUICtrl>("BattlePassUICtrl", &BattlePassUICtrl::ReadFields);
  ComponentTypes::Register<BattlePassInfoAttributes>("BattlePassInfoAttributes", &BattlePassInfoAttributes::ReadFields);
  ComponentTypes::Register<BattlePassInfoUICtrl>("BattlePassInfoUICtrl", &BattlePassInfoUICtrl::ReadFields);
  windows.Register<BattlePassMediator>("BattlePassMediator");
  windows.Register<BattlePassInfoMediator>("BattlePassInfoMediator");
  // Adds the screens that RegisterOfferScreens.h promises but that are not registered in this
  // body. Without this call the function would leave out the funding and personal offer windows,
  // along with their widgets.
  RegisterFundingAndPersonalOfferScreens(windows);
  // The box mediators are registered last, apart from their components above, so a change to the
  // box screens touches two places in this function.
  windows.Register<BoxOpenOneMediator>("BoxOpenOneMediator");
  windows.Register<BoxOpenModuleMediator>("BoxOpenModuleMediator");
}

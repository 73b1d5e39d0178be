/*
 * Registers the component types for the shop's diamond and silver boxes and for the single and ten
 * box opening screens, each under its class name with the function that reads its fields.
 */
#include "src/screens/shop/RegisterShopScreenParts.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "src/screens/shop/BoxOpenUICtrls.h"
#include "src/screens/shop/ShopOneDiamondBox.h"

using engine::ComponentTypes;

// Takes no window registry, unlike RegisterOfferScreens, so only component types can be added
// here; a mediator needs a function that receives the registry.
void RegisterShopChestScreens() {
  ComponentTypes::Register<ShopOneDiamondBox>("ShopOneDiamondBox", &ShopOneDiamondBox::ReadFields);
  // The normal and large boxes share the reader of ShopItemDiamondBoxBase, named as the second
  // template argument, so a field added there is read for both.
  ComponentTypes::Register<ShopItemDiamondBoxNormal, ShopItemDiamondBoxBase>(
      "ShopItemDiamondBoxNormal", &ShopItemDiamondBoxBase::ReadFields<ShopItemDiamondBoxBase>);
  ComponentTypes::Register<ShopItemDiamondBoxLarge, ShopItemDiamondBoxBase>(
      "ShopItemDiamondBoxLarge", &ShopItemDiamondBoxBase::ReadFields<ShopItemDiamondBoxBase>);
  ComponentTypes::Register<ShopItemBoxSilver>("ShopItemBoxSilver", &ShopItemBoxSilver::ReadFields);
  ComponentTypes::Register<ShopItemBox10>("ShopItemBox10", &ShopItemBox10::ReadFields);
  ComponentTypes::Register<BoxOpenBoxAniCtrl>("BoxOpenBoxAniCtrl", &BoxOpenBoxAniCtrl::ReadFields);
  ComponentTypes::Register<BoxOpenSingleRetryCtrl>("BoxOpenSingleRetryCtrl", &BoxOpenSingleRetryCtrl::ReadFields);
  ComponentTypes::Register<BoxOpenSingleUICtrl>("BoxOpenSingleUICtrl", &BoxOpenSingleUICtrl::ReadFields);
  ComponentTypes::Register<BoxOpen10ItemOne>("BoxOpen10ItemOne", &BoxOpen10ItemOne::ReadFields);
  ComponentTypes::Register<BoxOpen10UICtrl>("BoxOpen10UICtrl", &BoxOpen10UICtrl::ReadFields);
}

/*
 * Makes the gold, ad and daily shop classes known by name. Component types go into ComponentTypes
 * together with their ReadFields function, while window mediators go into the registry passed in.
 * The three mediators declared here are thin: each hands MediatorBase its name and the path of its
 * panel, and ShopMediator also lists the notifications it wants. The other mediators registered
 * here come from the included headers. RegisterShopScreens calls the function after the chest and
 * offer parts.
 */
#include "src/screens/shop/RegisterShopScreenParts.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/base/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "src/screens/shop/AdInsideUICtrl.h"
#include "src/screens/shop/BuyGoldSureUICtrl.h"
#include "src/screens/shop/GoldBuyActiveUICtrl.h"
#include "src/screens/shop/ItemInfoUICtrl.h"
#include "src/screens/shop/ShopDailyUICtrl.h"
#include "src/screens/shop/ShopOneGold.h"
#include "src/screens/shop/ShopUI_Discount_StarCtrl.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/NotifyConst.h"

using engine::ComponentTypes;

namespace {

// The shop page as a window of its own (47), hearing what the home screen passes to its page.
class ShopMediator : public MediatorBase {
 public:
  ShopMediator() : MediatorBase("ShopMediator", "ShopUIPanel") {}

 protected:
  // The window asks for these names and no others, so a new message meant for it has to be added
  // to this list as well as sent.
  std::vector<std::string> OnListNotificationInterests() override {
    return {NotifyConst::MainUI::GotoShop, NotifyConst::ShopUI::UpdateUI, NotifyConst::ShopUI::UpdateChestCount,
            NotifyConst::MainUI::DailyDeal, NotifyConst::MainUI::WeeklyDeal, NotifyConst::PUB_NETCONNECT_UPDATE};
  }
};

// The daily shop (119) and the item window it sells through (120).
class ShopDailyMeditor : public MediatorBase {
 public:
  // The same name string is the key in windows.Register below, so a rename has to touch both.
  ShopDailyMeditor() : MediatorBase("ShopDailyMeditor", "shopui/ShopDailyUIPanel") {}
};
class ItemInfoMediator : public MediatorBase {
 public:
  ItemInfoMediator() : MediatorBase("ItemInfoMediator", "ItemInfoUIPanel") {}
};

}  // namespace

void RegisterShopGoldAndDailyScreens(engine::ClassRegistry<WindowMediator>& windows) {
  ComponentTypes::Register<ShopOneGold>("ShopOneGold", &ShopOneGold::ReadFields);
  ComponentTypes::Register<ShopItemGold>("ShopItemGold", &ShopItemGold::ReadFields);
  ComponentTypes::Register<BuyGoldSureUICtrl>("BuyGoldSureUICtrl", &BuyGoldSureUICtrl::ReadFields);
  ComponentTypes::Register<GoldBuyActiveUICtrl>("GoldBuyActiveUICtrl", &GoldBuyActiveUICtrl::ReadFields);
  // Mediators are registered by name alone: the field readers belong to the components, and a
  // mediator brings its panel path in its constructor.
  windows.Register<BuyGoldSureMediator>("BuyGoldSureMediator");
  windows.Register<GoldBuyActiveMediator>("GoldBuyActiveMediator");
  windows.Register<ShopMediator>("ShopMediator");
  ComponentTypes::Register<ShopUI_Discount_StarCtrl>("ShopUI_Discount_StarCtrl", &ShopUI_Discount_StarCtrl::ReadFields);
  ComponentTypes::Register<AdInsideUICtrl>("AdInsideUICtrl", &AdInsideUICtrl::ReadFields);
  ComponentTypes::Register<AdInsideTimeCtrl>("AdInsideTimeCtrl", &AdInsideTimeCtrl::ReadFields);
  windows.Register<AdInsideMediator>("AdInsideMediator");
  ComponentTypes::Register<ShopDailyUICtrl>("ShopDailyUICtrl", &ShopDailyUICtrl::ReadFields);
  ComponentTypes::Register<ShopDailyItemVO>("ShopDailyItemVO", &ShopDailyItemVO::ReadFields);
  ComponentTypes::Register<ItemInfoUICtrl>("ItemInfoUICtrl", &ItemInfoUICtrl::ReadFields);
  windows.Register<ShopDailyMeditor>("ShopDailyMeditor");
  windows.Register<ItemInfoMediator>("ItemInfoMediator");
}

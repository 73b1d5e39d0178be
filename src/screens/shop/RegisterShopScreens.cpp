/*
 * Entry point that registers the whole shop. It adds the shop page and its cards to ComponentTypes
 * itself, then calls four other functions for the chests, the offer windows, the gold and daily
 * screens and the remaining offers. The registry of window mediators is only passed through: the
 * lines here add component types and no mediator.
 */
#include "src/screens/shop/RegisterShopScreens.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "src/screens/shop/DealUICtrls.h"
#include "src/screens/shop/RegisterOfferScreens.h"
#include "src/screens/shop/RegisterShopScreenParts.h"
#include "src/screens/shop/ShopOnePacks.h"
#include "src/screens/shop/ShopUICtrl.h"

using engine::ComponentTypes;

// The shop page's own cards here; the rest of the shop in the files of RegisterShopScreenParts.h, called
// in the order the classes were always registered.
void RegisterShopScreens(engine::ClassRegistry<WindowMediator>& windows) {
  ComponentTypes::Register<ShopUICtrl>("ShopUICtrl", &ShopUICtrl::ReadFields);
  // The five packs have no reader of their own. The second type argument names ShopOneSinglePack,
  // whose ReadFields fills them, so a prefab field added to just one pack class would not be read
  // by this registration.
  ComponentTypes::Register<ShopOneBeginnerPack, ShopOneSinglePack>("ShopOneBeginnerPack", &ShopOneSinglePack::ReadFields<ShopOneSinglePack>);
  ComponentTypes::Register<ShopOneStaterPack, ShopOneSinglePack>("ShopOneStaterPack", &ShopOneSinglePack::ReadFields<ShopOneSinglePack>);
  ComponentTypes::Register<ShopOneWarriorPack, ShopOneSinglePack>("ShopOneWarriorPack", &ShopOneSinglePack::ReadFields<ShopOneSinglePack>);
  ComponentTypes::Register<ShopOneHeroPack, ShopOneSinglePack>("ShopOneHeroPack", &ShopOneSinglePack::ReadFields<ShopOneSinglePack>);
  ComponentTypes::Register<ShopOneMasteryPack, ShopOneSinglePack>("ShopOneMasteryPack", &ShopOneSinglePack::ReadFields<ShopOneSinglePack>);
  ComponentTypes::Register<ShopOneStageDiscount>("ShopOneStageDiscount", &ShopOneStageDiscount::ReadFields);
  ComponentTypes::Register<ShopChapterOfferOne>("ShopChapterOfferOne", &ShopChapterOfferOne::ReadFields);
  ComponentTypes::Register<ShopOneBattlePass>("ShopOneBattlePass", &ShopOneBattlePass::ReadFields);
  ComponentTypes::Register<DailyDealUICtrl>("DailyDealUICtrl", &DailyDealUICtrl::ReadFields);
  // The weekly classes borrow the reader of their daily counterparts in the same way as the packs
  // above.
  ComponentTypes::Register<WeeklyDealUICtrl, DailyDealUICtrl>("WeeklyDealUICtrl", &DailyDealUICtrl::ReadFields<DailyDealUICtrl>);
  ComponentTypes::Register<DailyDealItemOne>("DailyDealItemOne", &DailyDealItemOne::ReadFields);
  ComponentTypes::Register<WeeklyDealItemOne, DailyDealItemOne>("WeeklyDealItemOne", &DailyDealItemOne::ReadFields<DailyDealItemOne>);
  // Takes no registry: the mediators of the chest windows are added by RegisterShopOfferWindows on
  // the next line.
  RegisterShopChestScreens();
  RegisterShopOfferWindows(windows);
  RegisterShopGoldAndDailyScreens(windows);
  RegisterOfferScreens(windows);
}

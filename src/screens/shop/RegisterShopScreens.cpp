#include "src/screens/shop/RegisterShopScreens.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/base/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "src/screens/shop/AdHarvestUICtrls.h"
#include "src/screens/shop/AdInsideUICtrl.h"
#include "src/screens/shop/BoxOpenUICtrls.h"
#include "src/screens/shop/BuyGoldSureUICtrl.h"
#include "src/screens/shop/DealUICtrls.h"
#include "src/screens/shop/GoldBuyActiveUICtrl.h"
#include "src/screens/shop/ItemInfoUICtrl.h"
#include "src/screens/shop/OfferWindowUICtrls.h"
#include "src/screens/shop/RegisterOfferScreens.h"
#include "src/screens/shop/ShopOneDiamondBox.h"
#include "src/screens/shop/ShopOneGold.h"
#include "src/screens/shop/ShopDailyUICtrl.h"
#include "src/screens/shop/ShopOnePacks.h"
#include "src/screens/shop/ShopUICtrl.h"
#include "src/screens/shop/ShopUI_Discount_StarCtrl.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/NotifyConst.h"

using engine::ComponentTypes;

namespace {

class BoxOpenSingleMediator : public MediatorBase {
 public:
  BoxOpenSingleMediator() : MediatorBase("BoxOpenSingleMediator", "BoxOpenSingleUIPanel") {}
};
class BoxChooseMediator : public MediatorBase {
 public:
  BoxChooseMediator() : MediatorBase("BoxChooseMediator", "BoxChooseUIPanel") {}
};
class BoxOpen10Mediator : public MediatorBase {
 public:
  BoxOpen10Mediator() : MediatorBase("BoxOpen10Mediator", "BoxOpen10UIPanel") {}
};

// The shop page as a window of its own (47), hearing what the home screen passes to its page.
class ShopMediator : public MediatorBase {
 public:
  ShopMediator() : MediatorBase("ShopMediator", "ShopUIPanel") {}

 protected:
  std::vector<std::string> OnListNotificationInterests() override {
    return {NotifyConst::MainUI::GotoShop, NotifyConst::ShopUI::UpdateUI, NotifyConst::ShopUI::UpdateChestCount,
            NotifyConst::MainUI::DailyDeal, NotifyConst::MainUI::WeeklyDeal, NotifyConst::PUB_NETCONNECT_UPDATE};
  }
};

class LimitTimeOfferMediator : public MediatorBase {
 public:
  LimitTimeOfferMediator() : MediatorBase("LimitTimeOfferMediator", "LimitOfferUIPanel") {}

 protected:
  std::vector<std::string> OnListNotificationInterests() override { return {"MainUI_LimitTimeOffer"}; }
};
class ResetOfferMediator : public MediatorBase {
 public:
  ResetOfferMediator() : MediatorBase("ResetOfferMediator", "mainui/ResetOfferUIPanel") {}

 protected:
  std::vector<std::string> OnListNotificationInterests() override { return {"MainUI_DailyDeal", "MainUI_WeeklyDeal"}; }
};

// The idle reward window (39) and the quick reward window (81).
class AdHarvestMediator : public MediatorBase {
 public:
  AdHarvestMediator() : MediatorBase("AdHarvestMediator", "AdHarvestUIPanel") {}
};
class AdHarvestFastMediator : public MediatorBase {
 public:
  AdHarvestFastMediator() : MediatorBase("AdHarvestFastMediator", "AdHarvestFastUIPanel") {}
};

// The daily shop (119) and the item window it sells through (120).
class ShopDailyMeditor : public MediatorBase {
 public:
  ShopDailyMeditor() : MediatorBase("ShopDailyMeditor", "shopui/ShopDailyUIPanel") {}
};
class ItemInfoMediator : public MediatorBase {
 public:
  ItemInfoMediator() : MediatorBase("ItemInfoMediator", "ItemInfoUIPanel") {}
};

}  // namespace

void RegisterShopScreens(engine::ClassRegistry<WindowMediator>& windows) {
  ComponentTypes::Register<ShopUICtrl>("ShopUICtrl", &ShopUICtrl::ReadFields);
  ComponentTypes::Register<ShopOneBeginnerPack, ShopOneSinglePack>("ShopOneBeginnerPack", &ShopOneSinglePack::ReadFields<ShopOneSinglePack>);
  ComponentTypes::Register<ShopOneStaterPack, ShopOneSinglePack>("ShopOneStaterPack", &ShopOneSinglePack::ReadFields<ShopOneSinglePack>);
  ComponentTypes::Register<ShopOneWarriorPack, ShopOneSinglePack>("ShopOneWarriorPack", &ShopOneSinglePack::ReadFields<ShopOneSinglePack>);
  ComponentTypes::Register<ShopOneHeroPack, ShopOneSinglePack>("ShopOneHeroPack", &ShopOneSinglePack::ReadFields<ShopOneSinglePack>);
  ComponentTypes::Register<ShopOneMasteryPack, ShopOneSinglePack>("ShopOneMasteryPack", &ShopOneSinglePack::ReadFields<ShopOneSinglePack>);
  ComponentTypes::Register<ShopOneStageDiscount>("ShopOneStageDiscount", &ShopOneStageDiscount::ReadFields);
  ComponentTypes::Register<ShopChapterOfferOne>("ShopChapterOfferOne", &ShopChapterOfferOne::ReadFields);
  ComponentTypes::Register<ShopOneBattlePass>("ShopOneBattlePass", &ShopOneBattlePass::ReadFields);
  ComponentTypes::Register<DailyDealUICtrl>("DailyDealUICtrl", &DailyDealUICtrl::ReadFields);
  ComponentTypes::Register<WeeklyDealUICtrl, DailyDealUICtrl>("WeeklyDealUICtrl", &DailyDealUICtrl::ReadFields<DailyDealUICtrl>);
  ComponentTypes::Register<DailyDealItemOne>("DailyDealItemOne", &DailyDealItemOne::ReadFields);
  ComponentTypes::Register<WeeklyDealItemOne, DailyDealItemOne>("WeeklyDealItemOne", &DailyDealItemOne::ReadFields<DailyDealItemOne>);
  ComponentTypes::Register<ShopOneDiamondBox>("ShopOneDiamondBox", &ShopOneDiamondBox::ReadFields);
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
  ComponentTypes::Register<LimitTimeOfferOne>("LimitTimeOfferOne", &LimitTimeOfferOne::ReadFields);
  ComponentTypes::Register<LimitTimeOfferUICtrl>("LimitTimeOfferUICtrl", &LimitTimeOfferUICtrl::ReadFields);
  ComponentTypes::Register<ResetOfferUICtrl>("ResetOfferUICtrl", &ResetOfferUICtrl::ReadFields);
  windows.Register<LimitTimeOfferMediator>("LimitTimeOfferMediator");
  ComponentTypes::Register<AdHarvestUICtrl>("AdHarvestUICtrl", &AdHarvestUICtrl::ReadFields);
  ComponentTypes::Register<AdHarvestFastUICtrl>("AdHarvestFastUICtrl", &AdHarvestFastUICtrl::ReadFields);
  windows.Register<AdHarvestMediator>("AdHarvestMediator");
  windows.Register<AdHarvestFastMediator>("AdHarvestFastMediator");
  windows.Register<ResetOfferMediator>("ResetOfferMediator");
  ComponentTypes::Register<BoxChooseUICtrl>("BoxChooseUICtrl", &BoxChooseUICtrl::ReadFields);
  ComponentTypes::Register<BoxChooseButtonCtrl>("BoxChooseButtonCtrl");
  windows.Register<BoxChooseMediator>("BoxChooseMediator");
  windows.Register<BoxOpenSingleMediator>("BoxOpenSingleMediator");
  windows.Register<BoxOpen10Mediator>("BoxOpen10Mediator");
  ComponentTypes::Register<ShopOneGold>("ShopOneGold", &ShopOneGold::ReadFields);
  ComponentTypes::Register<ShopItemGold>("ShopItemGold", &ShopItemGold::ReadFields);
  ComponentTypes::Register<BuyGoldSureUICtrl>("BuyGoldSureUICtrl", &BuyGoldSureUICtrl::ReadFields);
  ComponentTypes::Register<GoldBuyActiveUICtrl>("GoldBuyActiveUICtrl", &GoldBuyActiveUICtrl::ReadFields);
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
  RegisterOfferScreens(windows);
}

#include "src/screens/shop/RegisterShopScreens.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/base/ClassRegistry.h"
#include "src/screens/shop/BoxOpenUICtrls.h"
#include "src/screens/shop/DealUICtrls.h"
#include "src/screens/shop/OfferWindowUICtrls.h"
#include "src/screens/shop/RegisterOfferScreens.h"
#include "src/screens/shop/ShopOneDiamondBox.h"
#include "src/screens/shop/ShopOnePacks.h"
#include "src/screens/shop/ShopUICtrl.h"
#include "src/ui/MediatorBase.h"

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
  windows.Register<ResetOfferMediator>("ResetOfferMediator");
  ComponentTypes::Register<BoxChooseUICtrl>("BoxChooseUICtrl", &BoxChooseUICtrl::ReadFields);
  ComponentTypes::Register<BoxChooseButtonCtrl>("BoxChooseButtonCtrl");
  windows.Register<BoxChooseMediator>("BoxChooseMediator");
  windows.Register<BoxOpenSingleMediator>("BoxOpenSingleMediator");
  windows.Register<BoxOpen10Mediator>("BoxOpen10Mediator");
  RegisterOfferScreens(windows);
}

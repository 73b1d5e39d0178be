/*
 * Registers the offer, idle reward and chest windows: their mediators in the registry passed in,
 * and most of their controllers in ComponentTypes, by name and with a field reader. The mediators
 * are all declared here and differ in little more than the name and panel path they give
 * MediatorBase. Two of them, for the limited and the reset offers, also ask for notifications; the
 * others keep the base class's answer. Registering creates no window, it only makes the classes
 * available by name.
 */
#include "src/screens/shop/RegisterShopScreenParts.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/base/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "src/screens/shop/AdHarvestUICtrls.h"
#include "src/screens/shop/BoxOpenUICtrls.h"
#include "src/screens/shop/OfferWindowUICtrls.h"
#include "src/ui/MediatorBase.h"

using engine::ComponentTypes;

namespace {

// The controllers of the two opening windows are not registered with these mediators below:
// RegisterShopChestScreens sees to them, and RegisterShopScreens calls it just before
// RegisterShopOfferWindows.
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
  // Written as a literal, so the sender has to use exactly this text.
  std::vector<std::string> OnListNotificationInterests() override { return {"MainUI_LimitTimeOffer"}; }
};
class ResetOfferMediator : public MediatorBase {
 public:
  ResetOfferMediator() : MediatorBase("ResetOfferMediator", "mainui/ResetOfferUIPanel") {}

 protected:
  // One window serves both deals, so it listens for the daily and the weekly message alike.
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

}  // namespace

void RegisterShopOfferWindows(engine::ClassRegistry<WindowMediator>& windows) {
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
  // Registered without a field reader, unlike the other components here, so a field added to this
  // class that the prefab should fill needs a reader passed here too.
  ComponentTypes::Register<BoxChooseButtonCtrl>("BoxChooseButtonCtrl");
  windows.Register<BoxChooseMediator>("BoxChooseMediator");
  windows.Register<BoxOpenSingleMediator>("BoxOpenSingleMediator");
  windows.Register<BoxOpen10Mediator>("BoxOpen10Mediator");
}

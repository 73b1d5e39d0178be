/*
 * Makes the funding and personal offer screens available by name. Their widget and controller
 * classes go into ComponentTypes through static calls, and their mediators go into the window
 * registry that the caller passes in. The mediators are small classes local to this file; each
 * hands its own name and a panel name to MediatorBase, and two of them also list notifications.
 * RegisterOfferScreens calls the one function here as part of its own registration.
 */
#include "src/screens/shop/RegisterShopScreenParts.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/base/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "src/screens/shop/FundingUICtrls.h"
#include "src/screens/shop/PersonalOfferUICtrls.h"
#include "src/ui/MediatorBase.h"

using engine::ComponentTypes;

namespace {

class GrowthFundingMediator : public MediatorBase {
 public:
  // The mediator's name is written as text here and again in its windows.Register call below. The
  // compiler ties neither text to the class name, so a rename must change both by hand; the same
  // holds for the other mediators here.
  GrowthFundingMediator() : MediatorBase("GrowthFundingMediator", "mainui/GrowthFundingUIPanel") {}

 protected:
  // The names are plain text with no shared constant, so a misspelt one still compiles.
  std::vector<std::string> OnListNotificationInterests() override { return {"GrowthPass_UpdateUI", "GrowthPass_UpdateNoti"}; }
};
// Without an override of OnListNotificationInterests the list from MediatorBase applies, as it
// does for the two info mediators below.
class ShardSelectMediator : public MediatorBase {
 public:
  ShardSelectMediator() : MediatorBase("ShardSelectMediator", "ShardSelectPanel") {}
};
class GemFundingInfoMediator : public MediatorBase {
 public:
  GemFundingInfoMediator() : MediatorBase("GemFundingInfoMediator", "GemFundingInfoPopup") {}
};
class ShardFundingInfoMediator : public MediatorBase {
 public:
  ShardFundingInfoMediator() : MediatorBase("ShardFundingInfoMediator", "ShardFundingInfoPopup") {}
};

class PersonalOfferMediator : public MediatorBase {
 public:
  PersonalOfferMediator() : MediatorBase("PersonalOfferMediator", "PersonalOffer/PersonalOfferUIPanel") {}

 protected:
  std::vector<std::string> OnListNotificationInterests() override { return {"MainUI_PersonalOffer"}; }
};
class PersonalOfferPopupMediator : public MediatorBase {
 public:
  PersonalOfferPopupMediator() : MediatorBase("PersonalOfferPopupMediator", "PersonalOffer/PersonalOfferPopup") {}
};
class PersonalOfferItemMediator : public MediatorBase {
 public:
  PersonalOfferItemMediator() : MediatorBase("PersonalOfferItemMediator", "PersonalOffer/PersonalOfferItemSelect") {}
};

}  // namespace

void RegisterFundingAndPersonalOfferScreens(engine::ClassRegistry<WindowMediator>& windows) {
  ComponentTypes::Register<GrowthFundingTopReward>("GrowthFundingTopReward", &GrowthFundingTopReward::ReadFields);
  // The second template argument is the base class whose ReadFields is passed. The gem and shard
  // rows share that one reader, so a change to it affects both.
  ComponentTypes::Register<GemFundingRewardOne, FundingRewardOne>("GemFundingRewardOne", &FundingRewardOne::ReadFields<FundingRewardOne>);
  ComponentTypes::Register<ShardFundingRewardOne, FundingRewardOne>("ShardFundingRewardOne", &FundingRewardOne::ReadFields<FundingRewardOne>);
  ComponentTypes::Register<ShardFundingInfoTips>("ShardFundingInfoTips", &ShardFundingInfoTips::ReadFields);
  // Both pages are read through FundingPage in the same way, while GrowthFundingUICtrl has a
  // reader of its own.
  ComponentTypes::Register<GemFundingUICtrl, FundingPage>("GemFundingUICtrl", &FundingPage::ReadFields<FundingPage>);
  ComponentTypes::Register<ShardFundingUICtrl, FundingPage>("ShardFundingUICtrl", &FundingPage::ReadFields<FundingPage>);
  ComponentTypes::Register<GrowthFundingUICtrl>("GrowthFundingUICtrl", &GrowthFundingUICtrl::ReadFields);
  ComponentTypes::Register<GemFundingInfoUICtrl, FundingInfoUICtrl>("GemFundingInfoUICtrl", &FundingInfoUICtrl::ReadFields<FundingInfoUICtrl>);
  // The text is spelled exactly like the class name; data that refers to this type by name has to
  // use the same spelling.
  ComponentTypes::Register<ShardFunfingInfoUICtrl, FundingInfoUICtrl>("ShardFunfingInfoUICtrl", &FundingInfoUICtrl::ReadFields<FundingInfoUICtrl>);
  ComponentTypes::Register<ShardSelectItemOne>("ShardSelectItemOne", &ShardSelectItemOne::ReadFields);
  ComponentTypes::Register<ShardSelectUICtrl>("ShardSelectUICtrl", &ShardSelectUICtrl::ReadFields);
  // The mediator classes sit in an unnamed namespace, so code in other source files cannot name
  // them and depends on these registrations.
  windows.Register<GrowthFundingMediator>("GrowthFundingMediator");
  windows.Register<ShardSelectMediator>("ShardSelectMediator");
  windows.Register<GemFundingInfoMediator>("GemFundingInfoMediator");
  windows.Register<ShardFundingInfoMediator>("ShardFundingInfoMediator");
  ComponentTypes::Register<POItemOneShowInfo>("POItemOneShowInfo", &POItemOneShowInfo::ReadFields);
  ComponentTypes::Register<PersonalOfferOne>("PersonalOfferOne", &PersonalOfferOne::ReadFields);
  ComponentTypes::Register<PersonalOfferUICtrl>("PersonalOfferUICtrl", &PersonalOfferUICtrl::ReadFields);
  ComponentTypes::Register<PersonalOfferPopupUICtrl>("PersonalOfferPopupUICtrl", &PersonalOfferPopupUICtrl::ReadFields);
  ComponentTypes::Register<POAvailableSelectItem>("POAvailableSelectItem", &POAvailableSelectItem::ReadFields);
  ComponentTypes::Register<PersonalOfferItemSelect>("PersonalOfferItemSelect", &PersonalOfferItemSelect::ReadFields);
  windows.Register<PersonalOfferMediator>("PersonalOfferMediator");
  windows.Register<PersonalOfferPopupMediator>("PersonalOfferPopupMediator");
  windows.Register<PersonalOfferItemMediator>("PersonalOfferItemMediator");
}

#include "src/screens/events/RegisterEventScreens.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/base/ClassRegistry.h"
#include "src/screens/events/DailyLoginRewardUICtrl.h"
#include "src/screens/events/EventBossRewardUICtrl.h"
#include "src/screens/events/EventDealUICtrl.h"
#include "src/screens/events/EventExchangeUICtrl.h"
#include "src/screens/events/EventViewUICtrl.h"
#include "src/screens/events/RewardsWithSelectionUICtrl.h"
#include "src/screens/quests/RegisterQuestMailScreens.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/NotifyConst.h"

using engine::ComponentTypes;

namespace {

class DailyLoginRewardMediator : public MediatorBase {
 public:
  DailyLoginRewardMediator() : MediatorBase("DailyLoginRewardMediator", "mainui/DailyLoginRewardUIPanel") {}
};

class EventViewMediator : public MediatorBase {
 public:
  EventViewMediator() : MediatorBase("EventViewMediator", "Event/EventViewUIPanel") {}

 protected:
  std::vector<std::string> OnListNotificationInterests() override {
    return {NotifyConst::EventUI::UpdateEventExchange, NotifyConst::EventUI::UpdateEventDeal,
            NotifyConst::EventUI::UpdateEventDailyLogin};
  }
};

class EventBossRewardMediator : public MediatorBase {
 public:
  EventBossRewardMediator() : MediatorBase("EventBossRewardMediator", "Event/EventBossRewardUIPanel") {}
};

class RewardsWithSelectionMediator : public MediatorBase {
 public:
  RewardsWithSelectionMediator() : MediatorBase("RewardsWithSelectionMediator", "recurringui/RewardsWithSelectionUIPanel") {}
};

}  // namespace

void RegisterEventScreens(engine::ClassRegistry<WindowMediator>& registry) {
  ComponentTypes::Register<DailyLoginRewardUICtrl>("DailyLoginRewardUICtrl", &DailyLoginRewardUICtrl::ReadFields);
  ComponentTypes::Register<DailyLoginRewardOne>("DailyLoginRewardOne", &DailyLoginRewardOne::ReadFields);
  ComponentTypes::Register<ItemOneDailyRewardUI>("ItemOneDailyRewardUI", &ItemOneDailyRewardUI::ReadFields);
  ComponentTypes::Register<EventViewUICtrl>("EventViewUICtrl", &EventViewUICtrl::ReadFields);
  ComponentTypes::Register<EventDailyLoginUICtrl>("EventDailyLoginUICtrl", &EventDailyLoginUICtrl::ReadFields);
  ComponentTypes::Register<EventDailyLoginItemOne>("EventDailyLoginItemOne", &EventDailyLoginItemOne::ReadFields);
  ComponentTypes::Register<EventDealUICtrl>("EventDealUICtrl", &EventDealUICtrl::ReadFields);
  ComponentTypes::Register<EventDealItemOne>("EventDealItemOne", &EventDealItemOne::ReadFields);
  ComponentTypes::Register<EventDealRewardOne>("EventDealRewardOne", &EventDealRewardOne::ReadFields);
  ComponentTypes::Register<EventExchangeUICtrl>("EventExchangeUICtrl", &EventExchangeUICtrl::ReadFields);
  ComponentTypes::Register<EventExchangeItemOne>("EventExchangeItemOne", &EventExchangeItemOne::ReadFields);
  ComponentTypes::Register<EventExchangeInfoUI>("EventExchangeInfoUI", &EventExchangeInfoUI::ReadFields);
  ComponentTypes::Register<EventBossRewardUICtrl>("EventBossRewardUICtrl", &EventBossRewardUICtrl::ReadFields);
  ComponentTypes::Register<EventBossRewardOne>("EventBossRewardOne", &EventBossRewardOne::ReadFields);
  ComponentTypes::Register<RewardsWithSelectionUICtrl>("RewardsWithSelectionUICtrl", &RewardsWithSelectionUICtrl::ReadFields);
  registry.Register<DailyLoginRewardMediator>("DailyLoginRewardMediator");
  registry.Register<EventViewMediator>("EventViewMediator");
  registry.Register<EventBossRewardMediator>("EventBossRewardMediator");
  registry.Register<RewardsWithSelectionMediator>("RewardsWithSelectionMediator");
  RegisterQuestMailScreens(registry);
}

/*
 * Makes the event windows known to the UI at start-up. The mediators tie a window name to its
 * prefab path and name the notifications the window wants, while the behaviour sits in the UICtrl
 * components of the prefab. RegisterEventScreens puts both halves in place: component types go to
 * ComponentTypes with the function that reads their fields, mediators go to the window registry.
 * The exchange pop-up is the exception, as its mediator drives the shared section component
 * itself.
 */
#include "src/screens/events/RegisterEventScreens.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/base/ClassRegistry.h"
#include "src/screens/events/DailyLoginRewardUICtrl.h"
#include "src/screens/events/EndlessRewardUICtrl.h"
#include "src/screens/events/EventBossRewardUICtrl.h"
#include "src/screens/events/EventDealUICtrl.h"
#include "src/screens/events/EventExchangeUICtrl.h"
#include "src/screens/events/EventViewUICtrl.h"
#include "src/screens/events/LuckyWheelUICtrl.h"
#include "src/screens/events/PageDailyMissionUICtrl.h"
#include "src/screens/events/RecurringEventUICtrl.h"
#include "src/screens/events/RewardsWithSelectionUICtrl.h"
#include "src/screens/quests/RegisterQuestMailScreens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/core/SdkManager.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/WindowUI.h"

using engine::ComponentTypes;

namespace {

// The name given to the base class is the same text under which the mediator is registered below;
// change both together. The window lists no notifications of its own.
class DailyLoginRewardMediator : public MediatorBase {
 public:
  DailyLoginRewardMediator() : MediatorBase("DailyLoginRewardMediator", "mainui/DailyLoginRewardUIPanel") {}
};

// The hub hosts several sections, so its mediator collects the notifications of the exchange, the
// deal and the daily login in one list.
class EventViewMediator : public MediatorBase {
 public:
  EventViewMediator() : MediatorBase("EventViewMediator", "Event/EventViewUIPanel") {}

 protected:
  std::vector<std::string> OnListNotificationInterests() override {
    // A section that starts to depend on another notification needs its name added here, since the
    // sections have no mediator of their own in the hub.
    return {NotifyConst::EventUI::UpdateEventExchange, NotifyConst::EventUI::UpdateEventDeal,
            NotifyConst::EventUI::UpdateEventDailyLogin};
  }
};

// Needs only a name and a prefab path; the rest comes from MediatorBase.
class EventBossRewardMediator : public MediatorBase {
 public:
  EventBossRewardMediator() : MediatorBase("EventBossRewardMediator", "Event/EventBossRewardUIPanel") {}
};

// The exchange alone (window 107): the hub's exchange section in a pop-up of its own, driven as the hub
// drives it, with a close button.
class EventExchangeMediator : public WindowMediator {
 public:
  // The base is WindowMediator and not MediatorBase, so the hooks below have to pass each event on
  // to the section by hand.
  EventExchangeMediator() : WindowMediator("EventExchangeMediator", "Event/EventExchangeUIPanel") {}

 protected:
  std::vector<std::string> OnListNotificationInterests() override { return {NotifyConst::EventUI::UpdateEventExchange}; }
  // One-time set-up: the section's OnInit and the close button's handler. Opening work belongs in
  // OnRegisterEvery, or it would be missing on later openings.
  void OnRegisterOnce() override {
    if (EventExchangeUICtrl* section = Section()) section->OnInit();
    // The path has to match the prefab's hierarchy. If a node is renamed or the button component
    // is absent, the handler is simply not attached and no report is made.
    engine::Transform* close = View() != nullptr ? View()->transform()->Find("offset/bg/Button_Close") : nullptr;
    if (ButtonCtrl* button = close != nullptr ? close->gameObject()->GetComponent<ButtonCtrl>() : nullptr)
      button->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_EventExchange); };
  }
  // Passes each opening on to the section, which relies on OnInit having run before.
  void OnRegisterEvery() override {
    if (EventExchangeUICtrl* section = Section()) section->OnOpen();
  }
  void OnHandleNotification(const Notification& notification) override {
    if (EventExchangeUICtrl* section = Section()) section->OnHandleNotification(notification);
  }
  void OnLanguageChange() override {
    if (EventExchangeUICtrl* section = Section()) section->OnLanguageChange();
  }

 private:
  // Looks the section up anew on each call instead of keeping a pointer, so nothing stale is left
  // when the view changes. Returns null when there is no view or no section in it, and each caller
  // checks for that.
  EventExchangeUICtrl* Section() {
    EventExchangeUICtrl* section = View() != nullptr ? View()->GetComponentInChildren<EventExchangeUICtrl>(true) : nullptr;
    // Several hooks call this, so the flag limits the report to one for the life of the mediator.
    if (section == nullptr && !reported_) {
      reported_ = true;
      SdkManager::Bugly_Report("EventExchangeMediator", "the view has no exchange section");
    }
    return section;
  }
  bool reported_ = false;
};

class RewardsWithSelectionMediator : public MediatorBase {
 public:
  RewardsWithSelectionMediator() : MediatorBase("RewardsWithSelectionMediator", "recurringui/RewardsWithSelectionUIPanel") {}
};

// Listens to a single notification, which asks the wheel's window to update.
class LuckyWheelMediator : public MediatorBase {
 public:
  LuckyWheelMediator() : MediatorBase("LuckyWheelMediator", "recurringui/LuckyWheelUIPanel") {}

 protected:
  std::vector<std::string> OnListNotificationInterests() override { return {NotifyConst::RecurringUI::UpdateLuckyWheelUI}; }
};

class RecurringEventMediator : public MediatorBase {
 public:
  RecurringEventMediator() : MediatorBase("RecurringEventMediator", "recurringui/RecurringEventUIPanel") {}

 protected:
  std::vector<std::string> OnListNotificationInterests() override {
    using R = NotifyConst::RecurringUI;
    // Covers purchases, the season points, the rewards and the two badge updates, so the open
    // window can follow changes made elsewhere.
    return {R::BuyPack, R::UpdateProgress, R::UpdateRewards, R::UpdateQuestNoti, R::UpdateRewardNoti};
  }
};

// Its prefab path has no folder in front, unlike those of the other windows here.
class EndlessRewardMediator : public MediatorBase {
 public:
  EndlessRewardMediator() : MediatorBase("EndlessRewardMediator", "EndlessRewardUIPanel") {}
};

}  // namespace

// Each string is the key under which a type is looked up, so it must stay equal to the type name
// used by the templates. A component used inside another, such as a list item, needs its own entry
// as well as the window that contains it.
void RegisterEventScreens(engine::ClassRegistry<WindowMediator>& registry) {
  ComponentTypes::Register<DailyLoginRewardUICtrl>("DailyLoginRewardUICtrl", &DailyLoginRewardUICtrl::ReadFields);
  ComponentTypes::Register<DailyLoginRewardOne>("DailyLoginRewardOne", &DailyLoginRewardOne::ReadFields);
  ComponentTypes::Register<ItemOneDailyRewardUI>("ItemOneDailyRewardUI", &ItemOneDailyRewardUI::ReadFields);
  // The hub's window comes first, followed by its sections and the items and info views these use.
  ComponentTypes::Register<EventViewUICtrl>("EventViewUICtrl", &EventViewUICtrl::ReadFields);
  ComponentTypes::Register<EventDailyLoginUICtrl>("EventDailyLoginUICtrl", &EventDailyLoginUICtrl::ReadFields);
  ComponentTypes::Register<EventDailyLoginItemOne>("EventDailyLoginItemOne", &EventDailyLoginItemOne::ReadFields);
  ComponentTypes::Register<EventDealUICtrl>("EventDealUICtrl", &EventDealUICtrl::ReadFields);
  ComponentTypes::Register<EventDealItemOne>("EventDealItemOne", &EventDealItemOne::ReadFields);
  ComponentTypes::Register<EventDealRewardOne>("EventDealRewardOne", &EventDealRewardOne::ReadFields);
  // This one registration serves both the hub's exchange section and the exchange pop-up, whose
  // mediator looks for this same component.
  ComponentTypes::Register<EventExchangeUICtrl>("EventExchangeUICtrl", &EventExchangeUICtrl::ReadFields);
  ComponentTypes::Register<EventExchangeItemOne>("EventExchangeItemOne", &EventExchangeItemOne::ReadFields);
  ComponentTypes::Register<EventExchangeInfoUI>("EventExchangeInfoUI", &EventExchangeInfoUI::ReadFields);
  ComponentTypes::Register<EventBossRewardUICtrl>("EventBossRewardUICtrl", &EventBossRewardUICtrl::ReadFields);
  ComponentTypes::Register<EventBossRewardOne>("EventBossRewardOne", &EventBossRewardOne::ReadFields);
  ComponentTypes::Register<RewardsWithSelectionUICtrl>("RewardsWithSelectionUICtrl", &RewardsWithSelectionUICtrl::ReadFields);
  ComponentTypes::Register<WheelPartVO>("WheelPartVO", &WheelPartVO::ReadFields);
  ComponentTypes::Register<LuckyWheelChestVO>("LuckyWheelChestVO", &LuckyWheelChestVO::ReadFields);
  ComponentTypes::Register<LuckyWheelUICtrl>("LuckyWheelUICtrl", &LuckyWheelUICtrl::ReadFields);
  registry.Register<LuckyWheelMediator>("LuckyWheelMediator");
  ComponentTypes::Register<EndlessRewardVO>("EndlessRewardVO", &EndlessRewardVO::ReadFields);
  ComponentTypes::Register<EndlessRewardUICtrl>("EndlessRewardUICtrl", &EndlessRewardUICtrl::ReadFields);
  registry.Register<EndlessRewardMediator>("EndlessRewardMediator");
  // The daily mission page and its cards are registered as components only; no mediator for them
  // is added here.
  ComponentTypes::Register<PageDailyMissionUICtrl>("PageDailyMissionUICtrl", &PageDailyMissionUICtrl::ReadFields);
  ComponentTypes::Register<DailyMissionEndless>("DailyMissionEndless", &DailyMissionEndless::ReadFields);
  ComponentTypes::Register<DailyMissionDefense>("DailyMissionDefense", &DailyMissionDefense::ReadFields);
  ComponentTypes::Register<DailyMissionEvent>("DailyMissionEvent", &DailyMissionEvent::ReadFields);
  ComponentTypes::Register<DailyMissionDualBoss>("DailyMissionDualBoss", &DailyMissionDualBoss::ReadFields);
  // The recurring window's parts: packs, quests, single rewards and the day rows that hold the
  // rewards, then the window's controller.
  ComponentTypes::Register<RecurringEventPackItem>("RecurringEventPackItem", &RecurringEventPackItem::ReadFields);
  ComponentTypes::Register<RecurringEventQuestItem>("RecurringEventQuestItem", &RecurringEventQuestItem::ReadFields);
  ComponentTypes::Register<RecurringItemRewardItemVO>("RecurringItemRewardItemVO", &RecurringItemRewardItemVO::ReadFields);
  ComponentTypes::Register<RecurringEventRewardItemByDayVO>("RecurringEventRewardItemByDayVO", &RecurringEventRewardItemByDayVO::ReadFields);
  ComponentTypes::Register<RecurringEventUICtrl>("RecurringEventUICtrl", &RecurringEventUICtrl::ReadFields);
  registry.Register<RecurringEventMediator>("RecurringEventMediator");
  registry.Register<DailyLoginRewardMediator>("DailyLoginRewardMediator");
  registry.Register<EventViewMediator>("EventViewMediator");
  registry.Register<EventBossRewardMediator>("EventBossRewardMediator");
  registry.Register<EventExchangeMediator>("EventExchangeMediator");
  registry.Register<RewardsWithSelectionMediator>("RewardsWithSelectionMediator");
  // Passes the same registry on, so one call to this function also brings in the quest and mail
  // windows.
  RegisterQuestMailScreens(registry);
}

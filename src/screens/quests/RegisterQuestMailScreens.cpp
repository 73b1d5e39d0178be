/*
 * Ties four windows to their prefabs and makes their view components known by name. Each mediator
 * hands its name and prefab path to MediatorBase, and two of them also list the notification they
 * want. RegisterQuestMailScreens puts the mediators in the registry it is given, and the component
 * classes with their ReadFields functions in the engine's shared ComponentTypes table. It has to
 * run before any of these names is looked up.
 */
#include "src/screens/quests/RegisterQuestMailScreens.h"

#include "engine/assets/ComponentTypes.h"
#include "src/screens/events/LuckyWheelTicketBuyUICtrl.h"
#include "src/screens/mail/MailUICtrl.h"
#include "src/screens/quests/QuestAndAchieveView.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/NotifyConst.h"

using engine::ComponentTypes;

namespace {

class QuestAndAchieveMediator : public MediatorBase {
 public:
  QuestAndAchieveMediator() : MediatorBase("QuestAndAchieveMediator", "mainui/QuestAndAchieveUIPanel") {}

 protected:
  std::vector<std::string> OnListNotificationInterests() override { return {NotifyConst::MainUI::QuestAndAchievement}; }
};

class MailMediator : public MediatorBase {
 public:
  MailMediator() : MediatorBase("MailMediator", "MailUIPanel") {}

 protected:
  std::vector<std::string> OnListNotificationInterests() override { return {NotifyConst::MainUI::MailUpdate}; }
};

// Lists no interests of its own, so it keeps whatever MediatorBase gives by default;
// LuckyWheelTicketBuyMediator does the same.
class MailInfoMediator : public MediatorBase {
 public:
  MailInfoMediator() : MediatorBase("MailInfoMediator", "MailInfoUIPanel") {}
};

class LuckyWheelTicketBuyMediator : public MediatorBase {
 public:
  LuckyWheelTicketBuyMediator() : MediatorBase("LuckyWheelTicketBuyMediator", "recurringui/LuckyWheelTicketBuyUIPanel") {}
};

}  // namespace

void RegisterQuestMailScreens(engine::ClassRegistry<WindowMediator>& registry) {
  // The string is the key, not the C++ class name, so a renamed class should keep its string
  // unless the data that uses it changes too.
  ComponentTypes::Register<QuestAndAchieveView>("QuestAndAchieveView", &QuestAndAchieveView::ReadFields);
  ComponentTypes::Register<QuestTabsCtrl>("QuestTabsCtrl", &QuestTabsCtrl::ReadFields);
  ComponentTypes::Register<QuestUICtrl>("QuestUICtrl", &QuestUICtrl::ReadFields);
  ComponentTypes::Register<QuestOneCtrl>("QuestOneCtrl", &QuestOneCtrl::ReadFields);
  ComponentTypes::Register<QuestProgressUICtrl>("QuestProgressUICtrl", &QuestProgressUICtrl::ReadFields);
  ComponentTypes::Register<QuestChestOne>("QuestChestOne", &QuestChestOne::ReadFields);
  ComponentTypes::Register<AchieveUICtrl>("AchieveUICtrl", &AchieveUICtrl::ReadFields);
  ComponentTypes::Register<AchieveOneCtrl>("AchieveOneCtrl", &AchieveOneCtrl::ReadFields);
  ComponentTypes::Register<MailUICtrl>("MailUICtrl", &MailUICtrl::ReadFields);
  ComponentTypes::Register<MailOneCtrl>("MailOneCtrl", &MailOneCtrl::ReadFields);
  ComponentTypes::Register<MailInfoUICtrl>("MailInfoUICtrl", &MailInfoUICtrl::ReadFields);
  // The same name is also passed to MediatorBase in the constructor above; change both together.
  registry.Register<QuestAndAchieveMediator>("QuestAndAchieveMediator");
  registry.Register<MailMediator>("MailMediator");
  registry.Register<MailInfoMediator>("MailInfoMediator");
  ComponentTypes::Register<LuckyWheelTicketBuyUICtrl>("LuckyWheelTicketBuyUICtrl", &LuckyWheelTicketBuyUICtrl::ReadFields);
  registry.Register<LuckyWheelTicketBuyMediator>("LuckyWheelTicketBuyMediator");
}

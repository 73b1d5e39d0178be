#include "src/screens/events/RegisterEventScreens.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/base/ClassRegistry.h"
#include "src/screens/events/DailyLoginRewardUICtrl.h"
#include "src/ui/MediatorBase.h"

using engine::ComponentTypes;

namespace {

class DailyLoginRewardMediator : public MediatorBase {
 public:
  DailyLoginRewardMediator() : MediatorBase("DailyLoginRewardMediator", "mainui/DailyLoginRewardUIPanel") {}
};

}  // namespace

void RegisterEventScreens(engine::ClassRegistry<WindowMediator>& registry) {
  ComponentTypes::Register<DailyLoginRewardUICtrl>("DailyLoginRewardUICtrl", &DailyLoginRewardUICtrl::ReadFields);
  ComponentTypes::Register<DailyLoginRewardOne>("DailyLoginRewardOne", &DailyLoginRewardOne::ReadFields);
  ComponentTypes::Register<ItemOneDailyRewardUI>("ItemOneDailyRewardUI", &ItemOneDailyRewardUI::ReadFields);
  registry.Register<DailyLoginRewardMediator>("DailyLoginRewardMediator");
}

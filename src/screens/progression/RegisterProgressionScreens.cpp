/*
 * Makes the progression windows known by name: the components their panels use, each with the
 * function that reads its fields, and the mediators, each tying a window to its panel path.
 * RegisterProgressionScreens fills the shared ComponentTypes registry and the window registry
 * passed in by the caller.
 */
#include "src/screens/progression/RegisterProgressionScreens.h"

#include "engine/assets/ComponentTypes.h"
#include "src/screens/progression/LayerBoxUICtrl.h"
#include "src/screens/progression/TowerPopupsUICtrl.h"
#include "src/screens/progression/TowerUICtrl.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/NotifyConst.h"

using engine::ComponentTypes;

namespace {

class TowerMediator : public MediatorBase {
 public:
  TowerMediator() : MediatorBase("TowerMediator", "towerui/TowerUIPanel") {}

 protected:
  // The ticket pop-up sends this notification with the number of tickets gained; listing it here
  // lets the tower window receive it while the pop-up stays unaware of that window.
  std::vector<std::string> OnListNotificationInterests() override { return {NotifyConst::TowerUI::UpdateTicket}; }
};
class LayerBoxMediator : public MediatorBase {
 public:
  // The one panel of the four whose path has no towerui folder.
  LayerBoxMediator() : MediatorBase("LayerBoxMediator", "LayerBoxUIPanel") {}
};
class TowerFloorInfoMediator : public MediatorBase {
 public:
  TowerFloorInfoMediator() : MediatorBase("TowerFloorInfoMediator", "towerui/TowerFloorInfoUIPanel") {}
};
class TowerTicketBuyMediator : public MediatorBase {
 public:
  TowerTicketBuyMediator() : MediatorBase("TowerTicketBuyMediator", "towerui/TowerTicketBuyUIPanel") {}
};

}  // namespace

void RegisterProgressionScreens(engine::ClassRegistry<WindowMediator>& windows) {
  // These first two types are registered with a second class, whose ReadFields fills them; the
  // others bring a ReadFields of their own name.
  ComponentTypes::Register<TowerUIMobCtrl, CharUIMobCtrl>("TowerUIMobCtrl", &CharUIMobCtrl::ReadFields);
  ComponentTypes::Register<TowerRewardVO, PropOneEquip>("TowerRewardVO", &PropOneEquip::ReadFields);
  ComponentTypes::Register<TowerVO>("TowerVO", &TowerVO::ReadFields);
  ComponentTypes::Register<TowerUICtrl>("TowerUICtrl", &TowerUICtrl::ReadFields);
  ComponentTypes::Register<TowerEventVO>("TowerEventVO", &TowerEventVO::ReadFields);
  ComponentTypes::Register<TowerFloorInfoUICtrl>("TowerFloorInfoUICtrl", &TowerFloorInfoUICtrl::ReadFields);
  ComponentTypes::Register<TowerTicketBuyUICtrl>("TowerTicketBuyUICtrl", &TowerTicketBuyUICtrl::ReadFields);
  ComponentTypes::Register<LayerBoxOneCtrl>("LayerBoxOneCtrl", &LayerBoxOneCtrl::ReadFields);
  ComponentTypes::Register<ScrollIntLayerBoxCtrl>("ScrollIntLayerBoxCtrl", &ScrollIntLayerBoxCtrl::ReadFields);
  ComponentTypes::Register<LayerRewardOneCtrl>("LayerRewardOneCtrl", &LayerRewardOneCtrl::ReadFields);
  ComponentTypes::Register<LayerBoxUICtrl>("LayerBoxUICtrl", &LayerBoxUICtrl::ReadFields);
  // Each name repeats the one its constructor gives to MediatorBase, so a rename has to change
  // both.
  windows.Register<LayerBoxMediator>("LayerBoxMediator");
  windows.Register<TowerMediator>("TowerMediator");
  windows.Register<TowerFloorInfoMediator>("TowerFloorInfoMediator");
  windows.Register<TowerTicketBuyMediator>("TowerTicketBuyMediator");
}

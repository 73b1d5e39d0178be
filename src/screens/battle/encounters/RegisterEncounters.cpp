#include "src/screens/battle/encounters/RegisterEncounters.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/FieldReader.h"
#include "src/screens/battle/encounters/EventAngelDemonUICtrl.h"
#include "src/screens/battle/encounters/EventWindowCtrl.h"

void RegisterEncounters(engine::ClassRegistry<WindowMediator>& windows) {
  using engine::ComponentTypes;
  ComponentTypes::Register<EventWindowCtrl>("EventWindowCtrl", &EventWindowCtrl::ReadFields);
  ComponentTypes::Register<EventAngelGoodCtrl>("EventAngelGoodCtrl", &EventWindowCtrl::ReadFields<EventAngelGoodCtrl>);
  ComponentTypes::Register<EventTurnTableCtrl>("EventTurnTableCtrl", &EventWindowCtrl::ReadFields<EventTurnTableCtrl>);
  ComponentTypes::Register<GoodsGreedyShopCtrl>("GoodsGreedyShopCtrl", &EventWindowCtrl::ReadFields<GoodsGreedyShopCtrl>);
  ComponentTypes::Register<EventNormalWindowCtrl>("EventNormalWindowCtrl", &EventNormalWindowCtrl::ReadFields);

  windows.Register<EventAngelMediator>("EventAngelMediator");
  windows.Register<EventDemonMediator>("EventDemonMediator");
  ComponentTypes::Register<EventAngelUICtrl>("EventAngelUICtrl", &EventAngelUICtrl::ReadFields);
  ComponentTypes::Register<EventDemonUICtrl>("EventDemonUICtrl", &EventDemonUICtrl::ReadFields);
}

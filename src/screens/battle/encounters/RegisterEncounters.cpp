/*
 * Binds class names to types so that the encounter windows and their components can be looked up
 * by name. Mediators go into the registry the caller passes, components into ComponentTypes,
 * together with the reader for their prefab fields where they have one. The strings are the lookup
 * keys, so renaming a class here without the data that names it breaks the link.
 */
#include "src/screens/battle/encounters/RegisterEncounters.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "src/screens/battle/encounters/EventAngelDemonUICtrl.h"
#include "src/screens/battle/encounters/EventWindowCtrl.h"
#include "src/screens/battle/encounters/BlackItemOnectrl.h"
#include "src/screens/battle/encounters/EncountersThin.h"
#include "src/screens/battle/encounters/EventBlackShopUICtrl.h"
#include "src/screens/battle/encounters/EventChest1UICtrl.h"
#include "src/screens/battle/encounters/EventFirstShopUICtrl.h"
#include "src/screens/battle/encounters/EventMagicianSifuUICtrl.h"
#include "src/screens/battle/encounters/GameThreeUICtrl.h"
#include "src/screens/battle/encounters/GameTurnTableCtrl.h"
#include "src/screens/battle/encounters/TurnTableWindows.h"

// Must run before one of these windows is opened or a prefab with these components is loaded, as a
// name is known only once it has been registered.
void RegisterEncounters(engine::ClassRegistry<WindowMediator>& windows) {
  using engine::ComponentTypes;
  ComponentTypes::Register<EventWindowCtrl>("EventWindowCtrl", &EventWindowCtrl::ReadFields);
  // The three derived stands add no prefab fields, only their own MissAction, so they share the
  // base's reader, instantiated for their own type.
  ComponentTypes::Register<EventAngelGoodCtrl>("EventAngelGoodCtrl", &EventWindowCtrl::ReadFields<EventAngelGoodCtrl>);
  ComponentTypes::Register<EventTurnTableCtrl>("EventTurnTableCtrl", &EventWindowCtrl::ReadFields<EventTurnTableCtrl>);
  ComponentTypes::Register<GoodsGreedyShopCtrl>("GoodsGreedyShopCtrl", &EventWindowCtrl::ReadFields<GoodsGreedyShopCtrl>);
  // Not derived from EventWindowCtrl: it has its own field list, in which MissAction is prefab
  // data instead of a virtual method.
  ComponentTypes::Register<EventNormalWindowCtrl>("EventNormalWindowCtrl", &EventNormalWindowCtrl::ReadFields);

  windows.Register<EventAngelMediator>("EventAngelMediator");
  windows.Register<EventDemonMediator>("EventDemonMediator");
  ComponentTypes::Register<EventAngelUICtrl>("EventAngelUICtrl", &EventAngelUICtrl::ReadFields);
  ComponentTypes::Register<EventDemonUICtrl>("EventDemonUICtrl", &EventDemonUICtrl::ReadFields);

  windows.Register<EventBlackShopMediator>("EventBlackShopMediator");
  ComponentTypes::Register<EventBlackShopUICtrl>("EventBlackShopUICtrl", &EventBlackShopUICtrl::ReadFields);
  // The lower-case c in Onectrl is part of the key, here and in FirstItemOnectrl.
  ComponentTypes::Register<BlackItemOnectrl>("BlackItemOnectrl", &BlackItemOnectrl::ReadFields);

  windows.Register<EventFirstShopMediator>("EventFirstShopMediator");
  ComponentTypes::Register<EventFirstShopUICtrl>("EventFirstShopUICtrl", &EventFirstShopUICtrl::ReadFields);
  ComponentTypes::Register<FirstItemOnectrl>("FirstItemOnectrl", &FirstItemOnectrl::ReadFields);

  // The slot and the wheel are registered once; the windows below drive their wheels through these
  // same types.
  ComponentTypes::Register<GameTurnTableOneCtrl>("GameTurnTableOneCtrl", &GameTurnTableOneCtrl::ReadFields);
  ComponentTypes::Register<GameTurnTableCtrl>("GameTurnTableCtrl", &GameTurnTableCtrl::ReadFields);
  windows.Register<GameTurnTableMediator>("GameTurnTableMediator");
  windows.Register<EventAdTurnTableMediator>("EventAdTurnTableMediator");
  windows.Register<EventRewardTurnMediator>("EventRewardTurnMediator");
  windows.Register<EventFirstGoldMediator>("EventFirstGoldMediator");
  ComponentTypes::Register<GameTurnTableUICtrl>("GameTurnTableUICtrl", &GameTurnTableUICtrl::ReadFields);
  ComponentTypes::Register<EventAdTurnTableUICtrl>("EventAdTurnTableUICtrl", &EventAdTurnTableUICtrl::ReadFields);
  ComponentTypes::Register<EventRewardTurnUICtrl>("EventRewardTurnUICtrl", &EventRewardTurnUICtrl::ReadFields);
  ComponentTypes::Register<EventFirstGoldUICtrl>("EventFirstGoldUICtrl", &EventFirstGoldUICtrl::ReadFields);

  windows.Register<EventMagicianMediator>("EventMagicianMediator");
  windows.Register<EventUselessSifuMediator>("EventUselessSifuMediator");
  ComponentTypes::Register<EventMagicianUICtrl>("EventMagicianUICtrl", &EventMagicianUICtrl::ReadFields);
  ComponentTypes::Register<EventUselessSifuUICtrl>("EventUselessSifuUICtrl", &EventUselessSifuUICtrl::ReadFields);

  windows.Register<GameThreeMediator>("GameThreeMediator");
  // The one component here without a reader: GameThreeUICtrl declares no prefab fields and finds
  // its parts by path in OnInit.
  ComponentTypes::Register<GameThreeUICtrl>("GameThreeUICtrl");

  windows.Register<EventChest1Mediator>("EventChest1Mediator");
  ComponentTypes::Register<EventChest1UICtrl>("EventChest1UICtrl", &EventChest1UICtrl::ReadFields);
  ComponentTypes::Register<EventChest1TurnCtrl>("EventChest1TurnCtrl", &EventChest1TurnCtrl::ReadFields);
  ComponentTypes::Register<EventChest1OneCtrl>("EventChest1OneCtrl", &EventChest1OneCtrl::ReadFields);

  ComponentTypes::Register<AdTurnTableCtrl>("AdTurnTableCtrl", &AdTurnTableCtrl::ReadFields);
}

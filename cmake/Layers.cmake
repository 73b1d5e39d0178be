# The game's layers from the bottom up. A library may link and include only libraries of a lower rank:
# the engine knows no game; the runtime kit sits on the engine; the tables and the save build on the kit;
# the online services and the UI stand on the save; the meta managers (quests, events, mail, shop, offers
# and purchases, which the battle, the screens and the save's records all reach) on the UI; the battle and
# the screens above them, the developer tools above the screens; the hub, the launch (the scene's
# start-up components and the start screens) and the app are on top. A lower layer that must reach a higher one does so through a `...Links` struct.
set(DORVELIN_LAYERS
  "engine:engine_"
  "core:game_core"
  "tables:game_tables"
  "save:game_save"
  "online:game_online"
  "ui:game_ui"
  "meta:game_meta"
  "battle:game_battle"
  "screens:game_screens"
  "tools:game_tools"
  "hub:game_hub"
  "launch:game_launch"
  "app:dorvelin")

# Test folders whose programs link above their own layer, each "folder: why".
set(DORVELIN_TESTS_REACHING_UP
  "save: the cloud-save and account tests run the save against the online services"
  "screens: the screens' tests open windows in the started game, hub and launch included")

# The rank of a layer name ("save") or a target name ("game_save", "engine_ui"), -1 for anything else.
function(dorvelin_layer_rank what out)
  set(rank 0)
  foreach(entry ${DORVELIN_LAYERS})
    string(REPLACE ":" ";" pair "${entry}")
    list(GET pair 0 layer)
    list(GET pair 1 target)
    if(what STREQUAL layer OR what STREQUAL target OR (target STREQUAL "engine_" AND what MATCHES "^engine_"))
      set(${out} ${rank} PARENT_SCOPE)
      return()
    endif()
    math(EXPR rank "${rank} + 1")
  endforeach()
  set(${out} -1 PARENT_SCOPE)
endfunction()

# Fails the configure step when a game library links a library of its own rank or above.
function(dorvelin_check_link_layers)
  foreach(entry ${DORVELIN_LAYERS})
    string(REPLACE ":" ";" pair "${entry}")
    list(GET pair 1 target)
    if(NOT TARGET ${target})
      continue()
    endif()
    dorvelin_layer_rank(${target} rank)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(deps ${target} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(deps ${target} LINK_LIBRARIES)
    endif()
    foreach(dep ${deps})
      dorvelin_layer_rank(${dep} depRank)
      if(depRank GREATER_EQUAL rank)
        message(FATAL_ERROR "${target} links ${dep}, which is not below it (see cmake/Layers.cmake)")
      endif()
    endforeach()
  endforeach()
endfunction()

# The battle's folders from the bottom up (rank:folder): the rooms with the battle's record and pools, the
# entities, what they fire and what lies in the rooms, what is shown, the skills and buffs, the monster AI and
# the drops, and the run that drives it all. Folders of one rank do not include each other.
set(DORVELIN_BATTLE_ORDER
  "0:room"
  "1:entity"
  "2:weapon"
  "2:goods"
  "3:present"
  "4:skill"
  "5:ai"
  "5:drop"
  "6:run")

# Classes of a lower battle folder that call a higher one, each "lower>higher: why". The lower folder's headers
# only declare the higher classes; its source files include them.
set(DORVELIN_BATTLE_UPWARD
  "room>entity: ReleaseManager makes and ends the battle's hero, registry and pools, the room builder places the entities it makes, and the room generator moves the hero and counts and clears the enemies"
  "room>weapon: ReleaseManager makes the two bullet pools"
  "room>goods: the room builder sets up the traps it lays"
  "room>present: ReleaseManager and the room builder reach the battle's sound"
  "room>skill: ReleaseManager makes the battle's form manager and resets the attribute goods"
  "room>ai: ReleaseManager makes the battle's path finder"
  "room>drop: ReleaseManager makes the dead-goods scatterer; the run record hands out the drop service"
  "room>run: ReleaseManager makes the mode driver and the room generators; the room builder reads the run's maps and settings"
  "entity>weapon: an entity holds and fires its weapon, and its hits come from bullets"
  "entity>present: the hero moves the camera, plays its footsteps and swaps its attack for the bomber's; a buff's chain draws a thunder line"
  "entity>skill: an entity learns, holds and ends its skills and its super skill"
  "entity>ai: a called monster starts the behaviour of its row"
  "entity>drop: a monster keeps its drop rows as the drop rules read them"
  "entity>run: a monster asks the mode driver for its rules and the open door, the registry the run for the hero"
  "weapon>present: the dodge challenge's falling bomb plays its blast sound, the monsters' volleys their firing cries"
  "weapon>ai: a summoning throw has its monster owner's behaviour call a unit where it lands"
  "drop>run: the drop service asks the mode driver which drops its mode allows")

# Headers of a lower battle folder that must see a higher class whole, each "header>included: why".
set(DORVELIN_BATTLE_UPWARD_HEADERS
  "src/battle/room/BattlePools.h>src/battle/entity/EntityCacheManager.h: the pools' templates hand out cached models by type"
  "src/battle/room/ReleaseManager.h>src/battle/entity/BattleDropData.h: the drop lists it scatters pass by value"
  "src/battle/room/ReleaseManager.h>src/battle/entity/EntityManager.h: callers of Entity() use the registry it owns without including it"
  "src/battle/entity/EntityStandIns.h>src/battle/skill/BuffCtrl.h: the entity root holds its buffs by value"
  "src/battle/entity/EntityStandIns.h>src/battle/weapon/BulletBase.h: the entity root's shared header hands its files the bullet"
  "src/battle/entity/EntityStandIns.h>src/battle/weapon/WeaponBase.h: the entity root's shared header hands its files the weapon"
  "src/battle/entity/AutoDespawn.h>src/battle/present/SoundManager.h: the despawning sound keeps a sound row by value"
  "src/battle/entity/EntityHeroAI.h>src/battle/ai/AIHero.h: the unsteered hero holds its hero attack control by value")

# The rank of a battle folder ("weapon"), -1 for anything else.
function(dorvelin_battle_rank folder out)
  foreach(entry ${DORVELIN_BATTLE_ORDER})
    string(REPLACE ":" ";" pair "${entry}")
    list(GET pair 0 rank)
    list(GET pair 1 name)
    if(folder STREQUAL name)
      set(${out} ${rank} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} -1 PARENT_SCOPE)
endfunction()

// The hub's answers to the battle's upward links, played by the battle tests: the run and drop records
// the holder keeps for the app's life, the tutorial's first-battle flag, and the holder's pool of app-long
// objects (sound sources). A test owns one, installs what it needs into BattleLinks and resets the links
// in its teardown; the hub's own glue is tested in tests/hub.
#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/drop/DropManager.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/core/GameNode.h"
#include "src/core/ResourceManager.h"

namespace battle_test {

struct HubStandIn {
  // The run record, the drop rules, their reset at a battle's build and the tutorial flag.
  void InstallRun() {
    BattleLinks& links = BattleLinks::Get();
    links.BattleData = [this] { return &data; };
    links.Drop = [this] { return &drop; };
    links.BattleDataReset = [this] {
      drop.Reset();
      data.Reset();
    };
    links.BattleNeedGuide = [this] { return needGuide; };
  }
  // The holder's pool as a battle meets it when nothing was handed back yet: a fresh copy of the resource
  // at key (an empty object when there is none) under the sound node, named key.
  static void InstallPool() {
    BattleLinks::Get().HoldGet = [](const std::string& key) {
      const engine::GameObject* prefab = ResourceManager::Load(key);
      engine::GameObject* o = prefab ? engine::Object::Instantiate(prefab, GameNode::SoundNode())
                                     : engine::GameObject::Create(key, GameNode::SoundNode());
      o->SetName(key);
      return o;
    };
  }

  BattleModuleData data;
  DropManager drop;
  bool needGuide = false;  // the tutorial's first battle is to be played
};

}  // namespace battle_test

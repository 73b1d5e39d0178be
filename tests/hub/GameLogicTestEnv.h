// The game logic's tests: the hub's set-up with the scene's holders made as the scene makes them and the
// sounds recorded. Shared by GameLogicTest.cpp, GameLogicTestBattles.cpp and GameLogicTestEffects.cpp.
#pragma once
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/BattleLinks.h"
#include "src/hub/BattleStarts.h"
#include "src/hub/GameLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/room/GameManager.h"
#include "src/hub/HoldManager.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/present/CameraControlM.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/save/GraphicsQuality.h"
#include "src/screens/battle/HPChanger.h"
#include "src/battle/entity/HitStruct.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/present/SoundManager.h"
#include "src/ui/Facade.h"
#include "src/ui/Proxy.h"
#include "src/ui/WindowUI.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/StandInRecords.h"
#include "src/tables/GameConfig.h"
#include "tests/hub/HubTestSupport.h"
#include "tests/hub/RecordingSound.h"

namespace game_logic_test {

class GameLogicTest : public HubTest {
 protected:
  void TearDown() override {
    engine::Screen::SetSize(1080, 1920);
    HubTest::TearDown();
  }
  // The scene's holders, as the scene creates them.
  HoldManager* MakeHolders() {
    engine::GameObject* root = engine::GameObject::Create("GameRoot");
    HoldManager* hold = root->AddComponent<HoldManager>();
    root->AddComponent<ReleaseManager>();
    hold->SetSound(&sound);
    return hold;
  }
  RecordingSound sound;
};

}  // namespace game_logic_test

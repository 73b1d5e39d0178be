// A battle scene with the presentation's real services: the holder's sound manager (its own source
// for footsteps), the camera rig from its template with the music source, and the present component
// types known to prefabs.
#pragma once
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Screen.h"
#include "engine/world/WorldSettings.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/present/CameraControlM.h"
#include "src/battle/present/RegisterPresent.h"
#include "src/battle/present/SoundManager.h"
#include "src/core/GameNode.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/core/Registries.h"
#include "tests/battle/HubStandIn.h"
#include "tests/battle/entity/EntityTestSupport.h"

namespace present_test {

class PresentTest : public entity_test::EntityTest {
 protected:
  void SetUp() override {
    EntityTest::SetUp();
    GameNode::ResetForTest();
    Registries::Game().Fill({RegisterPresent});
    engine::Screen::SetSize(720, 1280);
    engine::WorldSettings::Reload();
    GameLogic::ScreenWidth = 720;
    GameLogic::ScreenHeight = 1280;
    GameLogic::InitDesignMetrics();
    rig = engine::Resources::Instantiate("Scene/CameraControlM");
    camera = rig->GetComponent<CameraControlM>();
    LocalPrefsEncrypt::SetBool("Sound", true);
    LocalPrefsEncrypt::SetBool("Music", true);
    engine::GameObject* node = engine::GameObject::Create("SoundManager");
    node->AddComponent<engine::AudioSource>();
    manager = node->AddComponent<SoundManager>();
    BattleLinks::Get().Sound = [this]() -> SoundManager* { return manager; };
    // The one-shot sources come from the holder's pool.
    battle_test::HubStandIn::InstallPool();
  }
  void TearDown() override {
    CameraControlM::CameraFollow = false;
    EntityTest::TearDown();
  }

  static void Step(int frames, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < frames; ++i) engine::FrameLoop::Step(dt);
  }
  engine::AudioSource* Music() { return manager->MusicSource(); }

  engine::GameObject* rig = nullptr;
  CameraControlM* camera = nullptr;
  SoundManager* manager = nullptr;
};

}  // namespace present_test

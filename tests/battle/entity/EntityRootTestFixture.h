// The fixture of the entity root tests, shared by EntityRootTest.cpp and EntityRootPicturesTest.cpp:
// one file for all of the tests took too long to compile.
#pragma once
#include <gtest/gtest.h>

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldSettings.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHitCtrl.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/EntityStandIns.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/core/LayerManager.h"
#include "src/core/Updater.h"
#include "src/tables/BattleTables.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "tests/battle/entity/EntityTestSupport.h"

namespace entity_root_test {

// A weapon that counts its shots.
class CountingWeapon : public WeaponBase {
 public:
  void OnAttack(const std::vector<float>&) override { ++*shots; }
  int* shots = nullptr;
};

class EntityRootTest : public EntityTest {
 protected:
  void TearDown() override {
    EntityBase::bDebugSpaceAttack = false;
    engine::Input::Reset();
    EntityTest::TearDown();
  }
};

}  // namespace entity_root_test

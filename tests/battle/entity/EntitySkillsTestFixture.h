// The fixture of the entity root's skill and effect tests, shared by EntitySkillsTest.cpp and
// EntityPartBodiesTest.cpp: one file for all of the tests took too long to compile.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/math/Quaternion.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/WorldSettings.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityRotate.h"
#include "src/battle/entity/LineEffects.h"
#include "src/battle/entity/RegisterEntityComponents.h"
#include "src/battle/room/BattlePools.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/skill/BuffAloneBase.h"
#include "src/battle/skill/SkillBase.h"
#include "src/battle/skill/SkillRegistration.h"
#include "src/battle/skill/SuperSkillBase.h"
#include "src/core/GameNode.h"
#include "src/core/Registries.h"
#include "src/core/ResourceManager.h"
#include "src/save/LocalSave_BattleIn.h"
#include "tests/battle/entity/EntityTestSupport.h"

namespace entity_skills_test {

inline constexpr const char* kFx = "Effect/Map/RoomWarning";  // a shipped map effect

class EntitySkillsTest : public EntityTest {
 protected:
  void SetUp() override {
    EntityTest::SetUp();
    // Filled before each test body runs, because the tests build entities from templates and add
    // skills by id alone.
    Registries::Game().Fill({RegisterEntity, RegisterSkill});
  }
  void TearDown() override {
    // One test installs a store that is a local variable of its own body. Clearing the pointer
    // here, ahead of the base teardown, means a test that ends early leaves no pointer to a
    // destroyed store behind.
    ResourceManager::SetAssetStore(nullptr);
    EntityTest::TearDown();
  }
  // The room-change tests empty this same pool through GameLogic::Release()->MapEffect() and then
  // read the counts here.
  MapEffectManager* Pool() { return release->MapEffect(); }
  // Counted in hundredths of a percent: one "Attack% + 10" skill reads 1000, two stacked copies
  // read 2000, and 0 means no skill's bonus is left.
  static int64_t AttackPercent(EntityBase* e) { return e->m_EntityData->attribute.AttackValue.ValuePercent(); }
};

}  // namespace entity_skills_test

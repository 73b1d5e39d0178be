// The fixture of the entity root tests, shared by EntityRootTest.cpp, EntityRootHandlersTest.cpp and
// EntityRootPicturesTest.cpp: one file for all of the tests took too long to compile.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "src/battle/weapon/WeaponBase.h"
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

/*
 * Puts each shooting test into a running battle and takes that battle down again, with the base
 * fixture's own setup first and its teardown last.
 */
#include "tests/battle/weapon/WeaponTestSupport.h"

#include "tests/tables/TablesTestSupport.h"

namespace weapon_test {

void WeaponTest::SetUp() {
  HubTest::SetUp();
  tables_test::LoadShippedTables();
  // The static initializer runs once per process, so later tests reuse these registrations.
  static const bool registered = [] {
    engine::RegisterSceneComponents();
    engine::RegisterAnimComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterWorldComponents();
    Registries::Game().Fill({RegisterWeapon});
    return true;
  }();
  (void)registered;
  InstallEngineLinks();
  // Always the midpoint, so random draws repeat: 1 to 3 gives 2.
  GameLogic::ScriptedFloat = [](float min, float max) { return (min + max) * 0.5f; };
  engine::GameObject* battle = engine::GameObject::Create("ReleaseManager");
  release = battle->AddComponent<ReleaseManager>();
  release->Game()->SetRunning();
}

void WeaponTest::TearDown() {
  if (GameLogic::Release() != nullptr) GameLogic::Release()->Release();
  GameLogic::ScriptedFloat = nullptr;
  GameLogic::ScriptedRange = nullptr;
  HubTest::TearDown();
}

}  // namespace weapon_test

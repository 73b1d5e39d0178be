// The battle screens headless: the window tests' scene (the shipped UI root, texts, tables, holder and
// links), the battle registry beside the holder (the run's hero built into it), the battle screens and the
// joystick registered, and the rooms built by the battle's room builder with no enemy in them: a map's
// monsters are plain entities left out of the registry.
// The fixtures' bodies are in BattleScreensTestSupport.cpp (dorvelin_battle_screens_test_support), built
// once: the battle's and the screens' headers they need are much to parse in every test file.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/hub/ui/UiWindowTestEnv.h"

class BattleModuleData;
class EntityHero;
class HoldManager;
enum class GameMode : int32_t;

class BattleScreensTest : public UiWindowTest {
 protected:
  BattleScreensTest();
  ~BattleScreensTest() override;
  void SetUp() override;
  void TearDown() override;

  BattleModuleData& Data();
  void StartBattle(GameMode mode);
  // A bare hero as the battle's hero: numbers only, at the level given.
  EntityHero* BareHero(int32_t level = 1);
  static void Seconds(float seconds);
  static std::string TextOf(engine::GameObject* root, const std::string& path);

  // A map's monsters as plain entities that stay out of the registry (defined in
  // tests/screens/NoEnemiesMaker.h, for the tests that hand it to a builder themselves).
  class NoEnemies;

  HoldManager* hold = nullptr;
  std::unique_ptr<NoEnemies> noEnemiesOwner;
  NoEnemies& noEnemies;
};

// The same with a data folder of the test's own, for runs that write and read the resume snapshot.
class BattleScreensInDataDirTest : public BattleScreensTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path dataDir;
  std::string previousDataDir;
};

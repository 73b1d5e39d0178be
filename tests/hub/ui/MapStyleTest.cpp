// The map sprites' atlas follows the running battle's style, which the hub's links read from the holder's
// run record and the battle's room generator.
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/hub/GameLinks.h"
#include "src/hub/HoldManager.h"
#include "src/ui/SpriteManager.h"
#include "tests/ui/UiWidgetTestEnv.h"

namespace {

TEST_F(UiWidgetTest, MapSpritesComeFromTheRunningBattlesStyle) {
  InstallHubLinks();
  EXPECT_EQ(SpriteManager::MapAtlasName(), "map0101");  // no battle
  engine::GameObject* holders = engine::GameObject::Create("Holders");
  HoldManager* hold = holders->AddComponent<HoldManager>();
  holders->AddComponent<ReleaseManager>();
  RoomGenerateBase rooms;
  GameLogic::Release()->Mode()->RoomGenerate = &rooms;
  hold->BattleData()->mMode = static_cast<int32_t>(GameMode::eTower);
  SpriteManager::TowerStyleSequence = [] { return 12; };
  EXPECT_EQ(SpriteManager::MapAtlasName(), "map0012");
  hold->BattleData()->mMode = static_cast<int32_t>(GameMode::eGold);
  EXPECT_EQ(SpriteManager::MapAtlasName(), "map0101");
  SpriteManager::TowerStyleSequence = [] { return 0; };
  GameLogic::Release()->Mode()->RoomGenerate = nullptr;
}

}  // namespace

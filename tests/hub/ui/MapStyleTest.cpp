// The map sprites' atlas follows the running battle's style, which the hub's links read from the holder's
// run record, the tower floor's row and the battle's room generator.
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
#include "src/hub/GameLinks.h"
#include "src/hub/HoldManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Stage.h"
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
  // A tower floor is drawn in its tower row's style (the tower run shows its room built from it); a floor
  // without its row keeps the first style rather than naming maps that do not exist.
  hold->BattleData()->mMode = static_cast<int32_t>(GameMode::eTower);
  LocalSave::Instance()->mTowerData()->CurrentFloorID = 1;
  EXPECT_EQ(SpriteManager::MapAtlasName(), "map0101");
  hold->BattleData()->mMode = static_cast<int32_t>(GameMode::eGold);
  EXPECT_EQ(SpriteManager::MapAtlasName(), "map0101");
  GameLogic::Release()->Mode()->RoomGenerate = nullptr;
}

}  // namespace

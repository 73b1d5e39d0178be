/*
 * Sets up the encounter tests on top of the flow windows' fixture. SetUp swaps the mode's room
 * generator for one that records reported closes and adds a bare hero, and TearDown puts the old
 * generator back. The helpers narrow a skill pool and press buttons.
 */
#include "tests/screens/battle/EncountersTestEnv.h"

#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/goods/GoodsRegistration.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/skill/GameFormManager.h"
#include "src/core/GameLogic.h"
#include "src/core/Registries.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "src/ui/ButtonCtrl.h"

void EncountersTest::SetUp() {
  FlowWindowsTest::SetUp();
  // The objects' bubble; the equipment information window the mystery shop opens.
  Registries::Game().Fill({RegisterGoods, RegisterScreensHero});
  ReleaseModeManager* mode = GameLogic::Release()->Mode();
  previousRooms = mode->RoomGenerate;
  rooms = std::make_unique<RecordingRooms>();  // after the content is there: it reads the run settings
  mode->RoomGenerate = rooms.get();
  hero = BareHero(2);
  // Low HP leaves room for a heal to show.
  hero->m_EntityData->CurrentHP = 10;
}

void EncountersTest::TearDown() {
  // The mode holds a raw pointer to rooms, so it is restored before the fixture frees them.
  GameLogic::Release()->Mode()->RoomGenerate = previousRooms;
  FlowWindowsTest::TearDown();
}

GameFormManager& EncountersTest::Form() { return *GameLogic::Release()->Form(); }

void EncountersTest::OnlyEntry(const char* pool, int32_t id) {
  Form().weightList[pool] = {GameFormManager::WeightData{id, 1}};
}

void EncountersTest::Press(ButtonCtrl* b) {
  ASSERT_TRUE(b != nullptr && engine::UiTestDriver::Click(PathOf(b->gameObject())));
}

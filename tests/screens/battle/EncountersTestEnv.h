// Set-up of the encounter windows' tests: the flow windows' battle with a hero of 100 HP at 10, the goods'
// components registered, and a room generator that keeps every window close reported to it.
#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "src/battle/goods/GoodsRegistration.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/battle/skill/GameFormManager.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/battle/FlowWindowsTestEnv.h"

// Stands for the mode's generator: keeps every window close reported to it.
class RecordingRooms : public RoomGenerateBase {
 public:
  std::vector<int32_t> closed;
  std::any lastData;
  std::vector<std::string> events;

 protected:
  void OnEventClose(const EventCloseTransfer& t) override {
    closed.push_back(t.windowid);
    lastData = t.data;
  }
  void OnReceiveEvent(const std::string& name, const std::any&) override { events.push_back(name); }
};

class EncountersTest : public FlowWindowsTest {
 protected:
  void SetUp() override {
    FlowWindowsTest::SetUp();
    // The objects' bubble; the equipment information window the mystery shop opens.
    Registries::Game().Fill({RegisterGoods, RegisterScreensHero});
    ReleaseModeManager* mode = GameLogic::Release()->Mode();
    previousRooms = mode->RoomGenerate;
    rooms = std::make_unique<RecordingRooms>();  // after the content is there: it reads the run settings
    mode->RoomGenerate = rooms.get();
    hero = BareHero(2);
    hero->m_EntityData->CurrentHP = 10;
  }
  void TearDown() override {
    GameLogic::Release()->Mode()->RoomGenerate = previousRooms;
    FlowWindowsTest::TearDown();
  }
  static bool Open(WindowID id) { return WindowUI::IsWindowOpened(id); }
  GameFormManager& Form() { return *GameLogic::Release()->Form(); }
  // One pool entry only, so the draw is known.
  void OnlyEntry(const char* pool, int32_t id) {
    Form().weightList[pool] = {GameFormManager::WeightData{id, 1}};
  }
  static void Press(ButtonCtrl* b) {
    ASSERT_TRUE(b != nullptr && engine::UiTestDriver::Click(PathOf(b->gameObject())));
  }
  static bool Shown(engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

  std::unique_ptr<RecordingRooms> rooms;
  RoomGenerateBase* previousRooms = nullptr;
  EntityHero* hero = nullptr;
};

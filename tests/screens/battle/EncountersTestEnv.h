// Set-up of the encounter windows' tests: the flow windows' battle with a hero of 100 HP at 10, the goods'
// components registered, and a room generator that keeps every window close reported to it. The steps
// are in EncountersTestEnv.cpp.
#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "src/battle/room/RoomGenerateBase.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/battle/FlowWindowsTestEnv.h"

class ButtonCtrl;
class GameFormManager;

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
  void SetUp() override;
  void TearDown() override;
  static bool Open(WindowID id) { return WindowUI::IsWindowOpened(id); }
  GameFormManager& Form();
  // One pool entry only, so the draw is known.
  void OnlyEntry(const char* pool, int32_t id);
  static void Press(ButtonCtrl* b);
  static bool Shown(engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

  std::unique_ptr<RecordingRooms> rooms;
  RoomGenerateBase* previousRooms = nullptr;
  EntityHero* hero = nullptr;
};

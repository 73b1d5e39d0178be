// The room generators of the modes that walk from room to room through doors: the chapter campaign, the
// daily missions, a tower floor, the trial of a hero, and the tutorial battle that stands in for the
// first chapter battle while the tutorial needs it. Each overrides a few hooks of RoomGenerateBase.
#pragma once
#include "src/battle/room/RoomGenerateBase.h"

class RoomGenerateLevel : public RoomGenerateBase {
 public:
  const char* ClassName() const override { return "RoomGenerateLevel"; }
  void PlayerDead() override {}
  bool bShowMysticShop = false;
  int32_t bossdeadecentid = -1;

 protected:
  bool IsLastRoom() override;
  void OnStartGame() override;
  void OnStartGameEnd() override;
  std::string OnGetTmxID(int32_t roomid) override;
  bool gotonextdoor_canopen() override;
  void OnEnterDoorBefore() override;
  void OnEnterDoorAfter() override;
  bool CanOpenDoor() override;
  void OnOpenDoor() override;
  void OnEnd() override;
  void OnReceiveEvent(const std::string& eventName, const std::any& data) override;
  void OnDeInit() override;
};

class RoomGenerateDaily : public RoomGenerateBase {
 public:
  const char* ClassName() const override { return "RoomGenerateDaily"; }
  int32_t firstRoomID = 0;
  int32_t bossdeadecentid = -1;

 protected:
  bool IsLastRoom() override { return currentRoomID >= maxRoomID; }
  void OnStartGame() override;
  void OnStartGameEnd() override;
  std::string OnGetTmxID(int32_t roomid) override;
  void OnEnterDoorBefore() override;
  void OnEnterDoorAfter() override;
  void OnOpenDoor() override;
  void OnDeInit() override;
};

class RoomGenerateTower : public RoomGenerateBase {
 public:
  const char* ClassName() const override { return "RoomGenerateTower"; }
  int32_t bossdeadecentid = -1;

 protected:
  void OnStartGame() override;
  void OnStartGameEnd() override;
  std::string OnGetTmxID(int32_t roomid) override;
  bool gotonextdoor_canopen() override;
  void OnEnterDoorBefore() override;
  void OnEnterDoorAfter() override;
  bool CanOpenDoor() override;
  void OnOpenDoor() override { bossdeadecentid = currentRoomID; }
  void OnDeInit() override;
};

class RoomGenerateTestHero : public RoomGenerateBase {
 public:
  const char* ClassName() const override { return "RoomGenerateTestHero"; }

 protected:
  void OnStartGame() override { maxRoomID = 1; }
  void OnStartGameEnd() override;
  std::string OnGetTmxID(int32_t roomid) override;
  void OnEnterDoorAfter() override;
  bool CanOpenDoor() override;
  void OnDeInit() override;
};

class RoomGenerateLevelGuide : public RoomGenerateBase {
 public:
  const char* ClassName() const override { return "RoomGenerateLevelGuide"; }

 protected:
  void OnStartGame() override;
  std::string OnGetTmxID(int32_t roomid) override;
  void OnEnterDoorAfter() override;
  void OnEnd() override;
};

// The sign over the door: room 0 empty, every other room its number.
void RoomSignUpdate(RoomControlBase* ctrl, int32_t roomid);

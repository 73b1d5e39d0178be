// The room generators of the activity, challenge, dodge and defence-match modes. Their rooms fill with
// waves of monsters built into the room the hero stands in; several keep the door shut and leave the end
// of the run to the challenge rules. Gold and chest runs, challenge 101, the dodge modes and challenge 104
// walk from room to room through doors; challenge 102, 103 and the defence match stay in their start room.
#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tweens.h"
#include "src/battle/room/RoomGenerateBase.h"

struct ActivityLevel;

// Gold activity (1010): each room's waves are its number's map ("03" for room 3), one after another.
class RoomGenerateGold1 : public RoomGenerateBase {
 public:
  const char* ClassName() const override { return "RoomGenerateGold1"; }
  std::unique_ptr<WaveData> mWave;
  const ActivityLevel* activitydata = nullptr;

 protected:
  void OnStartGame() override;
  std::string OnGetTmxID(int32_t roomid) override;
  void OnEnterDoorAfter() override;
  bool CanOpenDoor() override;
  void OnReceiveEvent(const std::string& eventName, const std::any& data) override;
  void OnDeInit() override;

 private:
  void StartCurrentRoomWave();
  void OnCreateWave();
};

// Chest activity (1020): every room is one map; a chest wheel decides whether a boss wave comes.
class RoomGenerateChest1 : public RoomGenerateBase {
 public:
  static constexpr const char* Event_TurnTable_Monster = "Event_TurnTable_Monster";
  static constexpr const char* Event_TurnTable_Boss = "Event_TurnTable_Boss";
  static constexpr const char* GetEvent_TurnTable_DropID = "GetEvent_TurnTable_DropID";

  const char* ClassName() const override { return "RoomGenerateChest1"; }
  // The chest wheel's arguments of the current room (its row's Args: the two drop ids the wheel shows,
  // then the third drop id); the wheel's window reads them when it opens.
  const std::vector<std::string>& ChestWheelArgs() const { return mWheelArgs; }
  std::unique_ptr<WaveData> mWave;
  const ActivityLevel* activitydata = nullptr;

 protected:
  bool IsLastRoom() override;
  void OnStartGame() override;
  std::string OnGetTmxID(int32_t roomid) override;
  void OnEnterDoorAfter() override;
  void OnEventClose(const EventCloseTransfer& transfer) override;
  void OnReceiveEvent(const std::string& eventName, const std::any& data) override;
  std::any OnGetEvent(const std::string& eventName, const std::any& data) override;
  void OnDeInit() override;

 private:
  void UpdateActivityData();
  void StartWave();
  void OnCreateWave();
  std::vector<std::string> mWheelArgs;
};

// Challenge 2101 and the bomb-laying mode 3001: the base flow on the rules' rooms, the door shut again
// after every trip.
class RoomGenerateChallenge101 : public RoomGenerateBase {
 public:
  const char* ClassName() const override { return "RoomGenerateChallenge101"; }

 protected:
  std::string OnGetTmxID(int32_t roomid) override;
  void OnEnterDoorAfter() override;
  void OnReceiveEvent(const std::string& eventName, const std::any& data) override;
};

// Falling-bomb dodge (3002): starts in one of the bomb-dodge maps with its door shut.
class RoomGenerateBombDodge : public RoomGenerateChallenge101 {
 public:
  const char* ClassName() const override { return "RoomGenerateBombDodge"; }

 protected:
  std::string OnGetFirstRoomTMX() override;
  void OnStartGameEnd() override;
};

// Flying dodge (3003): the start room's door stays shut.
class RoomGenerateFlyDodge : public RoomGenerateChallenge101 {
 public:
  const char* ClassName() const override { return "RoomGenerateFlyDodge"; }

 protected:
  void OnStartGameEnd() override;
};

// Challenge 2102: waves on a timer, clear or not; the door never opens.
class RoomGenerateChallenge102 : public RoomGenerateBase {
 public:
  const char* ClassName() const override { return "RoomGenerateChallenge102"; }
  engine::Sequence seq;
  const ActivityLevel* activitydata = nullptr;
  int32_t waveid = 0;

 protected:
  void OnStartGame() override;
  void OnStartGameEnd() override;
  std::string OnGetTmxID(int32_t roomid) override;
  void OnEnterDoorAfter() override;
  bool CanOpenDoor() override { return false; }
  void OnReceiveEvent(const std::string& eventName, const std::any& data) override;
  void OnDeInit() override;
  virtual void StartWave();
  void CreateWave();
};

// Challenge 2103: the next wave comes a moment after the room is cleared; the door never opens.
class RoomGenerateChallenge103 : public RoomGenerateChallenge102 {
 public:
  const char* ClassName() const override { return "RoomGenerateChallenge103"; }
  float time = 0.5f;

 protected:
  bool CanOpenDoor() override;
  void StartWave() override;
};

// Challenge 2104: the base flow on the rules' rooms.
class RoomGenerateChallenge104 : public RoomGenerateBase {
 public:
  const char* ClassName() const override { return "RoomGenerateChallenge104"; }

 protected:
  std::string OnGetTmxID(int32_t roomid) override;
  void OnReceiveEvent(const std::string& eventName, const std::any& data) override;
};

// Defence match (3101): both players draw the same waves from the match's seed; the next wave comes the
// moment the room is clear; the door never opens.
class RoomGenerateMatchDefenceTime : public RoomGenerateBase {
 public:
  const char* ClassName() const override { return "RoomGenerateMatchDefenceTime"; }
  engine::Sequence seq;
  const ActivityLevel* activitydata = nullptr;

 protected:
  void OnStartGame() override;
  void OnStartGameEnd() override;
  std::string OnGetTmxID(int32_t roomid) override;
  void OnEnterDoorAfter() override;
  bool CanOpenDoor() override;
  void OnReceiveEvent(const std::string& eventName, const std::any& data) override;
  void OnDeInit() override;

 private:
  void StartWave();
  void CreateWave();
};

// The room sequence of a battle run: room 0 where the hero drops in, then rooms 1 to the last. The
// generator decides each room's map, builds the current room through the room builder, opens its door
// when the room allows it, places the angel or demon after a boss, moves the run on when the hero walks
// through the door, keeps the resume record current, and ends the run after the last room. One subclass
// per game mode fills in the hooks. Owned by the mode driver (ReleaseModeManager).
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>


namespace engine {
class GameObject;
class Random;
}  // namespace engine
class EntityBase;
class RoomControlBase;
class SequencePool;
class XRandom;

class RoomGenerateBase {
 public:
  enum class RoomType : int32_t { eInvalid = 0, eNormal = 1, eEvent = 2, eBoss = 3, eDefence = 4 };

  // One room of a run.
  class Room {
   public:
    int32_t RoomID = 0;
    int32_t ResourcesID = 1;  // the room map template number
    int32_t RoomHeight = 21;  // grid cells
    std::string TMXID;
    RoomType roomType = RoomType::eNormal;
    float playery = 0;  // the hero's start z: -RoomHeight * 0.5 - 1

    bool IsBossRoom() const { return roomType == RoomType::eBoss; }
    void SetRoomID(int32_t id);
    // The map id, then the kind, template and height the map gives, then playery.
    void SetTmx(const std::string& tmxid);
    void InitPlayerY() { playery = -static_cast<float>(RoomHeight) * 0.5f - 1.0f; }
  };

  struct EventCloseTransfer {
    int32_t windowid = 0;
    std::any data;
  };

  // A timer of monster waves for wave-based generators.
  class WaveData {
   public:
    WaveData(float firstWaveTime, const std::vector<std::string>& list);
    void Start();
    bool IsEnd() const;
    void Stop();

    std::function<void()> OnCreateWave;
    float firstWaveTime = 0;
    int32_t maxWave = 1;
    float waveTime = 0;
    int32_t currentWave = 0;
    float wavealivetime = 0;

   private:
    void UpdateActiveData();
    std::shared_ptr<struct WaveSeq> s_wave;
  };

  RoomGenerateBase();
  virtual ~RoomGenerateBase();
  RoomGenerateBase(const RoomGenerateBase&) = delete;
  RoomGenerateBase& operator=(const RoomGenerateBase&) = delete;

  // --- Called by the mode driver ---
  void Init();
  void StartGame();
  void DeInit();
  void EnterDoor();

  // --- Called by entities, windows and the tutorial ---
  bool IsBattleLoad() { return OnIsBattleLoad(); }
  void CheckOpenDoor();
  void MonsterDead(EntityBase* entity) { OnMonsterDead(entity); }
  void PlayerHitted(int64_t changehp);
  void PlayerMove();
  float GetCurrentRoomTime() const { return mCurrentRoomTime; }
  void EventClose(const EventCloseTransfer& transfer) { OnEventClose(transfer); }
  void SendEvent(const std::string& eventName, const std::any& data) { OnReceiveEvent(eventName, data); }
  std::any GetEvent(const std::string& eventName, const std::any& data) { return OnGetEvent(eventName, data); }
  int32_t GetCurrentRoomID() const { return currentRoomID; }
  RoomType GetCurrentRoomType() const;
  bool IsDoorOpen() const;
  void SetGuideEndAction(std::function<void()> action) { mGuidEndAction = std::move(action); }
  void AddGuildToMap(engine::GameObject* o);
  static void PreloadMap(int32_t) {}
  const Room* GetRoom(int32_t id) const;
  int32_t GetMaxRoomID() const { return maxRoomID; }
  RoomControlBase* RoomCtrl() const;
  engine::GameObject* CurrentMap() const;
  int32_t DemonRatio() const { return mDemonRatio; }
  const std::vector<std::string>& UsedMaps() const { return mUsedMaps; }
  // The class name reports carry.
  virtual const char* ClassName() const { return "RoomGenerateBase"; }

  // --- For the mode generators ---
  std::string RandomTmx(const std::vector<std::string>& list, XRandom* generator = nullptr);
  bool CanRandomTmx(const std::string& id) const;
  void AddUsedTmx(const std::string& id) { mUsedMaps.push_back(id); }
  engine::GameObject* CreateMapObject(int32_t resourcesid);
  static void CacheMap(engine::GameObject* map);
  void OpenDoorDelay(float delay);
  void OpenDoor();
  void UpdateBattleIn();
  // Shuts the current room's door (the room controller's OpenDoor(false)) and re-arms the once-per-room
  // guard, so that a room whose door opened while it was built empty can open again once it is done.
  void CloseDoor();
  // Opens the current room's door at once, past the door rule (the room controller's OpenDoor(true)).
  void OpenDoorNow();
  // Builds a wave map into the current room: its goods and monsters appear 0.9 s later.
  void BuildWave(const std::string& tmxid, int32_t resourcesid, RoomType roomtype);

  static std::string FirstRoomTmx();
  static std::string EmptyRoomTmx();

 protected:
  virtual void OnInit() {}
  virtual void OnDeInit() {}
  virtual bool IsLastRoom() { return true; }

 public:
  virtual void PlayerDead() {}

 protected:
  virtual void OnStartGame() {}
  virtual std::string OnGetFirstRoomTMX() { return FirstRoomTmx(); }
  virtual void OnStartGameEnd() {}
  virtual bool gotonextdoor_canopen();
  virtual void OnEnterDoorBefore() {}
  virtual void OnEnterDoorAfter() {}
  virtual std::string OnGetTmxID(int32_t roomid);
  virtual bool CanOpenDoor();
  virtual void OnOpenDoor() {}
  virtual void OnEventClose(const EventCloseTransfer&) {}
  virtual void OnMonsterDead(EntityBase*) {}
  virtual void OnPlayerHitted(int64_t) {}
  virtual void OnEnd();
  virtual void OnReceiveEvent(const std::string&, const std::any&) {}
  virtual std::any OnGetEvent(const std::string&, const std::any&) { return {}; }

  bool OnIsBattleLoad();
  void GotoNextDoor();
  void RandomNextRoom();
  void OpenDoorDelayCallBack();
  void ShowBossDeadEvent();
  // Sets the current room; every change clears the boss bar totals.
  void SetCurrentRoomID(int32_t id);
  bool NoEnemyActive() const;

  std::function<void()> mGuidEndAction;
  std::vector<std::string> mUsedMaps;
  std::map<int32_t, Room> roomList;
  int32_t currentRoomID = 0;
  int32_t maxRoomID = 0;
  int32_t doorIndex = -1;
  // The template objects by path, the current map object and its controller (held weakly).
  struct Objects;
  std::unique_ptr<Objects> mObjects;
  float mCurrentRoomTime = 0;
  std::unique_ptr<SequencePool> mSequencePool;
  int32_t mDemonRatio = 100;
};

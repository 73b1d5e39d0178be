// The per-battle game state: out of battle or in battle, the state of the current room (battle objects
// act only while it is Runing), and the move joystick's locking. Made by the battle registry on first
// use and dropped when the battle is released, so every battle starts with a fresh one.
#pragma once
#include <cstdint>

namespace engine {
class GameObject;
}

enum class RoomState : int32_t { Invalid = 0, Wait = 1, Runing = 2, Throughing = 3, Boss = 4, Over = 5 };

class GameManager {
 public:
  enum class GameState : int32_t { eMain = 0, eGaming = 1 };

  // The room state is named with :: inside the class, where RoomState() is the property of the same name.
  void SetRoomState(::RoomState state) { roomState = state; }
  void SetRunning() { roomState = ::RoomState::Runing; }
  ::RoomState RoomState() const { return roomState; }

  GameState GetGameState() const { return gameState; }
  void SetGameStateField(GameState state) { gameState = state; }
  // Stores the state; in battle closes every out-of-battle window, out of battle every in-battle one.
  void SetGameState(GameState state);

  // The move joystick of the running battle, or none.
  engine::GameObject* MoveJoy() const;
  void ShowJoy(bool show);
  void RemoveJoy();
  // Locks (false) or unlocks (true) the hero's joystick control: controllers detached and their current
  // move ended, joystick hidden; or controllers attached and joystick shown. Nothing without a hero.
  void JoyEnable(bool enable);
  // The camera back to its zero position, then the joystick destroyed.
  void EndGame();

  void StartGame() {}
  void Init() {}
  void Release() {}
  void SaveHeirChooseData(int32_t talentId_, int32_t skillId_, int32_t sickId_) {
    talentId = talentId_;
    skillId = skillId_;
    sickId = sickId_;
  }

  ::RoomState roomState = ::RoomState::Invalid;
  int32_t talentId = 0;
  int32_t skillId = 0;
  int32_t sickId = 0;
  GameState gameState = GameState::eMain;
};

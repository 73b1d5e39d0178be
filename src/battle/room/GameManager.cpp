/*
 * Stores the game state, tells the window layer when it changes, and hides, shows or destroys the
 * move joystick. The joystick steps go through MoveJoy, which looks the object up in the release
 * mode on each call, so without a release they do nothing.
 */
#include "src/battle/room/GameManager.h"

#include "engine/scene/GameObject.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/present/CameraControlM.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
#include "src/ui/WindowUI.h"

void GameManager::SetGameState(GameState state) {
  gameState = state;
  if (state == GameState::eGaming) WindowUI::GameBegin();
  if (state == GameState::eMain) WindowUI::GameOver();
}

engine::GameObject* GameManager::MoveJoy() const {
  ReleaseManager* release = GameLogic::Release();
  return release ? release->Mode()->MoveJoy : nullptr;
}

void GameManager::ShowJoy(bool show) {
  if (engine::GameObject* joy = MoveJoy()) joy->SetActive(show);
}

void GameManager::RemoveJoy() {
  if (engine::GameObject* joy = MoveJoy()) {
    engine::Object::Destroy(joy);
    // Cleared after the destroy, so that a later MoveJoy answers null and not the destroyed
    // object. MoveJoy answered non-null just above, so Release() is known to be there.
    GameLogic::Release()->Mode()->MoveJoy = nullptr;
  }
}

void GameManager::JoyEnable(bool enable) {
  EntityHero* hero = BattleLogic::Self();
  if (hero == nullptr) return;
  if (enable) {
    hero->m_MoveCtrl.RegisterJoyEvent();
    hero->m_AttackCtrl.RegisterJoyEvent();
    ShowJoy(true);
  } else {
    hero->m_MoveCtrl.RemoveJoyEvent();
    hero->m_AttackCtrl.RemoveJoyEvent();
    hero->m_MoveCtrl.OnMoveEnd();
    hero->m_AttackCtrl.OnMoveEnd();
    ShowJoy(false);
  }
}

void GameManager::EndGame() {
  if (CameraControlM* camera = CameraControlM::Instance()) camera->CameraPositionZero();
  RemoveJoy();
}

/*
 * Both conditions are read afresh on each update, so work resumes by itself.
 */
#include "src/core/PauseObject.h"

#include "engine/scene/Time.h"
#include "src/core/GameLogic.h"

void PauseObject::Update() {
  if (!GameLogic::Paused() && engine::Time::timeScale() > 0.0f) UpdateProcess();
}

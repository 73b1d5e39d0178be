// What the in-process runs ask of the game around a battle: the run under way and its rooms, and the
// home screen's play button pressed with a chosen hero.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Hero.h"
#include "src/ui/WindowUI.h"

namespace e2e {

// The battle's mode, or null when no battle runs.
inline ReleaseModeManager* Mode() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->Mode() : nullptr;
}

// The battle's rooms, or null when no battle runs.
inline RoomGenerateBase* Rooms() {
  ReleaseModeManager* mode = Mode();
  return mode != nullptr ? mode->RoomGenerate : nullptr;
}

// How many entities the battle counts as active, 0 when no battle runs.
inline int32_t Enemies() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->Entity()->GetActiveEntityCount() : 0;
}

// The battle's enemies that stand in the room: alive, shown, not the hero.
inline std::vector<EntityBase*> StandingEnemies() {
  std::vector<EntityBase*> out;
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr) return out;
  for (const engine::Ref<engine::Behaviour>& ref : release->Entity()->GetEntities()) {
    auto* e = static_cast<EntityBase*>(ref.get());
    if (e != nullptr && !e->IsSelf() && !e->GetIsDead() && e->gameObject()->activeInHierarchy()) out.push_back(e);
  }
  return out;
}

// Strikes every standing enemy down.
inline void StrikeDownEnemies() {
  for (EntityBase* e : StandingEnemies()) e->ChangeHP(nullptr, -e->m_EntityData->CurrentHP);
}

// The path of the first shown play button below t (whose own path is path), or "".
inline std::string FindPlayBelow(engine::Transform* t, const std::string& path) {
  if (!t->gameObject()->activeInHierarchy()) return "";
  if (t->gameObject()->name() == "Button_Start" || t->gameObject()->name() == "btnStart") return path;
  for (int32_t i = 0; i < t->childCount(); ++i) {
    const std::string found = FindPlayBelow(t->GetChild(i), path + "/" + t->GetChild(i)->gameObject()->name());
    if (!found.empty()) return found;
  }
  return "";
}

// On the home screen: picks the hero (unlocked) and presses play; true once pressed.
inline bool PressPlayWith(int32_t heroId) {
  if (!WindowUI::IsWindowOpened(WindowID::WindowID_Main)) return false;
  const std::string pagePath = "Game/UIRoot/Main/MainUIPanel";
  engine::GameObject* page = engine::UiTestDriver::Find(pagePath);
  const std::string play = page != nullptr ? FindPlayBelow(page->transform(), pagePath) : "";
  if (play.empty()) return false;
  LocalSave::HeroData* roster = LocalSave::Instance()->mHero();
  if (LocalSave::HeroOne* hero = roster->GetHeroOneById(heroId)) hero->IsUnlock = true;
  roster->CurrentHeroID = roster->CurrentSelectHeroID = heroId;
  return engine::EventSystem::ClickPath(play);
}

}  // namespace e2e

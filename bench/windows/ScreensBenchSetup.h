// What the screen benchmarks of this program need once: the content folder, the engine's component kinds,
// the game's UI, entity and hero-screen registrations and the shipped tables.
#pragma once
#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/base/Files.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"
#include "src/battle/entity/RegisterEntityComponents.h"
#include "src/core/Registries.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "src/tables/LocalModelManager.h"
#include "src/ui/RegisterUi.h"

inline void ReadyHeroScreens() {
  static const bool ready = [] {
    engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
    // The window benchmarks of this program may have registered the engine's kinds already.
    if (!engine::ComponentTypes::Has("Transform")) engine::RegisterSceneComponents();
    if (!engine::ComponentTypes::Has("Image")) engine::RegisterUiComponents();
    if (!engine::ComponentTypes::Has("Animation")) engine::RegisterAnimComponents();
    if (!engine::ComponentTypes::Has("ParticleSystem")) engine::RegisterWorldComponents();
    Registries::Game().Fill({RegisterUi, RegisterEntity, RegisterScreensHero});
    LocalModelManager::Instance().Init();
    return true;
  }();
  (void)ready;
}

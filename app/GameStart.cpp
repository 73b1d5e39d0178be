#include "app/GameStart.h"

#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/platform/AppHost.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"
#include "src/battle/entity/RegisterEntityComponents.h"
#include "src/hub/GameLinks.h"
#include "src/save/LocalSave.h"
#include "src/ui/RegisterUiWidgets.h"

void AttachGameStart() {
  engine::AppHost::OnStart() += [] {
    // Prefabs name their component types: every folder's types are known before anything loads.
    engine::RegisterSceneComponents();
    engine::RegisterUiComponents();
    engine::RegisterAnimComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterWorldComponents();
    RegisterUiWidgets();
    RegisterEntityComponents();
    // Every library's links, then the design tables, then the save.
    if (std::string problem = StartGameData(); !problem.empty()) engine::AppHost::FailStart(problem);
  };
  // Whatever the player changed last is on disk before the process ends.
  engine::AppHost::OnQuit() += [] {
    if (LocalSave* save = LocalSave::InstanceIfExists()) save->FlushAtQuit();
  };
}

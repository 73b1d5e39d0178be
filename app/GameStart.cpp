#include "app/GameStart.h"

#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/platform/AppHost.h"
#include "engine/ui/UiComponents.h"
#include "src/core/CoreLinks.h"
#include "src/save/LocalSave.h"
#include "src/tables/LocalModelManager.h"
#include "src/ui/RegisterUiWidgets.h"
#include "src/ui/UiLinks_Install.h"

void AttachGameStart() {
  engine::AppHost::OnStart() += [] {
    // Prefabs name their component types: every folder's types are known before anything loads.
    engine::RegisterSceneComponents();
    engine::RegisterUiComponents();
    engine::RegisterAnimComponents();
    RegisterUiWidgets();
    // The core answers the tables' and the save's upward calls (texts, clocks, draws) before either is used.
    CoreLinks::Install();
    InstallUiLinks();
    // The table models read and keep save records (the mystery-shop chance): link them first.
    LocalSave::LinkTables();
    LocalModelManager::Instance().Init();
  };
  // Whatever the player changed last is on disk before the process ends.
  engine::AppHost::OnQuit() += [] {
    if (LocalSave* save = LocalSave::InstanceIfExists()) save->FlushAtQuit();
  };
}

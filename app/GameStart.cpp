#include "app/GameStart.h"

#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/base/Files.h"
#include "engine/platform/AppHost.h"
#include "engine/ui/UiComponents.h"
#include "src/core/CoreLinks.h"
#include "src/save/LocalSave.h"
#include "src/save/SaveStartCheck.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableLoadReport.h"

void AttachGameStart() {
  engine::AppHost::OnStart() += [] {
    // Prefabs name their component types: every folder's types are known before anything loads.
    engine::RegisterSceneComponents();
    engine::RegisterUiComponents();
    engine::RegisterAnimComponents();
    // The core answers the tables' and the save's upward calls (texts, clocks, draws) before either is used.
    CoreLinks::Install();
    // Content without tables, or a save folder that cannot be used, stops the start before anything is read.
    if (std::string problem = TableLoadReport::CheckContentHoldsTables(engine::Paths::ContentDir()); !problem.empty()) {
      return engine::AppHost::FailStart(problem);
    }
    if (std::string problem = SaveStartCheck::CheckFolder(); !problem.empty()) return engine::AppHost::FailStart(problem);
    // The table models read and keep save records (the mystery-shop chance): link them first.
    LocalSave::LinkTables();
    LocalModelManager::Instance().Init();
    TableLoadReport::LogSummary();
    SaveStartCheck::InitSave();
  };
  // Whatever the player changed last is on disk before the process ends.
  engine::AppHost::OnQuit() += [] {
    if (LocalSave* save = LocalSave::InstanceIfExists()) save->FlushAtQuit();
  };
}

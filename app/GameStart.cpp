#include "app/GameStart.h"

#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/base/Files.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/platform/AppHost.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"
#include "src/core/CoreLinks.h"
#include "src/save/LocalSave.h"
#include "src/save/SaveStartCheck.h"
#include "src/save/SaveSettings.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableLoadReport.h"
#include "src/ui/RegisterUiWidgets.h"
#include "src/ui/UiLinks_Install.h"

void AttachGameStart() {
  engine::AppHost::OnStart() += [] {
    // Prefabs name their component types: every folder's types are known before anything loads.
    engine::RegisterSceneComponents();
    engine::RegisterUiComponents();
    engine::RegisterAnimComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterWorldComponents();
    RegisterUiWidgets();
    // The core answers the tables' and the save's upward calls (texts, clocks, draws) before either is used.
    CoreLinks::Install();
    InstallUiLinks();
    // Content without tables, or a save folder that cannot be used, stops the start before anything is read.
    if (std::string problem = TableLoadReport::CheckContentHoldsTables(engine::Paths::ContentDir()); !problem.empty()) {
      return engine::AppHost::FailStart(problem);
    }
    // A save that cannot be enciphered cannot be kept: rather than play a session that would be lost
    // (or set the player's files aside as unreadable), the game stops before anything is read or written.
    if (!SaveSettings::CipherUsable()) {
      return engine::AppHost::FailStart("The save cannot be opened: content/settings/save.json is missing or lacks a "
                                        "usable EncryptKey, PrefsKey or PrefsIV. Reinstall the game; no save file was "
                                        "touched");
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

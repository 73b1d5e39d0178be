#include "app/GameStart.h"

#include <cstdio>
#include <cstdlib>

#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/base/Log.h"
#include "engine/platform/AppHost.h"
#include "engine/ui/UiComponents.h"
#include "src/core/CoreLinks.h"
#include "src/save/LocalSave.h"
#include "src/save/SaveSettings.h"
#include "src/tables/LocalModelManager.h"

void AttachGameStart() {
  engine::AppHost::OnStart() += [] {
    // A save that cannot be enciphered cannot be kept: rather than play a session that would be lost
    // (or set the player's files aside as unreadable), the game stops before anything is read or written.
    if (!SaveSettings::CipherUsable()) {
      engine::Log::Error("The save cannot be opened: content/settings/save.json is missing or lacks a usable "
                         "EncryptKey, PrefsKey or PrefsIV. Reinstall the game; no save file was touched.");
      std::fflush(nullptr);
      std::_Exit(2);
    }
    // Prefabs name their component types: every folder's types are known before anything loads.
    engine::RegisterSceneComponents();
    engine::RegisterUiComponents();
    engine::RegisterAnimComponents();
    // The core answers the tables' and the save's upward calls (texts, clocks, draws) before either is used.
    CoreLinks::Install();
    // The table models read and keep save records (the mystery-shop chance): link them first.
    LocalSave::LinkTables();
    LocalModelManager::Instance().Init();
  };
  // Whatever the player changed last is on disk before the process ends.
  engine::AppHost::OnQuit() += [] {
    if (LocalSave* save = LocalSave::InstanceIfExists()) save->FlushAtQuit();
  };
}

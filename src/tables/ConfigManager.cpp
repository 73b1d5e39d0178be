#include "src/tables/ConfigManager.h"

#include <system_error>
#include <thread>

#include "engine/base/Log.h"
#include "src/tables/TableLooseFiles.h"

namespace {

// The background load's threads: joined by LoadAllConfigLocal, or at exit when nothing waited for them.
// The text table, the largest, and the work that reads it have a thread of their own beside the
// others' when the load is given such work.
std::jthread& Pending() {
  static std::jthread thread;
  return thread;
}
std::jthread& PendingTexts() {
  static std::jthread thread;
  return thread;
}

// Set while the text table is (or was) loaded by its own thread, so that the others' load skips it.
bool g_textsAside = false;

}  // namespace

ConfigManager& ConfigManager::Instance() {
  static ConfigManager* instance = new ConfigManager();  // lives as long as the app
  return *instance;
}

ConfigManager::ConfigManager() = default;
ConfigManager::~ConfigManager() = default;

void ConfigManager::LoadTables() {
  // Numbers and dates are read and written the en-US way (engine::Culture) from the start, so there is
  // no culture to switch here. Each table fills only its own member, and what a load finds wrong goes to
  // the log, which takes lines from any thread. The data folder's loose tables are listed once.
  TableLooseFiles loose;
#define DORVELIN_LOAD_TABLE(unit, Table, member, file) \
  if (!g_textsAside || static_cast<const void*>(&member) != static_cast<const void*>(&configLanguage)) \
    LoadConfigTable(member, file);
  DORVELIN_CONFIG_TABLES(DORVELIN_LOAD_TABLE)
#undef DORVELIN_LOAD_TABLE
}

void ConfigManager::LoadAllConfigLocal() {
  if (PendingTexts().joinable()) PendingTexts().join();
  if (Pending().joinable()) {
    Pending().join();
    isLoadedConfigLocal = true;
  }
  if (!isLoadedConfigLocal) {
    LoadTables();  // without the text table when its own thread loaded it
    isLoadedConfigLocal = true;
  }
  g_textsAside = false;
}

void ConfigManager::LoadAllConfigLocalInBackground(void (*textsOnThread)(), void (*tablesOnThread)()) {
  if (isLoadedConfigLocal || Pending().joinable() || PendingTexts().joinable()) return;
  if (textsOnThread != nullptr) {
    try {
      PendingTexts() = std::jthread([this, textsOnThread] {
        TableLooseFiles loose;
        LoadConfigTable(configLanguage, "ConfigLanguage");
        textsOnThread();
      });
      g_textsAside = true;
    } catch (const std::system_error&) {
      // One thread then loads every table, and the texts are built where they are first needed.
    }
  }
  try {
    Pending() = std::jthread([this, tablesOnThread] {
      LoadTables();
      if (tablesOnThread != nullptr) tablesOnThread();
    });
  } catch (const std::system_error& e) {
    engine::Log::Warning(std::string("ConfigManager: no thread for the table load (") + e.what() +
                         "); the tables load when they are first needed");
  }
}

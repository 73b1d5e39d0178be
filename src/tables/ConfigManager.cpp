#include "src/tables/ConfigManager.h"

#include <system_error>
#include <thread>

#include "engine/base/Log.h"
#include "src/tables/TableLooseFiles.h"

namespace {

// The background load's thread: joined by LoadAllConfigLocal, or at exit when nothing waited for it.
std::jthread& Pending() {
  static std::jthread thread;
  return thread;
}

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
#define DORVELIN_LOAD_TABLE(unit, Table, member, file) LoadConfigTable(member, file);
  DORVELIN_CONFIG_TABLES(DORVELIN_LOAD_TABLE)
#undef DORVELIN_LOAD_TABLE
}

void ConfigManager::LoadAllConfigLocal() {
  if (Pending().joinable()) {
    Pending().join();
    isLoadedConfigLocal = true;
  }
  if (isLoadedConfigLocal) return;
  LoadTables();
  isLoadedConfigLocal = true;
}

void ConfigManager::LoadAllConfigLocalInBackground(void (*thenOnThread)()) {
  if (isLoadedConfigLocal || Pending().joinable()) return;
  try {
    Pending() = std::jthread([this, thenOnThread] {
      LoadTables();
      if (thenOnThread != nullptr) thenOnThread();
    });
  } catch (const std::system_error& e) {
    engine::Log::Warning(std::string("ConfigManager: no thread for the table load (") + e.what() +
                         "); the tables load when they are first needed");
  }
}

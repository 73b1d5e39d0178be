#include "src/tables/ConfigManager.h"

ConfigManager& ConfigManager::Instance() {
  static ConfigManager* instance = new ConfigManager();  // lives as long as the app
  return *instance;
}

ConfigManager::ConfigManager() = default;
ConfigManager::~ConfigManager() = default;

void ConfigManager::LoadAllConfigLocal() {
  if (isLoadedConfigLocal) return;
  // Numbers and dates are read and written the en-US way (engine::Culture) from the start, so there is
  // no culture to switch here.
#define DORVELIN_LOAD_TABLE(unit, Table, member, file) LoadConfigTable(member, file);
  DORVELIN_CONFIG_TABLES(DORVELIN_LOAD_TABLE)
#undef DORVELIN_LOAD_TABLE
  isLoadedConfigLocal = true;
}

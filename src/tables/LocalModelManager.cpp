/*
 * Hands out the one manager of the table models: the test's while one is set, else a shared one
 * made on first use.
 */
#include "src/tables/LocalModelManager.h"

namespace {
LocalModelManager* testInstance = nullptr;
}  // namespace

LocalModelManager& LocalModelManager::Instance() {
  if (testInstance != nullptr) return *testInstance;
  static LocalModelManager* instance = new LocalModelManager();  // lives until the process ends
  return *instance;
}

// The manager is not owned here: the caller keeps it alive while it is set, and passes nullptr to
// go back to the shared one.
void LocalModelManager::SetInstanceForTest(LocalModelManager* manager) { testInstance = manager; }

LocalModelManager::LocalModelManager() = default;
LocalModelManager::~LocalModelManager() = default;

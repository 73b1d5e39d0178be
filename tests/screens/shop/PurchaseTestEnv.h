// Set-up of the purchase tests: the window test scene with the store wrapper and the purchase
// coordinator on a services object, a signed-in player online, the store stand-in started from the
// shipped catalogue, receipts checked on this side (no backend runs here). Restart() ends the run as a crash would and starts again from the data folder: the
// save is read back from "localsave.txt" and the store hands over what it still holds.
#pragma once
#include <string>
#include <vector>

#include "src/screens/shop/PurchaseManager.h"
#include "tests/hub/ui/UiWindowTestEnv.h"

namespace engine {
class GameObject;
}
class LocalSave;

class PurchaseTest : public UiWindowTest {
 protected:
  // The steps are in PurchaseTestEnv.cpp, compiled once for the folder's test files.
  void SetUp() override;
  void TearDown() override;
  void StartServices();
  // The process ends without writing what was waiting (or, clean, after writing it); the next run
  // reads the data folder.
  void Restart(bool clean = false);
  static PurchaseManager& Coordinator() { return *PurchaseManager::Instance(); }
  static LocalSave* Save();
  static const std::vector<std::string>& Successes();
  static const std::vector<std::string>& Failures();
  void Buy(const std::string& productId, PurchaseManager::Callback callback = nullptr);
  static std::string Id(const std::string& word) { return "com.dorvelin." + word; }

  engine::GameObject* services = nullptr;
  bool online = true;
};

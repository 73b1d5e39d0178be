// Set-up of the purchase tests: the window test scene with the store wrapper and the purchase
// coordinator on a services object, a signed-in player online, the store stand-in started from the
// shipped catalogue, receipts checked on this side (no backend runs here). Restart() ends the run as a crash would and starts again from the data folder: the
// save is read back from "localsave.txt" and the store hands over what it still holds.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/platform/StoreService.h"
#include "engine/ui/UiTestDriver.h"
#include "src/core/WuxMobileUtils.h"
#include "src/online/IAPManager.h"
#include "src/online/ReceiptCheck.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/SaveLinks.h"
#include "src/screens/shop/PurchaseManager.h"
#include "src/ui/WindowUI.h"
#include "tests/hub/ui/UiWindowTestEnv.h"

class PurchaseTest : public UiWindowTest {
 protected:
  void SetUp() override {
    UiWindowTest::SetUp();
    for (const char* f : {engine::StoreService::PurchasesFile, engine::StoreService::SwitchFile, PurchaseManager::BasketFile}) {
      std::filesystem::remove(engine::Files::Join(engine::Paths::DataDir(), f));
    }
    IAPManager::ResetForTest();
    SaveLinks::Get().GetPlayFabId = [] { return std::string("PF-TEST"); };
    SaveLinks::Get().IsNetConnect = [this] { return online; };
    WuxMobileUtils::SetInternetAvailable(true);
    StartServices();
  }
  void TearDown() override {
    IAPManager::ResetForTest();
    PurchaseManager::ResetForTest();
    WuxMobileUtils::SetInternetAvailable(false);
    UiWindowTest::TearDown();
  }
  void StartServices() {
    ReceiptCheck::CheckLocallyForTest(true);
    services = engine::GameObject::Create("Services");
    services->AddComponent<IAPManager>();
    services->AddComponent<PurchaseManager>();
    engine::UiTestDriver::Frames(1);
    KivCoreManager::OnDownloadKivConfigCompleted.Invoke(KivConfigData{}, true);
    engine::UiTestDriver::Frames(1);
  }
  // The process ends without writing what was waiting (or, clean, after writing it); the next run
  // reads the data folder.
  void Restart(bool clean = false) {
    if (clean) Save()->FlushAtQuit();
    engine::Object::Destroy(services);
    engine::UiTestDriver::Frames(1);
    IAPManager::ResetForTest();
    PurchaseManager::ResetForTest();
    LocalSave::ResetForTest();
    LocalSave::Instance()->InitData();
    WindowUI::ResetForTest();
    StartServices();
  }
  static PurchaseManager& Coordinator() { return *PurchaseManager::Instance(); }
  static LocalSave* Save() { return LocalSave::Instance(); }
  static const std::vector<std::string>& Successes() { return Save()->mPurchase()->mList; }
  static const std::vector<std::string>& Failures() { return Save()->mPurchase()->mListFailed; }
  void Buy(const std::string& productId, PurchaseManager::Callback callback = nullptr) {
    Coordinator().OnPurchaseClicked(productId, std::move(callback));
    engine::UiTestDriver::Frames(1);
  }
  static std::string Id(const std::string& word) { return "com.dorvelin." + word; }

  engine::GameObject* services = nullptr;
  bool online = true;
};

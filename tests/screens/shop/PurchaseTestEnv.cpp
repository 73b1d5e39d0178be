/*
 * Builds a purchase run, buys in it and replaces it with a new one within the same process.
 * StartServices() is shared by SetUp() and Restart(), so a first start and a later one go through
 * the same steps. The state lives in singletons and in the data folder: SetUp() clears the store
 * and basket files, while Restart() leaves them for the next run to find.
 */
#include "tests/screens/shop/PurchaseTestEnv.h"

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/platform/StoreService.h"
#include "engine/ui/UiTestDriver.h"
#include "src/core/WuxMobileUtils.h"
#include "src/online/IAPManager.h"
#include "src/online/ReceiptCheck.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/SaveLinks.h"
#include "src/ui/WindowUI.h"

void PurchaseTest::SetUp() {
  UiWindowTest::SetUp();
  for (const char* f : {engine::StoreService::PurchasesFile, engine::StoreService::SwitchFile, PurchaseManager::BasketFile}) {
    std::filesystem::remove(engine::Files::Join(engine::Paths::DataDir(), f));
  }
  IAPManager::ResetForTest();
  SaveLinks::Get().GetPlayFabId = [] { return std::string("PF-TEST"); };
  // Captures the fixture, so a test can change online midway and the next query sees it.
  SaveLinks::Get().IsNetConnect = [this] { return online; };
  WuxMobileUtils::SetInternetAvailable(true);
  StartServices();
}

void PurchaseTest::TearDown() {
  IAPManager::ResetForTest();
  PurchaseManager::ResetForTest();
  WuxMobileUtils::SetInternetAvailable(false);
  UiWindowTest::TearDown();
}

void PurchaseTest::StartServices() {
  ReceiptCheck::CheckLocallyForTest(true);
  services = engine::GameObject::Create("Services");
  services->AddComponent<IAPManager>();
  services->AddComponent<PurchaseManager>();
  engine::UiTestDriver::Frames(1);
  // The configuration comes a frame after the components are added, and a further frame lets its
  // effects run.
  KivCoreManager::OnDownloadKivConfigCompleted.Invoke(KivConfigData{}, true);
  engine::UiTestDriver::Frames(1);
}

void PurchaseTest::Restart(bool clean) {
  if (clean) Save()->FlushAtQuit();
  engine::Object::Destroy(services);
  engine::UiTestDriver::Frames(1);
  IAPManager::ResetForTest();
  PurchaseManager::ResetForTest();
  LocalSave::ResetForTest();
  // The save is loaded before the services start, so purchases handed over at the start are
  // granted to the reloaded save.
  LocalSave::Instance()->InitData();
  WindowUI::ResetForTest();
  StartServices();
}

LocalSave* PurchaseTest::Save() { return LocalSave::Instance(); }

const std::vector<std::string>& PurchaseTest::Successes() { return Save()->mPurchase()->mList; }

const std::vector<std::string>& PurchaseTest::Failures() { return Save()->mPurchase()->mListFailed; }

void PurchaseTest::Buy(const std::string& productId, PurchaseManager::Callback callback) {
  Coordinator().OnPurchaseClicked(productId, std::move(callback));
  engine::UiTestDriver::Frames(1);
}

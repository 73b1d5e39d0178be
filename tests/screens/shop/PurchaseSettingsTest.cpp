// The purchase settings: fetched when the configuration names a new version (or nothing is cached),
// read from the cache otherwise; a failed fetch serves the shipped document for that start only.
#include <gtest/gtest.h>

#include "src/core/WuxMobileUtils.h"
#include "src/online/IAPManager.h"
#include "src/online/ReceiptCheck.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "tests/screens/shop/PurchaseTestEnv.h"

namespace {

constexpr const char* kServed = R"({"AndroidProductInfos": [{"Id": "com.dorvelin.gempack1", "Price": 0.99, "Type": 0},
                                                          {"Id": "com.dorvelin.oddity", "Price": 1, "Type": 5}]})";

class PurchaseSettingsTest : public PurchaseTest {
 protected:
  void TearDown() override {
    WuxMobileUtils::SetWebGet(nullptr);
    PurchaseTest::TearDown();
  }
  // A new run's wrapper receiving the configuration of that version.
  IAPManager* StartWith(int32_t version) {
    engine::Object::Destroy(services);
    engine::UiTestDriver::Frames(1);
    IAPManager::ResetForTest();
    ReceiptCheck::CheckLocallyForTest(true);
    services = engine::GameObject::Create("Services");
    IAPManager* iap = services->AddComponent<IAPManager>();
    KivConfigData config;
    config.urlInAppPurchase = "https://settings.example/iap.json";
    config.versionIAP = version;
    KivCoreManager::OnDownloadKivConfigCompleted.Invoke(config, true);
    engine::UiTestDriver::Frames(3);
    return iap;
  }
  int fetches = 0;
  bool serve = true;
};

TEST_F(PurchaseSettingsTest, ANewVersionIsFetchedAndCachedAndAFailedFetchIsNot) {
  WuxMobileUtils::SetWebGet([this](const std::string&, std::function<void(bool, std::string)> done) {
    ++fetches;
    if (serve) {
      done(true, kServed);
    } else {
      done(false, "");
    }
  });
  LocalPrefsEncrypt::DeleteKey(IAPManager::NameFileIapConfig);
  LocalPrefsEncrypt::DeleteKey(IAPManager::KeyVersionIapConfig);
  IAPManager* iap = StartWith(3);
  EXPECT_EQ(fetches, 1);
  ASSERT_EQ(iap->GetAllProductInfo().size(), 2u);
  EXPECT_EQ(LocalPrefsEncrypt::GetInt(IAPManager::KeyVersionIapConfig, 0), 3);
  // A kind the store does not sell is not offered to it.
  EXPECT_EQ(iap->BuyProductByID("com.dorvelin.oddity"), 2);

  iap = StartWith(3);
  EXPECT_EQ(fetches, 1) << "the cached document of the same version serves";
  EXPECT_EQ(iap->GetAllProductInfo().size(), 2u);

  serve = false;
  iap = StartWith(4);
  EXPECT_EQ(fetches, 2);
  EXPECT_GT(iap->GetAllProductInfo().size(), 2u) << "the shipped document serves this start";
  EXPECT_EQ(LocalPrefsEncrypt::GetInt(IAPManager::KeyVersionIapConfig, 0), 3) << "and is not cached";
  serve = true;
  iap = StartWith(4);
  EXPECT_EQ(fetches, 3);
  EXPECT_EQ(LocalPrefsEncrypt::GetInt(IAPManager::KeyVersionIapConfig, 0), 4);
}

}  // namespace

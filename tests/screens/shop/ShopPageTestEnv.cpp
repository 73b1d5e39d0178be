#include "tests/screens/shop/ShopPageTestEnv.h"

using engine::UiTestDriver;
using Box = LocalSave::TimeBoxType;

void ShopPageTest::SetUp() {
  PurchaseTest::SetUp();
  Registries::Game().Fill({RegisterScreensMain});
  ReadyAdverts();
  LocalSave* save = Save();
  save->mStage()->CurrentChapter = 1;
  // The chest section shows once the chest system is open; no chest is free yet.
  save->mGuideData()->mGameSystemMask = 2;
  save->mGuideData()->mDiamondBox = 2;
  for (Box type : {Box::BoxChoose_DiamondNormal, Box::BoxChoose_DiamondLarge}) {
    save->UsserInfo_SetTimeBoxCount(type, 0);
    save->SetDiamondExtraCount(type, 0);
    save->SetTimeBoxTime(type, Utils::GetTimeStamp());
  }
  save->UserInfo_SetDiamond(100000);
  // An empty bag: the chest section's rule then rests on the chest system alone.
  save->mEquip()->list.clear();
  for (auto& worn : save->mEquip()->wears) worn.reset();
  // Every one-time pack on offer again.
  for (auto& [id, bought] : save->mShopOffer()->purchaseHistory) bought = false;
}

void ShopPageTest::TearDown() {
  engine::AdvertService::ResetForTest();
  PurchaseTest::TearDown();
}

ShopUICtrl* ShopPageTest::OpenPage() {
  engine::GameObject* view = engine::Resources::Instantiate("UIPanel/MainUI/0Shop");
  if (view == nullptr) return nullptr;
  GameTools::SetParentNormal(view, engine::GameObject::Find("UIRoot")->transform()->Find("Main"));
  auto* page = view->GetComponent<ShopUICtrl>();
  page->Init();
  page->Open();
  UiTestDriver::Frames(2);
  return page;
}

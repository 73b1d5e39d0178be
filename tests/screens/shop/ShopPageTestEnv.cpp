/*
 * Puts the save, the chest counts and timers, and the advert service into a known state for each
 * shop page test, and builds the page from its prefab on request. Set-up runs the purchase fixture
 * first and then edits the save that the tests reach through Save(). The page is not opened there:
 * a test first adjusts the save, for example the cleared stages, and then calls OpenPage, or
 * changes the save later and sends the page a notification.
 */
#include "tests/screens/shop/ShopPageTestEnv.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/platform/AdvertService.h"
#include "src/core/GameNode.h"
#include "src/core/GameTools.h"
#include "src/core/Registries.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave_Card.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/LocalSave_Guide.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/LocalSave_Stage.h"
#include "src/save/LocalSave_TimeBox.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/screens/shop/AdInsideUICtrl.h"
#include "src/screens/shop/BoxOpenUICtrls.h"
#include "src/screens/shop/BuyGoldSureUICtrl.h"
#include "src/screens/shop/DealUICtrls.h"
#include "src/screens/shop/OfferWindowUICtrls.h"
#include "src/screens/shop/ShopOneDiamondBox.h"
#include "src/screens/shop/ShopOneGold.h"
#include "src/screens/shop/ShopOnePacks.h"
#include "src/screens/shop/ShopUICtrl.h"
#include "src/screens/shop/ShopUI_Discount_StarCtrl.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChestModels.h"
#include "src/tables/models/OfferModels.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/Facade.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "tests/screens/AdvertsForTest.h"
#include "tests/screens/shop/PurchaseTestEnv.h"
#include "tests/ui/NoteRecorder.h"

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
    // A test that wants a free chest sets this count back to 1 itself before it clicks the chest.
    save->UsserInfo_SetTimeBoxCount(type, 0);
    save->SetDiamondExtraCount(type, 0);
    save->SetTimeBoxTime(type, Utils::GetTimeStamp());
  }
  // Tests count from this exact sum: the opening test expects 100000 less one chest price.
  save->UserInfo_SetDiamond(100000);
  // An empty bag: the chest section's rule then rests on the chest system alone.
  save->mEquip()->list.clear();
  // Worn pieces are held apart from the list, so clearing the list alone would leave them.
  for (auto& worn : save->mEquip()->wears) worn.reset();
  // Every one-time pack on offer again.
  for (auto& [id, bought] : save->mShopOffer()->purchaseHistory) bought = false;
}

void ShopPageTest::TearDown() {
  // The advert service is reached through static calls, so its state would otherwise carry over
  // into the next test.
  engine::AdvertService::ResetForTest();
  PurchaseTest::TearDown();
}

ShopUICtrl* ShopPageTest::OpenPage() {
  // A prefab that fails to load gives null, which each caller asserts on before it uses the page.
  engine::GameObject* view = engine::Resources::Instantiate("UIPanel/MainUI/0Shop");
  if (view == nullptr) return nullptr;
  GameTools::SetParentNormal(view, engine::GameObject::Find("UIRoot")->transform()->Find("Main"));
  auto* page = view->GetComponent<ShopUICtrl>();
  page->Init();
  page->Open();
  UiTestDriver::Frames(2);
  return page;
}

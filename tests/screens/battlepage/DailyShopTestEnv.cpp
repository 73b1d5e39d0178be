#include "tests/screens/battlepage/DailyShopTestEnv.h"

#include "engine/scene/Object.h"
#include "engine/ui/UiTestDriver.h"
#include "src/core/Registries.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Shop.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "src/screens/main/MainUIPageBattlePlusCtrl.h"
#include "src/screens/shop/ItemInfoUICtrl.h"
#include "src/screens/shop/ShopDailyUICtrl.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"

namespace daily_shop_test {

using engine::UiTestDriver;

void DailyShopTest::SetUp() {
  BattlePageTest::SetUp();
  Registries::Game().Fill({RegisterScreensHero});  // the item window's attribute block
  SetOnline(true);
  save = LocalSave::Instance();
  record = save->mShopDailyData();
  // Fixed goods in place of the draw: two videos (a keys good and three scrolls), a gold-for-gems good
  // (row 16: 2 gold scaled, 5 left, 40 gems, -30%) after a scrolls-for-gold one, and soul stones for gold.
  Tab(0).Items = {{1, 1}, {2, 1}};
  Tab(1).Items = {{11, 3}, {16, 5}};
  Tab(2).Items = {{23, 2}};
  save->AddCard(LocalSave::Card_GetHarvestID(), 1);
  TipsUIManager::Instance().ResetForTest();
}

ShopDaily& DailyShopTest::Tab(int32_t type) { return *record->GetShopData(type); }

ShopDailyUICtrl* DailyShopTest::OpenShop() {
  MainUIPageBattlePlusCtrl* page = OpenPage();
  if (page == nullptr || !page->ShopDaily.button) return nullptr;
  page->ShopDaily.button->onClick();
  // The page stands alone under the UI root here, above the window layers: it goes behind them.
  page->transform()->parent()->SetAsFirstSibling();
  UiTestDriver::Frames(3);
  return engine::Object::FindObjectOfType<ShopDailyUICtrl>();
}

ShopDailyItemVO* DailyShopTest::Card(ShopDailyUICtrl* shop, int32_t index) {
  engine::GameObject* view = shop->mLoopGridView->ViewOf(index);
  return view != nullptr ? view->GetComponent<ShopDailyItemVO>() : nullptr;
}

ItemInfoUICtrl* DailyShopTest::ItemWindow() { return engine::Object::FindObjectOfType<ItemInfoUICtrl>(); }

bool DailyShopTest::Tipped(const char* tid) { return TipsUIManager::Instance().Find(UiTexts::Get(tid)) != nullptr; }

int32_t DailyShopTest::Count(int32_t id) {
  const LocalSave::EquipOne* stack = save->GetPropByID(id);
  return stack != nullptr ? stack->Count : 0;
}

std::string DailyShopTest::Left(int32_t n) { return UiTexts::Get("UI_AVAILABLE") + ": " + std::to_string(n); }

}  // namespace daily_shop_test

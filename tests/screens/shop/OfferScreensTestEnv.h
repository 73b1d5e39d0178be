// The personal offer and funding windows' tests: the purchase tests' scene with the battle page, queued offers
// and the slots picked by path. Shared by OfferScreensTest.cpp and OfferScreensTestFunding.cpp.
#pragma once
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/base/WallClock.h"
#include "engine/platform/StoreService.h"
#include "src/core/GameTools.h"
#include "src/core/Registries.h"
#include "src/save/FileUtils.h"
#include "src/save/GrowthFundingData.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Stage.h"
#include "src/save/PersonalOfferData.h"
#include "src/screens/main/MainUIPageBattlePlusCtrl.h"
#include "src/screens/main/RegisterBattlePage.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/screens/shop/FundingUICtrls.h"
#include "src/screens/shop/PersonalOfferUICtrls.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/OfferModels.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/Facade.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/shop/PurchaseTestEnv.h"

namespace offer_screens_test {

using engine::UiTestDriver;
using Kind = engine::StoreService::Outcome::Kind;
using Item = PersonalOfferDataManager::PersonalOfferItem;

class OfferScreensTest : public PurchaseTest {
 protected:
  static constexpr int32_t kOffer = 5;  // the fusion offer: its Shop row carries the product
  void SetUp() override {
    PurchaseTest::SetUp();
    Registries::Game().Fill({RegisterScreensMain, RegisterScreensHero});
    InstallBattlePageLinks();
    Offers()->offerDict.clear();
    Offers()->listQueueOffer.clear();
  }
  static PersonalOfferDataManager::PersonalOfferData* Offers() { return Save()->mPersonalOffer(); }
  static std::string Product() { return LocalModelManager::Instance().ShopModel().GetBeanById(kOffer)->ProductID; }
  // Selection codes whose item sets are not empty, in code order.
  static std::vector<int32_t> Codes(size_t n) {
    std::vector<int32_t> out;
    for (int32_t code = 101; code <= 166 && out.size() < n; ++code)
      if (!LocalModelManager::Instance().EquipStatModel().GetSIDPersonalOffer(code).empty()) out.push_back(code);
    return out;
  }
  // An offer on display for an hour: 300 gems, then one selection slot per code.
  static void PutOffer(const std::vector<int32_t>& codes, int64_t secondsLeft = 3600) {
    std::vector<DropModel::DropData> rewards{{PropType::eCurrency, 2, 300}};
    for (int32_t code : codes) rewards.emplace_back(PropType::ePersonalOffer, code, 1);
    PersonalOfferDataManager::PersonalOfferProperty offer;
    offer.ID = kOffer;
    const int64_t now = engine::WallClock::UtcNowSeconds();
    offer.StartTime = now - 10;
    offer.ExpiredTime = now + secondsLeft;
    offer.Basket = PersonalOfferDataManager::PersonalOfferData::SetRewardToBasket(rewards);
    Offers()->offerDict[kOffer] = offer;
  }
  MainUIPageBattlePlusCtrl* OpenPage() {
    // Under the main window's layer, as the home screen holds it: the windows draw over it.
    engine::GameObject* view = engine::Resources::Instantiate("UIPanel/MainUI/2BattlePlus");
    if (view == nullptr) return nullptr;
    GameTools::SetParentNormal(view, engine::GameObject::Find("UIRoot")->transform()->Find("Main"));
    engine::Transform* offset = view->transform()->Find("offset");
    auto* page = offset ? offset->gameObject()->GetComponent<MainUIPageBattlePlusCtrl>() : nullptr;
    if (page == nullptr) return nullptr;
    page->Init();
    page->OnLanguageChange();
    page->Open();
    UiTestDriver::Frames(3);
    return page;
  }
  template <class T>
  static T* Find() { return engine::Object::FindObjectOfType<T>(); }
  static bool Open(WindowID id) { return WindowUI::IsWindowOpened(id); }
  // Picks the first item of the current slot by tapping its icon.
  static int32_t PickFirst() {
    auto* select = Find<PersonalOfferItemSelect>();
    engine::GameObject* view = select->gridView->ViewOf(0);
    if (view == nullptr) return 0;
    auto* item = view->GetComponent<POAvailableSelectItem>();
    if (item == nullptr || !item->mEquipCtrl) {
      ADD_FAILURE() << "no choosable item";
      return 0;
    }
    EXPECT_TRUE(UiTestDriver::Click(PathOf(item->mEquipCtrl->gameObject())));
    return item->itemId;
  }
};

}  // namespace offer_screens_test

// The shop page tests' fixture: the purchase scene with the home screen's classes, the chest system open
// and nothing free yet, a full purse of gems, an empty bag and every one-time pack on offer again; the page
// built as the home screen holds it. Shared by the shop page's test files, split by theme.
#pragma once
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/Resources.h"
#include "engine/base/WallClock.h"
#include "engine/platform/AdvertService.h"
#include "src/core/GameTools.h"
#include "src/core/Registries.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/LocalSave_Guide.h"
#include "src/save/LocalSave_Stage.h"
#include "src/save/LocalSave_TimeBox.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/screens/shop/BoxOpenUICtrls.h"
#include "src/screens/shop/DealUICtrls.h"
#include "src/screens/shop/OfferWindowUICtrls.h"
#include "src/tables/models/OfferModels.h"
#include "src/screens/shop/ShopOneDiamondBox.h"
#include "src/screens/shop/ShopOnePacks.h"
#include "src/screens/shop/ShopUI_Discount_StarCtrl.h"
#include "src/screens/shop/AdInsideUICtrl.h"
#include "src/screens/shop/BuyGoldSureUICtrl.h"
#include "src/screens/shop/ShopOneGold.h"
#include "src/save/LocalSave_Card.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/ui/SpriteManager.h"
#include "src/core/GameNode.h"
#include "src/ui/TipsUIManager.h"
#include "engine/base/Log.h"
#include "src/save/LocalSave_Shop.h"
#include "src/tables/models/ShopModels.h"
#include "src/screens/shop/ShopUICtrl.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChestModels.h"
#include "src/ui/Facade.h"
#include "src/ui/UiTexts.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "tests/screens/AdvertsForTest.h"
#include "tests/ui/NoteRecorder.h"
#include "tests/screens/shop/PurchaseTestEnv.h"

class ShopPageTest : public PurchaseTest {
 protected:
  // Out of line: compiled once for the page's test files.
  void SetUp() override;
  void TearDown() override;
  // The page as the home screen holds it: built once, then opened.
  ShopUICtrl* OpenPage();
  static void Seconds(float s) {
    engine::UiTestDriver::Frames(static_cast<int32_t>(s / engine::UiTestDriver::kFrameDelta + 0.5f));
  }

  static float Top(ShopUICtrl* page, const char* name) { return page->Created(name)->mRectTransform()->anchoredPosition().y; }
  static float Height(ShopUICtrl* page, const char* name) { return page->Created(name)->mRectTransform()->sizeDelta().y; }
  static bool Shown(ShopUICtrl* page, const char* name) {
    ShopOneBase* s = page->Created(name);
    return s != nullptr && s->gameObject()->activeSelf();
  }
  static ShopOneDiamondBox* Chests(ShopUICtrl* page) { return dynamic_cast<ShopOneDiamondBox*>(page->Created("ShopOneDiamondBox")); }
  static const ChestEpic& Epic() { return *LocalModelManager::Instance().ChestEpicModel().GetBeanById(1); }
  static size_t Pieces() { return Save()->GetHaveEquips(true).size(); }
};

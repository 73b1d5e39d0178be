// The shop page tests' fixture: the purchase scene with the home screen's classes, the chest system open
// and nothing free yet, a full purse of gems, an empty bag and every one-time pack on offer again; the page
// built as the home screen holds it. Shared by the shop page's test files, split by theme; each of them
// includes the game's headers it uses.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "src/screens/shop/ShopOneDiamondBox.h"
#include "src/screens/shop/ShopUICtrl.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChestModels.h"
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

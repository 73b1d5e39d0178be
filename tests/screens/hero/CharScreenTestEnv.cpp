/*
 * Puts the save, the preferences and the window proxies into a known state before each character
 * page test, and cleans up after it. A test normally adds its pieces first, then calls OpenPage,
 * which reaches the page through its tab and stores page and pagePath. Board, BagIds and CellOf
 * read those two, so they work only after OpenPage. Pieces go in and out through the shared
 * LocalSave, which outlives the fixture; that is why the bag is emptied at both ends of a test.
 */
#include "tests/screens/hero/CharScreenTestEnv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/WorldComponents.h"
#include "src/battle/entity/RegisterEntityComponents.h"
#include "src/core/Registries.h"
#include "src/core/Utils.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/screens/battle/RegisterBattleScreens.h"
#include "src/screens/hero/CharUICtrl.h"
#include "src/screens/hero/EquipOneCtrl.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "src/screens/main/MainModuleMediator.h"
#include "src/ui/Facade.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/hero/BagPieces.h"

namespace char_screen_test {

void CharScreenTest::SetUp() {
  MainScreenTest::SetUp();
  if (!engine::ComponentTypes::Has("ParticleSystem")) engine::RegisterWorldComponents();
  Registries::Game().Fill({RegisterEntity, RegisterScreensBattle, RegisterScreensHero});
  TipsUIManager::Instance().ResetForTest();
  guide.mEquip.process = 3;  // the equipment tab opens once its guide is over
  save = LocalSave::Instance();
  // EmptyBag works through save and bag, so both are set before it is called.
  bag = save->mEquip();
  EmptyBag();
  files.Take();
  bag->ArtifactEquip(0);
  // Level 1 keeps the artifacts locked. One test raises the level to open them and leaves it
  // raised.
  save->userInfo->Level = 1;
  LocalPrefsEncrypt::SetInt(CharSortCtrl::kPrefKey, 0);
  // Tests take a registered proxy as proof that a tap opened its window, so one left by an earlier
  // test would let them pass wrongly.
  for (const char* name : {"HeroListProxy", "EquipCombineProxy", "ArtifactListProxy", "EquipInfoModuleProxy"})
    Facade::Instance().RemoveProxy(name);
}

void CharScreenTest::TearDown() {
  EmptyBag();
  files.Restore();  // the files the writer wrote too: a later set-up reads them
  LocalPrefsEncrypt::SetInt(CharSortCtrl::kPrefKey, 0);
  MainScreenTest::TearDown();
}

void CharScreenTest::EmptyBag() {
  for (auto it = bag->list.begin(); it != bag->list.end();) {
    // The key is copied and the iterator moved on before the removal, which ends the entry's life
    // and that of any iterator to it.
    const std::string uid = it->first;
    ++it;
    save->Equip_Remove(uid);
  }
}

std::string CharScreenTest::Add(int32_t equipId, int32_t level, int32_t count) {
  return herotest::AddPiece(bag, equipId, level, count);
}

// Seven pieces are added and one is worn, so the bag shows six cells: a stack takes one cell
// whatever its count, such as the 15 scrolls.
void CharScreenTest::FixtureBag() {
  wornBow = Add(kBow1, 3);
  save->EquipWear(*bag->GetEquipByUniqueID(wornBow), 0);
  bagBow = Add(kBow4, 7);
  Add(kSword2);
  Add(kVest3, 2);
  Add(kRing2);
  Add(kScroll, 1, 15);
  Add(kSoul, 1, 40);
}

// A failed ASSERT returns from this method only, and page is still null if the page was not
// reached. A test that adds pieces afterwards calls UpdateEquipsList itself.
void CharScreenTest::OpenPage() {
  OpenMain();
  ASSERT_TRUE(UiTestDriver::Click(TabButton(1), 3));
  UiTestDriver::Frames(60);
  ASSERT_EQ(MainModuleMediator::Current()->currentPage, 1);
  engine::GameObject* root = Find(std::string(kMain) + "/ScrollView/ScrollView/Viewport/Content/1_char/1Char");
  ASSERT_NE(root, nullptr) << "the character page is not built";
  pagePath = PathOf(root);
  page = root->GetComponent<CharUICtrl>();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->bOpened);
}

std::string CharScreenTest::Board(const std::string& rest) const {
  return pagePath + "/window/mScrollRectBase/Content/board/" + rest;
}

// Gives table ids in cell order, so two copies of one sword appear as the same number twice. Cells
// without a piece are skipped.
std::vector<int32_t> CharScreenTest::BagIds() const {
  std::vector<int32_t> ids;
  for (EquipOneCtrl* cell : page->mEquipItemList)
    if (cell != nullptr && cell->equipdata() != nullptr) ids.push_back(cell->equipdata()->EquipID);
  return ids;
}

// Returns null for a piece with no bag cell, which is how tests see that a worn piece has left the
// bag.
EquipOneCtrl* CharScreenTest::CellOf(const std::string& uid) const {
  for (EquipOneCtrl* cell : page->mEquipItemList)
    if (cell != nullptr && cell->equipdata() != nullptr && cell->equipdata()->UniqueID == uid) return cell;
  return nullptr;
}

// The fallback of -1, -1 equals none of the positions the tests expect, so a missing component
// fails the comparison instead of crashing.
engine::Vector2 CharScreenTest::Anchored(engine::Component* c) {
  auto* rect = c != nullptr ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
  return rect != nullptr ? rect->anchoredPosition() : engine::Vector2{-1.0f, -1.0f};
}

// The frames let the window finish closing before the test goes on to tap the page.
void CharScreenTest::CloseAndSettle(WindowID id) {
  WindowUI::CloseWindow(id);
  UiTestDriver::Frames(30);
}

}  // namespace char_screen_test

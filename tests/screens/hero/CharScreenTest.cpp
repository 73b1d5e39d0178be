// The character page on the shipped templates and tables, reached by its tab on the home screen: the
// hero line, the slots and the bag laid out from a fixture bag, the materials header, the sort and its
// preference, the buttons to the hero list, the workshop and the artifacts, a bag tap to the equipment
// window (and none while the bag still moves), and a drag scrolling the bag.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/battle/entity/SelfAttributeData.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/screens/hero/CharUICtrl.h"
#include "src/screens/hero/EquipInfoModuleProxy.h"
#include "src/screens/main/MainModuleMediator.h"
#include "src/tables/GameConfig.h"
#include "src/ui/Facade.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/hero/CharScreenTestEnv.h"

namespace {

using EquipOne = LocalSave::EquipOne;
using engine::UiTestDriver;
using namespace char_screen_test;

TEST_F(CharScreenTest, TheTabOpensThePageWithTheHeroLineTheSlotsAndTheBag) {
  FixtureBag();
  OpenPage();
  const LocalSave::HeroOne* hero = save->GetHero();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(UiTestDriver::ReadText(Board("TxtHeroName")), hero->ShowName());
  std::unique_ptr<SelfAttributeData> shown = BattleLogic::SelfAttributeShow();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(UiTestDriver::ReadText(Board("Hp/HpAttribute")), std::to_string(shown->attribute.HPValue.Value));
  EXPECT_EQ(UiTestDriver::ReadText(Board("Att/AttAttribute")), std::to_string(shown->attribute.AttackValue.Value));
  EXPECT_FALSE(UiTestDriver::ReadText(Board("Hp/HpAttribute")).value_or("").empty());

  // Slot 0 holds the worn bow; the others are empty.
  ASSERT_EQ(page->mEquipBGList.size(), 6u);
  ASSERT_NE(page->mEquipBGList[0]->equipdata(), nullptr);
  EXPECT_EQ(page->mEquipBGList[0]->equipdata()->UniqueID, wornBow);
  for (size_t i = 1; i < 6; ++i) EXPECT_FALSE(page->mEquipBGList[i]->GetIsWear()) << i;

  // The bag by quality (highest first), then the materials by id; the worn piece is not in it.
  EXPECT_EQ(BagIds(), (std::vector<int32_t>{kBow4, kVest3, kSword2, kRing2, kScroll, kSoul}));
  for (size_t i = 0; i < 4; ++i) {
    const engine::Vector2 at = Anchored(page->mEquipItemList[i]);
    EXPECT_FLOAT_EQ(at.x, -280.0f + 140.0f * static_cast<float>(i)) << i;
    EXPECT_FLOAT_EQ(at.y, -83.0f) << i;
  }
  // One row of pieces: the materials header at -83 - 140 + 70, their first row 50 below the free line.
  EXPECT_TRUE(page->mMaterialLineCtrl->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(Anchored(page->mMaterialLineCtrl.get()).y, -153.0f);
  EXPECT_FLOAT_EQ(Anchored(page->mEquipItemList[4]).y, -273.0f);
  EXPECT_EQ(UiTestDriver::ReadText(pagePath + "/window/mScrollRectBase/Content/bagParent/Text_EmptyHolder"), "");
  for (const std::string& cut : UiTestDriver::TextsThatDoNotFit())
    EXPECT_EQ(cut.find("/1Char/"), std::string::npos) << "cut off: " << cut;
  Shot("CharPage");
}

TEST_F(CharScreenTest, MaterialsOnlyPutTheHeaderAtMinus13AndAnEmptyBagSaysSo) {
  OpenPage();
  EXPECT_EQ(UiTestDriver::ReadText(pagePath + "/window/mScrollRectBase/Content/bagParent/Text_EmptyHolder"),
            UiTexts::Get("no_equipment_UI"));
  EXPECT_FALSE(page->mMaterialLineCtrl->gameObject()->activeSelf());

  Add(kScroll, 1, 15);
  page->UpdateEquipsList();
  UiTestDriver::Frames(30);
  EXPECT_TRUE(page->mMaterialLineCtrl->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(Anchored(page->mMaterialLineCtrl.get()).y, -13.0f);
  ASSERT_EQ(page->mEquipItemList.size(), 1u);
  EXPECT_FLOAT_EQ(Anchored(page->mEquipItemList[0]).y, -133.0f);
  EXPECT_EQ(UiTestDriver::ReadText(pagePath + "/window/mScrollRectBase/Content/bagParent/Text_EmptyHolder"), "");
}

TEST_F(CharScreenTest, TheSortButtonSwitchesOrdersAndThePreferenceKeepsIt) {
  FixtureBag();
  OpenPage();
  const std::string sortButton = pagePath + "/window/mScrollRectBase/Content/mCollectionsParent/mSortCtrl/Button_Sort";
  EXPECT_EQ(UiTestDriver::ReadText(sortButton + "/Text_Sort"), UiTexts::Get("EquipUI_Sort_Quality"));
  ASSERT_TRUE(UiTestDriver::Click(sortButton, 40));
  EXPECT_EQ(LocalPrefsEncrypt::GetInt(CharSortCtrl::kPrefKey, -1), 1);
  EXPECT_EQ(UiTestDriver::ReadText(sortButton + "/Text_Sort"), UiTexts::Get("EquipUI_Sort_Position"));
  // By slot: weapons (1), the vest (2), the ring (4); by quality within a slot.
  EXPECT_EQ(BagIds(), (std::vector<int32_t>{kBow4, kSword2, kVest3, kRing2, kScroll, kSoul}));
  ASSERT_TRUE(UiTestDriver::Click(sortButton, 40));
  EXPECT_EQ(LocalPrefsEncrypt::GetInt(CharSortCtrl::kPrefKey, -1), 0);
  EXPECT_EQ(BagIds(), (std::vector<int32_t>{kBow4, kVest3, kSword2, kRing2, kScroll, kSoul}));
}

TEST_F(CharScreenTest, CopiesOfOnePieceSortTheSameWayWhateverTheirOrderBefore) {
  std::vector<std::string> uids;
  for (int32_t i = 0; i < 6; ++i) uids.push_back(Add(kBow1));
  Add(kBow4);
  for (int32_t type : {0, 1}) {
    std::vector<EquipOne*> forward = save->GetProps(EquipType::eEquip, false);
    std::vector<EquipOne*> backward(forward.rbegin(), forward.rend());
    CharSortCtrl::Sort(forward, type);
    CharSortCtrl::Sort(backward, type);
    EXPECT_EQ(forward, backward) << "sort type " << type;
    ASSERT_EQ(forward.size(), 7u);
    EXPECT_EQ(forward[0]->EquipID, kBow4);
  }
}

TEST_F(CharScreenTest, TheButtonsOpenTheHeroListTheWorkshopAndTheArtifacts) {
  FixtureBag();
  OpenPage();
  ASSERT_TRUE(UiTestDriver::Click(Board("Button_HeroList"), 20));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_HeroList));
  EXPECT_NE(Facade::Instance().RetrieveProxy("HeroListProxy"), nullptr);
  CloseAndSettle(WindowID::WindowID_HeroList);

  ASSERT_TRUE(UiTestDriver::Click(Board("Button_Combine"), 20));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipCombine));
  EXPECT_NE(Facade::Instance().RetrieveProxy("EquipCombineProxy"), nullptr);
  CloseAndSettle(WindowID::WindowID_EquipCombine);

  // Artifacts locked: the lock shows and a tap names the account level they need.
  ASSERT_FALSE(GameConfig::GetOpenArtifact());
  EXPECT_TRUE(Active(Board("BtnArtifact/ArtLock")));
  ASSERT_TRUE(UiTestDriver::Click(Board("BtnArtifact"), 10));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_ArtifactList));
  EXPECT_NE(TipsUIManager::Instance().Find(UiTexts::Get("EquipUI_Unlock", {GameConfig::GetOpenArtifactRequirement()})), nullptr);

  // Open and none worn: the plus, and the list.
  save->userInfo->Level = GameConfig::GetOpenArtifactRequirement();
  page->UpdateArtifact();
  EXPECT_FALSE(Active(Board("BtnArtifact/ArtLock")));
  EXPECT_TRUE(Active(Board("BtnArtifact/ArtPlus")));
  ASSERT_TRUE(UiTestDriver::Click(Board("BtnArtifact"), 20));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_ArtifactList));
  CloseAndSettle(WindowID::WindowID_ArtifactList);
}

TEST_F(CharScreenTest, ABagTapOpensTheEquipmentWindowButNotWhileTheBagMoves) {
  FixtureBag();
  OpenPage();
  EquipOneCtrl* cell = CellOf(bagBow);
  ASSERT_NE(cell, nullptr);
  page->mScrollRectBase->SetVelocity({0.0f, 900.0f});
  cell->OnClickEvent(cell);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipInfo));
  page->mScrollRectBase->StopMovement();

  cell->OnClickEvent(cell);
  UiTestDriver::Frames(20);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipInfo));
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(EquipInfoModuleProxy::NAME);
  ASSERT_NE(proxy, nullptr);
  const auto* transfer = std::any_cast<EquipInfoModuleProxy::Transfer>(&proxy->Data);
  ASSERT_NE(transfer, nullptr);
  EXPECT_EQ(transfer->one.UniqueID, bagBow);
  EXPECT_TRUE(transfer->wearcallback);
  CloseAndSettle(WindowID::WindowID_EquipInfo);
}

TEST_F(CharScreenTest, AnUpwardDragScrollsTheBagAndNotThePages) {
  for (int32_t i = 0; i < 20; ++i) Add(kSword2);
  OpenPage();
  engine::RectTransform* content = page->mScrollRectBase->content();
  ASSERT_NE(content, nullptr);
  const float before = content->anchoredPosition().y;
  ASSERT_TRUE(page->mInsideCtrl && page->mInsideCtrl->anotherScrollRect) << "no outer scroll";
  // The finger goes up the screen (screen y grows downward): the bag follows, the pages stay.
  ASSERT_TRUE(UiTestDriver::Drag(pagePath + "/window/mScrollRectBase", {0.0f, -400.0f}, 12));
  UiTestDriver::Frames(2);
  EXPECT_GT(std::abs(content->anchoredPosition().y - before), 100.0f);
  EXPECT_EQ(MainModuleMediator::Current()->currentPage, 1);
}

}  // namespace

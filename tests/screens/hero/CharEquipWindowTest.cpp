// The character page's wear flying into its slot and recorded, the slot choice of a third pet, and the
// weapon check after the hero list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/save/LocalSave_Hero.h"
#include "src/screens/hero/CharUICtrl.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/ui/UiTexts.h"
#include "tests/screens/hero/CharScreenTestEnv.h"

namespace {

using EquipOne = LocalSave::EquipOne;
using engine::UiTestDriver;
using namespace char_screen_test;

// WearCallBack is called directly, in place of a press on the window's wear button. It takes no
// argument, so the tap on the cell beforehand is what names the piece. A bow goes straight to slot
// 0 with no slot to choose, although that slot already holds wornBow.
TEST_F(CharScreenTest, WearingABowSwapsItIntoSlotZeroAndSavesIt) {
  FixtureBag();
  OpenPage();
  EquipOneCtrl* cell = CellOf(bagBow);
  ASSERT_NE(cell, nullptr);
  cell->OnClickEvent(cell);
  UiTestDriver::Frames(20);
  CloseAndSettle(WindowID::WindowID_EquipInfo);
  page->WearCallBack();
  // Read before a frame runs, while the bow is still on its way. The 40 frames after this give the
  // flight time to end and the page time to return to eNormal.
  EXPECT_EQ(page->state, CharUICtrl::UIState::eEmptyWearing);
  UiTestDriver::Frames(40);
  EXPECT_EQ(page->state, CharUICtrl::UIState::eNormal);
  ASSERT_NE(page->mEquipBGList[0]->equipdata(), nullptr);
  EXPECT_EQ(page->mEquipBGList[0]->equipdata()->UniqueID, bagBow);
  EXPECT_NE(CellOf(wornBow), nullptr) << "the old bow is back in the bag";
  EXPECT_EQ(CellOf(bagBow), nullptr);
  // The record the writer saves.
  ASSERT_FALSE(bag->wears.empty());
  EXPECT_EQ(bag->wears[0].value_or(""), bagBow);
  // A piece that is not worn has WearIndex -1, so the old bow must be released as well as replaced
  // in wears[0].
  EXPECT_EQ(bag->GetEquipByUniqueID(wornBow)->WearIndex, -1);
}

TEST_F(CharScreenTest, AThirdPetOffersOnlyThePetSlotsAndATapOutsideChangesNothing) {
  // Slots 4 and 5 are both filled before the page opens, so pet3 has no empty slot and the page
  // has to ask which pet to replace.
  const std::string pet1 = Add(1060101), pet2 = Add(1060102), pet3 = Add(1060103);
  save->EquipWear(*bag->GetEquipByUniqueID(pet1), 4);
  save->EquipWear(*bag->GetEquipByUniqueID(pet2), 5);
  OpenPage();
  // Run twice below. The cell is looked up again on each run, because the bag's cells may have
  // changed since the last one.
  auto choose = [&] {
    EquipOneCtrl* cell = CellOf(pet3);
    ASSERT_NE(cell, nullptr);
    cell->OnClickEvent(cell);
    UiTestDriver::Frames(20);
    CloseAndSettle(WindowID::WindowID_EquipInfo);
    page->WearCallBack();
    UiTestDriver::Frames(40);
  };
  choose();
  EXPECT_EQ(page->state, CharUICtrl::UIState::eWear);
  // Slots 0 to 3 must not offer themselves, while 4 and 5 must: i >= 4 is the expected value for
  // each.
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(page->mEquipBGList[static_cast<size_t>(i)]->AddShown(), i >= 4) << i;
  EXPECT_EQ(UiTestDriver::ReadText(PathOf(page->mEquipBGList[4]->gameObject()) + "/EquipBG/fg/Image_Add/addparent/Image_Shadow/Text_Add"),
            UiTexts::Get("EquipUI_ClickChange"));

  // A tap on the board between the slots (the showcase's own button covers its middle).
  ASSERT_TRUE(page->Button_Light && page->Button_Light->onClick);
  page->Button_Light->onClick();
  UiTestDriver::Frames(10);
  EXPECT_EQ(page->state, CharUICtrl::UIState::eNormal);
  EXPECT_EQ(bag->wears[4].value_or(""), pet1);
  EXPECT_EQ(bag->wears[5].value_or(""), pet2);
  for (const auto& slot : page->mEquipBGList) EXPECT_FALSE(slot->AddShown());

  // Chosen again, a tap on slot 5 flies it in and the bat there goes back to the bag.
  choose();
  ASSERT_EQ(page->state, CharUICtrl::UIState::eWear);
  // The argument is the slot's index in mEquipBGList, so pet2 is replaced and pet1 in slot 4 is
  // left alone.
  page->OnClickWearAdd(5);
  EXPECT_EQ(page->state, CharUICtrl::UIState::eWearing);
  UiTestDriver::Frames(40);
  EXPECT_EQ(page->state, CharUICtrl::UIState::eNormal);
  EXPECT_EQ(bag->wears[5].value_or(""), pet3);
  EXPECT_NE(CellOf(pet2), nullptr);
}

TEST_F(CharScreenTest, TheWeaponCheckTakesOffOnlyAWeaponOfAnotherClass) {
  FixtureBag();
  OpenPage();
  const int32_t heroClass = save->GetHero()->Class();
  ASSERT_EQ(heroClass, bag->GetEquipByUniqueID(wornBow)->Class());
  page->CheckHeroWeapon();
  EXPECT_EQ(save->Equip_GetWeaponUniqueID().value_or(""), wornBow) << "same class stays";

  // A weapon of class 0 fits every hero.
  EquipStat* row = const_cast<EquipStat*>(LocalModelManager::Instance().EquipStatModel().GetBeanById(kBow1));
  ASSERT_NE(row, nullptr);
  // The row belongs to the table that the whole program shares, so it is copied here and written
  // back at the end. Otherwise later tests would read the changed class.
  const EquipStat saved = *row;
  // One more than the hero's class is a different class whatever the hero's is.
  row->Class = heroClass + 1;
  // Clear follows each edit of the row, the final restore included, so that the piece is next read
  // against the row as it then stands.
  bag->GetEquipByUniqueID(wornBow)->Clear();
  page->CheckHeroWeapon();
  EXPECT_FALSE(save->Equip_GetWeaponUniqueID().has_value()) << "another class comes off";
  // The check has just taken the bow off. It is worn again so that the class 0 case has a weapon
  // to keep.
  save->EquipWear(*bag->GetEquipByUniqueID(wornBow), 0);
  row->Class = 0;
  bag->GetEquipByUniqueID(wornBow)->Clear();
  page->CheckHeroWeapon();
  EXPECT_EQ(save->Equip_GetWeaponUniqueID().value_or(""), wornBow) << "class 0 stays";
  *row = saved;
  bag->GetEquipByUniqueID(wornBow)->Clear();
}

}  // namespace

// The equipment window's upgrade, wear and dismantle from a bag cell, each on disk; the character page as
// a window of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/save/LocalSave_SaveData.h"
#include "src/screens/hero/CharUICtrl.h"
#include "src/screens/hero/EquipDismantleUICtrl.h"
#include "src/screens/hero/EquipInfoUICtrl.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/hero/CharScreenTestEnv.h"

namespace {

using EquipOne = LocalSave::EquipOne;
using engine::UiTestDriver;
using namespace char_screen_test;

// A bag cell's window: "Lv.: 1/20", its upgrade to 2, its wear flying the piece into slot 0, then from the
// slot its dismantle through window 75 to the reward window; after each step and the writer's pass the
// files hold the level, the slot, the gold and the materials, and at last no piece.
TEST_F(CharScreenTest, TheEquipmentWindowUpgradesWearsAndDismantlesABagPieceOnDisk) {
  const std::string bow = Add(kBow1);
  Add(kScroll, 1, 3);
  save->Modify_Gold(100 - save->GetGold(), false, "test");
  OpenPage();
  auto drain = [&] {
    while (save->WriterPassForTest() >= 0) {
    }
  };
  auto equipFile = [] { return FileUtils::GetXml<LocalSave::EquipData>("localequip.txt"); };
  auto gold = [] { return FileUtils::GetXml<LocalSave::SaveData>("localsave.txt")->userInfo.Gold; };
  EquipOneCtrl* cell = CellOf(bow);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(cell->mButton->gameObject()), 3));
  UiTestDriver::Frames(20);
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipInfo));
  auto* win = engine::Object::FindObjectOfType<EquipInfoUICtrl>();
  ASSERT_NE(win, nullptr);
  const std::string info = PathOf(win->gameObject());
  EXPECT_EQ(UiTestDriver::ReadText(info + "/bg/Text_EquipInfo"), UiTexts::Get("EquipUI_Level") + ": 1/20");

  ASSERT_TRUE(UiTestDriver::Click(info + "/bg/upgradeparent/Button_Upgrade", 3));
  UiTestDriver::Frames(40);  // the level line is redrawn inside the level-up show
  EXPECT_EQ(UiTestDriver::ReadText(info + "/bg/Text_EquipInfo"), UiTexts::Get("EquipUI_Level") + ": 2/20");
  drain();
  EXPECT_EQ(equipFile()->list.at(bow).Level, 2);
  EXPECT_EQ(equipFile()->list.at(save->GetPropByID(kScroll)->UniqueID).Count, 2);
  EXPECT_EQ(gold(), 0);
  UiTestDriver::Frames(60);
  EXPECT_EQ(CellOf(bow)->Text_Level->text(), "Lv.2") << "the page redrew the cell";

  ASSERT_TRUE(UiTestDriver::Click(info + "/bg/wearparent/Button_Wear", 3));
  UiTestDriver::Frames(60);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipInfo));
  EXPECT_EQ(page->state, CharUICtrl::UIState::eNormal);
  ASSERT_NE(page->mEquipBGList[0]->equipdata(), nullptr);
  EXPECT_EQ(page->mEquipBGList[0]->equipdata()->UniqueID, bow);
  drain();
  EXPECT_EQ(equipFile()->wears[0].value_or(""), bow);

  // From the slot: the window shows the take-off label; its dismantle goes through window 75.
  page->OnClickWearAdd(0);
  UiTestDriver::Frames(20);
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipInfo));
  EXPECT_EQ(UiTestDriver::ReadText(info + "/bg/wearparent/Button_Wear/Text_Wear"), UiTexts::Get("EquipUI_ButtonUnwear"));
  ASSERT_TRUE(UiTestDriver::Click(info + "/bg/Button_Dismantle", 3));
  UiTestDriver::Frames(20);
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipDismantle));
  auto* dis = engine::Object::FindObjectOfType<EquipDismantleUICtrl>();
  ASSERT_NE(dis, nullptr);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(dis->ButtonDismantle->gameObject()), 3));
  UiTestDriver::Frames(30);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipInfo));
  EXPECT_EQ(page->mEquipBGList[0]->equipdata(), nullptr);
  drain();
  auto file = equipFile();
  EXPECT_EQ(file->list.count(bow), 0u);
  EXPECT_FALSE(file->wears[0].has_value());
  // Level 2: the base 500 and 2 plus the first step's 100 and 1.
  EXPECT_EQ(gold(), 600);
  EXPECT_EQ(file->list.at(save->GetPropByID(kScroll)->UniqueID).Count, 2 + 3);
  CloseAndSettle(WindowID::WindowID_RewardSimple);
}

// Window 8, which nothing in the game opens: the page as a window of its own, whose close button closes it.
TEST_F(CharScreenTest, TheCharacterWindowShowsThePageAndItsCloseButtonClosesIt) {
  FixtureBag();
  WindowUI::ShowWindow(WindowID::WindowID_Char);
  UiTestDriver::Frames(30);
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Char));
  CharUICtrl* own = nullptr;
  for (CharUICtrl* c : engine::Object::FindObjectsOfType<CharUICtrl>())
    if (c->transform()->parent() != nullptr && c->transform()->parent()->gameObject()->name() == "CharacterUIPanel2") own = c;
  ASSERT_NE(own, nullptr) << "the window's view holds no page";
  EXPECT_TRUE(own->bOpened);
  ASSERT_NE(own->mEquipBGList[0]->equipdata(), nullptr);
  EXPECT_EQ(own->mEquipBGList[0]->equipdata()->UniqueID, wornBow);
  ASSERT_TRUE(own->Button_Close && own->Button_Close->onClick);
  own->Button_Close->onClick();
  UiTestDriver::Frames(10);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Char));
}

}  // namespace

// The equipment information window (27) on the shipped templates and tables: the normal mode's buttons by
// the piece's state (its limit, gold or materials short, offline, another class, worn) and the level-up paying
// exactly and saved. The other modes are in EquipInfoWindowTestModes.cpp; the dismantle window (75), the
// mystery-shop offer window (64) and its cell in EquipInfoWindowTestRefunds.cpp.
#include <gtest/gtest.h>

#include "tests/screens/hero/EquipInfoWindowTestEnv.h"

namespace {

using namespace equip_info_window_test;

// The normal mode's controls for a piece in each state.
TEST_F(EquipInfoWindowTest, TheButtonsFollowThePiecesLimitItsCostsTheNetworkAndItsClass) {
  struct Case {
    const char* name;
    int32_t id, level;
    int32_t scrolls;
    int64_t gold;
    bool offline;
    bool worn;
    // What shows.
    bool upgrade, material, isMax, lockClass, gray, goldRed;
    const char* wearText;
  };
  const Case cases[] = {
      {"at its limit", kBow1, 20, 50, 10000, false, false, false, false, true, false, false, false, "EquipUI_ButtonWear"},
      {"gold short", kBow1, 3, 50, 10, false, false, true, true, false, false, false, true, "EquipUI_ButtonWear"},
      {"materials short", kBow1, 3, 0, 10, false, false, true, true, false, false, true, false, "EquipUI_ButtonWear"},
      {"offline", kBow1, 3, 50, 10000, true, false, true, true, false, false, true, false, "EquipUI_ButtonWear"},
      {"another class", kSword2, 1, 50, 10000, false, false, true, true, false, true, false, false, "EquipUI_ButtonWear"},
      {"worn", kBow1, 2, 50, 10000, false, true, true, true, false, false, false, false, "EquipUI_ButtonUnwear"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string uid = Add(c.id, c.level);
    SetScrolls(c.scrolls);
    SetGold(c.gold);
    if (c.worn) save->EquipWear(*bag->GetEquipByUniqueID(uid), 0);
    engine::Preferences::SetString("ServerTimestamp", c.offline ? "-1" : "");
    EquipInfoUICtrl* win = Open(uid);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(Shown(win->Button_Upgrade.get()), c.upgrade);
    EXPECT_EQ(Shown(win->mNeedCtrl.get()), c.material);
    EXPECT_EQ(Shown(win->Text_IsMax.get()), c.isMax);
    EXPECT_EQ(Shown(win->Button_LockClass.get()), c.lockClass);
    EXPECT_TRUE(Shown(win->Button_Wear.get()));
    EXPECT_TRUE(Shown(win->Button_Dismantle.get()));
    EXPECT_FALSE(Shown(win->Button_Buy.get()));
    EXPECT_EQ(win->Text_Wear->text(), UiTexts::Get(c.wearText));
    EXPECT_FLOAT_EQ(win->bg->sizeDelta().y, EquipInfoUICtrl::kNormalHeight);
    const float wearX = dynamic_cast<engine::RectTransform*>(win->Button_Wear->transform()->parent())->anchoredPosition().x;
    if (c.isMax) {
      EXPECT_FLOAT_EQ(wearX, 0.0f) << "the wear button is centred";
    } else {
      EXPECT_NE(wearX, 0.0f);
      EXPECT_EQ(Gray(win->Button_Upgrade.get()), c.gray);
      EXPECT_EQ(Red(win->mGoldTextCtrl.get()), c.goldRed);
    }
    if (c.lockClass) {
      ASSERT_TRUE(Press(win->Button_LockClass.get()));
      EXPECT_TRUE(Tip("wrongclassUI_btn"));
      EXPECT_EQ(wore, 0) << "the lock takes the wear button's taps";
    }
    WindowUI::CloseWindow(WindowID::WindowID_EquipInfo);
    UiTestDriver::Frames(10);
    save->Equip_Remove(uid);
  }
}

TEST_F(EquipInfoWindowTest, ALevelUpPaysExactlyItsStepRedrawsAndIsSaved) {
  const std::string uid = Add(kBow1, 1);
  SetScrolls(1);
  SetGold(100);  // level row 1: one scroll and 100 gold
  EquipInfoUICtrl* win = Open(uid);
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->Text_EquipInfo->text(), UiTexts::Get("EquipUI_Level") + ": 1/20");
  EXPECT_NE(win->aTexts->CommonAttribute->text().find("<color=#00ff00ff>"), std::string::npos) << "the gain shows";
  Shot("EquipInfoWindow");

  ASSERT_TRUE(Press(win->Button_Upgrade.get()));
  EXPECT_EQ(bag->GetEquipByUniqueID(uid)->Level, 2);
  EXPECT_EQ(save->GetGold(), 0);
  EXPECT_EQ(Scrolls(), 0);
  EXPECT_EQ(updated, 1);
  UiTestDriver::Frames(60);  // the level-up show
  EXPECT_EQ(win->Text_EquipInfo->text(), UiTexts::Get("EquipUI_Level") + ": 2/20");
  EXPECT_EQ(win->aTexts->CommonAttribute->text().find("<color=#00ff00ff>"), std::string::npos)
      << "no gain once the materials are gone";
  EXPECT_FLOAT_EQ(win->equipparent->transform()->localScale().x, 1.0f);

  // Nothing left: the next tap names the materials and changes nothing.
  ASSERT_TRUE(Press(win->Button_Upgrade.get()));
  EXPECT_TRUE(Tip("Tips_EquipMaterialNotEnough"));
  EXPECT_EQ(bag->GetEquipByUniqueID(uid)->Level, 2);

  Drain();
  auto file = FileUtils::GetXml<LocalSave::EquipData>("localequip.txt");
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(file->list.count(uid), 1u);
  EXPECT_EQ(file->list.at(uid).Level, 2);
  auto main = FileUtils::GetXml<LocalSave::SaveData>("localsave.txt");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->userInfo.Gold, 0);
}

}  // namespace

// The workshop's other pages on the shipped templates, pressed headless: the bulk dismantle page, break
// needs of other sizes, the quick fuse's groups and the result rows; the save files read back.
#include <gtest/gtest.h>

#include <functional>

#include "src/tables/LocalModelManager.h"
#include "src/ui/Facade.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/hero/EquipWorkshopWindowsTestEnv.h"

namespace {

using EquipOne = LocalSave::EquipOne;
using engine::UiTestDriver;

using namespace workshop_test;

// A shipped row changed for one test and put back after it.
class RowOverride {
 public:
  RowOverride(int32_t id, std::function<void(EquipStat&)> change)
      : row_(const_cast<EquipStat*>(LocalModelManager::Instance().EquipStatModel().GetBeanById(id))) {
    if (row_ == nullptr) return;
    saved_ = *row_;
    change(*row_);
  }
  ~RowOverride() {
    if (row_ != nullptr) *row_ = saved_;
  }

 private:
  EquipStat* row_;
  EquipStat saved_;
};

TEST_F(EquipWorkshopWindowsTest, TheDismantleTabByQualityThenTheButtonRemovesThePieces) {
  FixtureBag();
  const EquipOne vest2 = Add(kVest2, 1);
  const EquipOne bow4 = Add(kBow1 + 3, 1);
  OpenCraft();
  EquipCraftUICtrl* craft = engine::Object::FindObjectOfType<EquipCraftUICtrl>();
  ASSERT_NE(craft, nullptr);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(craft->tabCtrl->gameObject()) + "/tabDismantle", 3));
  EquipBulkDismantleUICtrl* page = Dismantle();
  // Worn and top-quality pieces are never listed.
  for (const EquipOne& one : page->mList) {
    EXPECT_NE(one.UniqueID, bow_worn.UniqueID);
    EXPECT_NE(one.UniqueID, bow4.UniqueID);
    EXPECT_LE(one.Quality(), 3);
  }
  EXPECT_EQ(page->mList.size(), 5u);
  // A tap on a quality-1 piece, then the quality-1 toggle: it is chosen once; the quality-2 vest is not.
  EquipDismantleOne* bowCell = nullptr;
  for (auto& cell : page->mItemList)
    if (cell && cell->mData && cell->mData->UniqueID == bow_main.UniqueID) bowCell = cell.get();
  ASSERT_NE(bowCell, nullptr);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(bowCell->gameObject()) + "/Button", 3));
  EXPECT_TRUE(bowCell->isChoose());
  EXPECT_EQ(page->mResult->goldTW, 500);
  EquipDismantleOne* copyCell = nullptr;
  for (auto& cell : page->mItemList)
    if (cell && cell->mData && cell->mData->UniqueID == bow_copy.UniqueID) copyCell = cell.get();
  ASSERT_NE(copyCell, nullptr);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(copyCell->gameObject()) + "/Button", 40));
  EXPECT_EQ(page->mResult->goldTW, 1000);
  EXPECT_EQ(page->mResult->enhanceTW, 4);
  EXPECT_EQ(UiTestDriver::ReadText(PathOf(page->mResult->GoldNum->gameObject())), "1000");
  EXPECT_EQ(UiTestDriver::ReadText(PathOf(page->mResult->EnhanceNum->gameObject())), "4");
  ASSERT_TRUE(UiTestDriver::Click(PathOf(page->BtnOption->gameObject()), 3));
  EXPECT_TRUE(page->mOptionCtrl->childObj->activeSelf());
  ASSERT_TRUE(UiTestDriver::Click(PathOf(page->mOptionCtrl->CommonChoose->gameObject()), 3));
  EXPECT_EQ(page->mListChosen.size(), 4u);
  // Off takes every quality-1 piece out, also one chosen by a tap; on again puts them back once each.
  page->OnInvokeOption(1, false);
  EXPECT_TRUE(page->mListChosen.empty());
  EXPECT_FALSE(bowCell->isChoose());
  page->OnInvokeOption(1, true);
  page->OnInvokeOption(1, true);
  EXPECT_EQ(page->mListChosen.size(), 4u);
  UiTestDriver::Frames(40);
  Shot("Workshop_Dismantle");
  const int64_t gold = save->GetGold();
  int64_t expected = 0;
  for (const EquipOne& one : page->mListChosen) expected += EquipCombineRule::GoldRefund(one);
  std::vector<std::string> chosen;
  for (const EquipOne& one : page->mListChosen) chosen.push_back(one.UniqueID);
  // The panel's background closes it.
  ASSERT_TRUE(UiTestDriver::Click(PathOf(page->mOptionCtrl->deselectButton->gameObject()), 3));
  EXPECT_FALSE(page->mOptionCtrl->childObj->activeSelf());
  EXPECT_EQ(page->mListChosen.size(), 4u);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(page->Button_Dismantle->gameObject()), 3));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
  auto file = EquipFile();
  for (const std::string& id : chosen) EXPECT_EQ(file->list.count(id), 0u) << id;
  EXPECT_EQ(file->list.count(vest2.UniqueID), 1u);
  EXPECT_EQ(save->GetGold(), gold + expected);
  // Closed on the dismantle tab, the window opens on the fuse tab again.
  WindowUI::CloseWindow(WindowID::WindowID_RewardSimple);
  WindowUI::CloseWindow(WindowID::WindowID_EquipCombine);
  UiTestDriver::Frames(3);
  OpenCraft();
  EXPECT_EQ(craft->tabCtrl->selectedTab->transform()->GetSiblingIndex(), 0);
}

TEST_F(EquipWorkshopWindowsTest, ABreakNeedOfTwoHasOneMaterialSlotAndTwoShakingIcons) {
  RowOverride two(kVest1, [](EquipStat& row) { row.BreakNeed = 2; });
  const EquipOne vest = Add(kVest1, 1), copy = Add(kVest1, 3);
  OpenCraft();
  EquipCombineUICtrl* page = Fuse();
  ASSERT_TRUE(Tap(CellOf(vest.UniqueID)));
  EXPECT_EQ(page->mCombineParent->mCount, 2);
  ASSERT_TRUE(Tap(CellOf(copy.UniqueID)));
  EXPECT_TRUE(page->Button_Combine->transform()->parent()->gameObject()->activeSelf());
  // Two copies of a BreakNeed-2 row are fusible and offered to the quick fuse, but form no group of three.
  EXPECT_TRUE(page->ButtonQuickCombine->gameObject()->activeSelf());
  std::vector<EquipOne> offered;
  for (const EquipOne& one : page->mList)
    if (save->Equip_can_combine(one)) offered.push_back(one);
  EXPECT_EQ(offered.size(), 2u);
  EXPECT_TRUE(EquipQuickCombineUICtrl::CreateQuickCombineData(offered).empty());
  ASSERT_TRUE(UiTestDriver::Click(PathOf(page->Button_Combine->gameObject()), 3));
  auto* up = engine::Object::FindObjectOfType<EquipCombineUpUICtrl>();
  ASSERT_NE(up, nullptr);
  EXPECT_EQ(up->mIcons.size(), 2u);
  EXPECT_EQ(bag->GetEquipByUniqueID(vest.UniqueID)->EquipID, kVest1 + 1);
  EXPECT_EQ(bag->GetEquipByUniqueID(copy.UniqueID), nullptr);
}

TEST_F(EquipWorkshopWindowsTest, TheQuickFuseGroupsThreesWhateverTheBreakNeed) {
  RowOverride four(kVest1, [](EquipStat& row) { row.BreakNeed = 4; });
  for (int i = 0; i < 4; ++i) Add(kVest1, 1);
  for (int i = 0; i < 3; ++i) Add(kBow1, 1);
  OpenCraft();
  ASSERT_TRUE(UiTestDriver::Click(PathOf(Fuse()->ButtonQuickCombine->gameObject()), 3));
  auto* quick = engine::Object::FindObjectOfType<EquipQuickCombineUICtrl>();
  ASSERT_NE(quick, nullptr);
  ASSERT_EQ(quick->listCombineData.size(), 2u);  // three bows; three of the four vests
  EXPECT_EQ(quick->listCombineData[1].MainEquip.EquipID, kVest1);
}

TEST_F(EquipWorkshopWindowsTest, TheResultRowsAndTheirMoment) {
  struct Case {
    const char* what;
    int32_t fusedId;
    std::vector<std::string> newSkills;  // the new row's AdditionSkills, or none to keep the shipped ones
    size_t rows;
    std::string down;  // the ability row's text, when there is one
  };
  const std::vector<Case> cases = {
      {"two attributes, no new ability", 1060102, {}, 3, ""},
      {"a new ability 1001", kBow1 + 1, {"1001"}, 3, UiTexts::Get("技能描述1001")},
  };
  for (const Case& c : cases) {
    RowOverride skills(c.fusedId, [&c](EquipStat& row) {
      if (!c.newSkills.empty()) row.AdditionSkills = c.newSkills;
    });
    EquipCombineUpProxy::Transfer transfer;
    transfer.equip.UniqueID = "shown";
    transfer.equip.EquipID = c.fusedId;
    transfer.equip.Level = 4;
    transfer.equip.Count = 1;
    transfer.refunds = {{PropType::eCurrency, 1, 250}};
    Facade::Instance().RegisterProxy(std::make_shared<EquipCombineUpProxy>(transfer));
    WindowUI::ShowWindow(WindowID::WindowID_EquipCombineUp);
    UiTestDriver::Frames(2);
    auto* up = engine::Object::FindObjectOfType<EquipCombineUpUICtrl>();
    ASSERT_NE(up, nullptr) << c.what;
    ASSERT_EQ(up->mAttList.size(), c.rows) << c.what;
    EXPECT_FLOAT_EQ(up->EndTime(), 3.3f + 0.3f * static_cast<float>(c.rows)) << c.what;
    if (!c.down.empty()) {
      EXPECT_EQ(up->mAttList.back()->type, 1) << c.what;
      EXPECT_EQ(up->mAttList.back()->Text_Down->text(), c.down) << c.what;
    }
    // Nothing shows before the moment, the refunds at it.
    UiTestDriver::Frames(static_cast<int32_t>(up->EndTime() * 60) - 8);
    EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple)) << c.what;
    UiTestDriver::Frames(12);
    EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple)) << c.what;
    WindowUI::CloseWindow(WindowID::WindowID_RewardSimple);
    WindowUI::CloseWindow(WindowID::WindowID_EquipCombineUp);
    UiTestDriver::Frames(3);
  }
}

}  // namespace

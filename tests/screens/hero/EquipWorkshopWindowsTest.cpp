// The workshop's windows on the shipped templates, pressed headless: the craft window's fuse page
// choosing a main piece and its copies, the fuse request and its answer (also a late one), the back key
// during the shake, and the quick fuse; the save files read back after each step.
#include <gtest/gtest.h>

#include "src/ui/WindowUI.h"
#include "tests/screens/hero/EquipWorkshopWindowsTestEnv.h"

namespace {

using EquipOne = LocalSave::EquipOne;
using engine::UiTestDriver;

using namespace workshop_test;
TEST_F(EquipWorkshopWindowsTest, ThreeCellsFillTheSlotsAndTheFuseButtonFusesAtOnceOnDisk) {
  FixtureBag();
  OpenCraft();
  EquipCombineUICtrl* page = Fuse();
  // The top-quality bow is not listed; the fuse-all button shows, as the bows can fuse.
  EXPECT_EQ(page->mList.size(), 5u);
  for (const EquipOne& one : page->mList) EXPECT_NE(one.EquipID, kBow7);
  EXPECT_TRUE(page->ButtonQuickCombine->gameObject()->activeSelf());
  Shot("Workshop_FuseIdle");

  ASSERT_TRUE(Tap(CellOf(bow_main.UniqueID)));
  EXPECT_EQ(page->mCombineParent->equipid, kBow1);
  EXPECT_EQ(page->mCombineParent->mCount, 3);
  ASSERT_TRUE(Tap(CellOf(bow_worn.UniqueID)));
  EXPECT_FALSE(page->Button_Combine->transform()->parent()->gameObject()->activeSelf());
  ASSERT_TRUE(Tap(CellOf(bow_copy.UniqueID)));
  EXPECT_TRUE(page->mCombineParent->Full());
  EXPECT_TRUE(page->Button_Combine->transform()->parent()->gameObject()->activeSelf());
  Shot("Workshop_FuseFull");
  const int64_t gold = save->GetGold();

  ASSERT_TRUE(UiTestDriver::Click(PathOf(page->Button_Combine->gameObject()), 3));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipCombineUp));
  // On disk at once, long before the show ends: the raised piece without its copies, the gold back.
  auto file = EquipFile();
  ASSERT_EQ(file->list.count(bow_main.UniqueID), 1u);
  EXPECT_EQ(file->list.at(bow_main.UniqueID).EquipID, kBow1 + 1);
  EXPECT_EQ(file->list.count(bow_worn.UniqueID), 0u);
  EXPECT_EQ(file->list.count(bow_copy.UniqueID), 0u);
  const int64_t refund = 100 + 150 + 200 + 250;  // the worn copy's levels 1 to 5
  EXPECT_EQ(save->GetGold(), gold + refund);
  EXPECT_EQ(MainFile()->userInfo.Gold, gold + refund);
  EXPECT_FALSE(bag->wears[0].has_value() && *bag->wears[0] == bow_worn.UniqueID);
  // The page offers no copy that went.
  for (const EquipOne& one : page->mList) {
    EXPECT_NE(one.UniqueID, bow_worn.UniqueID);
    EXPECT_NE(one.UniqueID, bow_copy.UniqueID);
  }

  // The show: three shaking icons, then the merge, the rows and the refunds at 3.3 + 0.3 a row.
  auto* up = engine::Object::FindObjectOfType<EquipCombineUpUICtrl>();
  ASSERT_NE(up, nullptr);
  EXPECT_EQ(up->mIcons.size(), 3u);
  EXPECT_EQ(up->mAttList.size(), 2u);  // level cap and Attack; bow 2 adds no ability
  UiTestDriver::Frames(24);
  Shot("Workshop_ResultShake");
  UiTestDriver::Frames(84);  // about 2.0 s
  Shot("Workshop_ResultMerge");
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
  UiTestDriver::Frames(150);  // past 3.9 s
  EXPECT_TRUE(up->bEnded);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
  Shot("Workshop_ResultEnd");
  EXPECT_EQ(save->GetGold(), gold + refund);  // shown, not granted twice
}

TEST_F(EquipWorkshopWindowsTest, TheBackKeyDuringTheShakeChangesNothingMore) {
  FixtureBag();
  OpenCraft();
  EquipCombineUICtrl* page = Fuse();
  Tap(CellOf(bow_copy.UniqueID));
  Tap(CellOf(bow_main.UniqueID));
  Tap(CellOf(bow_worn.UniqueID));
  ASSERT_TRUE(page->mCombineParent->Full());
  UiTestDriver::Click(PathOf(page->Button_Combine->gameObject()), 3);
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipCombineUp));
  const int64_t gold = save->GetGold();
  const std::string before = FileUtils::GetXmlFileString("localequip.txt");
  UiTestDriver::Frames(30);  // in the shake
  WindowUI::ReturnPreviousWindow();  // the back key
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipCombineUp));
  UiTestDriver::Frames(300);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
  EXPECT_EQ(save->GetGold(), gold);
  EXPECT_EQ(FileUtils::GetXmlFileString("localequip.txt"), before);
  // The refreshed page lists the fused piece and no copy that went.
  ASSERT_EQ(page->mList.size(), 3u);
  for (const EquipOne& one : page->mList) {
    EXPECT_NE(one.UniqueID, bow_main.UniqueID);  // a material of this fusion
    EXPECT_NE(one.UniqueID, bow_worn.UniqueID);
  }
}

TEST_F(EquipWorkshopWindowsTest, ALateAnswerFusesOnceWhateverIsTappedMeanwhile) {
  FixtureBag();
  std::vector<std::function<void()>> pending;
  int sent = 0;
  SaveLinks::Get().SendInternal = [&](std::shared_ptr<CProtocolBase> request, SendType type,
                                      std::function<void(const NetResponse&)> callback) {
    ++sent;
    EXPECT_EQ(request->GetMsgType(), CEquipCompositeTrans::MsgType);
    EXPECT_EQ(static_cast<int32_t>(type), 5);  // tried now, never queued
    EXPECT_EQ(static_cast<CEquipCompositeTrans*>(request.get())->m_arrCompositeInfo.size(), 3u);
    pending.push_back([callback] { callback(NetResponse{}); });
  };
  OpenCraft();
  EquipCombineUICtrl* page = Fuse();
  Tap(CellOf(bow_main.UniqueID));
  Tap(CellOf(bow_worn.UniqueID));
  Tap(CellOf(bow_copy.UniqueID));
  ASSERT_TRUE(page->mCombineParent->Full());
  UiTestDriver::Click(PathOf(page->Button_Combine->gameObject()), 3);
  UiTestDriver::Click(PathOf(page->Button_Combine->gameObject()), 3);
  Tap(CellOf(bow_copy.UniqueID));  // no slot leaves while the request is out
  EXPECT_EQ(sent, 1);
  UiTestDriver::Frames(120);  // 2 s later
  ASSERT_EQ(pending.size(), 1u);
  pending[0]();
  // A second answer for the same choice (a sender that answers twice) fuses nothing more.
  page->OnCombineAnswer(bow_main.UniqueID, kBow1, {bow_worn.UniqueID, bow_copy.UniqueID});
  EXPECT_EQ(bag->GetEquipByUniqueID(bow_main.UniqueID)->EquipID, kBow1 + 1);
  EXPECT_EQ(bag->GetEquipByUniqueID(bow_worn.UniqueID), nullptr);
  int32_t bows2 = 0;
  for (const auto& [id, one] : bag->list) bows2 += one.EquipID == kBow1 + 1 ? 1 : 0;
  EXPECT_EQ(bows2, 1);
}

TEST_F(EquipWorkshopWindowsTest, DroppingTheMainPieceOrACopyByCellOrSlot) {
  FixtureBag();
  OpenCraft();
  EquipCombineUICtrl* page = Fuse();
  Tap(CellOf(bow_main.UniqueID));
  Tap(CellOf(bow_copy.UniqueID));
  EXPECT_EQ(page->mCombineParent->SlotOf(CellOf(bow_copy.UniqueID)->mIndex), 1);
  // A copy's cell frees only its slot.
  Tap(CellOf(bow_copy.UniqueID));
  EXPECT_EQ(page->mCombineParent->mChooseIndexs[1], -1);
  EXPECT_EQ(page->mCombineParent->equipid, kBow1);
  // A copy's slot frees it too; the main slot drops everything.
  Tap(CellOf(bow_copy.UniqueID));
  Tap(page->mCombineParent->Choose(1));
  EXPECT_EQ(page->mCombineParent->mChooseIndexs[1], -1);
  Tap(page->mCombineParent->Choose(0));
  EXPECT_EQ(page->mCombineParent->equipid, 0);
  EXPECT_FALSE(page->bLock);
  // The main piece's own cell drops everything too.
  Tap(CellOf(bow_main.UniqueID));
  Tap(CellOf(bow_copy.UniqueID));
  Tap(CellOf(bow_main.UniqueID));
  EXPECT_EQ(page->mCombineParent->equipid, 0);
  EXPECT_FALSE(CellOf(bow_copy.UniqueID)->mChoose_Second->activeSelf());
  // The preview takes a tap and does nothing.
  Tap(page->mEquipResult.get());
  EXPECT_EQ(page->mCombineParent->equipid, 0);
  // A locked piece of another id does nothing once a main piece is chosen.
  Tap(CellOf(bow_main.UniqueID));
  const EquipOne* vest = nullptr;
  for (const EquipOne& one : page->mList)
    if (one.EquipID == kVest1) vest = &one;
  ASSERT_NE(vest, nullptr);
  EquipCombineOne* vestCell = CellOf(vest->UniqueID);
  ASSERT_NE(vestCell, nullptr);
  EXPECT_TRUE(vestCell->mLock->activeSelf());
  Tap(vestCell);
  EXPECT_EQ(page->mCombineParent->FirstEmpty(), 1);
}

TEST_F(EquipWorkshopWindowsTest, TheQuickFuseFusesTheListedGroupsWithOneRewardWindow) {
  for (int i = 0; i < 6; ++i) Add(kBow1, i == 0 ? 3 : 1);
  for (int i = 0; i < 3; ++i) Add(kVest1, 2);
  OpenCraft();
  ASSERT_TRUE(UiTestDriver::Click(PathOf(Fuse()->ButtonQuickCombine->gameObject()), 3));
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipQuickCombine));
  auto* quick = engine::Object::FindObjectOfType<EquipQuickCombineUICtrl>();
  ASSERT_NE(quick, nullptr);
  ASSERT_EQ(quick->listCombineData.size(), 3u);
  UiTestDriver::Frames(3);
  Shot("Workshop_QuickFuse");
  // One row removed: the first vest group stays as it is.
  engine::GameObject* third = quick->loopList->ViewOf(2);
  ASSERT_NE(third, nullptr);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(third) + "/BtnRemove", 3));
  ASSERT_EQ(quick->listCombineData.size(), 2u);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(quick->btnCombine->gameObject()), 3));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipQuickCombine));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
  int32_t bows2 = 0, vests1 = 0;
  const auto file = EquipFile();
  for (const auto& [id, one] : file->list) {
    bows2 += one.EquipID == kBow1 + 1 ? 1 : 0;
    vests1 += one.EquipID == kVest1 ? 1 : 0;
  }
  EXPECT_EQ(bows2, 2);
  EXPECT_EQ(vests1, 3);
  // The fuse page refreshed: the vests are still on offer.
  EXPECT_EQ(Fuse()->mCombineParent->equipid, 0);
}

}  // namespace

// The workshop's windows on the shipped templates, pressed headless: the craft window's fuse page
// choosing a main piece and its copies, the fuse request and its answer (also a late one), the fuse
// result window's show, the quick fuse, and the bulk dismantle page; the save files read back after
// each step; pictures of the pages and of the result window.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTestDriver.h"
#include "src/core/Registries.h"
#include "src/core/Utils.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/SaveLinks.h"
#include "src/screens/hero/EquipBulkDismantleUICtrl.h"
#include "src/screens/hero/EquipCombineRule.h"
#include "src/screens/hero/EquipCombineUICtrl.h"
#include "src/screens/hero/EquipCombineUpUICtrl.h"
#include "src/screens/hero/EquipCraftUICtrl.h"
#include "src/screens/hero/EquipQuickCombineUICtrl.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "src/tables/models/EquipModels.h"
#include "src/hub/LanguageManager.h"
#include "src/ui/UiTexts.h"
#include "tests/screens/hero/WorkshopTestSupport.h"

namespace {

using EquipOne = LocalSave::EquipOne;
using engine::UiTestDriver;

using namespace workshop_test;
constexpr int32_t kVest2 = 1020102;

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

class EquipWorkshopWindowsTest : public WorkshopTest {
 protected:
  // The fixture bag: three bows (one worn at level 5), two vests, a top-quality bow.
  void FixtureBag() {
    bow_main = Add(kBow1, 1);
    bow_worn = Add(kBow1, 5);
    bow_copy = Add(kBow1, 1);
    save->EquipWear(*bag->GetEquipByUniqueID(bow_worn.UniqueID), 0);
    Add(kVest1, 2);
    Add(kVest1, 1);
    Add(kBow7, 1);
  }
  EquipCombineUICtrl* Fuse() { return engine::Object::FindObjectOfType<EquipCombineUICtrl>(); }
  EquipBulkDismantleUICtrl* Dismantle() { return engine::Object::FindObjectOfType<EquipBulkDismantleUICtrl>(); }
  void OpenCraft() {
    WindowUI::ShowWindow(WindowID::WindowID_EquipCombine);
    UiTestDriver::Frames(5);
    ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipCombine));
    ASSERT_NE(Fuse(), nullptr);
  }
  // The grid cell showing the list index of the piece, or none.
  EquipCombineOne* CellOf(const std::string& uniqueID) {
    EquipCombineUICtrl* page = Fuse();
    for (auto& cell : page->mItemList) {
      if (cell && cell->mData != nullptr && cell->mData->UniqueID == uniqueID && cell->gameObject()->activeInHierarchy())
        return cell.get();
    }
    return nullptr;
  }
  bool Tap(engine::Component* c) {
    return c != nullptr && UiTestDriver::Click(PathOf(c->gameObject()) + "/Button", 25);
  }
  std::unique_ptr<LocalSave::EquipData> EquipFile() { return FileUtils::GetXml<LocalSave::EquipData>("localequip.txt"); }
  std::unique_ptr<LocalSave::SaveData> MainFile() { return FileUtils::GetXml<LocalSave::SaveData>("localsave.txt"); }

  EquipOne bow_main, bow_worn, bow_copy;
};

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

TEST_F(EquipWorkshopWindowsTest, MarkersAndLocksStayOnTheirPiecesWhileTheGridScrolls) {
  const EquipOne main = Add(kBow1, 9), copy = Add(kBow1, 8);
  Add(kBow1, 7);
  for (int i = 0; i < 50; ++i) Add(i % 2 == 0 ? kVest1 : kVest2, 1 + i % 5);
  OpenCraft();
  EquipCombineUICtrl* page = Fuse();
  ASSERT_GT(page->mList.size(), page->mItemList.size());
  Tap(CellOf(main.UniqueID));
  Tap(CellOf(copy.UniqueID));
  engine::RectTransform* content = page->mScrollRect->content();
  content->SetAnchoredPosition({content->anchoredPosition().x, 1400});
  UiTestDriver::Frames(3);
  EXPECT_EQ(CellOf(main.UniqueID), nullptr);  // scrolled away: its cell shows another piece now
  for (auto& cell : page->mItemList) {
    if (!cell || !cell->mData || !cell->gameObject()->activeInHierarchy()) continue;
    EXPECT_EQ(cell->mLock->activeSelf(), cell->mData->EquipID != kBow1) << cell->mIndex;
    EXPECT_FALSE(cell->mChoose_First->activeSelf()) << cell->mIndex;
  }
  content->SetAnchoredPosition({content->anchoredPosition().x, 0});
  UiTestDriver::Frames(3);
  ASSERT_NE(CellOf(main.UniqueID), nullptr);
  EXPECT_TRUE(CellOf(main.UniqueID)->mChoose_First->activeSelf());
  EXPECT_TRUE(CellOf(copy.UniqueID)->mChoose_Second->activeSelf());
  EXPECT_FALSE(CellOf(copy.UniqueID)->mLock->activeSelf());
  // The slot still frees the copy after the scroll.
  Tap(page->mCombineParent->Choose(1));
  EXPECT_FALSE(CellOf(copy.UniqueID)->mChoose_Second->activeSelf());
}

TEST_F(EquipWorkshopWindowsTest, AQuestOpeningKeepsTheCloseActionOfAnEarlierOne) {
  // Shared, not on this stack: the window keeps the action for the openings of later cases too.
  auto closes = std::make_shared<int>(0);
  Facade::Instance().RegisterProxy(std::make_shared<EquipCombineProxy>(EquipCombineProxy::Transfer{[closes] { ++*closes; }}));
  OpenCraft();
  WindowUI::CloseWindow(WindowID::WindowID_EquipCombine);
  UiTestDriver::Frames(3);
  EXPECT_EQ(*closes, 1);
  OpenCraft();  // no proxy registered again
  WindowUI::CloseWindow(WindowID::WindowID_EquipCombine);
  UiTestDriver::Frames(3);
  EXPECT_EQ(*closes, 2);
}

TEST_F(EquipWorkshopWindowsTest, EveryTextFitsInEachLanguage) {
  FixtureBag();
  HoldManager* hold = engine::Object::FindObjectOfType<HoldManager>();
  ASSERT_NE(hold, nullptr);
  for (const char* language :
       {"EN", "CN_s", "CN_t", "KR", "JP", "FR", "DE", "ES_ES", "PT_BR", "ID", "RU", "VN", "TH"}) {
    hold->Language()->ChangeLanguage(language);
    OpenCraft();
    Tap(CellOf(bow_main.UniqueID));
    UiTestDriver::Frames(30);
    EXPECT_EQ(UiTestDriver::TextsThatDoNotFit(), std::vector<std::string>{}) << language << " fuse page";
    Tap(Fuse()->mCombineParent->Choose(0));
    UiTestDriver::Click(PathOf(Fuse()->ButtonQuickCombine->gameObject()), 10);
    EXPECT_EQ(UiTestDriver::TextsThatDoNotFit(), std::vector<std::string>{}) << language << " quick fuse";
    WindowUI::CloseWindow(WindowID::WindowID_EquipQuickCombine);
    UiTestDriver::Frames(3);
    EquipCraftUICtrl* craft = engine::Object::FindObjectOfType<EquipCraftUICtrl>();
    UiTestDriver::Click(PathOf(craft->tabCtrl->gameObject()) + "/tabDismantle", 3);
    UiTestDriver::Click(PathOf(Dismantle()->BtnOption->gameObject()), 30);
    EXPECT_EQ(UiTestDriver::TextsThatDoNotFit(), std::vector<std::string>{}) << language << " dismantle page";
    WindowUI::CloseWindow(WindowID::WindowID_EquipCombine);
    UiTestDriver::Frames(3);
  }
  hold->Language()->ChangeLanguage("EN");
}

TEST_F(EquipWorkshopWindowsTest, TopQualityCopiesAreUnlistedButTheFuseAllButtonShows) {
  for (int i = 0; i < 3; ++i) Add(kBow7, 1);
  OpenCraft();
  EXPECT_TRUE(Fuse()->mList.empty());
  EXPECT_TRUE(Fuse()->ButtonQuickCombine->gameObject()->activeSelf());
}

TEST_F(EquipWorkshopWindowsTest, EveryGroupRemovedTheQuickFuseGrantsNothingAndStillCloses) {
  for (int i = 0; i < 3; ++i) Add(kBow1, 2);
  OpenCraft();
  const int64_t gold = save->GetGold();
  UiTestDriver::Click(PathOf(Fuse()->ButtonQuickCombine->gameObject()), 3);
  auto* quick = engine::Object::FindObjectOfType<EquipQuickCombineUICtrl>();
  ASSERT_NE(quick, nullptr);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(quick->loopList->ViewOf(0)) + "/BtnRemove", 3));
  EXPECT_TRUE(quick->listCombineData.empty());
  ASSERT_TRUE(UiTestDriver::Click(PathOf(quick->btnCombine->gameObject()), 3));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipQuickCombine));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
  EXPECT_EQ(save->GetGold(), gold);
  EXPECT_EQ(Fuse()->mList.size(), 3u);
}

}  // namespace

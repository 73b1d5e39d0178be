// The saved guide record: the free-chest guide's steps and overlay, the opened-systems mask and the
// first opening of the gem-chest system, and the artifact guide's start condition.
#include <gtest/gtest.h>

#include <memory>

#include "src/save/LocalSave_TimeBox.h"
#include "src/save/SaveLinks.h"
#include "tests/screens/guide/GuideTestEnv.h"

namespace {

using engine::UiTestDriver;
using BoxType = LocalSave::TimeBoxType;

// Checks the saved guide record by writing its fields directly, calling one of its methods and
// reading back the fields, the overlays or the requests sent. The record, the save and the front
// UI layer are shared by all the steps within a test, so table cases set their starting state anew
// and overlay counts wait a frame after each change.
class GuideDataTest : public GuideTest {
 protected:
  LocalSave::GuideData& Data() { return *save->mGuideData(); }
  static int32_t Overlays() {
    engine::Transform* front = GameNode::m_Front3();
    int32_t n = 0;
    // Only direct children of the front layer are looked at, and each comparison adds 0 or 1 to
    // the count.
    for (int32_t i = 0; i < front->childCount(); ++i) n += front->GetChild(i)->gameObject()->GetComponent<GuideOneCtrl>() != nullptr;
    return n;
  }
};

TEST_F(GuideDataTest, SetGuideBoxIndexTakesOnlyTheNextStep) {
  struct Case {
    int32_t from, index, to;
  };
  // A step is taken only when the index is exactly one above the current one: from 0, index 2 is
  // refused as a skip, and from 1, index 0 is refused as a step back.
  const Case cases[] = {{0, 2, 0}, {0, 0, 0}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1}, {1, 2, 2}, {2, 1, 2}};
  for (const Case& c : cases) {
    Data().mDiamondBox = c.from;
    Data().SetGuideBoxIndex(c.index);
    EXPECT_EQ(Data().mDiamondBox, c.to) << c.from << " with " << c.index;
  }
}

TEST_F(GuideDataTest, CheckDiamondBoxShowsTheOverlayOnlyAtTheCurrentStepWithAFreeChest) {
  engine::RectTransform* shopTab = Control("ShopTab", 120, 124, -300, -578);
  struct Case {
    const char* name;
    int32_t step, index, freeChests;
    bool shows;
  };
  // The overlay needs three things at once: the index equal to the current step, a step below 2
  // and at least one free chest. The last case has equal step and index and a free chest, yet
  // shows nothing because step 2 is past the end.
  const Case cases[] = {
      {"shop tab, free chest", 0, 0, 1, true},   {"chest, free chest", 1, 1, 1, true},
      {"no free chest", 0, 0, 0, false},         {"another step", 0, 1, 1, false},
      {"past the chest", 2, 2, 1, false},
  };
  for (const Case& c : cases) {
    // Clears the overlay of the case before and gives its removal a frame, or it would be counted
    // in this case.
    Data().remove();
    UiTestDriver::Frames(1);
    Data().mDiamondBox = c.step;
    save->SetDiamondExtraCount(BoxType::BoxChoose_DiamondNormal, c.freeChests);
    // The timed count is set to 0, so the extra count alone decides whether a chest is free.
    save->UsserInfo_SetTimeBoxCount(BoxType::BoxChoose_DiamondNormal, 0);
    EXPECT_EQ(Data().CheckDiamondBox(shopTab, c.index), c.shows) << c.name;
    UiTestDriver::Frames(1);
    EXPECT_EQ(Overlays(), c.shows ? 1 : 0) << c.name;
  }
  // Showing again replaces the overlay; the next step takes it away.
  Data().mDiamondBox = 0;
  save->SetDiamondExtraCount(BoxType::BoxChoose_DiamondNormal, 1);
  Data().CheckDiamondBox(shopTab, 0);
  Data().CheckDiamondBox(shopTab, 0);
  UiTestDriver::Frames(1);
  // Two calls in a row leave one overlay, not two.
  EXPECT_EQ(Overlays(), 1);
  Data().SetGuideBoxIndex(1);
  UiTestDriver::Frames(1);
  EXPECT_EQ(Overlays(), 0);
}

TEST_F(GuideDataTest, IsSystemOpenReadsOneBitOfTheMask) {
  struct Case {
    int64_t mask;
    int32_t index;
    bool open;
  };
  // Mask 2 is binary 10, so bit 1 is set and bit 0 is not; INT64_MIN has only bit 63 set. Indexes
  // 64 and -1 lie outside the mask and must read as closed, since shifting a 64-bit value by them
  // is undefined in C++.
  const Case cases[] = {{2, 1, true}, {0, 1, false}, {2, 0, false}, {2, 64, false}, {2, -1, false},
                        {INT64_MIN, 63, true}, {6, 2, true}};
  for (const Case& c : cases) {
    Data().mGameSystemMask = c.mask;
    EXPECT_EQ(Data().is_system_open(c.index), c.open) << c.mask << " bit " << c.index;
  }
}

TEST_F(GuideDataTest, TheGemChestSystemOpensOnceAndTellsTheServerThroughTheQueue) {
  std::vector<std::pair<SendType, uint16_t>> sent;
  SaveLinks::Get().SendInternal = [&sent](std::shared_ptr<CProtocolBase> request, SendType type,
                                          std::function<void(const NetResponse&)> callback) {
    auto* sync = dynamic_cast<CReqSyncGameSystemMask*>(request.get());
    // A request of another type is recorded as 9999, so the check for 1 below fails instead of a
    // null pointer being read.
    sent.push_back({type, sync != nullptr ? sync->m_syncMsg.m_nStatusCode : uint16_t{9999}});
    if (callback) callback(NetResponse{});  // the answer is ignored
  };
  Data().mGameSystemMask = 0;
  Data().check_diamondbox_first_open();
  const int64_t normal = save->GetTimeBoxTime(BoxType::BoxChoose_DiamondNormal);
  const int64_t large = save->GetTimeBoxTime(BoxType::BoxChoose_DiamondLarge);
  // Starting from 0, the value 2 means that bit 1 and no other was set.
  EXPECT_EQ(Data().mGameSystemMask, 2);
  EXPECT_EQ(normal, large);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].first, SendType::eCache);
  EXPECT_EQ(sent[0].second, 1);
  // The second call changes nothing and sends nothing: the chests keep their period's start.
  save->SetTimeBoxTime(BoxType::BoxChoose_DiamondNormal, normal - 600);
  // The normal chest's time was moved back by 600 first, so a second write of the start time would
  // show.
  Data().check_diamondbox_first_open();
  EXPECT_EQ(save->GetTimeBoxTime(BoxType::BoxChoose_DiamondNormal), normal - 600);
  EXPECT_EQ(Data().mGameSystemMask, 2);
  EXPECT_EQ(sent.size(), 1u);
}

TEST_F(GuideDataTest, TheArtifactGuideNeedsTheFreeChestGuideDoneAndAnUnlockedArtifact) {
  // The level is exactly the required one, which must be enough; one below it is refused at the
  // end.
  save->userInfo->Level = GameConfig::GetOpenArtifactRequirement();
  ArtifactOne one;
  one.ID = 1;
  one.IsUnlock = true;
  // The list holds its own copy, so later changes go through Artifacts[0] and not through the
  // local.
  save->GetEquips()->Artifacts = {one};
  Data().mDiamondBox = 2;
  EXPECT_TRUE(Data().ArtifactGetCanHaveGuide());
  // From here each refusal breaks a single condition and puts it back before the next, so the
  // false result can only come from that one.
  Data().mDiamondBox = 1;
  EXPECT_FALSE(Data().ArtifactGetCanHaveGuide());
  Data().mDiamondBox = 2;
  Data().mArtifact = 1;
  EXPECT_FALSE(Data().ArtifactGetCanHaveGuide());
  Data().mArtifact = 0;
  save->GetEquips()->Artifacts[0].IsUnlock = false;
  EXPECT_FALSE(Data().ArtifactGetCanHaveGuide());
  save->GetEquips()->Artifacts[0].IsUnlock = true;
  save->userInfo->Level = GameConfig::GetOpenArtifactRequirement() - 1;
  EXPECT_FALSE(Data().ArtifactGetCanHaveGuide());
}

}  // namespace

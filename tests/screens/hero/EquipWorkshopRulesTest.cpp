// The workshop's rules on the shipped tables: one fusion applied whole (or refused whole), the quick
// fuse's grouping and batch, the merge by id and the bulk dismantle's batch.
#include <string>
#include <vector>

#include "src/core/Registries.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/screens/hero/EquipCombineRule.h"
#include "src/screens/hero/EquipQuickCombineUICtrl.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "tests/screens/hero/WorkshopTestSupport.h"

namespace {

using EquipOne = LocalSave::EquipOne;
using Drop = DropModel::DropData;

using namespace workshop_test;

// Cost of going from level 1 to level `to` (EquipUpgrade rows 1 to to - 1).
int64_t Coins(int32_t to) {
  // Entry l is the cost from level l to l + 1, and entry 0 only pads the index. For example,
  // Coins(5) = 100 + 150 + 200 + 250 = 700, and Coins(1) is 0 because the loop does not run. `to`
  // may be at most 8; a higher level would read past the array.
  static const int64_t up[] = {0, 100, 150, 200, 250, 300, 350, 400};
  int64_t sum = 0;
  for (int32_t l = 1; l < to; ++l) sum += up[l];
  return sum;
}
int64_t Mats(int32_t to) {
  // Indexed like the costs in Coins, with the same limit of 8: Mats(5) = 1 + 1 + 2 + 2 = 6.
  static const int64_t up[] = {0, 1, 1, 2, 2, 2, 3, 3};
  int64_t sum = 0;
  for (int32_t l = 1; l < to; ++l) sum += up[l];
  return sum;
}

// Adds up every entry with the id, whatever its type, and gives 0 when there is none. A refund of
// nothing therefore compares equal to Coins(1) without a special case.
int64_t CountOf(const std::vector<Drop>& list, int32_t id) {
  int64_t n = 0;
  for (const Drop& d : list)
    if (d.id == id) n += d.count;
  return n;
}

class EquipWorkshopRulesTest : public WorkshopTest {
 protected:
  int32_t Scrolls() {
    // A null stack counts as zero scrolls, so the difference taken after a grant also holds when
    // the bag had none before.
    EquipOne* stack = bag->GetPropByID(kScroll);
    return stack ? stack->Count : 0;
  }
};

TEST_F(EquipWorkshopRulesTest, AFusionRaisesTheMainPieceRemovesTheCopiesAndGrantsTheirLevels) {
  struct Case {
    const char* what;
    int32_t mainLevel, matLevel1, matLevel2;
    bool wearMat;
  };
  const std::vector<Case> cases = {
      {"a worn level-5 copy as material", 1, 5, 1, true},
      {"a level-7 main piece keeps its level", 7, 1, 1, false},
      {"level-1 copies give nothing", 3, 1, 1, false},
      {"copies at levels 1 and 3", 1, 1, 3, false},
  };
  for (const Case& c : cases) {
    // Each case starts with only its own three pieces. Gold and scrolls are read afresh below and
    // compared as differences, so what earlier cases granted does not matter.
    ClearBag();
    const EquipOne main = Add(kBow1, c.mainLevel);
    const EquipOne mat1 = Add(kBow1, c.matLevel1);
    const EquipOne mat2 = Add(kBow1, c.matLevel2);
    if (c.wearMat) save->EquipWear(mat1, 0);
    const int64_t gold = save->GetGold();
    const int32_t scrolls = Scrolls();

    // The caller names the main piece by UniqueID and also passes the EquipID it expects it to
    // have, which lets Fuse refuse a choice that is out of date.
    auto fused = EquipCombineRule::Fuse(main.UniqueID, kBow1, {mat1.UniqueID, mat2.UniqueID}, "test");
    ASSERT_TRUE(fused.has_value()) << c.what;
    const EquipOne* now = bag->GetEquipByUniqueID(main.UniqueID);
    ASSERT_NE(now, nullptr) << c.what;
    EXPECT_EQ(now->EquipID, kBow1 + 1) << c.what;
    EXPECT_EQ(now->Level, c.mainLevel) << c.what;
    EXPECT_EQ(fused->equip.EquipID, kBow1 + 1) << c.what;
    EXPECT_EQ(bag->GetEquipByUniqueID(mat1.UniqueID), nullptr) << c.what;
    EXPECT_EQ(bag->GetEquipByUniqueID(mat2.UniqueID), nullptr) << c.what;
    if (c.wearMat) {
      // The slot may be empty or hold another piece afterwards; it must only not point at the
      // material that was removed.
      EXPECT_FALSE(bag->wears[0].has_value() && *bag->wears[0] == mat1.UniqueID) << c.what;
    }
    // Only the materials' levels are paid back, never the main piece's. The worn level-5 copy with
    // a level-1 one gives 700 gold and 6 scrolls; levels 1 and 3 give 250 and 2.
    const int64_t coins = Coins(c.matLevel1) + Coins(c.matLevel2);
    const int64_t mats = Mats(c.matLevel1) + Mats(c.matLevel2);
    EXPECT_EQ(CountOf(fused->refunds, 1), coins) << c.what;
    EXPECT_EQ(CountOf(fused->refunds, kScroll), mats) << c.what;
    // In these cases zero coins means both materials were at level 1, and the list must then be
    // empty rather than hold entries with a count of 0.
    if (coins == 0) {
      EXPECT_TRUE(fused->refunds.empty()) << c.what;
    }
    // Fuse has already granted the refunds by the time it returns; the returned list tells what
    // was given, and granting it again would pay twice.
    EXPECT_EQ(save->GetGold(), gold + coins) << c.what;
    EXPECT_EQ(Scrolls(), scrolls + mats) << c.what;
  }
}

// All refusals run on the same four pieces, which works only because a refused fusion leaves
// everything in place.
TEST_F(EquipWorkshopRulesTest, AFusionWhosePiecesChangedDoesNothing) {
  const EquipOne main = Add(kBow1, 2);
  const EquipOne mat1 = Add(kBow1, 4);
  const EquipOne mat2 = Add(kBow1, 1);
  const EquipOne other = Add(kVest1, 1);
  const int64_t gold = save->GetGold();
  struct Case {
    const char* what;
    std::string mainId;
    int32_t mainEquip;
    std::vector<std::string> mats;
  };
  // mat1 is a valid first material in every row, so a fusion that removed pieces while still
  // checking them would lose it. The row for a piece already raised passes kBow1 - 1 as the
  // expected id, which does not match the kBow1 in the bag.
  const std::vector<Case> cases = {
      {"a material gone", main.UniqueID, kBow1, {mat1.UniqueID, "gone"}},
      {"a material of another id", main.UniqueID, kBow1, {mat1.UniqueID, other.UniqueID}},
      {"one copy twice", main.UniqueID, kBow1, {mat1.UniqueID, mat1.UniqueID}},
      {"the main piece as its own material", main.UniqueID, kBow1, {mat1.UniqueID, main.UniqueID}},
      {"the main piece already raised", main.UniqueID, kBow1 - 1, {mat1.UniqueID, mat2.UniqueID}},
      {"the main piece gone", "gone", kBow1, {mat1.UniqueID, mat2.UniqueID}},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(EquipCombineRule::Fuse(c.mainId, c.mainEquip, c.mats, "test").has_value()) << c.what;
    EXPECT_EQ(bag->GetEquipByUniqueID(main.UniqueID)->EquipID, kBow1) << c.what;
    EXPECT_NE(bag->GetEquipByUniqueID(mat1.UniqueID), nullptr) << c.what;
    EXPECT_NE(bag->GetEquipByUniqueID(mat2.UniqueID), nullptr) << c.what;
    // mat1 is at level 4, so a refund paid in spite of the refusal would show here as 450 gold.
    EXPECT_EQ(save->GetGold(), gold) << c.what;
  }
  // A second callback for the same choice fuses nothing more.
  ASSERT_TRUE(EquipCombineRule::Fuse(main.UniqueID, kBow1, {mat1.UniqueID, mat2.UniqueID}, "test").has_value());
  // By now the main piece is kBow1 + 1 and both copies are gone, so the same arguments no longer
  // match the bag.
  EXPECT_FALSE(EquipCombineRule::Fuse(main.UniqueID, kBow1, {mat1.UniqueID, mat2.UniqueID}, "test").has_value());
  EXPECT_EQ(bag->GetEquipByUniqueID(main.UniqueID)->EquipID, kBow1 + 1);
  // The top quality has no next row.
  const EquipOne top = Add(kBow7);
  const EquipOne top2 = Add(kBow7);
  const EquipOne top3 = Add(kBow7);
  // All three pieces exist and share the expected id, which leaves the missing next row as the
  // reason for the refusal.
  EXPECT_FALSE(EquipCombineRule::Fuse(top.UniqueID, kBow7, {top2.UniqueID, top3.UniqueID}, "test").has_value());
}

TEST_F(EquipWorkshopRulesTest, TheQuickFuseGroupsThreeConsecutivePiecesOfOneId) {
  // These pieces are never put in the bag: the grouping works on the list it is given. Each gets
  // its own UniqueID so that the checks can tell copies of one id apart.
  auto piece = [](int32_t id, int32_t level) {
    EquipOne one;
    one.UniqueID = Utils::GenerateUUID();
    one.EquipID = id;
    one.Level = level;
    one.Count = 1;
    return one;
  };
  struct Case {
    const char* what;
    std::vector<int32_t> ids;
    size_t groups;
    std::vector<size_t> mains;  // the index in the list of each group's main piece
  };
  const int32_t A = kBow1, B = kVest1;
  // A group needs three neighbours of one id, and the first of them is the main piece. Seven
  // pieces give groups at 0 and 3 and leave index 6 over. In A A B A A A the B breaks the run, so
  // the first two are not carried over and the only group starts at 3.
  const std::vector<Case> cases = {
      {"four of one id", {A, A, A, A}, 1, {0}},
      {"six", {A, A, A, A, A, A}, 2, {0, 3}},
      {"seven", {A, A, A, A, A, A, A}, 2, {0, 3}},
      {"two", {A, A}, 0, {}},
      {"A A B A A A", {A, A, B, A, A, A}, 1, {3}},
      {"nothing", {}, 0, {}},
  };
  for (const Case& c : cases) {
    std::vector<EquipOne> list;
    // Levels fall from 10 along the list, so a group's main piece is also its highest, and its
    // level differs from those of its materials.
    for (size_t i = 0; i < c.ids.size(); ++i) list.push_back(piece(c.ids[i], 10 - static_cast<int32_t>(i)));
    const auto groups = EquipQuickCombineUICtrl::CreateQuickCombineData(list);
    // This has to stop the test on a mismatch, because the loop below indexes c.mains by group.
    ASSERT_EQ(groups.size(), c.groups) << c.what;
    for (size_t g = 0; g < groups.size(); ++g) {
      EXPECT_EQ(groups[g].MainEquip.UniqueID, list[c.mains[g]].UniqueID) << c.what;
      EXPECT_EQ(groups[g].FoodOne.UniqueID, list[c.mains[g] + 1].UniqueID) << c.what;
      EXPECT_EQ(groups[g].FoodTwo.UniqueID, list[c.mains[g] + 2].UniqueID) << c.what;
      // Result() previews the fused piece: the next id, at the main piece's level.
      EXPECT_EQ(groups[g].Result().EquipID, groups[g].MainEquip.EquipID + 1) << c.what;
      EXPECT_EQ(groups[g].Result().Level, groups[g].MainEquip.Level) << c.what;
    }
  }
}

TEST_F(EquipWorkshopRulesTest, TheQuickFuseFusesTheListedGroupsAndMergesTheRefunds) {
  // Levels 5, 4, 2 and 1: one group; the level-1 piece stays.
  const EquipOne l5 = Add(kBow1, 5), l4 = Add(kBow1, 4), l2 = Add(kBow1, 2), l1 = Add(kBow1, 1);
  // A second group of the same id, all at level 1, and a group of another id whose material went.
  const EquipOne a = Add(kBow1, 1), b = Add(kBow1, 1), c = Add(kBow1, 1);
  const EquipOne v1 = Add(kVest1, 3), v2 = Add(kVest1, 2), v3 = Add(kVest1, 1);
  const int64_t gold = save->GetGold();
  auto groups = EquipQuickCombineUICtrl::CreateQuickCombineData({l5, l4, l2, l1});
  ASSERT_EQ(groups.size(), 1u);
  // Grouped in a separate call on purpose. In one list with the four pieces above, l1 would be
  // followed by a and b and would become the main piece of the second group.
  groups.push_back(EquipQuickCombineUICtrl::CreateQuickCombineData({a, b, c})[0]);
  auto vests = EquipQuickCombineUICtrl::CreateQuickCombineData({v1, v2, v3});
  groups.push_back(vests[0]);
  // Removed after the grouping, so the third group still names a piece that the bag no longer has.
  save->Equip_Remove(v3.UniqueID);

  const std::vector<Drop> results = EquipQuickCombineUICtrl::OnCombineEquip(groups);
  // Two result entries of the new id, unmerged, then one gold and one material entry.
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results[0].id, kBow1 + 1);
  EXPECT_EQ(results[1].id, kBow1 + 1);
  EXPECT_EQ(results[0].count, 1);
  EXPECT_EQ(results[2].id, 1);
  // From l4 and l2: 450 + 100 = 550 gold, and below 4 + 1 = 5 scrolls. The second group adds
  // nothing, as its materials are at level 1; the vest group would have added 100 gold for v2 had
  // it not been skipped.
  EXPECT_EQ(results[2].count, Coins(4) + Coins(2));
  EXPECT_EQ(results[3].id, kScroll);
  EXPECT_EQ(results[3].count, Mats(4) + Mats(2));
  EXPECT_EQ(save->GetGold(), gold + Coins(4) + Coins(2));
  EXPECT_EQ(bag->GetEquipByUniqueID(l5.UniqueID)->EquipID, kBow1 + 1);
  EXPECT_EQ(bag->GetEquipByUniqueID(l5.UniqueID)->Level, 5);
  EXPECT_EQ(bag->GetEquipByUniqueID(l4.UniqueID), nullptr);
  EXPECT_EQ(bag->GetEquipByUniqueID(l2.UniqueID), nullptr);
  EXPECT_EQ(bag->GetEquipByUniqueID(l1.UniqueID)->EquipID, kBow1);
  // The group whose material went is skipped whole.
  EXPECT_EQ(bag->GetEquipByUniqueID(v1.UniqueID)->EquipID, kVest1);
  EXPECT_NE(bag->GetEquipByUniqueID(v2.UniqueID), nullptr);
  // No group left: nothing granted.
  EXPECT_TRUE(EquipQuickCombineUICtrl::OnCombineEquip({}).empty());
}

TEST_F(EquipWorkshopRulesTest, EntriesMergeByIdAlone) {
  std::vector<Drop> target = {{PropType::eEquip, 1010102, 1}};
  // The second argument is both input and output: entries are added to what it already holds.
  EquipCombineRule::MergeById({{PropType::eCurrency, 1, 100}, {PropType::eEquip, kScroll, 2}, {PropType::eCurrency, 1, 50},
                               {PropType::eEquip, 1010102, 1}},
                              target);
  // The existing entry stays first and grows to 1 + 1 = 2; new ids follow in the order they first
  // appear, so gold comes next with 100 + 50 = 150, then the scrolls.
  ASSERT_EQ(target.size(), 3u);
  EXPECT_EQ(target[0].count, 2);
  EXPECT_EQ(target[1].id, 1);
  EXPECT_EQ(target[1].count, 150);
  EXPECT_EQ(target[2].id, kScroll);
}

TEST_F(EquipWorkshopRulesTest, ABulkDismantleRemovesThePiecesStillOwnedAndGrantsOneMergedList) {
  const EquipOne p1 = Add(kBow1, 1), p2 = Add(kVest1, 1), p3 = Add(kBow1, 3);
  // Dismantling has a base value on top of the levels paid for: a level-1 piece returns 500 gold
  // and 2 scrolls, while as a fusion material it returns nothing.
  EXPECT_EQ(EquipCombineRule::GoldRefund(p1), 500);
  EXPECT_EQ(EquipCombineRule::MaterialRefund(p1), 2);
  const int64_t gold = save->GetGold();
  const int32_t scrolls = Scrolls();
  save->Equip_Remove(p2.UniqueID);  // gone before the button: skipped
  const std::vector<Drop> granted = EquipCombineRule::DismantleAll({p1, p2, p3});
  ASSERT_EQ(granted.size(), 2u);
  EXPECT_EQ(granted[0].id, 1);
  // p1 gives 500 and p3 gives 500 + 250, so 1250 gold in all; the scrolls are 2 + (2 + 2) = 6.
  // Nothing is counted for p2, although it was passed in.
  EXPECT_EQ(granted[0].count, 500 + 500 + Coins(3));
  EXPECT_EQ(granted[1].id, kScroll);
  EXPECT_EQ(granted[1].count, 2 + 2 + Mats(3));
  EXPECT_EQ(save->GetGold(), gold + granted[0].count);
  EXPECT_EQ(Scrolls(), scrolls + granted[1].count);
  EXPECT_EQ(bag->GetEquipByUniqueID(p1.UniqueID), nullptr);
  EXPECT_EQ(bag->GetEquipByUniqueID(p3.UniqueID), nullptr);
}

TEST_F(EquipWorkshopRulesTest, PiecesOfTwoMaterialsGiveOneGoldEntryAndOneEntryPerMaterial) {
  auto* vest = const_cast<EquipStat*>(LocalModelManager::Instance().EquipStatModel().GetBeanById(kVest1));
  ASSERT_NE(vest, nullptr);
  const int32_t saved = vest->UpgradeNeed;
  // UpgradeNeed names the material a piece returns, so the vests now give another one than the
  // bow.
  vest->UpgradeNeed = 30105;
  const EquipOne bow = Add(kBow1, 1), v1 = Add(kVest1, 1), v2 = Add(kVest1, 1);
  const std::vector<Drop> granted = EquipCombineRule::DismantleAll({bow, v1, v2});
  // Put back before the checks: the row belongs to the shared table, and a failing ASSERT leaves
  // the test at once, which would keep the change for later cases.
  vest->UpgradeNeed = saved;
  ASSERT_EQ(granted.size(), 3u);
  EXPECT_EQ(granted[0].id, 1);
  // Gold is merged across both materials, 3 x 500, while each material keeps its own entry: 2 from
  // the bow and 2 + 2 from the two vests.
  EXPECT_EQ(granted[0].count, 1500);
  EXPECT_EQ(granted[1].id, kScroll);
  EXPECT_EQ(granted[1].count, 2);
  EXPECT_EQ(granted[2].id, 30105);
  EXPECT_EQ(granted[2].count, 4);
}

}  // namespace

// The equipment bag: the first start's bag, slot repairs, stacks, fuse tallies, scroll drops and the wear
// count. A piece's level-up, quality steps, refunds and what a worn piece and a pet give are in
// EquipBagUpgradesTest.cpp; the server's list and the artifacts in EquipBagWithArtifactsTest.cpp.
#include "engine/base/Log.h"
#include "src/core/Utils.h"
#include "tests/save/EquipBagTestEnv.h"

namespace {

using namespace equip_bag_test;

TEST_F(EquipBagTest, AFirstStartWearsTheStartPieceAndListsEveryArtifactLocked) {
  Start();
  auto bag = FileAfterWriter<LocalSave::EquipData>("localequip.txt");
  ASSERT_EQ(bag->list.size(), 1u);
  const auto& [key, piece] = *bag->list.begin();
  EXPECT_EQ(piece.EquipID, kStartPiece);
  EXPECT_EQ(piece.Level, 1);
  EXPECT_EQ(piece.Count, 1);
  EXPECT_FALSE(piece.bNew);
  EXPECT_EQ(piece.WearIndex, 0);
  ASSERT_EQ(bag->wears.size(), 6u);
  EXPECT_EQ(bag->wears[0], key);
  for (size_t slot = 1; slot < 6; ++slot) EXPECT_FALSE(bag->wears[slot].has_value()) << slot;
  ASSERT_EQ(bag->Artifacts.size(), 7u);
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(bag->Artifacts[i].ID, static_cast<int32_t>(i) + 1);
    EXPECT_FALSE(bag->Artifacts[i].IsUnlock);
    EXPECT_EQ(bag->Artifacts[i].CurrentTier, 0);
  }
  EXPECT_EQ(bag->CurrentArtifactID, 0);
}

TEST_F(EquipBagTest, LoadedSlotsLoseRepeatsAndUnknownIds) {
  LocalSave& save = Start();
  LocalSave::EquipData& bag = Bag(save);
  const std::string helm = Add(save, kCrown).UniqueID;
  bag.wears[1] = helm;
  bag.wears[3] = helm;
  bag.wears[4] = std::string("no such piece");
  bag.CheckWears();
  EXPECT_EQ(bag.wears[1], helm);
  EXPECT_FALSE(bag.wears[3].has_value());
  EXPECT_FALSE(bag.wears[4].has_value());
  EXPECT_EQ(bag.GetEquipByUniqueID(helm)->WearIndex, 1);
}

TEST_F(EquipBagTest, StacksGrowInOneEntryAndStayAtZero) {
  std::vector<std::string> earned;
  SaveLinks::Get().LogEarnVirtualCurrency = [&](const std::string& name, int64_t count, const std::string&) {
    earned.push_back(name + " " + std::to_string(count));
  };
  SaveLinks::Get().LogEarnFragment = [&](const std::string& name, int64_t count) {
    earned.push_back("fragment of " + name + " " + std::to_string(count));
  };
  LocalSave& save = Start();
  save.AddMaterial(30201, 3);  // a hero's fragments are told twice
  EXPECT_EQ(earned, (std::vector<std::string>{"fragment 3", "fragment of Archer shard 3"}));
  LocalSave::EquipData& bag = Bag(save);
  save.AddMaterial(kScroll, 5);
  save.AddMaterial(kScroll, 5);
  ASSERT_EQ(bag.GetProps(EquipType::eScroll, false).size(), 1u);
  EquipOne* stack = bag.GetPropByID(kScroll);
  EXPECT_EQ(stack->Count, 10);
  EXPECT_FALSE(stack->bNew);
  // A piece whose unique id is known replaces that entry's numbers.
  EquipOne& blade = Add(save, kBlade);
  EquipOne again = Piece(kBlade + 1, 3);
  again.UniqueID = blade.UniqueID;
  bag.AddEquipInternal(again);
  EXPECT_EQ(bag.GetHaveEquips(true).size(), 2u);
  EXPECT_EQ(bag.GetEquipByUniqueID(again.UniqueID)->EquipID, kBlade + 1);
  EXPECT_EQ(bag.GetEquipByUniqueID(again.UniqueID)->Level, 3);
  // Removing a worn piece empties its slot; removing a stack leaves it at 0, which queries skip.
  save.EquipWear(*bag.GetEquipByUniqueID(again.UniqueID), 0);
  bag.RemoveEquip(again.UniqueID);
  EXPECT_FALSE(bag.wears[0].has_value());
  bag.RemoveEquip(stack->UniqueID);
  ASSERT_NE(bag.GetPropByID(kScroll), nullptr);
  EXPECT_EQ(bag.GetPropByID(kScroll)->Count, 0);
  EXPECT_TRUE(bag.GetProps(EquipType::eScroll, false).empty());
  bag.RemoveMaterial(kScroll);
  EXPECT_EQ(bag.GetPropByID(kScroll), nullptr);
}

TEST_F(EquipBagTest, FuseTalliesCountCopiesAgainstTheRowsBreakNeed) {
  LocalSave& save = Start();
  engine::LogCapture log;
  LocalSave::EquipData& bag = Bag(save);
  struct Case {
    const char* name;
    int32_t equipId, copies;
    bool can, canForShop;
  } cases[] = {
      {"three of BreakNeed 3", kBlade, 3, true, true},
      {"two of BreakNeed 3", kBlade, 2, false, true},
      {"never owned", kBlade, 0, false, false},
      {"BreakNeed 0 never fuses", kMail, 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (EquipOne* one : bag.GetHaveEquips(true)) {
      if (one->EquipID != kStartPiece) bag.RemoveEquip(one->UniqueID);
    }
    for (int32_t i = 0; i < c.copies; ++i) Add(save, c.equipId);
    const EquipOne probe = Piece(c.equipId);
    EXPECT_EQ(bag.combine_can(probe, false), c.can);
    EXPECT_EQ(bag.combine_can(probe, true), c.canForShop);
    EXPECT_EQ(bag.combine_can_count(), c.can ? 1 : 0);
  }
  // The row that asks no copies is told once, however often it is asked.
  for (int i = 0; i < 3; ++i) {
    bag.combine_can(Piece(kMail), false);
    bag.combine_can_count();
  }
  EXPECT_EQ(Count(log, "BreakNeed 0 cannot fuse"), 1u);
}

TEST_F(EquipBagTest, OnlyScrollsThatSomePieceLevelsWithMayDrop) {
  LocalSave& save = Start();
  LocalSave::EquipData& bag = Bag(save);
  EXPECT_TRUE(bag.Get_EquipScroll_CanDrop(kScroll));  // the start piece levels with it
  EXPECT_FALSE(bag.Get_EquipScroll_CanDrop(30105));
  bag.Refresh_EquipScroll_CanDrop(0);
  bag.Refresh_EquipScroll_CanDrop(kScroll);
  EXPECT_EQ(bag.mEquipScrollCanDropList, (std::vector<int32_t>{kScroll}));
  EXPECT_TRUE(bag.Get_EquipScroll_CanDrop(Piece(kBlade)));
  EXPECT_FALSE(bag.Get_EquipScroll_CanDrop(Piece(kScroll)));  // a scroll levels with nothing
}

TEST_F(EquipBagTest, WearCountSeesFreeSlotsAndTheHerosClass) {
  LocalSave& save = Start();
  LocalSave::EquipData& bag = Bag(save);
  Add(save, 5010101);  // a class-0 helmet
  EXPECT_EQ(bag.GetCanWearCount(), 1);
  const std::string worn = Add(save, kCrown).UniqueID;
  save.EquipWear(*bag.GetEquipByUniqueID(worn), 2);
  EXPECT_EQ(bag.GetCanWearCount(), 0);  // slot 2 is taken
}

}  // namespace

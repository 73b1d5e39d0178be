// The rules of a piece in the bag: level-up costs, texts by family, quality steps, refunds of fused and
// dismantled pieces, what a pet gives, the summary of worn pieces, and an entry without a row.
#include "engine/base/Log.h"
#include "src/core/Utils.h"
#include "tests/save/EquipBagTestEnv.h"

namespace {

using namespace equip_bag_test;

// Gold is checked apart from the level-up rule: with Gold at 0 and exactly the 2 scrolls needed,
// GoldEnough is false while CanLevelUp is true. A caller that spends gold has to ask GoldEnough
// itself.
TEST_F(EquipBagTest, LevelUpNeedsMaterialsBelowTheCapButNotGold) {
  LocalSave& save = Start();
  LocalSave::EquipData& bag = Bag(save);
  EquipOne& blade = Add(save, kBlade, 1);
  save.userInfo->Gold = 0;
  EXPECT_EQ(blade.NeedMatID(), kScroll);
  EXPECT_EQ(blade.NeedMatCount(), 2);
  EXPECT_EQ(blade.NeedGold(), 100);
  EXPECT_FALSE(blade.CanLevelUp());  // no scrolls
  save.AddMaterial(kScroll, 2);
  EXPECT_TRUE(blade.CountEnough());
  EXPECT_FALSE(blade.GoldEnough());
  EXPECT_TRUE(blade.CanLevelUp());
  save.EquipWear(blade, 0);
  EXPECT_EQ(bag.GetCanUpCount(), 1);
  // The reference points at the bag's own entry, so setting the level here also takes
  // GetCanUpCount from 1 to 0.
  blade.Level = 3;  // MaxLevel 3
  EXPECT_TRUE(blade.IsMax());
  EXPECT_FALSE(blade.CanLevelUp());
  EXPECT_EQ(bag.GetCanUpCount(), 0);
  // A level the cost table lacks: reported, and more materials than anyone holds.
  engine::LogCapture log;
  // The two lookups miss in different ways: materials answer 9999 but gold answers 0, so the gold
  // figure alone does not show that the row is absent.
  blade.Level = 9;
  EXPECT_EQ(blade.NeedMatCount(), 9999);
  EXPECT_EQ(blade.NeedGold(), 0);
  EXPECT_TRUE(log.Contains("NeedMatCount level:9 is not in excel."));
  EXPECT_TRUE(log.Contains("NeedGold level:9 is not in excel."));
  // A stack never levels.
  EXPECT_FALSE(bag.GetPropByID(kScroll)->CanLevelUp());
}

TEST_F(EquipBagTest, TextsAreKeyedByTheFamily) {
  const auto language = TableLinks::Get().GetLanguageByTID;
  TableLinks::Get().GetLanguageByTID = [](const std::string& tid) { return "<" + tid + ">"; };
  // 1010105 goes back to its family's first id, 1010101, while the scroll id 30105 is its own
  // base.
  const EquipOne blade = Piece(1010101 + 4);
  EXPECT_EQ(blade.IdBase(), 1010101);
  EXPECT_EQ(Piece(30105).IdBase(), 30105);
  EXPECT_EQ(Piece(1010102).NameString(), "<equip_quality_2>·<装备名称1010101>");
  EXPECT_EQ(Piece(kScroll).NameString(), "<装备名称30101>");
  EXPECT_EQ(Piece(kBlade).InfoString(), "<装备描述7010101>");
  EXPECT_EQ(Piece(kBlade).GetAttName(0), "<Attr_Attack>");
  EXPECT_EQ(Piece(kBlade).GetAttName(1), "");
  EXPECT_TRUE(Piece(kCrown).ShowQualityGoldImage());
  EXPECT_FALSE(Piece(kBlade).ShowQualityGoldImage());
  EXPECT_FALSE(Piece(kScroll).ShowQualityGoldImage());
  // Each level above 1 adds one growth step: the crown's 5% at level 2 is 5 + 1 = 6%, and its
  // Attack at level 3 is 50 + 2 x 5 = 60. An index past the row's attributes gives an empty text.
  struct Case {
    int32_t equipId, level, index;
    const char* text;
  } cases[] = {{kCrown, 2, 0, "+6%"}, {kCrown, 3, 1, "+60"}, {kBlade, 1, 0, "+100"}, {kBlade, 1, 5, ""}};
  for (const Case& c : cases) EXPECT_EQ(Piece(c.equipId, c.level).GetCurrentAttributeString(c.index), c.text) << c.equipId;
  // The link is shared by the whole process, so it must be put back or later tests would read
  // bracketed keys.
  TableLinks::Get().GetLanguageByTID = language;
}

TEST_F(EquipBagTest, QualityUpStepsToTheNextIdInPlace) {
  LocalSave& save = Start();
  EquipOne& blade = Add(save, kBlade + 1, 2);
  EXPECT_TRUE(blade.QualityCanUp());
  // Kept to show that data() follows the id: after the step it must return another row, not one
  // remembered from before.
  const EquipStat* before = blade.data();
  // Writes still pending are finished before the step, so the file read below cannot pick up the
  // new id from an earlier save.
  DrainWriter();
  blade.QualityUp();
  // The fuse screens save the bag; the step itself does not.
  EXPECT_EQ(FileAfterWriter<LocalSave::EquipData>("localequip.txt")->list.at(blade.UniqueID).EquipID, kBlade + 1);
  EXPECT_EQ(blade.EquipID, kBlade + 2);
  EXPECT_EQ(blade.Level, 2);
  EXPECT_NE(blade.data(), before);
  EXPECT_EQ(blade.Quality(), 7);
  EXPECT_FALSE(blade.QualityCanUp());  // asked of the table again: no 7010104
}

TEST_F(EquipBagTest, FusedAndDismantledPiecesGiveBackWhatTheyCost) {
  LocalSave& save = Start();
  EquipOne& fresh = Add(save, kBlade, 1);
  // The list starts with 100 gold to show that a refund is merged into an existing entry of the
  // same kind. The final 400 gold also proves that the call made without a scroll stack added no
  // gold.
  std::vector<DropModel::DropData> list{{PropType::eCurrency, 1, 100}};
  fresh.CombineReturn(list);
  EXPECT_EQ(save_test::Triples(list), (std::vector<Triple>{{1, 1, 100}}));
  EquipOne& levelled = Add(save, kBlade, 3);
  levelled.CombineReturn(list);  // no scroll stack in the bag yet: nothing
  EXPECT_EQ(list.size(), 1u);
  save.AddMaterial(kScroll, 1);
  levelled.CombineReturn(list);
  EXPECT_EQ(save_test::Triples(list), (std::vector<Triple>{{1, 1, 100 + 100 + 200}, {3, kScroll, 2 + 3}}));

  // One quality step triples the base refund (500 gold and 2 scrolls become 1500 and 6), while the
  // level costs are added once, unmultiplied: 100 + 200 gold and 2 + 3 scrolls for level 3.
  struct Case {
    int32_t equipId, level;
    std::vector<Triple> refund;
  } cases[] = {
      {1010101, 1, {{1, 1, 500}, {3, kScroll, 2}}},
      {1010102, 1, {{1, 1, 1500}, {3, kScroll, 6}}},
      {1010102, 3, {{1, 1, 1500 + 100 + 200}, {3, kScroll, 6 + 2 + 3}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(save_test::Triples(fresh.DismantleRefund(Piece(c.equipId, c.level), false)), c.refund) << c.equipId;
  }
  // Granted: the piece goes (taken off first) and the refund reaches the wallet and the stack.
  const int64_t gold = save.GetGold();
  const int32_t scrolls = save.GetPropByID(kScroll)->Count;
  save.EquipWear(levelled, 0);
  // Copied because the granted refund removes the entry that levelled refers to; the reference
  // must not be used after that call.
  const std::string id = levelled.UniqueID;
  fresh.DismantleRefund(levelled, true);
  EXPECT_EQ(save.GetEquipByUniqueID(id), nullptr);
  EXPECT_FALSE(save.mEquip()->wears[0].has_value());
  EXPECT_EQ(save.GetGold(), gold + 500 * 81 + 100 + 200);  // quality 5: 500 x 3^4 plus two steps
  EXPECT_EQ(save.GetPropByID(kScroll)->Count, scrolls + 2 * 81 + 2 + 3);
}

TEST_F(EquipBagTest, APetGivesItsPrefixedEntriesOnlyToItsPetEntity) {
  // At level 3 the prefixed Attack is 30 + 2 x 2 = 34. The hawk's plain HPMax entry is absent from
  // the pet's list.
  const EquipOne hawk = Piece(kHawk, 3);
  std::vector<std::string> baby;
  for (const MapGoods::GoodData& d : hawk.GetBabyAttributes()) baby.push_back(d.goodType + " " + std::to_string(d.value));
  EXPECT_EQ(baby, (std::vector<std::string>{"Attack 34", "AttackSpeed% 500"}));
  EXPECT_EQ(hawk.GetBabySkills(), (std::vector<int32_t>{1000041}));
  EXPECT_TRUE(hawk.IsBaby());
}

TEST_F(EquipBagTest, TheEquipmentSummaryListsWornPiecesInSlotOrder) {
  LocalSave& save = Start();
  EquipOne& crown = Add(save, kCrown, 4);
  save.EquipWear(crown, 2);
  // The first string holds ids and the second levels, matched by position. The empty slot 1
  // between the two pieces leaves no gap.
  EXPECT_EQ(save.mEquip()->GetEquipString(), (std::vector<std::string>{"1010101,7050101", "1,4"}));
  EXPECT_EQ(save.mEquip()->GetHighestEquipLv(), 4);
}

TEST_F(EquipBagTest, AnEntryWithoutARowStaysButQueriesAndCountsSkipIt) {
  LocalSave& save = Start();
  LocalSave::EquipData& bag = Bag(save);
  EquipOne ghost = Piece(4242);
  ghost.UniqueID = "ghost";
  // Put straight into the list under its own unique id, with an EquipID that has no table row. The
  // counts of 1 below are the start piece alone.
  bag.list["ghost"] = ghost;
  engine::LogCapture log;
  EXPECT_EQ(bag.GetHaveEquips(true).size(), 1u);
  EXPECT_EQ(bag.GetProps(EquipType::eAll, true).size(), 1u);
  EXPECT_EQ(bag.GetNewCount(), 0);
  bag.combine_refresh();
  EXPECT_EQ(bag.combine_can_count(), 0);
  // Several queries have met the entry by now, yet its missing row is logged a single time.
  EXPECT_EQ(Count(log, "EquipID:4242 Level:1 data is null"), 1u);
  bag.Refresh();
  EXPECT_EQ(FileAfterWriter<LocalSave::EquipData>("localequip.txt")->list.count("ghost"), 1u);  // kept in its file
}

}  // namespace

// The equipment bag and the rules of a piece: the first start's bag, slot repairs, stacks, fuse tallies,
// scroll drops, level-up costs, quality steps, refunds, what a worn piece and a pet give, and the
// artifacts (progress unlocks, tiers, their stats and skills).
#include "engine/base/Log.h"
#include "src/core/Utils.h"
#include "src/save/NetCaches.h"
#include "src/save/LocalSave_Stage.h"
#include "tests/save/SaveRulesEnv.h"

namespace {

using EquipOne = LocalSave::EquipOne;
using Triple = save_test::Triple;

constexpr int32_t kStartPiece = 1010101;
constexpr int32_t kBlade = 7010101;   // weapon, Attack + 100 (+10 a level), MaxLevel 3, qualities 5 to 7
constexpr int32_t kCrown = 7050101;   // helmet of quality 7: HPMax% + 5 (+1), Attack + 50 (+5)
constexpr int32_t kHawk = 7060101;    // pet: EquipBaby:Attack + 30 (+2), HPMax + 100 (+10)
constexpr int32_t kMail = 7020101;    // armour whose row asks no copies to fuse
constexpr int32_t kScroll = 30101;    // the upgrade item of every piece
constexpr int32_t kShard = 30301;     // the artifacts' fragment

size_t Count(const engine::LogCapture& log, const std::string& part) {
  const std::string text = log.Text();
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class EquipBagTest : public save_test::SaveRulesEnv {
 protected:
  LocalSave::EquipData& Bag(LocalSave& save) { return *save.mEquip(); }
  // Adds one piece and returns the new entry.
  EquipOne& Add(LocalSave& save, int32_t equipId, int32_t level = 1) {
    EquipOne one;
    one.UniqueID = Utils::GenerateUUID();
    one.EquipID = equipId;
    one.Level = level;
    one.Count = 1;
    Bag(save).AddEquipInternal(one);
    return *Bag(save).GetEquipByUniqueID(one.UniqueID);
  }
  static EquipOne Piece(int32_t equipId, int32_t level = 1) {
    EquipOne one;
    one.EquipID = equipId;
    one.Level = level;
    one.Count = 1;
    return one;
  }
};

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
  blade.Level = 3;  // MaxLevel 3
  EXPECT_TRUE(blade.IsMax());
  EXPECT_FALSE(blade.CanLevelUp());
  EXPECT_EQ(bag.GetCanUpCount(), 0);
  // A level the cost table lacks: reported, and more materials than anyone holds.
  engine::LogCapture log;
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
  struct Case {
    int32_t equipId, level, index;
    const char* text;
  } cases[] = {{kCrown, 2, 0, "+6%"}, {kCrown, 3, 1, "+60"}, {kBlade, 1, 0, "+100"}, {kBlade, 1, 5, ""}};
  for (const Case& c : cases) EXPECT_EQ(Piece(c.equipId, c.level).GetCurrentAttributeString(c.index), c.text) << c.equipId;
  TableLinks::Get().GetLanguageByTID = language;
}

TEST_F(EquipBagTest, QualityUpStepsToTheNextIdInPlace) {
  LocalSave& save = Start();
  EquipOne& blade = Add(save, kBlade + 1, 2);
  EXPECT_TRUE(blade.QualityCanUp());
  const EquipStat* before = blade.data();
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
  std::vector<DropModel::DropData> list{{PropType::eCurrency, 1, 100}};
  fresh.CombineReturn(list);
  EXPECT_EQ(save_test::Triples(list), (std::vector<Triple>{{1, 1, 100}}));
  EquipOne& levelled = Add(save, kBlade, 3);
  levelled.CombineReturn(list);  // no scroll stack in the bag yet: nothing
  EXPECT_EQ(list.size(), 1u);
  save.AddMaterial(kScroll, 1);
  levelled.CombineReturn(list);
  EXPECT_EQ(save_test::Triples(list), (std::vector<Triple>{{1, 1, 100 + 100 + 200}, {3, kScroll, 2 + 3}}));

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
  const std::string id = levelled.UniqueID;
  fresh.DismantleRefund(levelled, true);
  EXPECT_EQ(save.GetEquipByUniqueID(id), nullptr);
  EXPECT_FALSE(save.mEquip()->wears[0].has_value());
  EXPECT_EQ(save.GetGold(), gold + 500 * 81 + 100 + 200);  // quality 5: 500 x 3^4 plus two steps
  EXPECT_EQ(save.GetPropByID(kScroll)->Count, scrolls + 2 * 81 + 2 + 3);
}

TEST_F(EquipBagTest, APetGivesItsPrefixedEntriesOnlyToItsPetEntity) {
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
  EXPECT_EQ(save.mEquip()->GetEquipString(), (std::vector<std::string>{"1010101,7050101", "1,4"}));
  EXPECT_EQ(save.mEquip()->GetHighestEquipLv(), 4);
}

TEST_F(EquipBagTest, AnEntryWithoutARowStaysButQueriesAndCountsSkipIt) {
  LocalSave& save = Start();
  LocalSave::EquipData& bag = Bag(save);
  EquipOne ghost = Piece(4242);
  ghost.UniqueID = "ghost";
  bag.list["ghost"] = ghost;
  engine::LogCapture log;
  EXPECT_EQ(bag.GetHaveEquips(true).size(), 1u);
  EXPECT_EQ(bag.GetProps(EquipType::eAll, true).size(), 1u);
  EXPECT_EQ(bag.GetNewCount(), 0);
  bag.combine_refresh();
  EXPECT_EQ(bag.combine_can_count(), 0);
  EXPECT_EQ(Count(log, "EquipID:4242 Level:1 data is null"), 1u);
  bag.Refresh();
  EXPECT_EQ(FileAfterWriter<LocalSave::EquipData>("localequip.txt")->list.count("ghost"), 1u);  // kept in its file
}

// --- The server's list ---

CEquipmentItem ServerItem(uint64_t row, int32_t equipId, int32_t level, uint32_t amount = 1) {
  CEquipmentItem item;
  item.m_nUniqueID = "server-" + std::to_string(row);
  item.m_nRowID = row;
  item.m_nEquipID = static_cast<uint32_t>(equipId);
  item.m_nLevel = static_cast<uint32_t>(level);
  item.m_nAmount = amount;
  return item;
}

// One item the server knows: every other entry goes and the known piece is worn where its kind fits.
TEST_F(EquipBagTest, AServerListOfOneKnownPieceLeavesItAloneAndWorn) {
  LocalSave& save = Start();
  LocalSave::EquipData& bag = Bag(save);
  EquipOne& crown = Add(save, kCrown);
  crown.RowID = 77;
  const std::string crownId = crown.UniqueID;
  Add(save, kBlade);  // never matched: row id 0
  bag.Init(std::vector<CEquipmentItem>{ServerItem(77, kCrown, 5)});
  ASSERT_EQ(bag.list.size(), 1u);
  const EquipOne* kept = bag.GetEquipByUniqueID(crownId);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->Level, 5);
  EXPECT_EQ(kept->WearIndex, 2);
  EXPECT_EQ(bag.wears[2], crownId);
  EXPECT_FALSE(bag.wears[0].has_value());  // the start piece went with the rest
  EXPECT_TRUE(bag.invalids.empty());
  EXPECT_EQ(FileAfterWriter<LocalSave::EquipData>("localequip.txt")->list.size(), 1u);
}

// While requests wait to be sent, what the server lacks stays marked: a delivery removes the entries
// never matched, a forced check the others too. A stack takes the server's row id and amount.
TEST_F(EquipBagTest, EntriesTheServerLacksWaitForTheUnsentRequests) {
  LocalSave& save = Start();
  LocalSave::EquipData& bag = Bag(save);
  auto queue = std::make_unique<NetCaches>();
  queue->mList.push_back(NetCacheOne{MessageType::MSG_REQ_ITEM_PACKET, 0, std::make_shared<CReqItemPacket>()});
  NetCaches::SetLiveForTest(std::move(queue));
  const std::string start = bag.wears[0].value();
  EquipOne& blade = Add(save, kBlade);
  blade.RowID = 5;
  const std::string bladeId = blade.UniqueID;
  EquipOne scrolls = Piece(kScroll);
  scrolls.UniqueID = Utils::GenerateUUID();
  scrolls.Count = 4;
  bag.AddEquipInternal(scrolls);
  bag.Init(std::vector<CEquipmentItem>{ServerItem(9, kScroll, 1, 12), ServerItem(0, kCrown, 2), ServerItem(10, kHawk, 3)});
  EXPECT_EQ(bag.GetPropByID(kScroll)->Count, 12);
  EXPECT_EQ(bag.GetPropByID(kScroll)->RowID, 9u);
  ASSERT_NE(bag.GetPropByID(kHawk), nullptr);
  EXPECT_FALSE(bag.GetPropByID(kHawk)->bNew);
  // The crown came without a row id: added, but not matched, and an entry of row id 0 is matched by none.
  ASSERT_NE(bag.GetPropByID(kCrown), nullptr);
  EXPECT_EQ(bag.invalids.size(), 3u);  // the start piece, the blade and the crown
  EXPECT_EQ(bag.wears[0], start);
  bag.check_invalid();
  EXPECT_EQ(bag.GetEquipByUniqueID(start), nullptr);
  EXPECT_EQ(bag.GetPropByID(kCrown), nullptr);
  EXPECT_NE(bag.GetEquipByUniqueID(bladeId), nullptr);  // the server may still learn of it
  EXPECT_FALSE(bag.wears[0].has_value());
  EXPECT_TRUE(bag.invalids.empty());
  bag.Init(std::vector<CEquipmentItem>{ServerItem(9, kScroll, 1, 12), ServerItem(10, kHawk, 3)});
  bag.check_invalid_internal(true);
  EXPECT_EQ(bag.GetEquipByUniqueID(bladeId), nullptr);
  EXPECT_EQ(bag.list.size(), 2u);
}

// --- Artifacts ---

TEST_F(EquipBagTest, ProgressUnlocksArtifactsByChapterTotalsAndTowerFloors) {
  LocalSave& save = Start();
  ChapterStatModel& chapters = LocalModelManager::Instance().ChapterStatModel();
  ASSERT_LT(chapters.GetTotalStage(2), chapters.GetTotalStage(5));
  struct Case {
    const char* name;
    int32_t cleared, floorId;
    std::vector<int32_t> unlocked;
  } cases[] = {
      {"nothing yet", 0, 10010001, {}},
      {"chapter 2's total", chapters.GetTotalStage(2), 10010001, {4}},
      {"chapter 5's total", chapters.GetTotalStage(5), 10010001, {3, 4}},
      {"floor 10 above the base", 0, 10010010, {}},
      {"floor 26", 0, 10010026, {2, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (ArtifactOne& a : save.mEquip()->Artifacts) a.IsUnlock = a.IsNew = false;
    save.mStage()->TotalStageCleared = c.cleared;
    save.mTowerData()->CurrentFloorID = c.floorId;
    save.mEquip()->ArtifactCheckUnlock();
    std::vector<int32_t> unlocked;
    for (const ArtifactOne& a : save.mEquip()->Artifacts) {
      if (a.IsUnlock) unlocked.push_back(a.ID);
    }
    EXPECT_EQ(unlocked, c.unlocked);
  }
}

TEST_F(EquipBagTest, AnArtifactUnlocksOnceAndAnUnknownIdUnlocksNothing) {
  std::vector<std::string> events;
  SaveLinks::Get().LogEventArtifact = [&](const std::string& step, const std::string& id, const std::string&) {
    events.push_back(step + " " + id);
  };
  LocalSave& save = Start();
  LocalSave::EquipData& bag = *save.mEquip();
  engine::LogCapture log;
  bag.ArtifactCheckUnlock(6);
  bag.ArtifactCheckUnlock(6);
  EXPECT_EQ(events, (std::vector<std::string>{"GET 6"}));
  EXPECT_EQ(std::count(notifications.begin(), notifications.end(), "MainUI_EquipRedCountUpdate"), 1);
  EXPECT_EQ(Count(log, "achievement 8 1"), 1u);
  EXPECT_TRUE(bag.ArtifactGetByID(6)->IsNew);
  bag.ArtifactCheckUnlock(99);
  EXPECT_TRUE(log.Contains("ArtifactCheckUnlock: no artifact 99"));
  EXPECT_EQ(events.size(), 1u);
  // Kept over a restart.
  EXPECT_TRUE(Restarted().mEquip()->ArtifactGetByID(6)->IsUnlock);
}

TEST_F(EquipBagTest, TheEquippedArtifactGivesItsTierSkillUntilTakenOff) {
  LocalSave& save = Start();
  LocalSave::EquipData& bag = *save.mEquip();
  bag.ArtifactCheckUnlock(2);
  bag.ArtifactGetByID(2)->CurrentTier = 2;
  EXPECT_EQ(bag.ArtifactGetSkill(), 0);  // none equipped
  bag.ArtifactEquip(2);
  EXPECT_EQ(bag.ArtifactGetSkill(), 1000212);
  EXPECT_EQ(bag.ArtifactGetHave(false).size(), 0u);
  EXPECT_EQ(bag.ArtifactGetHave(true).size(), 1u);
  bag.ArtifactEquip(0);
  EXPECT_EQ(bag.ArtifactGetSkill(), 0);
  EXPECT_EQ(bag.ArtifactGetEquipped(), nullptr);
}

TEST_F(EquipBagTest, AnUpgradePaysTheNextTiersFragmentsAndGold) {
  LocalSave& save = Start();
  LocalSave::EquipData& bag = *save.mEquip();
  save.AddMaterial(kShard, 30);
  save.userInfo->Gold = 5000;
  ArtifactOne& moon = *bag.ArtifactGetByID(2);
  EXPECT_EQ(moon.FragmentUpNext(), 5);
  EXPECT_EQ(moon.GoldUpNext(), 500);
  EXPECT_EQ(moon.HaveMatCount(), 30);
  bag.ArtifactUpgrade(2);
  EXPECT_EQ(moon.CurrentTier, 1);
  EXPECT_EQ(save.GetPropByID(kShard)->Count, 25);
  EXPECT_EQ(save.GetGold(), 4500);
  // Past the cost table's rows the next tier asks more than anyone holds.
  moon.CurrentTier = 4;
  EXPECT_EQ(moon.FragmentUpNext(), 9999);
  EXPECT_EQ(moon.GoldUpNext(), 9999999);
  moon.CurrentTier = 5;
  EXPECT_TRUE(moon.IsMax());
  moon.CurrentTier = 9;  // a damaged tier reads as the top
  EXPECT_EQ(moon.Tier(), 5);
  EXPECT_EQ(moon.GetSkill(), 1000215);
  moon.CurrentTier = -3;
  EXPECT_EQ(moon.GetSkill(), 0);
}

TEST_F(EquipBagTest, ArtifactStatsScaleWithTheTier) {
  Start();
  struct Case {
    int32_t id, tier;
    const char* stat1;
    const char* stat2;
    int64_t wear1, wear2;
  } cases[] = {
      {2, 0, "100", "10%", 100, 1000},  // factor 1
      {2, 2, "140", "14%", 140, 1400},  // StatAdd 20: factor 1.4
      {3, 3, "14.5", "14.5", 14, 14},   // StatAdd 15: factor 1.45, cut toward zero when worn
  };
  for (const Case& c : cases) {
    ArtifactOne one;
    one.ID = c.id;
    one.CurrentTier = c.tier;
    EXPECT_EQ(one.Stat_1_Value(), c.stat1) << c.id << " " << c.tier;
    EXPECT_EQ(one.Stat_2_Value(), c.stat2) << c.id << " " << c.tier;
    const std::vector<MapGoods::GoodData> worn = one.WearStats();
    ASSERT_EQ(worn.size(), 2u);
    EXPECT_EQ(worn[0].value, c.wear1);
    EXPECT_EQ(worn[1].value, c.wear2);
    EXPECT_EQ(one.BaseStat_1().value, c.id == 2 ? 100 : 10);  // the row, unchanged by the scaling
  }
}

TEST_F(EquipBagTest, ArtifactBadgesWaitForTheArtifactsToOpen) {
  LocalSave& save = Start();
  LocalSave::EquipData& bag = *save.mEquip();
  bag.ArtifactCheckUnlock(1);
  EXPECT_EQ(bag.ArtifactGetNewCount(), 0);  // the account level is below the opening level
  EXPECT_EQ(bag.ArtifactGetCanWearCount(), 0);
  EXPECT_EQ(bag.ArtifactGetCanUpCount(), 0);
  bag.ArtifactSetNew(1);
  EXPECT_FALSE(bag.ArtifactGetByID(1)->IsNew);
}

}  // namespace

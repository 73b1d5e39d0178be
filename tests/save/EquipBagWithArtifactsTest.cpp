// The equipment bag against the server's list, and the artifacts: progress unlocks, tiers, their stats,
// skills and badges. The bag's own rules are in EquipBagTest.cpp.
#include "engine/base/Log.h"
#include "src/save/NetCaches.h"
#include "src/save/LocalSave_Stage.h"
#include "tests/save/EquipBagTestEnv.h"

namespace {

using namespace equip_bag_test;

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

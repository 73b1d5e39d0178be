// A dead monster's drop rules: the drop record, the capped stackable rolls, the modes that roll nothing,
// the gold activity's pieces released by HP, the scripted equipment list's filter, the tutorial's piece
// and the equipment pity accumulator, all on the engine's seeded generator.
#include <gtest/gtest.h>

#include <map>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "src/battle/drop/DropBase.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/drop/DropManager.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Extra.h"
#include "src/tables/models/EntityModels.h"
#include "tests/hub/HubTestSupport.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

using Kind = DropManager::RateKind;

// Drop rules whose rate lists and scripted equipment lists the test writes.
class ScriptedDrops : public DropManager {
 public:
  std::map<Kind, std::vector<int32_t>> rates;
  std::vector<DropModel::DropData> stage;
  int stageDraws = 0;

 protected:
  std::vector<int32_t> RateList(Kind kind, const Soldier&) override { return rates[kind]; }
  std::vector<DropModel::DropData> NextStageDrops() override {
    ++stageDraws;
    return stage;
  }
};

constexpr int32_t kPiece = 1010101;  // a bow: a weapon
constexpr int32_t kArmour = 1020101;
constexpr int32_t kScroll = 30101;   // stackable

class DropRulesTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    tables_test::LoadShippedTables();
    BattleLinks::Reset();
    LocalSave* save = LocalSave::Instance();
    save->InitData();
    engine::Random::InitState(28);
    soldier.CharID = 3001;
    soldier.EquipRate = 0;
  }
  void TearDown() override {
    BattleLinks::Reset();
    HubTest::TearDown();
  }
  static int32_t Count(const BattleDropData& d) { return std::any_cast<LocalSave::EquipOne>(d.data).Count; }
  static int32_t Id(const BattleDropData& d) { return std::any_cast<LocalSave::EquipOne>(d.data).EquipID; }

  Soldier soldier;
};

TEST_F(DropRulesTest, TheDropRecordPicksTheGoldTemplateByAmount) {
  struct Case {
    int32_t amount;
    FoodOneType child;
  } cases[] = {{1, FoodOneType::eGold01}, {9, FoodOneType::eGold01}, {10, FoodOneType::eGold02}, {99, FoodOneType::eGold02},
               {100, FoodOneType::eGold03}, {999, FoodOneType::eGold03}, {1000, FoodOneType::eGold04}};
  for (const Case& c : cases) {
    const BattleDropData d(FoodType::eGold, c.amount);
    EXPECT_EQ(d.ChildType(), c.child) << c.amount;
    EXPECT_EQ(d.Amount(), c.amount);
  }
  EXPECT_EQ(BattleDropData(FoodType::eGold, 15).ToString(), "FoodType:eGold FoodOneType:eGold02 data:15");
  engine::LogCapture log;
  const BattleDropData wrong(FoodType::eHP, 3);
  EXPECT_TRUE(log.Contains("GameData.BattleDropData:new BattleDropData type[eHP] is error!"));
  EXPECT_FALSE(wrong.data.has_value());
}

// Three amounts with one allowance left: the first two go, the last is rolled, the count ends two above.
TEST_F(DropRulesTest, AStackRollKeepsOnlyTheAllowanceLeft) {
  struct Case {
    const char* name;
    Kind kind;
    void (DropManager::*roll)(std::vector<BattleDropData>&, const Soldier&);
    int32_t DropManager::*count;
    int32_t DropManager::*limit;
  } cases[] = {
      {"scroll", Kind::eScroll, &DropManager::GetRandomScroll, &DropManager::scrollCount, &DropManager::scrollLimit},
      {"soul", Kind::eSoul, &DropManager::GetRandomHeroSoul, &DropManager::soulCount, &DropManager::soulLimit},
      {"fragment", Kind::eFragment, &DropManager::GetRandomHeroFragment, &DropManager::fragmentCount, &DropManager::fragmentLimit},
      {"artifact", Kind::eArtifact, &DropManager::GetRandomArtifact, &DropManager::artifactCount, &DropManager::artifactLimit},
  };
  for (const Case& c : cases) {
    ScriptedDrops drops;
    drops.equip_talent_enable = drops.equipexp_talent_enable = true;
    drops.rates[c.kind] = {2, 3, 4};
    drops.*c.limit = 5;
    drops.*c.count = 4;
    std::vector<BattleDropData> list;
    (drops.*c.roll)(list, soldier);
    ASSERT_EQ(list.size(), 1u) << c.name;
    EXPECT_EQ(Count(list[0]), 4) << c.name;
    EXPECT_EQ(drops.*c.count, 7) << c.name;
    // At the limit nothing more is rolled and the count stays.
    (drops.*c.roll)(list, soldier);
    EXPECT_EQ(list.size(), 1u) << c.name;
    EXPECT_EQ(drops.*c.count, 7) << c.name;
  }
}

TEST_F(DropRulesTest, StackRollsFollowTheirTalentsAndSkipAmountsOfZero) {
  ScriptedDrops drops;
  for (Kind k : {Kind::eScroll, Kind::eSoul, Kind::eFragment, Kind::eArtifact}) drops.rates[k] = {0, 2};
  drops.scrollLimit = drops.soulLimit = drops.fragmentLimit = drops.artifactLimit = 100;
  std::vector<BattleDropData> list;
  drops.GetRandomDrop(list, soldier);  // no talent: only the souls
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(drops.soulCount, 2);       // the zero counts as a roll
  EXPECT_EQ(drops.scrollCount, 0);
  drops.equip_talent_enable = true;  // fragments and artifacts, not yet scrolls
  list.clear();
  drops.GetRandomDrop(list, soldier);
  EXPECT_EQ(list.size(), 3u);
  drops.equipexp_talent_enable = true;
  LocalSave::Instance()->mEquip()->mEquipScrollCanDropList.clear();  // no piece levels with it: skipped
  list.clear();
  drops.GetRandomDrop(list, soldier);
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(drops.scrollCount, 2);
}

TEST_F(DropRulesTest, ModesWithoutRateListsRollNothing) {
  BattleModuleData& run = *BattleLinks::Get().BattleData();
  for (GameMode mode : {GameMode::eTower, GameMode::eTestHero, GameMode::eGold1, GameMode::eChallenge101}) {
    run.SetMode(mode, BattleSource::eWorld);
    for (Kind k : {Kind::eScroll, Kind::eSoul, Kind::eFragment, Kind::eArtifact})
      EXPECT_TRUE(DropManager::GetRateList(k, soldier).empty()) << static_cast<int32_t>(mode);
  }
}

TEST_F(DropRulesTest, TowerAndChallengeMonstersAddNothing) {
  DropManager& drops = *BattleLinks::Get().Drop();
  drops.equip_talent_enable = drops.equipexp_talent_enable = true;
  drops.soulLimit = 100;
  BattleModuleData& run = *BattleLinks::Get().BattleData();
  struct Case {
    GameMode mode;
  } cases[] = {{GameMode::eTower}, {GameMode::eChallenge101}, {GameMode::eChallenge102}, {GameMode::eChallenge103}, {GameMode::eChallenge104}};
  for (const Case& c : cases) {
    run.SetMode(c.mode, BattleSource::eWorld);
    std::unique_ptr<DropBase> rules = DropBase::Create(static_cast<int32_t>(c.mode));
    rules->Init(&soldier, 100);
    EXPECT_TRUE(rules->GetHittedList(-50).empty());
    EXPECT_TRUE(rules->GetDropDead().empty()) << static_cast<int32_t>(c.mode);
  }
  EXPECT_NE(dynamic_cast<DropGold*>(DropBase::Create(1010).get()), nullptr);
  EXPECT_NE(dynamic_cast<DropDefault*>(DropBase::Create(1001).get()), nullptr);
  EXPECT_NE(dynamic_cast<DropChallenge101*>(DropBase::Create(2104).get()), nullptr);
}

// Four pieces over 100 HP: the first HP lost releases one, one more each time the HP falls below a
// further quarter, the kill the rest.
TEST_F(DropRulesTest, TheGoldActivityReleasesPiecesAsTheHPFalls) {
  struct Step {
    int64_t hit;
    size_t released;
  };
  struct Case {
    const char* name;
    int64_t maxHP;
    std::vector<Step> steps;
    size_t atDeath;
  } cases[] = {
      {"quarters", 100, {{-1, 1}, {-24, 0}, {-1, 1}, {-74, 2}}, 0},
      {"healed back", 100, {{-30, 2}, {+30, 0}, {-1, 1}, {-69, 1}}, 0},
      {"no maximum", 0, {{-1, 0}, {-5, 0}}, 4},
  };
  soldier.GoldDropGold1 = 101;  // one piece at the start, replaced by the four of the case
  for (const Case& c : cases) {
    DropGold gold;
    gold.Init(&soldier, c.maxHP);
    gold.mList.assign(4, BattleDropData(FoodType::eGold, 5));
    gold.listcount = gold.allcount = 4;
    for (const Step& s : c.steps) EXPECT_EQ(gold.GetHittedList(s.hit).size(), s.released) << c.name << " hit " << s.hit;
    EXPECT_EQ(gold.GetDropDead().size(), c.atDeath) << c.name;
  }
}

TEST_F(DropRulesTest, TheScriptedEquipmentListKeepsStacksOnlyWithTheTalentAndTheAllowance) {
  struct Case {
    bool materialTalent, allowed;
    std::vector<int32_t> kept;
  } cases[] = {{true, true, {kArmour, kScroll}}, {false, true, {kArmour}}, {true, false, {kArmour}}};
  for (const Case& c : cases) {
    ScriptedDrops drops;
    drops.equipexp_talent_enable = c.materialTalent;
    std::vector<int32_t>& scrolls = LocalSave::Instance()->mEquip()->mEquipScrollCanDropList;
    scrolls.clear();
    if (c.allowed) scrolls.push_back(kScroll);
    drops.stage = {{PropType::eEquip, kArmour, 1}, {PropType::eEquip, kScroll, 3}};
    std::vector<int32_t> ids;
    for (const BattleDropData& d : drops.GetEquipDropList()) ids.push_back(Id(d));
    EXPECT_EQ(ids, c.kept) << c.materialTalent << c.allowed;
  }
}

TEST_F(DropRulesTest, TheTutorialDropsItsFirstPieceThatIsNotAWeaponAndGivesUpOnLists) {
  ScriptedDrops drops;
  drops.equip_talent_enable = drops.equip_must_drop = true;
  drops.equipLimit = 3;
  drops.stage = {{PropType::eEquip, kPiece, 1}};  // only a weapon
  std::vector<BattleDropData> list;
  drops.GetRandomEquip(list, soldier);  // a common monster: no roll at all
  EXPECT_EQ(drops.stageDraws, 0);
  soldier.CharID = 5001;
  drops.GetRandomEquip(list, soldier);  // never a piece that is not a weapon: bounded, given up
  EXPECT_TRUE(list.empty());
  EXPECT_GT(drops.stageDraws, 1);
  EXPECT_LT(drops.stageDraws, 1000);
  EXPECT_TRUE(drops.equip_must_drop);
  drops.stage = {{PropType::eEquip, kPiece, 1}, {PropType::eEquip, kArmour, 1}};
  drops.GetRandomEquip(list, soldier);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(Id(list[0]), kArmour);
  EXPECT_FALSE(drops.equip_must_drop);
  EXPECT_EQ(drops.equipCount, 1);
}

// Held at its cap (Logic 130 = 0.025 of 100000000) the chance per death is a quarter; a drop empties the
// accumulator, and every death's value is saved for the next battle.
TEST_F(DropRulesTest, AtTheCapAQuarterOfTheDeathsDropEquipment) {
  ScriptedDrops drops;
  drops.equip_talent_enable = true;
  drops.mDropData = DropManager::DropData{500};
  drops.equipLimit = 1 << 30;
  drops.stage = {{PropType::eEquip, kArmour, 1}};
  EXPECT_EQ(DropManager::EquipCap(), 2500000);
  constexpr int kDeaths = 4000;
  int dropped = 0;
  std::vector<BattleDropData> list;
  for (int i = 0; i < kDeaths; ++i) {
    drops.level_dropequip = DropManager::EquipCap();
    const int32_t before = drops.equipCount;
    drops.GetRandomEquip(list, soldier);
    if (drops.equipCount > before) {
      ++dropped;
      EXPECT_EQ(drops.level_dropequip, 0);
    } else {
      EXPECT_EQ(drops.level_dropequip, DropManager::EquipCap());
    }
  }
  EXPECT_NEAR(static_cast<double>(dropped) / kDeaths, 0.25, 0.02);
  EXPECT_EQ(static_cast<int>(list.size()), dropped);
  // An unlucky death raises it (EquipRate x EquipProb) and the save keeps it across battles.
  soldier.EquipRate = 10.0f;
  drops.level_dropequip = 0;
  drops.GetRandomEquip(list, soldier);
  const int64_t kept = drops.level_dropequip;
  EXPECT_TRUE(kept == 0 || kept == 5000);
  EXPECT_EQ(LocalSave::Instance()->SaveExtra()->EquipDropRate, kept);
  LocalSave::Instance()->SaveExtra()->SetEquipDropRate(1234);
  DropManager next;
  next.Reset();
  EXPECT_EQ(next.level_dropequip, 1234);
}

}  // namespace

// Hero, equipment, artifact, talent and account-level tables.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "src/tables/HeroTables.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/HeroModels.h"
#include "src/tables/models/ProgressModels.h"
#include "tests/tables/TableFixtures.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

using tables_test::EquipCells;
using tables_test::EquipRow;
using tables_test::OwnModels;
using tables_test::ScriptedDraws;
using tables_test::TableFrom;

TEST(HeroModels, RowsLookupsAndRarityBonus) {
  OwnModels models;
  const std::string heroHeader =
      "ID|Available|Name|HeroIcon|ClassIcon|Rarity|Class|DefaultEquipID|ModelID|BaseHp|BaseAttack|AttackSpeed|WeaponID|UnlockPassive|"
      "UnlockActive|SkillUpgradeStep|EnergyRequire|HpUpBase|AttackUpBase|HpUpRarity|AttackUpRarity|AdditionSkills_20|AdditionSkills_40|"
      "AdditionSkills_60|AdditionSkills_80|PriceType|Price|FragmentUnlock|UpgradeNeed|AscendNeed";
  // The columns after Name are the same for each hero row, so the rows differ just in id and name.
  const std::string rest = "|icon|class|1|1|0||100|10|1|0|0|0|0|0|0|0|0|0|||||0|0|30|0|0";
  HeroStatModel& heroes = models->HeroStatModel();
  // Four rows leave three beans: id 0 is dropped, while both rows with id 2 stay in the list and
  // only the lookup prefers the first.
  heroes.Init(*TableFrom<ConfigHeroStat>({heroHeader, "0|1|Placeholder" + rest, "1|1|Archer" + rest, "2|1|Knight" + rest, "2|1|Second" + rest}));
  EXPECT_EQ(heroes.GetBeanById(0), nullptr);
  EXPECT_EQ(heroes.GetAllBeans().size(), 3u);
  EXPECT_EQ(heroes.GetBeanById(2)->Name, "Knight");  // the first of two rows with one id
  // Names are compared with their case.
  EXPECT_EQ(heroes.GetBeanByName("archer"), nullptr);
  EXPECT_NE(heroes.GetBeanByName("Archer"), nullptr);

  HeroAscendModel& ascend = models->HeroAscendModel();
  // A FragmentUpNext of -1 marks a rarity that cannot ascend. Rows 2 and 3 both carry it, so the
  // test tells the first such row from the last one.
  ascend.Init(*TableFrom<ConfigHeroAscend>({"Rarity|Name|FragmentUpNext|GoldUpNext|LevelCap|Attributes", "1|Common|10|100|20|",
                                            "2|Rare|-1|0|40|HPMax% + 5", "3|Epic|-1|0|60|HPMax% + 9"}));
  EXPECT_EQ(ascend.MaxRarity(), RarityType::Rare);  // the first row that cannot ascend
  EXPECT_TRUE(ascend.GetAttributesByRarity(1).empty());
  EXPECT_EQ(ascend.GetLevelCapByRarity(2), 40);
  EXPECT_EQ(ascend.GetShardRequireByRarity(1), 10);

  HeroRarityBonusModel& bonus = models->HeroRarityBonusModel();
  bonus.Init(*TableFrom<ConfigHeroRarityBonus>(
      {"ID|Name|Common|Rare|Epic|Legendary|Immortal|Ultimate|Godlike", "1|Archer|0;0|5;2|10;5|25;12|40;20|60;30|90;45"}));
  // The next bonus is the difference between two neighbouring columns: Epic 10;5 to Legendary
  // 25;12 gives 15 and 7. Godlike is the last column, so nothing follows it and the result is two
  // zeros.
  EXPECT_EQ(bonus.GetBeanById(1)->GetNextBonus(3), (std::array<int32_t, 2>{15, 7}));
  EXPECT_EQ(bonus.GetBeanById(1)->GetNextBonus(7), (std::array<int32_t, 2>{0, 0}));
  engine::LogCapture log;
  // An unknown hero still gives two values, so a caller may read both, and the log names the
  // problem.
  EXPECT_EQ(bonus.GetBonusStatByRarity(9, 1), (std::vector<int32_t>{0, 0}));
  EXPECT_TRUE(log.Contains("Hero not found!!!"));
}

// Builds one small equipment table for the tests below: a bow in qualities 1, 5 and 6, a vest, a
// pet at position 6, and materials of kinds 2, 3, 4 and 9. The row order matters, because lists
// and scripted draws follow it.
std::unique_ptr<ConfigEquipStat> EquipTable() {
  auto piece = [](int id, int position, int quality, const std::string& name, const std::string& attributes, const std::string& up,
                  const std::string& additions, int maxLevel) {
    return EquipRow(id, position, [&](EquipCells& c) {
      c.quality = quality;
      c.name = name;
      c.attributes = attributes;
      c.attributesUp = up;
      c.additions = additions;
      c.maxLevel = maxLevel;
    });
  };
  // Materials differ from wearable pieces by overlying and propType. Position and quality matter
  // only for 30202, which shares position 1 and quality 5 with the bow 10105.
  auto material = [](int id, int kind, int position = 0, int quality = 1) {
    return EquipRow(id, position, [&](EquipCells& c) {
      c.overlying = 1;
      c.propType = kind;
      c.quality = quality;
    });
  };
  return TableFrom<ConfigEquipStat>({tables_test::kEquipHeader, piece(10101, 1, 1, "Bow", "Attack + 20;HPMax% + 10", "4;2", "", 10),
                                     piece(10105, 1, 5, "Bow", "Attack + 100", "20", "", 50),
                                     piece(10106, 1, 6, "Bow", "Attack + 120", "24", "0;1000031;Attack% + 10", 60),
                                     piece(20105, 2, 5, "Vest", "HPMax + 500", "50", "", 50),
                                     piece(60101, 6, 1, "Bat", "Attack + 10;EquipBaby:Speed + 3", "1;1", "1000031;Attack% + 5", 10),
                                     material(30105, 2), material(30106, 2), material(30107, 2), material(30201, 3),
                                     material(30202, 3, 1, 5), material(30301, 4), material(30999, 9)});
}

TEST(EquipStatModel, MaterialListsAndRandomPicks) {
  OwnModels models;
  EquipStatModel& equip = models->EquipStatModel();
  equip.Init(*EquipTable());
  {
    // Each scripted number is an index into the three materials of kind 2, taken in file order.
    ScriptedDraws draws({0, 1, 2});
    EXPECT_EQ(equip.RandomHeroSoulID(), 30105);
    EXPECT_EQ(equip.RandomHeroSoulID(), 30106);
    EXPECT_EQ(equip.RandomHeroSoulID(), 30107);
  }
  {
    ScriptedDraws draws({});  // no wearable piece of quality 3: 0 without a draw
    EXPECT_EQ(equip.RandomByQuality(3), 0);
  }
  {
    ScriptedDraws draws({1});  // position 1, quality 5: the bow and the knight fragment
    EXPECT_EQ(equip.RandomByPosAndQuality(1, 5), 30202);
    // The range asked for is 0 to the number of candidates, with the upper end left out. Index 1
    // is then the second of 10105 and 30202.
    EXPECT_EQ(draws.ranges[0], std::make_pair(0, 2));
  }
  // Offer 105 holds both wearable quality-5 pieces but not the material 30105, although its id
  // ends in the same digits. Offer 125 holds the vest alone.
  EXPECT_EQ(equip.GetSIDPersonalOffer(105), (std::vector<int32_t>{10105, 20105}));
  EXPECT_EQ(equip.GetSIDPersonalOffer(125), (std::vector<int32_t>{20105}));
  EXPECT_EQ(equip.GetSIDPersonalOffer(203), equip.GetAllHeroFragemnt());
  EXPECT_EQ(equip.GetAllHeroFragemnt(), (std::vector<int32_t>{30201, 30202}));
  EXPECT_EQ(equip.GetAllMaterialID().size(), 7u);  // the material of kind 9 is in no kind list, but is a material
  // The table has no bow of qualities 2 to 4, and the search must still get from 10101 to 10106.
  EXPECT_EQ(equip.GetMaxRarityOfId(10101)->Id, 10106);
  // The count is the number of parts in the Attributes cell, two for this bow, and 0 for an id
  // without a row.
  EXPECT_EQ(equip.GetAttributeAllCount(10101), 2);
  EXPECT_EQ(equip.GetAttributeAllCount(1), 0);
  EXPECT_EQ(equip.GetListByPosition(6), (std::vector<int32_t>{60101}));
}

TEST(EquipStatModel, AttributesByLevelAndTheirTexts) {
  OwnModels models;
  EquipStatModel& equip = models->EquipStatModel();
  equip.Init(*EquipTable());
  // Collects the raw values of the bow 10101 at a given level. Percentages are held in hundredths
  // of a percent, so 10 % is 1000.
  auto values = [&](int level) {
    std::vector<int64_t> out;
    for (const auto& data : equip.GetEquipAttributes({10101, level})) out.push_back(data.value);
    return out;
  };
  EXPECT_EQ(values(1), (std::vector<int64_t>{20, 1000}));
  EXPECT_EQ(values(5), (std::vector<int64_t>{36, 1800}));  // 10 % + 4 x 2 % = 18 %, held as 1800
  // Fourteen steps past level 1 give 20 + 14 x 4 = 76 and 1000 + 14 x 200 = 3800, although
  // MaxLevel is 10.
  EXPECT_EQ(values(15), (std::vector<int64_t>{76, 3800}));  // not clamped here

  float up = 0.5f;
  // Only position 1 gets the bonus, so the pet at position 6 is shown with its plain values.
  TableLinks::Get().GetUpPercent = [&](int32_t position) { return position == 1 ? up : 0.0f; };
  TableLinks::Get().GetLanguageByTID = [](const std::string& tid) { return tid == "Attr_BabyParentContent" ? std::string("Pet: ") : tid; };
  const auto shown = equip.GetEquipShowAttrs({10101, 15});  // shown at MaxLevel 10, x 1.5
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].value, "84");   // (20 + 9 x 4) x 1.5
  EXPECT_EQ(shown[1].value, "42%");  // 2800 x 1.5 = 4200
  // This is the gain of one level: the flat step of 4 is shown raised by half, as 6, and the
  // percentage step as the table's 2.
  EXPECT_EQ(equip.GetEquipAttributesNext({10101, 1}), (std::vector<std::string>{"+ 6", "+ 2%"}));
  const auto pet = equip.GetEquipShowAttrs({60101, 1});
  EXPECT_EQ(pet[0].goodType, "Pet: Attr_Attack");
  EXPECT_EQ(pet[1].goodType, "Attr_EquipBaby:Speed");  // a pet-only stat has no prefix

  // A bare number in the additions is a skill id and the other entries are attribute texts. For
  // 1000031;Attack% + 5 each getter takes its own kind, and the shown list holds both.
  EXPECT_EQ(equip.GetSkills({60101, 1}), (std::vector<int32_t>{1000031}));
  EXPECT_EQ(equip.GetEquipAddAttributes({60101, 1}), (std::vector<std::string>{"Attack% + 5"}));
  EXPECT_EQ(equip.GetEquipShowAddAttributes({60101, 1}), (std::vector<std::string>{"技能描述1000031", "Pet: Attr_Attack% + 5%"}));
  // The entry 0 is treated as a skill here and gives the text for id 0, while GetEquipStats below
  // puts "empty" in its place.
  EXPECT_EQ(equip.GetEquipShowAddAttributes({10106, 1})[0], "技能描述0");
  const auto stats = equip.GetEquipStats({10101, 1});  // the quality-6 bow's additions
  ASSERT_TRUE(stats.has_value());
  EXPECT_EQ(*stats, (std::vector<std::string>{"empty", "技能描述1000031", "Attr_Attack% + 10%"}));
  // The vest has a single row with no additions, and the answer is no value at all rather than an
  // empty list.
  EXPECT_FALSE(equip.GetEquipStats({20105, 1}).has_value());
}

TEST(EquipUpgradeModel, StepsByPositionAndRefunds) {
  OwnModels models;
  EquipUpgradeModel& upgrade = models->EquipUpgradeModel();
  // The LevelId values repeat and skip on purpose, to show that lookups go by row position,
  // counted from 1. Positions 0 and 4 lie outside the three rows.
  upgrade.Init(*TableFrom<ConfigEquipUpgrade>({"LevelId|UpMaterials|UpCoins", "7|1|100", "7|2|150", "9|3|200"}));
  EXPECT_EQ(upgrade.GetBeanById(0), nullptr);
  EXPECT_EQ(upgrade.GetBeanById(4), nullptr);
  EXPECT_EQ(upgrade.GetBeanById(2)->UpCoins, 150);  // by position, whatever LevelId says
  // The last argument picks a base amount of coins: 500 for 1, 1500 for 2 and 4500 for 3. The
  // steps already paid come on top, and a piece at level 1 has none.
  EXPECT_EQ(upgrade.GetQuantityRefund(1, true, 3), 4500);
  EXPECT_EQ(upgrade.GetQuantityRefund(3, true, 2), 1500 + 100 + 150);
  // With false the refund counts materials: a base of 2, then 1 and 2 for the two steps up to
  // level 3.
  EXPECT_EQ(upgrade.GetQuantityRefund(3, false, 1), 2 + 1 + 2);
  EXPECT_EQ(upgrade.GetQuantityRefund(20, true, 1), 500 + 100 + 150 + 200);  // steps past the rows count nothing
}

TEST(AccountLevelModel, LevelsStopAtTheLastRow) {
  OwnModels models;
  AccountLevelModel& levels = models->AccountLevelModel();
  auto table = TableFrom<ConfigAccountLevel>({"ID|Exp|Rewards", "1|100|", "2|200|1,2,20", "3|300|1,2,30"});
  levels.Init(*table);
  levels.Init(*table);  // a second build adds nothing
  EXPECT_EQ(levels.GetMaxLevel(), 3);
  // An empty Rewards cell becomes one empty text, not an empty list, so its size does not tell
  // whether there is a reward.
  EXPECT_EQ(levels.GetBeanById(1)->Rewards, (std::vector<std::string>{""}));
  // A level past the last row gives 1 instead of failing on a missing row.
  EXPECT_EQ(levels.GetExp(9), 1);

  int32_t level = 1;
  int64_t exp = 40;
  TableLinks::Get().GetMainLevel = [&] { return level; };
  TableLinks::Get().GetExp = [&] { return exp; };
  struct Case { int32_t level; int64_t exp; int32_t gained, expected; };
  // From level 1 with 40, a gain of 60 reaches the 100 needed. A gain of 259 leaves 199 after that
  // step, one short of 200, and 260 pays for both. Level 3 is the last, so a huge gain from level
  // 2 counts once.
  for (const Case& c : {Case{1, 40, 0, 0}, Case{1, 40, 60, 1}, Case{1, 40, 259, 1}, Case{1, 40, 260, 2}, Case{2, 0, 100000, 1},
                        Case{3, 0, 100000, 0}, Case{9, 0, 5, 0}}) {
    level = c.level;
    exp = c.exp;
    EXPECT_EQ(levels.GetLevelUpCount(c.gained), c.expected) << "level " << c.level << " gains " << c.gained;
  }
}

TEST(TalentAndArtifactModels, CardTextsAndTiers) {
  OwnModels models;
  TalentStatModel& talents = models->TalentStatModel();
  // Each base attribute needs a matching entry in AddAttributes. Talent 2 has one attribute and
  // two additions, which is the mismatch checked below.
  talents.Init(*TableFrom<ConfigTalentStat>({"GroupID|Type|Quality|BaseAttributes|AddAttributes|LevelLimit|InitialPower|AddPower",
                                             "1|1|1|HPMax% + 10;Attack + 10|0.5;2.7|50||", "2|1|1|HPMax% + 10|0.5;1|50||"}));
  EXPECT_EQ(talents.GetAttributes({1, 1}), (std::vector<std::string>{"HPMax% + 10", "Attack + 10"}));
  // Level 3 is two steps past the first: 10 + 2 x 0.5 = 11 for the percentage, which keeps its
  // fraction, and 10 + 2 x 2 = 14 for the flat value.
  EXPECT_EQ(talents.GetAttributes({1, 3}), (std::vector<std::string>{"HPMax% + 11", "Attack + 14"}));  // 2.7 counts as 2 per level
  EXPECT_EQ(talents.GetAttributes({1, 4}), (std::vector<std::string>{"HPMax% + 11.5", "Attack + 16"}));
  EXPECT_TRUE(talents.GetAttributes({9, 1}).empty());
  engine::LogCapture log;
  // The counts do not match, so the whole card is empty and an error is logged, instead of a
  // partial list.
  EXPECT_TRUE(talents.GetAttributes({2, 1}).empty());
  EXPECT_TRUE(log.Contains("Skill_slotoutModel_Extra:GetAttributes[2] attributes is error."));

  ArtifactUpgradeModel& tiers = models->ArtifactUpgradeModel();
  tiers.Init(*TableFrom<ConfigArtifactUpgrade>({"Tier|Materials|Golds", "1|5|500", "2|10|1000", "3|20|2000", "4|40|4000", "5|80|8000"}));
  EXPECT_EQ(tiers.GetBeanByID(5)->Golds, 8000);
  // Tiers run from 1 to the number of rows, here 5; on either side of that the lookup gives null.
  EXPECT_EQ(tiers.GetBeanByID(6), nullptr);
  EXPECT_EQ(tiers.GetBeanByID(0), nullptr);
}

}  // namespace

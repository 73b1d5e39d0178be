// Entity, weapon, presentation and skill tables: weapon flags and layers, monster lists, list cells,
// curves, the share of players beaten, chapter skill unlocks and the trial-hero picks.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "src/core/LayerManager.h"
#include "src/tables/BattleTables.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/PresentationModels.h"
#include "src/tables/models/SkillModels.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

using tables_test::OwnModels;
using tables_test::TableFrom;

// The expectations show SpecialAttribute read as a bit mask. Bit 1 sets bCache and also
// bThroughEntity, bit 2 sets bThroughWall, bit 4 bThroughEntity alone, bit 8 bThroughInsideWall
// and bit 16 bMoreHit. So 17 = 16 + 1 must give cache, entity and more, but neither wall flag.
TEST(WeaponStat, SpecialAttributeFlagsAndLayer) {
  struct Case { int32_t special; bool cache, wall, entity, inside, more; int32_t layer; };
  // The layer follows the two wall bits, and bit 2 is the stronger. 8 alone gives eOnlyOut, 10 = 8
  // + 2 gives eNone, and a value with neither bit, such as 4 or 17, keeps eAll.
  const Case cases[] = {
      {0, false, false, false, false, false, WeaponStat::eAll},    {2, false, true, false, false, false, WeaponStat::eNone},
      {8, false, false, false, true, false, WeaponStat::eOnlyOut}, {10, false, true, false, true, false, WeaponStat::eNone},
      {1, true, false, true, false, false, WeaponStat::eAll},      {31, true, true, true, true, true, WeaponStat::eNone},
      {17, true, false, true, false, true, WeaponStat::eAll},      {4, false, false, true, false, false, WeaponStat::eAll},
  };
  for (const Case& c : cases) {
    // A fresh weapon for each case keeps the flags of one row from reaching the next. The failed
    // value is printed with each check, since the line number alone would not tell the cases
    // apart.
    WeaponStat weapon;
    weapon.SpecialAttribute = c.special;
    EXPECT_EQ(weapon.bCache(), c.cache) << c.special;
    EXPECT_EQ(weapon.bThroughWall(), c.wall) << c.special;
    EXPECT_EQ(weapon.bThroughEntity(), c.entity) << c.special;  // a pooled bullet passes entities too
    EXPECT_EQ(weapon.bThroughInsideWall(), c.inside) << c.special;
    EXPECT_EQ(weapon.bMoreHit(), c.more) << c.special;
    EXPECT_EQ(weapon.GetLayer(), LayerManager::GetBullet(c.layer)) << c.special;  // the group's physics layer
  }
}

// Two lists come from the same rows with different filters. GetAllMonster leaves out type 12 and
// row 5, whose ModelID is empty, while GetListCharIdByType(12) returns just those elites, in row
// order.
TEST(CharacterStatModel, MonsterListsAndListCells) {
  OwnModels models;
  auto table = TableFrom<ConfigCharacterStat>(
      {"CharID|TypeID|ModelID|BodyScale|TextureID|WeaponID|Attackrangetype|Speed|HP|RotateSpeed|BodyAttack|Divide|Skills|BackRatio|"
       "ActionSpeed|HittedEffectID|DeadSoundID|Cache",
       "1|11|slime|1||0|0|0|10|0|0|0|1001;1002|0|1.5;2|0|0|0", "2|12|elite|1||0|0|0|10|0|0|0||0||0|0|0",
       "3|21|boss|1||0|0|0|10|0|0|0||0||0|0|0", "4|33|tower|1||0|0|0|10|0|0|0||0||0|0|0", "5|11||1||0|0|0|10|0|0|0||0||0|0|0",
       "6|12|elite2|1||0|0|0|10|0|0|0||0||0|0|0"});
  CharacterStatModel& model = models->CharacterStatModel();
  model.Init(*table);
  // Without a guard against a repeated build, the monster list would come out as 1, 3, 4, 1, 3, 4
  // and the type list as 2, 6, 2, 6.
  model.Init(*table);  // a second build adds nothing
  std::vector<int32_t> monsters;
  for (const CharacterStat* row : model.GetAllMonster()) monsters.push_back(row->CharID);
  EXPECT_EQ(monsters, (std::vector<int32_t>{1, 3, 4}));  // no elites, nothing without a model
  EXPECT_EQ(model.GetListCharIdByType(12), (std::vector<int32_t>{2, 6}));
  EXPECT_EQ(model.GetBeanById(1)->Skills, (std::vector<int32_t>{1001, 1002}));
  // 1.5 and 2 have exact binary forms, so the float lists can be compared for equality without a
  // tolerance.
  EXPECT_EQ(model.GetBeanById(1)->ActionSpeed, (std::vector<float>{1.5f, 2.0f}));
  EXPECT_TRUE(model.GetBeanById(2)->Skills.empty());
}

// The share is interpolated between the two rows around the score. 5 lies halfway from 0 to 10,
// which gives half of 0.5, or 25%; 15 lies halfway from 10 to 20, which gives 0.5 + 0.125, or
// 62.5%.
TEST(BeatModel, ShareOfPlayersBeaten) {
  OwnModels models;
  BeatModel& beat = models->BeatModel();
  beat.Init(*TableFrom<ConfigBeat>({"ID|Score|Rate", "0|0|0", "1|10|0.5", "2|20|0.75"}));
  struct Case { int32_t rooms; const char* text; };
  // The last two cases are the ends. A score of 0 shows 0.1% although its row says 0, and 30, past
  // the last row, shows 100% and not that row's 75%.
  for (const Case& c : {Case{5, "25%"}, Case{10, "50%"}, Case{15, "62.5%"}, Case{0, "0.1%"}, Case{30, "100%"}}) {
    EXPECT_EQ(beat.GetBeat(c.rooms), c.text) << c.rooms;
  }
  // With no rows to interpolate between, the score itself is shown as the percentage and is capped
  // at 100.
  BeatModel empty;
  EXPECT_EQ(empty.GetBeat(50), "50%");
  EXPECT_EQ(empty.GetBeat(150), "100%");
}

TEST(CurveModel, CurvesAreBuiltOnceFromTheirKeys) {
  OwnModels models;
  CurveModel& curves = models->CurveModel();
  // A curve cell holds keys separated by ";" and each key has four parts separated by ",". The
  // first two are time and value, so "1,2,0,0" puts the value 2 at time 1.
  curves.Init(*TableFrom<ConfigCurve>({"ID|Notes|Values", "200002|sine|\"0,0,0,0;1,2,0,0\"", "7|short key|0,1"}));
  const engine::AnimationCurve* curve = curves.GetCurve(200002);
  ASSERT_NE(curve, nullptr);
  // Comparing pointers, not contents, proves that GetSin and the lookup by 200002 share one built
  // curve.
  EXPECT_EQ(curve, curves.GetSin());
  EXPECT_EQ(curve->length(), 2);
  EXPECT_FLOAT_EQ(curve->Evaluate(1.0f), 2.0f);
  // The capture starts after the good curve was built, so the count of two below belongs to the
  // missing row 8 and the short key of row 7.
  engine::LogCapture log;
  EXPECT_EQ(curves.GetCurve(8), nullptr);       // no row: reported
  EXPECT_EQ(curves.GetCurve(7)->length(), 1);   // a key of two parts is reported, the rest read 0
  EXPECT_EQ(log.ErrorCount(), 2);
}

TEST(PresentationModels, ListCellsAndSecondBuilds) {
  OwnModels models;
  auto preload = TableFrom<ConfigPreload>({"RoomID|Notes|PlayerBulletsPath|BulletsPath|EffectsPath|MapEffectsPath|GoodsPath|SoundPath",
                                           "1|room|Bullet/A|Bullet/B;Bullet/C||||2;4"});
  models->PreloadModel().Init(*preload);
  models->PreloadModel().Init(*preload);
  // The size after two builds is the point here: list cells that were split again and appended
  // would give 4 paths, not 2.
  EXPECT_EQ(models->PreloadModel().GetBeanById(1)->BulletsPath.size(), 2u);
  EXPECT_TRUE(models->PreloadModel().GetBeanById(1)->EffectsPath.empty());
  EXPECT_EQ(models->PreloadModel().GetBeanById(1)->SoundPath, (std::vector<int32_t>{2, 4}));
  auto buff = TableFrom<ConfigBuffAlone>({"BuffID|Notes|FxId|OverType|BuffType|DizzyChance|Attribute|FirstEffects|Effects|Attributes|Args|"
                                          "ArgsContent|Time|Delay_time",
                                          "1|burn|0|0|0|0|||HPMax% - 1||1;0.5||3000|0"});
  models->BuffAloneModel().Init(*buff);
  models->BuffAloneModel().Init(*buff);
  EXPECT_EQ(models->BuffAloneModel().GetBeanById(1)->Args, (std::vector<float>{1.0f, 0.5f}));
  // Only ";" separates effects, so the spaces inside "HPMax% - 1" stay and the expression remains
  // one text.
  EXPECT_EQ(models->BuffAloneModel().GetBeanById(1)->Effects, (std::vector<std::string>{"HPMax% - 1"}));
  auto monsters = TableFrom<ConfigPreloadMonster>({"ID|Spawn", "1|3001;3002"});
  models->PreloadMonsterModel().Init(*monsters);
  // The Spawn cell is text in the table, and the model turns it into the numbers of MonsterIDs.
  EXPECT_EQ(models->PreloadMonsterModel().GetBeanByID(1)->MonsterIDs, (std::vector<int32_t>{3001, 3002}));
}

TEST(SkillChapterModel, UnlocksOnePerIcon) {
  OwnModels models;
  // The skill rows are loaded before a stage is asked for, because the icons that decide which
  // chapter skills share a place stand in this table and not in the chapter rows.
  models->SkillBattleModel().Init(*TableFrom<ConfigSkillBattle>(
      {"SkillID|Show|SkillIcon|Attributes|Effects|Buffs|Debuffs|LearnEffectID|Args|AttsLang", "11|1|5|Attack% + 5|2001;2002|||0|\"1;2\"|5",
       "12|1|5|||||0||", "13|0|6|||||0||"}));
  models->SkillChapterModel().Init(*TableFrom<ConfigSkillChapter>(
      {"SkillID|Weight|UnlockStage", "11|10|2", "12|10|2", "13|10|2", "14|10|2", "15|10|3"}));
  const SkillChapterModel& chapter = models->SkillChapterModel();
  // 12 shares its icon with 11; 14 has no battle row, so it is always listed.
  EXPECT_EQ(chapter.GetSkillsByStage(2), (std::vector<int32_t>{11, 13, 14}));
  EXPECT_TRUE(chapter.GetSkillsByStage(9).empty());
  const SkillBattle* skill = models->SkillBattleModel().GetBeanById(11);
  EXPECT_EQ(skill->Effects, (std::vector<int32_t>{2001, 2002}));
  // If the cell were split before the quotes were removed, each half would keep one of them.
  EXPECT_EQ(skill->Args, (std::vector<std::string>{"1", "2"}));  // the quotes come off first

  // The weapon ids are not one unbroken range. 1000034 and 1000035 lie between accepted ids and
  // must be refused, so a simple lower and upper bound would fail the next line.
  for (int32_t id : {1000031, 1000032, 1000033, 1000036}) EXPECT_TRUE(SkillChapterModel::IsWeaponSkillID(id)) << id;
  for (int32_t id : {1000030, 1000034, 1000035, 1000037}) EXPECT_FALSE(SkillChapterModel::IsWeaponSkillID(id)) << id;

  models->SkillDailyModel().Init(*TableFrom<ConfigSkillDaily>({"SkillID|Weight", "11|30"}));
  models->SkillDefenseModeModel().Init(*TableFrom<ConfigSkillDefenseMode>({"SkillID|Weight", "13|30"}));
  // Neither of these two tables has an UnlockStage column, so the model has to supply the value 1
  // for their rows.
  EXPECT_EQ(models->SkillDailyModel().GetAllBeans()[0].UnlockStage, 1);
  EXPECT_EQ(models->SkillDefenseModeModel().GetAllBeans()[0].UnlockStage, 1);
}

// The picks behave as a list and not as a set: after two adds, one removal takes away one entry
// and 7 still counts as selected.
TEST(TestHeroSkillModel, PicksKeepDuplicates) {
  TestHeroSkillModel picks;
  picks.AddSelectedSkill(7);
  picks.AddSelectedSkill(7);
  picks.RemoveSelectedSkill(7);
  EXPECT_TRUE(picks.IsSelectedSkill(7));
  EXPECT_EQ(picks.ListSelectedSkill().size(), 1u);
  // Removing an id that was not picked must be harmless. The reset then clears the 7 that was left
  // over.
  picks.RemoveSelectedSkill(9);
  picks.ResetListSelectedSkill();
  EXPECT_FALSE(picks.IsSelectedSkill(7));
}

}  // namespace

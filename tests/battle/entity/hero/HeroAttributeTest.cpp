// The hero's attribute set: run multipliers and upgrade bonuses, a worn piece scaled by its position's
// bonus, "LevelUp:" strings reaching the hero, the gear-free build, and multiplicative stacking.
#include <gtest/gtest.h>

#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/HeroSaveLinks.h"
#include "src/battle/entity/SelfAttributeData.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Card.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableLinks.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/HeroModels.h"
#include "tests/battle/entity/EntityTestSupport.h"

namespace {

class HeroAttributeTest : public entity_test::EntityTest {};

TEST_F(HeroAttributeTest, EquipAllRaisesEveryGearBonusButTheHerosAndScalesAWornWeapon) {
  SelfAttributeData data;
  data.Excute("Global_UP_EquipAll% + 10");
  EXPECT_FLOAT_EQ(data.Up_Weapon.Value, 0.1f);
  EXPECT_FLOAT_EQ(data.Up_Armor.Value, 0.1f);
  EXPECT_FLOAT_EQ(data.Up_Ornament.Value, 0.1f);
  EXPECT_FLOAT_EQ(data.Up_Pet.Value, 0.1f);
  EXPECT_FLOAT_EQ(data.Up_Hero.Value, 0.0f);
  const std::pair<int32_t, float> positions[] = {{0, 0.0f}, {1, 0.1f}, {2, 0.1f}, {3, 0.0f}, {4, 0.0f}, {5, 0.1f}, {6, 0.1f}};
  for (auto [position, up] : positions) EXPECT_FLOAT_EQ(data.GetUpPercent(position), up) << position;
  // The bow of row 1010101 (Attack + 20 at level 1, + 4 a level) worn at level 21: 100 applies as 110.
  const int64_t before = data.attribute.AttackValue.ValueCount();
  data.EquipWear(1010101, 21);
  EXPECT_EQ(data.attribute.AttackValue.ValueCount() - before, 110);
  // A worn pet's "EquipBaby:" entries are its own: the bat gives the hero its Attack + 10 and nothing of its
  // AttackSpeed% + 5 (scaled by the pet bonus of 10 %: 11).
  const int64_t attackBefore = data.attribute.AttackValue.ValueCount();
  const float speedBefore = data.attribute.AttackSpeed.Value;
  data.EquipWear(1060101, 1);
  EXPECT_EQ(data.attribute.AttackValue.ValueCount() - attackBefore, 11);
  EXPECT_FLOAT_EQ(data.attribute.AttackSpeed.Value, speedBefore);
  // The run-multiplier keys answer true; the hero's strings do not.
  EXPECT_TRUE(data.Excute("Global_HarvestLevel", 3));
  EXPECT_TRUE(data.Excute("Global_InGameExp%", 1000));
  EXPECT_FLOAT_EQ(data.InGameExp.Value, 0.1f);
  EXPECT_FALSE(data.Excute("Attack", 10));
  // The table link reads the battle's set.
  InstallHeroSaveLinks();
  BattleLogic::SelfAttribute()->Excute("Global_UP_Weapon%", 2000);
  EXPECT_FLOAT_EQ(TableLinks::Get().GetUpPercent(1), 0.2f);
  BattleLogic::SelfAttribute()->ClearBattle();
  SelfAttributeData* battle = BattleLogic::SelfAttribute();
  for (const auto* v : {&battle->InGameGold, &battle->InGameExp, &battle->Up_Weapon, &battle->Up_Hero, &battle->Up_Armor,
                        &battle->Up_Pet, &battle->Up_Ornament})
    EXPECT_FLOAT_EQ(v->Value, 0.0f);
}

TEST_F(HeroAttributeTest, ALevelUpStringIsKeptAndReachesTheHeroesLevelUpList) {
  SelfAttributeData* data = BattleLogic::SelfAttribute();
  data->ClearCards();
  data->Excute("LevelUp:HPMax + 50");
  data->Excute("NoSuchKey + 5");  // nothing takes it: ignored
  EXPECT_EQ(data->levelups, (std::vector<std::string>{"LevelUp:HPMax + 50"}));
  EntityHero* hero = BareHero(100, 100);
  data->Attribute2LevelUp(*hero->m_EntityData);
  ASSERT_EQ(hero->mLevelUps.size(), 1u);
  EXPECT_EQ(hero->mLevelUps[0].name, "HPMax");
  EXPECT_EQ(hero->mLevelUps[0].value, 50);
  EXPECT_EQ(hero->m_EntityData->MaxHP, 100);
  hero->OnLevelUpEvent(2);  // the skill choice closing raises the level-up event
  EXPECT_EQ(hero->m_EntityData->attribute.HPValue.ValueCount(), 150);
  data->ClearCards();
}

TEST_F(HeroAttributeTest, TheSaveBuildTakesTheHeroTheCardsAndTheWornPieces) {
  LocalSave* save = LocalSave::Instance();
  save->InitData();
  InstallHeroSaveLinks();
  ASSERT_NE(save->GetHero(), nullptr);
  SelfAttributeData full;
  full.Init();
  const LocalSave::HeroOne& hero = *save->GetHero();
  ASSERT_NE(hero.Data(), nullptr);
  // The hero's numbers and at least what the first worn piece gives (the default bow: Attack + 20).
  EXPECT_GE(full.attribute.HPValue.ValueCount(), hero.Hp());
  EXPECT_GT(full.attribute.AttackValue.ValueCount(), hero.Attack());
  // The equipped artifact adds its stats scaled by its tier: moon stone's HPMax + 50 at tier 2 (25 % a
  // tier) gives 75.
  save->mEquip()->ArtifactCheckUnlock(2);
  save->mEquip()->ArtifactGetByID(2)->CurrentTier = 2;
  save->mEquip()->ArtifactEquip(2);
  SelfAttributeData withArtifact;
  withArtifact.Init();
  EXPECT_EQ(withArtifact.attribute.HPValue.ValueCount() - full.attribute.HPValue.ValueCount(), 75);
  save->mEquip()->ArtifactEquip(0);
  // The gear-free daily build: base numbers and no extra skill while no card is worn.
  SelfAttributeData nude;
  nude.InitNudeHero();
  // The hero's own CharacterStat row (1001 and up) adds its HP to the table's base
  const CharacterStat* row = LocalModelManager::Instance().CharacterStatModel().GetBeanById(hero.HeroID);
  EXPECT_EQ(nude.attribute.HPValue.ValueCount(), hero.Data()->BaseHp + (row != nullptr ? row->HP : 0));
  EXPECT_EQ(nude.attribute.AttackValue.ValueCount(), hero.Data()->BaseAttack);
  EXPECT_EQ(nude.attribute.ExtraSkill.ValueLong(), save->GetWearCards().empty() ? 0 : 1);
}

TEST(AdditionAttribute, StacksChancesMultiplicatively) {
  AdditionAttribute a(0.2f);
  a.UpdateAttribute(0.5f);
  EXPECT_FLOAT_EQ(a.Value(), 0.6f);
  a.UpdateAttribute(-0.3f);  // not in the list: nothing changes
  EXPECT_FLOAT_EQ(a.Value(), 0.6f);
  a.UpdateAttribute(-0.5f);
  EXPECT_FLOAT_EQ(a.Value(), 0.2f);
  a.UpdateAttribute(-0.2f);
  EXPECT_FLOAT_EQ(a.Value(), 0.0f);
  EXPECT_FLOAT_EQ(AdditionAttribute().Value(), 0.0f);
}

}  // namespace

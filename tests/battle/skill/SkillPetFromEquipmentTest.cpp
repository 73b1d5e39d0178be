// A pet from worn equipment: the pet skill's own strings and the worn piece's pet entries (levelled, the
// prefix gone) reach the pet and not the hero, the piece's pet skills are the pet's, the hero's per-pet
// bonus is paid at each new pet, a pet tied to the hero's attack follows it, and a grant without the
// piece makes no pet.
#include <gtest/gtest.h>

#include <any>

#include "engine/base/Log.h"
#include "src/battle/entity/monster/EntityBabyBase.h"
#include "src/save/LocalSave_Equip.h"
#include "src/tables/HeroTables.h"
#include "src/tables/models/EquipModels.h"
#include "tests/battle/skill/SkillTestSupport.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

constexpr int32_t kPetSkill = 9800040;  // effect 1027: pet 2013, and "Attack + 7" for it
constexpr int32_t kGearPet = 1069903;   // level-3 pet piece with pet entries in both lists
constexpr int32_t kPlainPet = 1069913;  // the same kind of piece without pet entries

class SkillPetFromEquipmentTest : public SkillTest {
 protected:
  void SetUp() override {
    SkillTest::SetUp();
    Rows({"9800040|0|1||1027|||0|2013;Attack + 7|", "9800041|0|1||9900001|||0||", "9800042|0|1||1027|||0|2013|",
          "9800043|0|1||1027|||0|2013;AttackParentAttack% + 30|"},
         {"1027|pet||||0||", "9900001|trace||||0||"});
    const std::string cells = "|||100|10|1||3|20|30101|10|50||||";
    equipTable = tables_test::TableFrom<ConfigEquipStat>(
        {"Install|primaryKey|Id|Name|PropType|Overlying|Position|Class|Type|EquipIcon|Quality|Attributes|AttributesUp|"
         "Skills|SkillsUp|AdditionSkills|UnlockCondition|InitialPower|AddPower|Powerratio|SuperID|BreakNeed|MaxLevel|"
         "UpgradeNeed|Score|SellPrice|CritSellProb|SellDiamond|CardCost|CoinCost",
         "1|pet|1069903|Pet|0|0|6|0|601|601|3|Attack + 10;EquipBaby:AttackSpeed% + 5|2;1|||"
         "9800041;EquipBaby:Attack + 30;HPMax + 100" + cells,
         "1|pet|1069913|Pet|0|0|6|0|601|601|3|Attack + 10|2|||" + cells});
    (*own)->EquipStatModel().Init(*equipTable);
  }
  static LocalSave::EquipOne Piece(int32_t id) {
    LocalSave::EquipOne one;
    one.EquipID = id;
    one.Level = 3;
    one.Count = 1;
    return one;
  }
  static std::vector<EntityBabyBase*> Pets(EntityBase* hero) {
    std::vector<EntityBabyBase*> out;
    hero->m_EntityData->ForEachBaby([&out](EntityBabyBase* pet) { out.push_back(pet); });
    return out;
  }

  std::unique_ptr<ConfigEquipStat> equipTable;
};

TEST_F(SkillPetFromEquipmentTest, TheWornPiecesPetEntriesAndSkillsAreThePets) {
  auto* hero = Fighter<entity_test::TestHero>(1);
  const int64_t heroHP = hero->m_EntityData->attribute.HPValue.Value;
  const LocalSave::EquipOne gear = Piece(kGearPet), plain = Piece(kPlainPet);
  hero->AddSkillBaby(kPetSkill, SkillArgs{std::any(&gear)});
  hero->AddSkillBaby(kPetSkill, SkillArgs{std::any(&plain)});
  const std::vector<EntityBabyBase*> pets = Pets(hero);
  ASSERT_EQ(pets.size(), 2u);
  const EntityAttributeBase& geared = pets[0]->m_EntityData->attribute;
  const EntityAttributeBase& bare = pets[1]->m_EntityData->attribute;
  EXPECT_EQ(geared.AttackValue.Value - bare.AttackValue.Value, 30);
  EXPECT_EQ(geared.AttackSpeed.mValuePercent - bare.AttackSpeed.mValuePercent, 700) << "5 % and 1 % a level above 1";
  EXPECT_EQ(geared.HPValue.Value, bare.HPValue.Value) << "the piece's own entries are the hero's";
  EXPECT_EQ(hero->m_EntityData->attribute.HPValue.Value, heroHP) << "the pet skill applies nothing to the hero";
  EXPECT_EQ(skill_test::Trace(), (std::vector<std::string>{"install SkillAlone9900001"})) << "the piece's skill, on one pet";
  // The skill row's own strings reach every pet it makes: a row without them makes a weaker one.
  auto* other = Fighter<entity_test::TestHero>(1);
  other->AddSkillBaby(9800042, SkillArgs{std::any(&plain)});
  ASSERT_EQ(Pets(other).size(), 1u);
  EXPECT_EQ(bare.AttackValue.Value - Pets(other)[0]->m_EntityData->attribute.AttackValue.Value, 7);
}

TEST_F(SkillPetFromEquipmentTest, EachNewPetPaysTheHerosPerPetBonus) {
  auto* hero = Fighter<entity_test::TestHero>(1);
  hero->m_EntityData->ExcuteAttributes("Attack", 1000);
  hero->m_EntityData->ExcuteAttributes("BabyCountAttack%", 1000);
  hero->m_EntityData->ExcuteAttributes("BabyCountAttackSpeed%", 500);
  const float speed = hero->m_EntityData->attribute.AttackSpeed.Value;
  const int64_t attack = hero->m_EntityData->attribute.AttackValue.Value;
  const LocalSave::EquipOne plain = Piece(kPlainPet);
  hero->AddSkillBaby(kPetSkill, SkillArgs{std::any(&plain)});
  hero->AddSkillBaby(kPetSkill, SkillArgs{std::any(&plain)});
  EXPECT_NEAR(hero->m_EntityData->attribute.AttackSpeed.Value - speed, 0.10f, 1e-4f) << "5 % twice";
  EXPECT_GT(hero->m_EntityData->attribute.AttackValue.Value, attack);
}

// A pet tied to its parent's attack follows each change of the parent's attack percentage and keeps its
// piece's own attack on top; the parent's hook is its own again once the pets are gone.
TEST_F(SkillPetFromEquipmentTest, APetTiedToItsParentsAttackFollowsIt) {
  auto* hero = Fighter<entity_test::TestHero>(1);
  hero->m_EntityData->ExcuteAttributes("Attack", 1000);
  int calls = 0;
  hero->m_EntityData->attribute.OnAttackUpdate = [&calls](int64_t) { ++calls; };
  const LocalSave::EquipOne gear = Piece(kGearPet), plain = Piece(kPlainPet);
  hero->AddSkillBaby(9800043, SkillArgs{std::any(&gear)});
  hero->AddSkillBaby(9800043, SkillArgs{std::any(&plain)});
  const std::vector<EntityBabyBase*> pets = Pets(hero);
  ASSERT_EQ(pets.size(), 2u);
  auto attack = [](EntityBabyBase* pet) { return pet->m_EntityData->attribute.AttackValue.ValueCount(); };
  const int64_t heroAttack = hero->m_EntityData->attribute.AttackValue.Value;
  EXPECT_EQ(attack(pets[0]), heroAttack * 3 / 10 + 30);
  EXPECT_EQ(attack(pets[1]), heroAttack * 3 / 10);
  hero->m_EntityData->ExcuteAttributes("Attack%", 10000);  // the hero's attack doubles
  const int64_t doubled = hero->m_EntityData->attribute.AttackValue.Value;
  EXPECT_EQ(doubled, heroAttack * 2);
  EXPECT_EQ(attack(pets[0]), doubled * 3 / 10 + 30);
  EXPECT_EQ(attack(pets[1]), doubled * 3 / 10);
  EXPECT_EQ(calls, 1) << "what held the hook before still hears";
  // The body-hit share reads the parent's attack count, without its percentages.
  pets[1]->m_EntityData->ExcuteAttributes("BodyHitParentAttack% + 50");
  EXPECT_EQ(pets[1]->m_EntityData->attribute.BodyHit.ValueCount(), 500);
  // Without a live parent the shares change nothing.
  EXPECT_TRUE(hero->m_EntityData->ExcuteAttributes("AttackParentAttack% + 30"));
  EXPECT_EQ(hero->m_EntityData->attribute.AttackValue.Value, doubled);
  hero->UnInstallAllSkills();
  hero->m_EntityData->ExcuteAttributes("Attack%", 10000);
  EXPECT_EQ(calls, 2);
}

TEST_F(SkillPetFromEquipmentTest, AGrantWithoutThePieceMakesNoPet) {
  auto* hero = Fighter<entity_test::TestHero>(1);
  engine::LogCapture log;
  hero->AddSkillBaby(kPetSkill);
  EXPECT_TRUE(Pets(hero).empty());
  EXPECT_TRUE(log.Contains("OnInstall SkillAlone 1027 baby is null"));
}

}  // namespace

// The effects on the owner's pets: skills and attribute strings for every pet, clones of the pets,
// pets that stop bullets, a pet's heal of its parent, and a pet from equipment whose pet cannot be made.
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/Log.h"
#include "src/battle/entity/monster/EntityBabyBase.h"
#include "src/battle/skill/SkillAloneBabyBase.h"
#include "tests/battle/skill/SkillEffectsTestSupport.h"

using skill_test::EffectDef;

namespace {

// Both the plain row 9900050 and the equipment row 1027 name this pet, so the two kinds differ
// only in the skill that makes them.
constexpr int32_t kPetId = 2013;

// A pet skill that needs no install argument: S0 is the pet.
class PlainPet : public SkillAloneBabyBase {
 protected:
  // The id must be in mBabyID before the base install runs, since it is all this class adds to the
  // making of the pet.
  void OnInstall() override {
    mBabyID = ArgsS().Int(0);
    SkillAloneBabyBase::OnInstall();
  }
};

class SkillPetEffectsTest : public SkillEffectsTest {
 protected:
  // The fake is registered under "SkillAlone" plus the effect id, so a row with effect 9900050
  // resolves to PlainPet.
  void SetUp() override {
    SkillEffectsTest::SetUp();
    Fake<PlainPet>("SkillAlone9900050");
  }
  static std::vector<EntityBabyBase*> Pets(EntityBase* hero) {
    std::vector<EntityBabyBase*> out;
    hero->m_EntityData->ForEachBaby([&out](EntityBabyBase* pet) { out.push_back(pet); });
    return out;
  }
  // One digit per pet, so "11" means two pets with both colliders on, and the length shows the
  // number of pets too.
  static std::string Colliders(EntityBase* hero) {
    std::string s;
    for (EntityBabyBase* pet : Pets(hero)) s += pet->GetColliderEnable() ? "1" : "0";
    return s;
  }
  // A blank follows each number, the last one included, which is why the expected strings end in a
  // blank.
  static std::string Attacks(EntityBase* hero) {
    std::string s;
    for (EntityBabyBase* pet : Pets(hero)) s += std::to_string(pet->m_EntityData->attribute.AttackValue.Value) + " ";
    return s;
  }
};

// Skills 0 to 2: a plain pet, a pet from equipment, a skill that traces; then each case's effect.
TEST_F(SkillPetEffectsTest, EachEffectActsOnThePetsOfItsOwner) {
  // A script grants its own effect when it needs it, by way of self, so it can make pets both
  // before and after.
  struct Case {
    const char* name;
    EffectDef def;
    std::function<void(entity_test::TestHero*)> script;
    std::vector<std::string> expected;
  };
  // The scripts capture trace and self by reference, so both are declared ahead of the table and
  // hold the values of the case being run.
  std::vector<std::string> trace;
  constexpr size_t kPlain = 0, kGear = 1;
  size_t self = 0;
  const std::vector<Case> cases = {
      {"1001: the pets there now learn the skill, later ones do not", {1001, std::to_string(kFirstSkill + 2)},
       [&](entity_test::TestHero* h) {
         Grant(h, kPlain);
         Grant(h, kPlain);
         // Two pets exist here, so the traced skill is installed twice. The third pet, made
         // afterwards, leaves the count at 2.
         Grant(h, self);
         trace.push_back(std::to_string(skill_test::Trace().size()));
         Grant(h, kPlain);
         trace.push_back(std::to_string(skill_test::Trace().size()));
       },
       {"2", "2"}},
      {"1001 with a non-number or non-positive id does nothing", {1001, "x"},
       [&](entity_test::TestHero* h) {
         Grant(h, kPlain);
         Grant(h, self);
         trace.push_back(std::to_string(h->m_EntityData->mBabySkillIds.size()));
       },
       {"0"}},
      {"1030: attribute strings for every pet, taken back with the skill", {1030, "Attack + 10;Attack + 5"},
       [&](entity_test::TestHero* h) {
         Grant(h, kPlain);
         // Taken while the only pet is still bare, so it reads "0 ". After the grant 10 + 5 makes
         // 15 for that pet and also for the one made later.
         const std::string before = Attacks(h);
         SkillBase* s = Grant(h, self);
         Grant(h, kPlain);
         trace.push_back(before + "> " + Attacks(h));
         s->Uninstall();
         trace.push_back(Attacks(h));
       },
       {"0 > 15 15 ", "0 0 "}},
      {"1060: two pets become four; then four more, a pet from equipment not among them", {1060},
       [&](entity_test::TestHero* h) {
         Grant(h, kPlain);
         Grant(h, kPlain);
         Grant(h, self);
         trace.push_back(std::to_string(Pets(h).size()));
         engine::LogCapture log;
         Grant(h, kGear, {std::any(std::string("piece"))});
         // Counted after the equipment grant, so the subtraction leaves only what the second 1060
         // adds: four, one for each plain pet.
         const size_t withGear = Pets(h).size();
         Grant(h, self);
         trace.push_back(std::to_string(Pets(h).size() - withGear) + (log.Contains("baby is null") ? " reported" : ""));
       },
       {"4", "4 reported"}},
      {"1062: installed twice, removed once, pets still block bullets", {1062},
       [&](entity_test::TestHero* h) {
         Grant(h, kPlain);
         SkillBase* a = Grant(h, self);
         // The second install must hold the colliders on by itself: removing the first leaves
         // "11", and only removing this one gives "00".
         SkillBase* b = Grant(h, self);
         Grant(h, kPlain);
         trace.push_back(Colliders(h));
         a->Uninstall();
         trace.push_back(Colliders(h));
         b->Uninstall();
         trace.push_back(Colliders(h));
       },
       {"11", "11", "00"}},
  };
  // The order fixes the indices that Grant takes. Three shared rows come first, so case i sits at
  // 3 + i; the 1060 case, i = 3, is granted as 6.
  std::vector<EffectDef> defs = {{9900050, std::to_string(kPetId)}, {1027, std::to_string(kPetId)}, {9900001}};
  for (const Case& c : cases) defs.push_back(c.def);
  Define(defs);
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    self = 3 + i;
    trace.clear();
    // This record is shared by all heroes, so installs left from the case before would be counted
    // in the next one.
    skill_test::Trace().clear();
    entity_test::TestHero* hero = Fighter<entity_test::TestHero>(1);
    c.script(hero);
    EXPECT_EQ(trace, c.expected) << c.name;
    // Runs after the comparison, so nothing the uninstalls do can alter the trace that is checked.
    hero->UnInstallAllSkills();
  }
}

TEST_F(SkillPetEffectsTest, APetHealsItsParentOnItsAttacksAndOnlyAPet) {
  struct Case {
    const char* name;
    std::string s;
    float draw;
    bool onPet;
    int64_t healed;
    const char* report;
  };
  // The first two rows pin the chance test as strictly below: a draw of 99.9 passes a chance of
  // 100, a draw of 100 does not.
  const std::vector<Case> cases = {
      {"a pet at chance 100 heals on each attack", "100;10", 99.9f, true, 100, nullptr},
      {"but not when the draw is exactly 100", "100;10", 100.0f, true, 0, nullptr},
      {"on an entity that is not a pet", "100;10", 0.0f, false, 0, "SkillAlone1083:entity : 0 is not a baby."},
      {"a wrong count", "100", 0.0f, true, 0, "SkillAlone1083:SkillID:9700004 args.length:1 != 2"},
      {"a chance that is not a number", "x;10", 0.0f, true, 0, "SkillID:9700005 args[0] is not a float type."},
  };
  std::vector<EffectDef> defs = {{9900050, std::to_string(kPetId)}};
  // Each case gets its own row even where the strings repeat, because the reports carry the skill
  // id: case 3 is row 4, hence 9700004.
  for (const Case& c : cases) defs.push_back({1083, c.s});
  Define(defs);
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    entity_test::TestHero* hero = Hittable(Fighter<entity_test::TestHero>(1));
    Grant(hero, 0);
    ASSERT_EQ(Pets(hero).size(), 1u);
    // The heal is read from the hero in every case. Only the entity that holds the skill and
    // attacks changes.
    EntityBase* owner = c.onPet ? static_cast<EntityBase*>(Pets(hero)[0]) : hero;
    SetHP(hero, 500);
    const float draw = c.draw;
    GameLogic::ScriptedFloat = [draw](float, float) { return draw; };
    // Opened before the grant, because the reports are checked before any attack has been made.
    engine::LogCapture log;
    Grant(owner, 1 + i);
    if (c.report != nullptr) {
      EXPECT_TRUE(log.Contains(c.report)) << c.name << ": " << log.Text();
    }
    owner->Event_OnAttack();
    EXPECT_EQ(HP(hero) - 500, c.healed) << c.name;
    hero->UnInstallAllSkills();
    // The hook is global, so a draw left in it would also decide the chances of later tests.
    GameLogic::ScriptedFloat = nullptr;
  }
}

TEST_F(SkillPetEffectsTest, APetFromEquipmentWhosePetCannotBeMadeIsReportedAndSkipped) {
  Define({{1027, "99999;Attack + 7"}});
  entity_test::TestHero* hero = Fighter<entity_test::TestHero>(1);
  // Set before the baseline is read, so only a bonus paid for a new pet could move the percentage.
  // 500 stands for 5 %.
  hero->m_EntityData->ExcuteAttributes("BabyCountAttack%", 500);
  const int64_t attack = hero->m_EntityData->attribute.AttackValue.ValuePercent();
  engine::LogCapture log;
  // The piece is passed along, so the grant gets as far as the unknown pet id instead of stopping
  // at a missing piece.
  Grant(hero, 0, {std::any(std::string("piece"))});
  EXPECT_TRUE(log.Contains("SkillAlone1027:SkillID:9700000 pet 99999 was not made.")) << log.Text();
  EXPECT_TRUE(Pets(hero).empty());
  EXPECT_EQ(hero->m_EntityData->attribute.AttackValue.ValuePercent(), attack) << "no pet, no per-pet bonus";
  hero->UnInstallAllSkills();
}

}  // namespace

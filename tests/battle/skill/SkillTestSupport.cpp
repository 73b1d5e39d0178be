/*
 * Builds the arena the skill tests share: SetUp fills the game registries over the entity arena
 * and swaps in the trace classes, and Rows, when a test calls it, makes a model set around two
 * tables written in the test.
 */
#include "tests/battle/skill/SkillTestSupport.h"

#include "tests/tables/TablesTestSupport.h"

SkillTest::SkillTest() = default;
SkillTest::~SkillTest() = default;

void SkillTest::SetUp() {
  EntityTest::SetUp();
  Registries::Game().Fill({RegisterEntity, RegisterSkill});
  Fake<skill_test::TraceAlone>("SkillAlone9900001");
  Fake<skill_test::TraceAlone>("SkillAlone9900002");
  Fake<skill_test::ArgsAlone>("SkillAlone9900003");
  // The trace is one static list for the whole process, so a test must start it empty.
  skill_test::Trace().clear();
}

// The models go here, ahead of the tables they were initialised from; left to the destructor, the
// members would go in reverse order, tables first.
void SkillTest::TearDown() {
  fakes.clear();
  own.reset();
  EntityTest::TearDown();
}

void SkillTest::Rows(const std::vector<std::string>& battle, const std::vector<std::string>& alone) {
  own = std::make_unique<tables_test::OwnModels>();
  std::vector<std::string> b = {"SkillID|Show|SkillIcon|Attributes|Effects|Buffs|Debuffs|LearnEffectID|Args|AttsLang"};
  b.insert(b.end(), battle.begin(), battle.end());
  std::vector<std::string> a = {"SkillID|Notes|Attributes|DeBuffs|CreateEffectID|Args|ArgsNote"};
  a.insert(a.end(), alone.begin(), alone.end());
  battleTable = tables_test::TableFrom<ConfigSkillBattle>(b);
  aloneTable = tables_test::TableFrom<ConfigSkillAlone>(a);
  LocalModelManager& m = *(*own).operator->();
  m.SkillBattleModel().Init(*battleTable);
  m.SkillAloneModel().Init(*aloneTable);
  m.BuffAloneModel().Init();
  m.FxModel().Init();
  m.CharacterStatModel().Init();
  m.SoundModel().Init();
}

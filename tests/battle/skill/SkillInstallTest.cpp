// Granting and removing skills: attribute strings, effect objects and their order, the plain effect of
// an id without a class, the stacking buffs a skill sent, and the entity's skill collections.
#include <gtest/gtest.h>

#include <set>

#include "src/core/Registries.h"
#include "src/tables/LocalModelManager.h"
#include "tests/battle/skill/SkillTestSupport.h"
#include "tests/tables/TablesTestSupport.h"

using skill_test::Trace;

namespace {

class SkillInstallTest : public SkillTest {
 protected:
  void SetUp() override {
    SkillTest::SetUp();
    Fake<skill_test::TraceAlone>("SkillAlone10000045");  // in place of the shipped class of that name
    Rows({"9800001|0|1|||||0||",                          // nothing at all
          "9800002|0|1|HPMax% + 10||1018||0||",            // an attribute and a stacking buff without end
          "9800003|0|1||9900001;9900002|||0||",            // two traced effects
          "9800004|0|1||9900004|||0||",                    // an effect id without a class
          "9800005|0|1||10000045|||0||",                   // a long effect id
          "9800006|0|1||9900003|||0||",                    // an effect that reads its install arguments
          "9800007|0|1||9900001;9900005|||0||"},           // an effect id without a SkillAlone row
         {"9900001|a||||0||", "9900002|b||||0||", "9900003|c||||0||",
          "9900004|unregistered|HPMax% + 10||424242||", "10000045|long||||0||"});
    e = Fighter();
  }
  EntityBase* e = nullptr;
};

TEST_F(SkillInstallTest, InstallAndRemovalAreSymmetric) {
  const int64_t hpPercent = HPMaxPercent(e);
  const size_t debuffs = e->GetDebuffList().size();

  e->AddSkill(9800001);
  EXPECT_EQ(HPMaxPercent(e), hpPercent) << "an empty row changes nothing";
  EXPECT_EQ(e->GetDebuffList().size(), debuffs);
  e->RemoveSkill(9800001);

  e->AddSkill(9800002);
  EXPECT_EQ(HPMaxPercent(e), hpPercent + 1000);
  ASSERT_EQ(Buffs(e)->OverBuffCount(), 1u);
  // Granting a learned id again changes nothing.
  e->AddSkill(9800002);
  EXPECT_EQ(HPMaxPercent(e), hpPercent + 1000);
  EXPECT_EQ(Buffs(e)->OverBuffCount(), 1u);
  e->RemoveSkill(9800002);
  EXPECT_EQ(HPMaxPercent(e), hpPercent) << "HPMax% + 10 installed and removed leaves HPMax% as it was";
  EXPECT_EQ(Buffs(e)->OverBuffCount(), 0u) << "the stacking buff without an end leaves with its skill";

  // Stacking grants install every time; each removal takes back only what it gave.
  e->AddSkillOverLying(9800002);
  e->AddSkillOverLying(9800002);
  EXPECT_EQ(HPMaxPercent(e), hpPercent + 2000);
  EXPECT_EQ(Buffs(e)->OverBuffCount(), 2u);
  Buffs(e)->ExcuteCommend(EBattleAction::EBattle_Action_Add_Buff, BattleStruct::BuffStruct{nullptr, 1018, {}});
  e->UnInstallAllSkills();
  EXPECT_EQ(HPMaxPercent(e), hpPercent);
  EXPECT_EQ(Buffs(e)->OverBuffCount(), 1u) << "a stacking instance another sender added stays";
}

TEST_F(SkillInstallTest, EffectsTearDownInReverseOrderAndOnlyOnce) {
  e->AddSkill(9800003);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"install SkillAlone9900001", "install SkillAlone9900002"}));
  Trace().clear();
  // The first effect ends itself (as at a room change); the skill's removal skips it.
  e->skillsList.at(9800003)->Effects().front()->Uninstall();
  e->RemoveSkill(9800003);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"uninstall SkillAlone9900001", "uninstall SkillAlone9900002"}));

  Trace().clear();
  e->AddSkill(9800003);
  e->RemoveSkill(9800003);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"install SkillAlone9900001", "install SkillAlone9900002",
                                               "uninstall SkillAlone9900002", "uninstall SkillAlone9900001"}));
}

TEST_F(SkillInstallTest, ClassNamesIdsAndMissingClassesOrRows) {
  e->AddSkill(9800005);
  const SkillAloneBase* alone = e->skillsList.at(9800005)->Effects().at(0).get();
  EXPECT_EQ(alone->ClassName(), "SkillAlone10000045");
  EXPECT_EQ(alone->ClassID(), 45);
  EXPECT_EQ(AttributeCtrlBase::IdOfName("SkillAlone9110011"), 11);
  EXPECT_EQ(AttributeCtrlBase::IdOfName("SkillAloneAbcd"), 0);
  EXPECT_EQ(AttributeCtrlBase::IdOfName("abc"), 0);

  // An id without a class: reported, and the plain effect still brings its row's attributes (and its
  // effect id without an Fx row hangs nothing).
  const int64_t hpPercent = HPMaxPercent(e);
  {
    engine::LogCapture log;
    e->AddSkill(9800004);
    EXPECT_TRUE(log.Contains("SkillBase:no class SkillAlone9900004"));
  }
  const SkillAloneBase* plain = e->skillsList.at(9800004)->Effects().at(0).get();
  EXPECT_EQ(plain->Effect(), nullptr);
  EXPECT_EQ(HPMaxPercent(e), hpPercent + 1000);
  e->RemoveSkill(9800004);
  EXPECT_EQ(HPMaxPercent(e), hpPercent);

  // An id without a SkillAlone row: reported and skipped; the others install.
  engine::LogCapture log;
  Trace().clear();
  e->AddSkill(9800007);
  EXPECT_TRUE(log.Contains("effect 9900005 has no SkillAlone row"));
  EXPECT_EQ(e->skillsList.at(9800007)->Effects().size(), 1u);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"install SkillAlone9900001"}));
}

TEST_F(SkillInstallTest, InstallArgumentsChooseTheHook) {
  struct Case {
    SkillArgs args;
    std::vector<std::string> trace;
  };
  const std::vector<Case> cases = {
      {{}, {"install SkillAlone9900003"}},
      {{std::any(1.5f)}, {"args 1", "install SkillAlone9900003"}},
  };
  for (const Case& c : cases) {
    Trace().clear();
    e->AddSkillOverLying(9800006, c.args);
    EXPECT_EQ(Trace(), c.trace) << c.args.size() << " arguments";
  }
  // A class that overrides only the plain hook runs it once with arguments too.
  Trace().clear();
  e->AddSkillOverLying(9800003, {std::any(1.0f)});
  EXPECT_EQ(Trace(), (std::vector<std::string>{"install SkillAlone9900001", "install SkillAlone9900002"}));
}

TEST_F(SkillInstallTest, ArgumentReaderReportsInItsOwnWords) {
  const std::vector<std::string> args = {"0.5", "x", "12"};
  engine::LogCapture log;
  SkillArgReader r(&args, 1000123, "SkillAlone1234");
  EXPECT_FALSE(r.Count(2));
  EXPECT_TRUE(log.Contains("SkillAlone1234:SkillID:1000123 args.length:3 != 2"));
  EXPECT_FLOAT_EQ(r.Float(0), 0.5f);
  EXPECT_EQ(r.Int(1), 0);
  EXPECT_TRUE(log.Contains("SkillID:1000123 args[1] is invalid."));
  EXPECT_EQ(r.Float(1), 0.0f);
  EXPECT_TRUE(log.Contains("SkillID:1000123 args[1] is not a float type."));
  EXPECT_EQ(r.Long(2), 12);
  EXPECT_FALSE(r.Ok());
  SkillArgReader good(&args, 1, "T");
  EXPECT_FLOAT_EQ(good.Float(2), 12.0f);
  EXPECT_TRUE(good.Ok()) << "parsed without failure";
}

// Every effect id the shipped skills name has a class, or installs the plain effect until its class comes.
TEST(SkillContentTest, ShippedEffectIdsHaveAClassOrAreMarkedPlain) {
  tables_test::LoadShippedTables();
  Registries::Game().Fill({RegisterSkill});
  const std::set<int32_t> plain = {};
  for (const SkillBattle& row : LocalModelManager::Instance().SkillBattleModel().GetAllBeans()) {
    for (int32_t id : row.Effects) {
      EXPECT_NE(LocalModelManager::Instance().SkillAloneModel().GetBeanById(id), nullptr) << id << " has no row";
      EXPECT_TRUE(SkillAloneBase::Registry().Has("SkillAlone" + std::to_string(id)) || plain.count(id) > 0)
          << "SkillAlone" << id << " has no class";
    }
  }
}

}  // namespace

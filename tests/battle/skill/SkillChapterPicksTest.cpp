// The first chapter's level-up skills as the shipped tables give them: the pool offers enough learnable
// skills, each naming classes that exist, and a hero that picks each of them (the level-up skills, the
// weapons' own skills and the trial hero's MP recharge) fights rooms, kills and hits without a report.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/weapon/RegisterWeapon.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/core/Registries.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/SkillModels.h"
#include "src/ui/RegisterUi.h"
#include "tests/battle/skill/SkillEffectsTestSupport.h"

namespace {

class SkillChapterPicksTest : public SkillEffectsTest {
 protected:
  static std::vector<Skill> ChapterRows() {
    const auto& beans = LocalModelManager::Instance().SkillChapterModel().GetAllBeans();
    return std::vector<Skill>(beans.begin(), beans.end());
  }
  static bool Learnable(int32_t skillId) {
    LocalModelManager& m = LocalModelManager::Instance();
    const SkillBattle* row = m.SkillBattleModel().GetBeanById(skillId);
    if (row == nullptr) return false;
    for (int32_t id : row->Effects)
      if (m.SkillAloneModel().GetBeanById(id) == nullptr || !SkillAloneBase::Registry().Has("SkillAlone" + std::to_string(id)))
        return false;
    return true;
  }
};

TEST_F(SkillChapterPicksTest, TheFirstChapterOffersNineLearnableSkills) {
  auto* hero = Fighter<entity_test::TestHero>(1);
  hero->BuildSkillPool(ChapterRows(), 0, 1);
  size_t learnable = 0;
  for (const Skill& s : hero->SkillPool()) {
    EXPECT_TRUE(Learnable(s.SkillID)) << s.SkillID;
    learnable += Learnable(s.SkillID) ? 1 : 0;
  }
  EXPECT_GE(learnable, 9u);
  for (int32_t id : {1000004, 1000006, 1000007, 1000010, 1000031, 1000032, 1000033, 1000036, 1000102, 9000000})
    EXPECT_TRUE(Learnable(id)) << id;
}

TEST_F(SkillChapterPicksTest, EachPickFightsWithoutAReport) {
  // The weapons, and the hit numbers and tips a fight shows.
  Registries::Game().Fill({RegisterWeapon, RegisterUi});
  const std::vector<int32_t> picks = {1000004, 1000006, 1000007, 1000010, 1000031, 1000032,
                                      1000033, 1000036, 1000102, 9000000};
  for (int32_t pick : picks) {
    auto* hero = Hittable(Fighter<entity_test::TestHero>(1));
    hero->IsMpChargeable = true;
    hero->m_EntityData->MaxMP = 100;
    hero->ChangeWeapon(1001);
    EntityBase* monster = Hittable(Fighter(11, {2, 0, 0}, 100000));
    hero->BuildSkillPool(ChapterRows(), 0, 1);
    engine::LogCapture log;
    hero->LearnSkill(pick);
    ASSERT_EQ(hero->skillsList.count(pick), 1u) << pick;
    for (int second = 0; second < 4; ++second) {
      hero->m_HatredTarget(monster);
      hero->Event_OnAttack();
      BattleLogic::SendHit_Body(hero, monster, -10);
      BattleLogic::SendHit_Body(monster, hero, -10);
      hero->OnMonsterDeadAction(monster);
      if (second == 2) EnterRoom(2);
      Frames(60);
    }
    hero->RemoveSkill(pick);
    EXPECT_EQ(log.ErrorCount(), 0) << pick << ": " << log.Text();
  }
}

}  // namespace

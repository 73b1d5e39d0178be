// The hero's active-skill frame (double tap, payment, cast sound, the use ledger) and the effect
// sub-frames: immune shield, shield value, part bodies on kills and the pet.
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "src/battle/entity/EntityRotate.h"
#include "src/battle/entity/ScrollCircle.h"
#include "src/battle/skill/SkillAloneBabyBase.h"
#include "src/battle/skill/SkillAloneHero.h"
#include "src/battle/skill/SkillAloneImmuneShieldBase.h"
#include "src/battle/skill/SkillAlonePartBase.h"
#include "src/battle/entity/CheatManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Hero.h"
#include "tests/battle/skill/SkillTestSupport.h"

using skill_test::Trace;

namespace {

// An active skill that runs for one second, making the hero undying, stronger and unable to attack.
class TestHeroSkill : public SkillAloneHero {
 public:
  // Static because the skill object is built by its registered name and the test never holds it.
  // It outlives a single test, so SetUp sets it back to 0.
  static inline int runs = 0;

 protected:
  void OnUsingSkill() override {
    SkillAloneHero::OnUsingSkill();
    ++runs;
    // Changes made through Use() after BeginUse are on record for this use. That is how a cancel
    // or an uninstall can take them back without knowing what they were.
    BeginUse();
    Use().Attribute("Attack% + 50");
    Use().UnDead(true);
    Use().Attackable(false);
    // The use ends itself through this timeline. The tests step 70 frames to get past its one
    // second.
    seq = engine::Tweens::NewSequence();
    seq.AppendInterval(1.0f).AppendCallback([this] { EndUse(); });
  }
};

class TestShieldValue : public SkillAloneShieldValueBase {};

class SkillFramesTest : public SkillTest {
 protected:
  void SetUp() override {
    SkillTest::SetUp();
    // An effect's class is found by the name "SkillAlone" plus its effect id, so this name has to
    // match the 9900010 in the rows of HeroWithSkill.
    Fake<TestHeroSkill>("SkillAlone9900010");
    Fake<TestShieldValue>("SkillAlone1039");
    TestHeroSkill::runs = 0;
  }
  // The battle's hero with full energy and its active skill 9800010.
  entity_test::TestHero* HeroWithSkill() {
    // The fifth column of the skill row names the effect, 9900010, which has its own row in the
    // second list. Both rows must exist before AddSkill below looks them up.
    Rows({"9800010|0|1||9900010|||0||"}, {"9900010|hero skill||||0||"});
    auto* hero = Fighter<entity_test::TestHero>(1);
    hero->IsMpChargeable = true;
    hero->m_EntityData->MaxMP = 100;
    hero->m_EntityData->CurrentMP = 100;
    LocalSave* save = LocalSave::Instance();
    save->InitData();
    // The current hero id picks the cast sound: the first test expects 5010012 for hero 1001.
    save->mHero()->CurrentHeroID = 1001;
    hero->AddSkill(9800010);
    return hero;
  }
  // Percent values are counted in hundredths of a percent, so "Attack% + 50" reads as 5000 more
  // here.
  static int64_t AttackPercent(EntityBase* e) { return e->m_EntityData->attribute.AttackValue.ValuePercent(); }
};

TEST_F(SkillFramesTest, DoubleTapPaysFullEnergyOnce) {
  entity_test::TestHero* hero = HeroWithSkill();
  // One point below the maximum of 100, the closest value that must still be refused.
  hero->m_EntityData->CurrentMP = 99;
  SkillAloneHero::OnDoubleClick().Invoke();
  EXPECT_EQ(TestHeroSkill::runs, 0);
  EXPECT_FLOAT_EQ(hero->m_EntityData->CurrentMP, 99.0f) << "99 % does nothing";

  hero->m_EntityData->CurrentMP = 100;
  // Empties the record so that the comparison below sees the cast's sound and nothing from the
  // setup.
  sound.played.clear();
  ASSERT_TRUE(ScrollCircle::OnDoubleClick);
  // This tap comes in through the joystick's callback, the others through the hero skill's own
  // event; both have to lead to the same cast.
  ScrollCircle::OnDoubleClick();
  EXPECT_EQ(TestHeroSkill::runs, 1);
  EXPECT_FLOAT_EQ(hero->m_EntityData->CurrentMP, 0.0f);
  EXPECT_EQ(sound.played, (std::vector<int32_t>{5010012})) << "the cast sound of hero 1001";

  // While it runs a tap is ignored and costs nothing.
  hero->m_EntityData->CurrentMP = 100;
  // Energy was refilled first, so the running use is the only thing left that can refuse this tap.
  // No frame has passed since the cast, so its timeline has not moved.
  SkillAloneHero::OnDoubleClick().Invoke();
  EXPECT_EQ(TestHeroSkill::runs, 1);
  EXPECT_FLOAT_EQ(hero->m_EntityData->CurrentMP, 100.0f);
  // Lets the first use run out. Otherwise the next tap would be refused because of it and would
  // prove nothing about the attack lock.
  Frames(70);
  // Attacks forbidden (a transformation or a knock): ignored.
  hero->m_AttackCtrl.SetCanAttack(false);
  SkillAloneHero::OnDoubleClick().Invoke();
  EXPECT_EQ(TestHeroSkill::runs, 1);
  hero->m_AttackCtrl.SetCanAttack(true);
  // With the cheat switch every tap fires and nothing is spent.
  engine::GameObject::Create("CheatManager")->AddComponent<CheatManager>()->SetCheatMP(true);
  // 10 of 100 is far too little for a normal cast, so a second run with 10 still left shows that
  // the cheat skips both the check and the payment.
  hero->m_EntityData->CurrentMP = 10;
  SkillAloneHero::OnDoubleClick().Invoke();
  EXPECT_EQ(TestHeroSkill::runs, 2);
  EXPECT_FLOAT_EQ(hero->m_EntityData->CurrentMP, 10.0f);
}

// Starts the same use three times and ends it in three ways: by its timeline, by a forced cancel
// and by removing the skill. After each one the attack bonus, the undying state and the attack
// lock must be back at their starting values.
TEST_F(SkillFramesTest, EveryEndOfAUseTakesItsChangesBack) {
  entity_test::TestHero* hero = HeroWithSkill();
  const int64_t attack = AttackPercent(hero);
  // Refills the energy each time because a paid use leaves it at 0, then checks that all three
  // changes are in force, so that restored() can't pass on a use that never began.
  auto using_ = [&] {
    hero->m_EntityData->CurrentMP = 100;
    SkillAloneHero::OnDoubleClick().Invoke();
    EXPECT_EQ(AttackPercent(hero), attack + 5000);
    EXPECT_TRUE(hero->m_EntityData->mUnDead);
    EXPECT_FALSE(hero->m_AttackCtrl.CanAttack());
  };
  auto restored = [&](const char* how) {
    EXPECT_EQ(AttackPercent(hero), attack) << how;
    EXPECT_FALSE(hero->m_EntityData->mUnDead) << how;
    EXPECT_TRUE(hero->m_AttackCtrl.CanAttack()) << how;
  };
  using_();
  Frames(70);
  restored("its own end");
  using_();
  hero->OnForceCancelSkill.Invoke();
  restored("a forced cancel");
  // Had the cancelled timeline lived on, its callback would have called EndUse within these 70
  // frames, after the changes were already taken back.
  Frames(70);
  restored("the killed timeline ends nothing twice");
  using_();
  EXPECT_TRUE(ScrollCircle::OnDoubleClick) << "the joystick raises the taps while an active skill is installed";
  hero->RemoveSkill(9800010);
  restored("an uninstall during the use");
  EXPECT_FALSE(ScrollCircle::OnDoubleClick);
  // The taps and cancels it subscribed to went with it.
  hero->m_EntityData->CurrentMP = 100;
  SkillAloneHero::OnDoubleClick().Invoke();
  // Three is one run for each call of using_; the tap after the removal adds none and leaves the
  // energy at 100.
  EXPECT_EQ(TestHeroSkill::runs, 3);
  EXPECT_FLOAT_EQ(hero->m_EntityData->CurrentMP, 100.0f);
}

TEST_F(SkillFramesTest, ImmuneShieldShowsWhileChargesRemain) {
  EntityBase* e = Fighter();
  e->AddSkillOverLying(1100001);  // 2 charges
  auto* shield = dynamic_cast<SkillAloneImmuneShieldBase*>(e->skillsOverlyingList.at(0)->Effects().at(0).get());
  ASSERT_NE(shield, nullptr);
  ASSERT_NE(shield->ShieldObject(), nullptr) << "shown from install";
  EXPECT_EQ(shield->ShieldObject()->name(), "Game/SkillPrefab/SkillAlone1038");
  // GetCanImmuneHit is more than a query: each true answer uses up a charge. With 2 charges the
  // calls give true, true, false, and the shield object goes with the second. An extra call
  // between these lines would shift every later expectation.
  EXPECT_TRUE(e->m_EntityData->GetCanImmuneHit());
  EXPECT_NE(shield->ShieldObject(), nullptr) << "stays after the first absorbed hit";
  EXPECT_TRUE(e->m_EntityData->GetCanImmuneHit());
  EXPECT_EQ(shield->ShieldObject(), nullptr) << "gone with the second";
  EXPECT_FALSE(e->m_EntityData->GetCanImmuneHit());
  e->UnInstallAllSkills();
  EXPECT_EQ(e->m_EntityData->ImmuneShieldCount, 0);
}

TEST_F(SkillFramesTest, TwoShieldsShowOneObjectEachAndUninstallSubtractsItsCharges) {
  // The 1 near the end of the skill row is the effect's argument, its number of charges. Two
  // grants therefore make a current count of 2.
  Rows({"9800020|0|1||1005|||0|1|"}, {"1005|shield||||0||"});
  EntityBase* e = Fighter();
  e->AddSkillOverLying(9800020);
  e->AddSkillOverLying(9800020);
  auto shieldOf = [&](size_t i) {
    return static_cast<SkillAloneImmuneShieldBase*>(e->skillsOverlyingList.at(i)->Effects().at(0).get());
  };
  ASSERT_NE(shieldOf(0)->ShieldObject(), nullptr);
  ASSERT_NE(shieldOf(1)->ShieldObject(), nullptr);
  EXPECT_NE(shieldOf(0)->ShieldObject(), shieldOf(1)->ShieldObject());
  EXPECT_EQ(e->m_EntityData->ImmuneShieldCurrentCount, 2);
  // Moved out of the list before the erase, so the test owns the skill and can uninstall it by
  // hand while the other stays installed. After the erase index 0 means the second grant, and its
  // object is noted before the uninstall for the comparison below.
  std::unique_ptr<SkillBase> first = std::move(e->skillsOverlyingList.front());
  e->skillsOverlyingList.erase(e->skillsOverlyingList.begin());
  engine::GameObject* kept = shieldOf(0)->ShieldObject();
  first->Uninstall();
  EXPECT_EQ(e->m_EntityData->ImmuneShieldCount, 1);
  EXPECT_EQ(e->m_EntityData->ImmuneShieldCurrentCount, 1);
  EXPECT_EQ(shieldOf(0)->ShieldObject(), kept) << "the other effect keeps its shield";
}

TEST_F(SkillFramesTest, ShieldValueComesAndGoes) {
  EntityBase* e = Fighter();
  const int64_t before = e->m_EntityData->attribute.Shield.Value;
  e->AddSkill(1100002);
  // Measured against the value before the grant, so a fighter that starts with some shield passes
  // as well.
  EXPECT_EQ(e->m_EntityData->attribute.Shield.Value, before + 300);
  e->RemoveSkill(1100002);
  EXPECT_EQ(e->m_EntityData->attribute.Shield.Value, before);
}

TEST_F(SkillFramesTest, PartBodiesFromKillsUntilTheSkillIsRemoved) {
  EntityBase* hero = Fighter<entity_test::TestHero>(1);
  hero->AddSkill(1100003);  // CallID + 1801, Time + 5000, Weight + 20, HPMax% + 10
  auto* part = static_cast<SkillAlonePartBase*>(hero->skillsList.at(1100003)->Effects().at(0).get());
  EXPECT_EQ(part->PartID(), 1801);
  // The Time argument is in milliseconds: 5000 becomes 5 seconds.
  EXPECT_FLOAT_EQ(part->LifeTime(), 5.0f);
  EXPECT_EQ(part->Weight(), 20);
  EXPECT_EQ(hero->m_EntityData->mCallWeight.GetAllWeight(), 20);

  // The part bodies standing in the battle now.
  auto made = [] {
    std::vector<EntityBase*> out;
    for (EntityBase* e : engine::Object::FindObjectsOfType<EntityBase>())
      if (e->transform()->parent() == GameNode::m_Battle() && e->GetEntityType() == 32) out.push_back(e);
    return out;
  };
  auto alive = [hero] {
    // The hero may have no record for 1801, which counts as nobody alive.
    const EntityBase::PartBodyData* data = hero->GetPartBodyData(1801);
    return data != nullptr ? data->alivecount : 0;
  };
  EntityBase* dead = Fighter(11, {3, 0, 0});
  GameLogic::Random(0, 1);  // the shared random source is seeded by the kit
  int kills = 0;
  // Stops at ten living bodies or after 1000 kills. No frame runs inside the loop, so no body
  // reaches the end of its 5 seconds and the number found in the scene can equal the alive count.
  for (; kills < 1000 && alive() < 10; ++kills) hero->OnMonsterDeadAction.Invoke(dead);
  const std::vector<EntityBase*> bodies = made();
  ASSERT_EQ(static_cast<int32_t>(bodies.size()), alive());
  ASSERT_FALSE(bodies.empty());
  // The tolerance is wide because the sample is small: ten bodies pass after anything from about
  // 29 kills (0.35) to about 200 (0.05).
  EXPECT_NEAR(static_cast<double>(bodies.size()) / kills, 0.2, 0.15) << "about one kill in five";
  for (EntityBase* body : bodies) {
    EXPECT_EQ(body->GetEntityType(), 32);
    if (body->m_EntityData) { EXPECT_EQ(HPMaxPercent(body), 1000) << "10 % more maximum HP"; }
  }

  hero->RemoveSkill(1100003);
  EXPECT_EQ(hero->m_EntityData->mCallWeight.GetAllWeight(), 0) << "the dead call goes with the skill";
  // Compared with the count before and not with zero, since the earlier bodies are still standing.
  // At one in five, 200 more kills would otherwise add about 40.
  const size_t before = made().size();
  for (int i = 0; i < 200; ++i) hero->OnMonsterDeadAction.Invoke(dead);
  EXPECT_EQ(made().size(), before) << "a removed skill makes no part bodies";
}

TEST_F(SkillFramesTest, PetWithoutAnIdIsReported) {
  // The skill row has no arguments, so effect 1027 gets no pet id.
  Rows({"9800030|0|1||1027|||0||"}, {"1027|pet||||0||"});
  EntityBase* e = Fighter<entity_test::TestHero>(1);
  engine::LogCapture log;
  e->AddSkill(9800030);
  EXPECT_TRUE(log.Contains("SkillAloneBabyBase:OnInstall SkillAlone 1027 baby is null"));
  EXPECT_TRUE(e->m_EntityData->mBabies.empty());
  // Removal has to work too when the install found no pet to add.
  e->RemoveSkill(9800030);
}

}  // namespace

// The blade weapons' hooks and the skill weapons in the weapon arena: returning blades, aim lines,
// random cells and the jump dash. HeroWeaponsTestBullets.cpp has the skill bullets, a room cleared and
// the pictures.
#include "tests/battle/weapon/HeroWeaponsTestEnv.h"

namespace weapon_test {
namespace {

TEST_F(HeroWeaponsTest, TheBladeWeaponsHooksReplaceTheAttackEndReport) {
  Dummy* m = Monster();
  for (const char* name : {"Weapon8001", "Weapon8003"}) {
    Make(name, m, kBolt);
    int ended = 0;
    weapon->Event_EntityAttack_AttackEnd.Add([&] { ++ended; });
    // By default this call sets _attack_ani_end and reports the end of the attack. These weapons
    // put their own hook in its place, so neither the event nor the flag may change.
    weapon->OnAttackEndEndAction();
    EXPECT_EQ(ended, 0) << name;
    EXPECT_FALSE(weapon->_attack_ani_end) << name;
  }
}

TEST_F(HeroWeaponsTest, ThePassivesReturningWeaponReadsItsRow) {
  DummyHero* hero = Hero();
  EntityAttributeBase& a = hero->m_EntityData->attribute;
  // The untouched value, against which both installs and both uninstalls are measured.
  const int64_t modify = a.AttackModify.ValueLong();
  BattleModuleData run;
  // The replacement getter refers to the local run, so the old one has to be put back before the
  // test ends.
  auto keep = BattleLinks::Get().BattleData;
  BattleLinks::Get().BattleData = [&run]() -> BattleModuleData* { return &run; };
  // Without a trial and without a saved hero there is no passive row: nothing is installed.
  Make("Weapon10041", hero, kArrow);
  EXPECT_EQ(a.AttackModify.ValueLong(), modify);
  weapon->OnAttackEndEndAction();
  EXPECT_TRUE(weapon->_attack_ani_end) << "the attack-end report stays: no hooks were set";
  EXPECT_TRUE(hero->GetSkillList().empty());
  // Nothing was installed, so there is nothing to give back: an uninstall that added the row's
  // amount anyway would raise the attack above its start.
  weapon->UnInstall();
  EXPECT_EQ(a.AttackModify.ValueLong(), modify);
  // The trial mode makes a passive row available. The weapon is then made anew, because it looks
  // for its row while it is being initialised.
  run.SetMode(GameMode::eTestHero, BattleSource::eWorld);
  const SkillBattle* row = LocalModelManager::Instance().SkillBattleModel().GetBeanById(9010044);
  ASSERT_NE(row, nullptr);
  ASSERT_GE(row->Args.size(), 3u);
  Make("Weapon10041", hero, kArrow);
  EXPECT_LT(a.AttackModify.ValueLong(), modify) << "the trial's row lowers the attack";
  EXPECT_EQ(std::count(hero->GetSkillList().begin(), hero->GetSkillList().end(), 1200001), 1);
  // A count of 1 shows a replacement: a hook added beside the default report would make it 2.
  EXPECT_EQ(weapon->OnAttackEndEndAction.Count(), 1u) << "the hand hook in place of the attack-end report";
  weapon->UnInstall();
  EXPECT_EQ(a.AttackModify.ValueLong(), modify);
  BattleLinks::Get().BattleData = keep;
}

TEST_F(HeroWeaponsTest, AStunSparesTheBladeWhoseReturnEndsTheAttack) {
  Dummy* m = Monster();
  Make("Weapon1020", m, kBolt);
  int ended = 0;
  weapon->Event_EntityAttack_AttackEnd.Add([&] { ++ended; });
  weapon->Attack();
  std::vector<BulletBase*> blades;
  // Bullets out of use can still be found as objects, so GetInit() picks out those in flight.
  for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>())
    if (b->GetInit()) blades.push_back(b);
  ASSERT_EQ(blades.size(), 1u);
  EXPECT_TRUE(blades[0]->Transmit()->GetThroughEnemy());
  m->OnDizzy(true);
  EXPECT_TRUE(weapon->bInit) << "a stun does not uninstall it";
  // The end of the animation alone does not end this attack. The report waits for the blade, whose
  // Cache() below plays the part of its return.
  weapon->OnAttackEndEndAction();
  EXPECT_EQ(ended, 0) << "the blade is still out";
  blades[0]->Cache();
  EXPECT_TRUE(weapon->bAttackEndActionEnd());
  EXPECT_EQ(ended, 1);
  // A blade whose weapon was dropped comes back to nobody.
  weapon->Attack();
  BulletBase* late = nullptr;
  for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>())
    if (b->GetInit()) late = b;
  ASSERT_NE(late, nullptr);
  // Dropped while its blade is out. The Cache() that follows must cope with a weapon that no
  // longer exists.
  weapon.reset();
  late->Cache();
}

TEST_F(HeroWeaponsTest, TheAimLineStopsAtTheNearerSidesWall) {
  Room();  // the stone at (3, 3) is 1 wide
  // The stone is 1.23 deep around z = 3, so its near face is at 3 - 0.615 = 2.385. It spans x from
  // 2.5 to 3.5: the middle of a line at 2.2 or 3.8 passes 0.3 beside it, and only the line's
  // nearer side meets it. At x = 0 the way is free up to the outer wall.
  struct Case {
    float x;
    float length;  // to the stone's near face, or the outer wall at z = 8
  } cases[] = {{3.0f, 3.0f - 0.615f}, {2.2f, 3.0f - 0.615f}, {3.8f, 3.0f - 0.615f}, {0.0f, 8.0f}};
  for (const Case& c : cases) {
    Dummy* m = Monster(c.x, 0);
    Make("Weapon1066", m, kBolt);
    Frames(40);
    BulletRedLineCtrl* line = nullptr;
    // Chosen by its parent, so that only this monster's line is measured.
    for (BulletRedLineCtrl* l : engine::Object::FindObjectsOfType<BulletRedLineCtrl>())
      if (l->transform()->parent() == m->transform()) line = l;
    ASSERT_NE(line, nullptr) << c.x;
    EXPECT_NEAR(line->line1->size().y, c.length, 0.05f) << c.x;
    weapon->Attack();
    Frames(1);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<BulletRedLineCtrl>().empty()) << "the attack removes the line";
    weapon.reset();
    engine::Object::Destroy(m->gameObject());
    Frames(1);
  }
}

TEST_F(HeroWeaponsTest, BulletsAtTheTargetThenOnRandomCells) {
  MapCreator map;
  map.GetGrids() = room_test::GridsOf(room_test::Open(11, 15));
  // The random cells are drawn from the current map, so it has to be set before the attack.
  MapCreator::SetCurrent(&map);
  Dummy* m = Monster(0, -4);
  Dummy* target = Monster(2, 3);
  Make("Weapon1120", m, kBolt);
  weapon->Attack();
  Watch();
  EXPECT_EQ(seen.size(), 0u) << "no target, no shots";
  weapon->SetTarget(target);
  weapon->Attack();
  // Watched before any frame runs, so that the recorded start is the exact spot where the bullet
  // appeared.
  Watch();
  Run(120);
  ASSERT_EQ(seen.size(), 13u);
  // The map is ordered by the bullets' running number, so begin() is the first one fired, the shot
  // at the target.
  EXPECT_NEAR((seen.begin()->second.start - target->transform()->position()).magnitude(), 0.0f, 1e-4);
  Clear();
}

TEST_F(HeroWeaponsTest, TheJumpDashPlaysItsSoundOncePerJump) {
  RecordingSound sound;
  auto keep = BattleLinks::Get().Sound;
  BattleLinks::Get().Sound = [&sound]() -> SoundManager* { return &sound; };
  Dummy* m = Monster(0, -4);
  Make("Weapon1082", m, kBolt);
  for (int jump = 1; jump <= 2; ++jump) {
    weapon->OnAttackStartStartAction();
    float top = 0;
    // The highest point is tracked over the whole jump, because the entity may be back on the
    // ground when the 50 frames are over.
    for (int i = 0; i < 50; ++i) {
      Frames(1);
      top = std::max(top, m->transform()->position().y);
    }
    weapon->OnAttackStartEndAction();
    // The list of sounds is not emptied between jumps, so the expected count is the jump's number:
    // 1, then 2.
    EXPECT_EQ(std::count(sound.played.begin(), sound.played.end(), 5100004), jump);
    EXPECT_GT(top, 0.5f) << "the curve lifts the entity";
  }
  EXPECT_NEAR(m->transform()->position().z, -4 + 8, 0.05f) << "two jumps of 4";
  BattleLinks::Get().Sound = keep;
}

}  // namespace
}  // namespace weapon_test

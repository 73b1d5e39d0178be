/*
 * Records what hero skills do rather than letting it play out. SetUp swaps the shared bullet maker
 * for a recorder and listens to the player pool's sloped bullets, so both kinds land in shots in
 * firing order. A test lays its rows with Table, then calls Hero, Tap and RunTo, and reads the
 * records. Hero must come before Heals, because it sets the recorder that Heals reads. TearDown
 * resets the maker and the bullet time, which outlive a test.
 */
#include "tests/battle/skill/HeroSkillTestSupport.h"

#include <cstdint>

#include "tests/tables/TablesTestSupport.h"

void HeroSkillTest::SetUp() {
  SkillTest::SetUp();
  start = engine::Time::time();
  // The lambda holds this fixture, so TearDown has to reset the maker. The null it returns means a
  // shot made through it never flies or hits.
  hero_skill::Bullet() = [this](EntityBase*, int32_t id, engine::Vector3 at, float yaw, bool clear, bool crit,
                                bool effect) -> BulletBase* {
    shots.push_back({id, at, yaw, Now(), clear, crit, effect});
    return nullptr;
  };
  release->PlayerBullet()->Event_SlopeBullet += [this](EntityBase*, int32_t id, engine::Vector3 from,
                                                       engine::Vector3 to, int64_t attack) {
    // Kept by its landing spot, with fixed yaw and flags. The index in slopeAttacks counts sloped
    // shots only, so it can differ from the one in shots.
    shots.push_back({id, to, 0.0f, Now(), true, false, false});
    slopeAttacks.push_back(attack);
    (void)from;
  };
}

void HeroSkillTest::TearDown() {
  hero_skill::ResetBullet();
  GameLogic::SetBulletTime(1.0f);
  SkillTest::TearDown();
}

void HeroSkillTest::Table(const std::vector<std::string>& battle, const std::vector<std::string>& alone) {
  own.reset();
  Rows(battle, alone);
}

entity_test::TestHero* HeroSkillTest::Hero(int32_t skillId, int64_t attack, int64_t maxHP) {
  auto* hero = Fighter<entity_test::TestHero>(1, {}, maxHP);
  hero->m_EntityData->ExcuteAttributes("Attack", attack);
  hero->m_MoveCtrl.Init(hero);
  hero->m_MoveCtrl.Start();
  hero->m_AttackCtrl.Init(hero);
  hero->IsMpChargeable = true;
  hero->m_EntityData->MaxMP = 100;
  hero->m_EntityData->CurrentMP = 100;
  heals = hero->AddController<RecordingCtrl>();
  LocalSave* save = LocalSave::Instance();
  save->InitData();
  save->mHero()->CurrentHeroID = 1001;
  // The skill goes on last, so its install already finds the attack, energy, heal recorder and
  // saved hero.
  hero->AddSkill(skillId);
  return hero;
}

std::vector<EntityBase*> HeroSkillTest::Enemies(int count) {
  std::vector<EntityBase*> out;
  for (int i = 0; i < count; ++i) {
    EntityBase* e = Bare<entity_test::TestEntity>(100000, 100000);
    e->SetPosition({static_cast<float>(i) - 2.0f, 0.0f, 5.0f});
    Registry()->Add(e);
    out.push_back(e);
  }
  return out;
}

void HeroSkillTest::Tap(EntityHero* hero) {
  hero->m_EntityData->CurrentMP = static_cast<float>(hero->m_EntityData->MaxMP);
  SkillAloneHero::OnDoubleClick().Invoke();
}

// The argument is a point on the test's clock, not a length: RunTo(1) after RunTo(0.5) runs half a
// second more. The 1e-4 margin keeps float rounding from adding a frame.
void HeroSkillTest::RunTo(float seconds) {
  while (Now() < seconds - 1e-4f) Frames(1);
}

std::vector<int64_t> HeroSkillTest::Heals() const {
  std::vector<int64_t> out;
  for (const HitStruct& hs : heals->hits) out.push_back(hs.before_hit);
  return out;
}

std::vector<int32_t> HeroSkillTest::ShotIds() const {
  std::vector<int32_t> out;
  for (const auto& s : shots) out.push_back(s.id);
  return out;
}

std::string HeroSkillTest::State(EntityHero* hero) {
  const EntityAttributeBase& a = hero->m_EntityData->attribute;
  std::string s;
  auto add = [&s](const char* name, double v) { s += std::string(name) + "=" + std::to_string(v) + " "; };
  add("AttackModify", static_cast<double>(a.AttackModify.ValueLong()));
  add("Attack", static_cast<double>(a.AttackValue.Value));
  add("AttackSpeed", a.AttackSpeed.Value);
  add("MissRate", a.MissRate.Value);
  add("CritRate", a.CritRate.Value);
  add("CritValue", a.CritValue.Value);
  add("BlockRate", a.BlockRate.Value);
  add("MoveSpeed%", static_cast<double>(a.MoveSpeed.ValuePercent()));
  add("DamageResist", a.Damage_Resistance.Value);
  add("HitVampire%", a.HitVampirePercent.Value);
  add("undead", hero->m_EntityData->mUnDead);
  add("mpCharge", hero->IsMpChargeable);
  add("attack", hero->m_AttackCtrl.CanAttack());
  add("rotate", hero->m_AttackCtrl.CanRotate());
  add("shown", hero->showmeshcount);
  add("moveJoy", MoveJoyHeard());
  add("timeScale", GameLogic::bBulletTime);
  // The address is cut to 1..9973, with 0 kept for no body. It only tells a changed body within
  // one run, and two bodies may share a number.
  add("body", hero->m_Body != nullptr ? 1.0 + static_cast<double>(reinterpret_cast<uintptr_t>(hero->m_Body) % 9973) : 0.0);
  return s;
}

bool HeroSkillTest::MoveJoyHeard() { return !ScrollCircle::On_JoyTouchStart.Empty(); }

// The effects that fire bullets and strike: what each fires, where, which way, when and with which
// attack, for the events and the walking that set it off; and the falling-bullet entry a removed skill
// takes back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/skill/effects/HeroSkillSupport.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/battle/weapon/RegisterWeapon.h"
#include "src/core/Registries.h"
#include "tests/battle/skill/SkillEffectsTestSupport.h"

using skill_test::EffectDef;

namespace {

constexpr int32_t kFalling = 9110040;  // a bullet row that falls from a start to an end

// One decimal is enough for the traces. Values within 0.05 of zero are set to 0.0 first, since
// -0.03 would otherwise print as "-0.0" and fail the string comparison.
std::string Num(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", std::fabs(v) < 0.05f ? 0.0f : v);
  return b;
}
std::string At(engine::Vector3 p) { return "(" + Num(p.x) + "," + Num(p.y) + "," + Num(p.z) + ")"; }

// Unlike a plain recorder, this fixture still makes the bullets, so tests can look at their hit
// list, parent and attack. Each made bullet leaves an entry in shots and a line in trace; a
// falling one leaves a trace line only.
class SkillBulletEffectsTest : public SkillEffectsTest {
 protected:
  struct Shot {
    int32_t id;
    engine::Vector3 at;
    float yaw;
    float time;
    BulletBase* bullet;
  };
  void SetUp() override {
    SkillEffectsTest::SetUp();
    Registries::Game().Fill({RegisterWeapon});
    // Copied by value before the slot is overwritten. Asking hero_skill::Bullet() inside the
    // lambda instead would find the lambda itself and recurse without end.
    hero_skill::BulletMaker real = hero_skill::Bullet();
    hero_skill::Bullet() = [this, real](EntityBase* owner, int32_t id, engine::Vector3 at, float yaw, bool clear, bool crit,
                                        bool effect) -> BulletBase* {
      BulletBase* b = real(owner, id, at, yaw, clear, crit, effect);
      shots.push_back({id, at, yaw, Now(), b});
      // The same shot reads "3003 0.5s 30.0" when timed and "3010 (0.0,1.0,0.0) 90.0" when not, so
      // a case checks either the moment or the place, always with the yaw.
      trace.push_back(timed ? std::to_string(id) + " " + Num(Now()) + "s " + Num(yaw)
                            : std::to_string(id) + " " + At(at) + " " + Num(yaw));
      return b;
    };
    // Both pools are heard, so a falling bullet is traced whichever of them sends it.
    for (BulletManager* pool : {release->Bullet(), release->PlayerBullet()}) {
      pool->Event_SlopeBullet += [this](EntityBase*, int32_t id, engine::Vector3 from, engine::Vector3 to, int64_t attack) {
        trace.push_back("fall " + std::to_string(id) + " " + At(from) + ">" + At(to) + " " + std::to_string(attack));
      };
    }
  }
  void TearDown() override {
    // The installed lambda captures this fixture and must not outlive it.
    hero_skill::ResetBullet();
    SkillEffectsTest::TearDown();
  }
  float Now() const { return engine::Time::time() - start; }

  // The battle's hero at the origin facing +z, base attack 100 and a body on screen.
  entity_test::TestHero* Hero() {
    auto* hero = Hittable(Fighter<entity_test::TestHero>(1));
    hero->m_EntityData->ExcuteAttributes("Attack", 100);
    hero->m_MoveCtrl.Init(hero);
    hero->m_AttackCtrl.Init(hero);
    Visible(hero);
    return hero;
  }
  // A registered monster on screen.
  EntityBase* Enemy(engine::Vector3 at) {
    EntityBase* e = Hittable(Fighter(11, at));
    Visible(e);
    Registry()->Add(e);
    // Remembered so that the end of the case can take it out of the registry; a leftover would
    // become a target for the next case's hero.
    enemies.push_back(e);
    return e;
  }
  static void Visible(EntityBase* e) {
    BodyMask* body = engine::GameObject::Create("Body", e->transform())->AddComponent<BodyMask>();
    body->SetIsVislble(true);
    e->m_Body = body;
  }
  void Walk(EntityBase* e, float seconds) {
    e->m_MoveCtrl.SetMovingInternal(true);
    // Rounded, so that a product just under a whole number does not lose a frame: 1.2 s is 72
    // frames, 0.55 s is 33.
    Frames(static_cast<int>(std::lround(seconds * 60)));
    e->m_MoveCtrl.SetMovingInternal(false);
  }
  std::string AttackOf(const Shot& s) const {
    // -1 stands for no bullet or no transmit, which no expected trace holds, so a missing bullet
    // shows as a mismatch rather than a crash.
    return "attack " + std::to_string(s.bullet != nullptr && s.bullet->Transmit() ? s.bullet->Transmit()->attack : -1);
  }

  std::vector<Shot> shots;
  std::vector<EntityBase*> enemies;
  std::vector<std::string> trace;
  // Read at the moment of each shot, so it has to be set before the effect is granted.
  bool timed = false;
  float start = 0;
};

// Each case gets a new hero holding one effect, a script that sets the effect off, and the exact
// trace it must leave. Extra, missing or reordered shots all fail, so a script also proves
// silence: an event that should fire nothing simply adds no line.
TEST_F(SkillBulletEffectsTest, EachEffectFiresWhatItsEventsCallFor) {
  struct Case {
    const char* name;
    EffectDef def;
    bool timed;        // shots traced by time instead of place
    float fraction;    // where in its range every float draw falls
    std::function<void(entity_test::TestHero*)> script;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"1004: four bullets along the axes on each dodge", {1004}, false, 0.5f,
       [](entity_test::TestHero* h) {
         h->OnMiss();
         // Moving between the dodges shows that the bullets start where the hero stands at that
         // moment: x goes from 0.0 to 2.0.
         h->SetPosition({2, 0, 0});
         h->OnMiss();
       },
       {"3010 (0.0,1.0,0.0) 0.0", "3010 (0.0,1.0,0.0) 90.0", "3010 (0.0,1.0,0.0) 180.0", "3010 (0.0,1.0,0.0) 270.0",
        "3010 (2.0,1.0,0.0) 0.0", "3010 (2.0,1.0,0.0) 90.0", "3010 (2.0,1.0,0.0) 180.0", "3010 (2.0,1.0,0.0) 270.0"}},
      {"1029: a ring of eight from the dead along the killing hit", {1029, "2"}, false, 0.5f,
       [this](entity_test::TestHero* h) {
         EntityBase* dead = Enemy({3, 0, 1});
         // A hit along +x is yaw 90. The ring goes on from there in steps of 45 and does not wrap
         // at 360, so the eighth bullet has 90 + 7 * 45 = 405.
         h->OnKillAction(dead, {1, 0, 0});
         // A kill without an entity must fire nothing; the expected trace holds one ring only.
         h->OnKillAction(nullptr, {1, 0, 0});
         int spared = 0;
         // Counts the bullets whose hit list holds the dead entity and nothing else; all eight
         // must.
         for (const Shot& s : shots) spared += s.bullet->mHitList.size() == 1 && s.bullet->mHitList[0].get() == dead;
         trace.push_back("spare the dead " + std::to_string(spared));
         trace.push_back("ratio " + Num(shots.back().bullet->Transmit()->attackratio));
       },
       {"3001 (3.0,1.0,1.0) 90.0", "3001 (3.0,1.0,1.0) 135.0", "3001 (3.0,1.0,1.0) 180.0", "3001 (3.0,1.0,1.0) 225.0",
        "3001 (3.0,1.0,1.0) 270.0", "3001 (3.0,1.0,1.0) 315.0", "3001 (3.0,1.0,1.0) 360.0", "3001 (3.0,1.0,1.0) 405.0",
        "spare the dead 8", "ratio 2.0"}},
      {"1036: once per 0.5 s of walking; standing keeps the time", {1036, "0.5"}, true, 0.5f,
       [this](entity_test::TestHero* h) {
         h->m_AttackCtrl.updateangley = 30;
         // Shots come at 0.5 s and 1.0 s, leaving 0.2 s walked. The hero then stands from 1.2 s to
         // 2.2 s, and 0.3 s of the second walk completes the period at 2.5 s. Were the time lost
         // on standing, 0.4 s of walking would fire nothing.
         Walk(h, 1.2f);
         Frames(60);
         Walk(h, 0.4f);
         const Shot& last = shots.back();
         trace.push_back(last.bullet->transform()->parent() == h->m_Body->transform() ? "on the body" : "loose");
       },
       {"3003 0.5s 30.0", "3003 1.0s 30.0", "3003 2.5s 30.0", "on the body"}},
      {"1037: a fan of three around the aim while walking", {1037, "0.5"}, false, 0.5f,
       [this](entity_test::TestHero* h) {
         h->m_AttackCtrl.updateangley = 90;
         // Just past one period of 0.5 s, so one fan comes out: the aim of 90 with 45 to either
         // side.
         Walk(h, 0.55f);
       },
       {"1001 (0.0,1.0,0.0) 45.0", "1001 (0.0,1.0,0.0) 90.0", "1001 (0.0,1.0,0.0) 135.0"}},
      {"1042: a strike on the nearest within range every period", {1042, "1;2;5"}, false, 0.5f,
       [this](entity_test::TestHero* h) {
         RecordingCtrl* far = Enemy({0, 0, 8})->AddController<RecordingCtrl>();
         // Two frames over a second, so the first period ends with only the enemy at distance 8,
         // which is out of range. The one at distance 3 comes in for the second period and takes
         // one strike of 100 attack times 2.
         Frames(62);
         EntityBase* near = Enemy({3, 0, 0});
         RecordingCtrl* rec = near->AddController<RecordingCtrl>();
         Frames(60);
         for (const HitStruct& hs : rec->hits) trace.push_back("near " + std::to_string(hs.before_hit));
         trace.push_back("far " + std::to_string(far->hits.size()));
       },
       {"near -200", "far 0"}},
      {"1044: the turret shoots at the nearest enemy", {1044, "1;0;0"}, false, 0.5f,
       [this](entity_test::TestHero* h) {
         // The first second passes without an enemy and must leave no shot. The single expected
         // line belongs to the next second, aimed along +z at the enemy.
         Frames(62);
         Enemy({0, 0, 6});
         Frames(60);
       },
       {"3004 (0.0,0.8,0.0) 0.0"}},
      {"1046: a bullet to either side with each attack", {1046}, false, 0.5f,
       [](entity_test::TestHero* h) { h->Event_OnAttack(); },
       {"3014 (-1.0,0.0,0.0) 0.0", "3014 (1.0,0.0,0.0) 0.0"}},
      {"1052: two hits give two bursts, the second after the first", {1052}, true, 0.4f,
       [this](entity_test::TestHero* h) {
         EntityBase* m = Enemy({0, 0, 3});
         // The first argument is the one struck, so the hero takes both hits in the same frame.
         // The bursts still come 0.2 s apart, at 0.2 s and 0.4 s, and 40 frames cover both. Each
         // ring runs from -6 in steps of 45 to 309.
         BattleLogic::SendHit_Body(h, m, -5);
         BattleLogic::SendHit_Body(h, m, -5);
         Frames(40);
       },
       {"3009 0.2s -6.0", "3009 0.2s 39.0", "3009 0.2s 84.0", "3009 0.2s 129.0", "3009 0.2s 174.0", "3009 0.2s 219.0",
        "3009 0.2s 264.0", "3009 0.2s 309.0", "3009 0.4s -6.0", "3009 0.4s 39.0", "3009 0.4s 84.0", "3009 0.4s 129.0",
        "3009 0.4s 174.0", "3009 0.4s 219.0", "3009 0.4s 264.0", "3009 0.4s 309.0"}},
      {"1070: falls on attacks while installed, never once removed", {1070, std::to_string(kFalling) + ";100;1.5"}, false,
       0.0f,
       [this](entity_test::TestHero* h) {
         Enemy({0, 0, 4});
         h->Event_OnAttack();
         // The second attack after this must add no fall, and the total weight of 0 shows that the
         // entry itself is gone. The one fall carries 100 * 1.5 = 150 attack.
         h->UnInstallAllSkills();
         h->Event_OnAttack();
         trace.push_back("weight " + std::to_string(h->m_EntityData->mAttackMeteorite.GetAllWeight()));
       },
       {"fall 9110040 (0.0,21.0,0.0)>(0.0,0.0,4.0) 150", "weight 0"}},
      {"1071: a bullet two units out on the clock", {1071, "1;2"}, false, 0.25f,
       [this](entity_test::TestHero* h) {
         Frames(62);
         // The fraction of 0.25 gives yaw 90, which points along +x, so two units out is x 2.0.
         // The attack is 100 * 2 = 200.
         trace.push_back(AttackOf(shots.back()));
       },
       {"3012 (2.0,2.0,0.0) 90.0", "attack 200"}},
      {"1072: a light bullet at each entity the owner's bullets damage", {1072, "1.5"}, false, 0.5f,
       [this](entity_test::TestHero* h) {
         // The count is 1 while the effect is installed and must be back at 0 after the uninstall.
         trace.push_back("light " + std::to_string(h->m_EntityData->mLight45));
         EntityBase* hit = Enemy({2, 0, 0});
         h->OnLight45(hit);
         trace.push_back(AttackOf(shots.back()));
         trace.push_back(shots.back().bullet->mHitList.size() == 1 && shots.back().bullet->mHitList[0].get() == hit ? "spared"
                                                                                                                   : "not spared");
         h->UnInstallAllSkills();
         trace.push_back("light " + std::to_string(h->m_EntityData->mLight45));
       },
       {"light 1", "3013 (2.0,0.0,0.0) 0.0", "attack 150", "spared", "light 0"}},
      {"1074: nothing without a target, then two curving back", {1074}, false, 0.5f,
       [this](entity_test::TestHero* h) {
         // The two bullets mirror one angle, 165 and -165, which is the second of these scripted
         // draws.
         Draws({170, 165});
         h->Event_OnAttack();
         Enemy({0, 0, 5});
         h->Event_OnAttack();
       },
       {"3006 (0.0,0.0,0.0) 165.0", "3006 (0.0,0.0,0.0) -165.0"}},
      {"1076 at attack speed 0.5: every 0.5 s", {1076, "3004;1;2"}, true, 0.5f,
       [this](entity_test::TestHero* h) {
         // The three 1076 cases fit a wait of 1 s minus the attack speed, held between 0.2 s and 1
         // s: 1 - 0.5 = 0.5; 1 - 0.9 = 0.1 is raised to 0.2; 1 + 1 = 2 is lowered to 1. The speed
         // is set after the grant, so the wait cannot be fixed at install.
         h->m_EntityData->attribute.AttackSpeed.Value = 0.5f;
         Enemy({0, 0, 5});
         Frames(64);
       },
       {"3004 0.0s 0.0", "3004 0.5s 0.0", "3004 1.0s 0.0"}},
      {"1076 at attack speed 0.9: every 0.2 s, not 0.1", {1076, "3004;1;2"}, true, 0.5f,
       [this](entity_test::TestHero* h) {
         h->m_EntityData->attribute.AttackSpeed.Value = 0.9f;
         Enemy({0, 0, 5});
         Frames(26);
       },
       {"3004 0.0s 0.0", "3004 0.2s 0.0", "3004 0.4s 0.0"}},
      {"1076 at a negative attack speed: every 1 s, not longer", {1076, "3004;1;2"}, true, 0.5f,
       [this](entity_test::TestHero* h) {
         h->m_EntityData->attribute.AttackSpeed.Value = -1.0f;
         Enemy({0, 0, 5});
         Frames(124);
       },
       {"3004 0.0s 0.0", "3004 1.0s 0.0", "3004 2.0s 0.0"}},
      {"1078 at 100 %: a bullet falls on every attack", {1078, std::to_string(kFalling) + ";100;2"}, false, 1.0f,
       [](entity_test::TestHero* h) {
         // With every float draw at the top of its range, three attacks must still give three
         // falls. There is no enemy, so each ends at the hero's own place.
         for (int i = 0; i < 3; ++i) h->Event_OnAttack();
       },
       {"fall 9110040 (0.0,21.0,0.0)>(0.0,0.0,0.0) 200", "fall 9110040 (0.0,21.0,0.0)>(0.0,0.0,0.0) 200",
        "fall 9110040 (0.0,21.0,0.0)>(0.0,0.0,0.0) 200"}},
  };
  // One set of rows for all: the bullets of a case may still fly in the next.
  std::vector<EffectDef> defs;
  // Rows keep the order of the cases, so the case index also picks the row to grant.
  for (const Case& c : cases) defs.push_back(c.def);
  Define(defs);
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    shots.clear();
    trace.clear();
    timed = c.timed;
    const float fraction = c.fraction;
    GameLogic::ScriptedFloat = [fraction](float min, float max) { return min + (max - min) * fraction; };
    entity_test::TestHero* hero = Hero();
    // Taken just before the grant, so that the traced times count from the install and not from
    // earlier cases.
    start = engine::Time::time();
    Grant(hero, i);
    c.script(hero);
    EXPECT_EQ(trace, c.expected) << c.name;
    // Stops this hero's effect, which would otherwise go on firing into the next case's trace as
    // the frames run.
    hero->UnInstallAllSkills();
    // Range draws left over from a script must not steer the next case; the float draw is replaced
    // at the top of each pass.
    GameLogic::ScriptedRange = nullptr;
    for (EntityBase* e : enemies) Registry()->Remove(e);
    enemies.clear();
    release->Bullet()->CacheAll();
    release->PlayerBullet()->CacheAll();
  }
}

}  // namespace

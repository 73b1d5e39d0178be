// The effects that place objects: the trail of patches behind the walking owner, the objects left at
// kills, the clouds, the rings, swords and shield that circle the owner, and the fire line; what each
// object does to an enemy that enters it, how room changes and uninstalls end them, and a missing
// template.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldSettings.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityRotate.h"
#include "src/battle/entity/monster/EntityParentBase.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/skill/SkillAloneAttrGoodBase.h"
#include "src/battle/skill/SkillAloneGoodCtrlBase.h"
#include "src/battle/skill/SkillCreateBase.h"
#include "src/battle/weapon/RegisterWeapon.h"
#include "src/core/LayerManager.h"
#include "src/core/Registries.h"
#include "tests/battle/skill/SkillEffectsTestSupport.h"

using skill_test::EffectDef;

namespace {

// Hands a collider to a behaviour's trigger calls, as the physics contacts do.
struct Contact : engine::Behaviour {
  // Naming the member through Contact gives access to it, while the pointer still has the type of
  // a member of engine::Behaviour and so works on any behaviour. This holds as long as Contact
  // declares no OnTriggerEnter of its own; with one, the call on b would not compile.
  static void Enter(engine::Behaviour* b, engine::Collider* c) { (b->*(&Contact::OnTriggerEnter))(c); }
};

// Values that would round to zero are written as plain zero, so -0.03 gives "0.0" and not "-0.0".
std::string Num(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", std::fabs(v) < 0.05f ? 0.0f : v);
  return b;
}

// Counts only components whose object is active together with all its parents, so one that was
// switched off but still exists is left out.
template <typename T>
int Active() {
  int n = 0;
  for (T* c : engine::Object::FindObjectsOfType<T>()) n += c->gameObject()->activeInHierarchy() ? 1 : 0;
  return n;
}

class SkillPlacedEffectsTest : public SkillEffectsTest {
 protected:
  void SetUp() override {
    SkillEffectsTest::SetUp();
    Registries::Game().Fill({RegisterWeapon});
    SkillAloneAttrGoodBase::InitData();
  }
  // The contact objects' shared data goes first, while what the base fixture set up still stands.
  void TearDown() override {
    SkillAloneAttrGoodBase::DeInitData();
    SkillEffectsTest::TearDown();
  }
  // An attack of 100 makes the expected hits easy to read: a factor of 2 gives -200 and a factor
  // of 1.5 gives -150.
  entity_test::TestHero* Hero() {
    auto* hero = Hittable(Fighter<entity_test::TestHero>(1));
    hero->m_EntityData->ExcuteAttributes("Attack", 100);
    return hero;
  }
  // A registered monster whose body collider the objects' triggers see, recording what it is sent.
  EntityBase* Enemy(engine::Vector3 at) {
    // Collider and recorder are stored by entity for Touch and Received. The enemies list is what
    // the case loop later takes out of the registry.
    EntityBase* e = Hittable(Fighter(11, at));
    e->gameObject()->SetLayer(LayerManager::Player);
    colliders[e] = e->gameObject()->AddComponent<engine::SphereCollider>();
    recorders[e] = e->AddController<RecordingCtrl>();
    Registry()->Add(e);
    enemies.push_back(e);
    return e;
  }
  // The enemy walks into every active contact object.
  void Touch(EntityBase* e) {
    // Distance plays no part: each active contact object is handed the collider wherever the enemy
    // stands, so two objects on the field give two hits.
    for (SkillAloneAttrGoodBase* c : engine::Object::FindObjectsOfType<SkillAloneAttrGoodBase>())
      if (c->gameObject()->activeInHierarchy()) Contact::Enter(c, colliders[e]);
  }
  // Hits are listed before buffs whatever their order of arrival, and hits whose source is a buff
  // are left out. Both lists are then emptied, so each call tells only what came since the last
  // one.
  std::string Received(EntityBase* e) {
    std::string s;
    for (const HitStruct& h : recorders[e]->hits)
      if (h.sourcetype != HitSourceType::eBuff) s += "hit " + std::to_string(h.before_hit) + " ";
    for (const auto& b : recorders[e]->buffs) s += "buff " + std::to_string(b.buffId) + " ";
    recorders[e]->hits.clear();
    recorders[e]->buffs.clear();
    return s;
  }
  // The trail's live patches, by where they lie.
  std::string Patches() {
    // Only x is written, as the owner in these cases walks along that axis. Patches that have
    // ended no longer run and are skipped.
    std::string s;
    for (SkillAloneGoodCtrlBase* p : engine::Object::FindObjectsOfType<SkillAloneGoodCtrlBase>())
      if (p->Running()) s += Num(p->transform()->position().x) + " ";
    return s;
  }
  std::map<EntityBase*, engine::Collider*> colliders;
  std::map<EntityBase*, RecordingCtrl*> recorders;
  std::vector<EntityBase*> enemies;
  std::vector<std::string> trace;
};

TEST_F(SkillPlacedEffectsTest, EachEffectPlacesItsObjectsAndTheyEndAsTheyShould) {
  // The script also receives the granted skill, so it can uninstall it midway and look at what is
  // left.
  struct Case {
    const char* name;
    EffectDef def;
    std::function<void(entity_test::TestHero*, SkillBase*)> script;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"1014: a patch per 2 units walked, one per step, all gone with the room", {1014, "2;10", "", ""},
       [this](entity_test::TestHero* h, SkillBase*) {
         engine::GameObject* visual = nullptr;
         // Each call moves the owner by the given offset. Ten steps of 0.5 cover 5 units, so
         // patches lie at 2 and 4, with 1 unit left over.
         for (int i = 0; i < 10; ++i) h->SetPositionByInternal({0.5f, 0, 0});
         trace.push_back(Patches());
         // One step of 5 units is long enough for several patches, yet only one is laid, where the
         // step ends at 10.
         h->SetPositionByInternal({5, 0, 0});
         trace.push_back(Patches());
         for (auto* p : engine::Object::FindObjectsOfType<engine::ParticleSystem>())
           if (p->gameObject()->name() == "Game/SkillPrefab/SkillAlone1014Effect") visual = p->gameObject();
         trace.push_back(visual != nullptr && visual->activeSelf() ? "visual shown" : "visual hidden");
         EnterRoom(2);
         trace.push_back("after the room: " + Patches() + (visual->activeSelf() ? "shown" : "hidden"));
         // Half a unit is too short for a patch at a spacing of 2, so the visual comes back with
         // the walking itself and not with a patch.
         h->SetPositionByInternal({0.5f, 0, 0});
         trace.push_back(visual->activeSelf() ? "shown on the first step" : "hidden");
       },
       {"2.0 4.0 ", "2.0 4.0 10.0 ", "visual shown", "after the room: hidden", "shown on the first step"}},
      {"1014: a patch ends with its own time", {1014, "1;0.5", "", ""},
       [this](entity_test::TestHero* h, SkillBase*) {
         h->SetPositionByInternal({1, 0, 0});
         trace.push_back(Patches());
         // 40 frames at 60 a second are about 0.66 s, just past the patch's 0.5 s.
         Frames(40);
         trace.push_back("after 0.66 s: " + Patches());
       },
       {"1.0 ", "after 0.66 s: "}},
      {"10000055: an object at every third kill that hits by the run's gold", {10000055, "", "3;50"},
       [this](entity_test::TestHero* h, SkillBase*) {
         EntityBase* dead = Enemy({2, 0, 0});
         std::string counts;
         for (int k = 0; k < 7; ++k) {
           h->OnMonsterDeadAction(dead);
           // A null kill must not count. If it did, the third call would fall in the second round
           // and the counts would not begin with "00".
           h->OnMonsterDeadAction(nullptr);
           counts += std::to_string(SkillAloneAttrGoodBase::Count());
         }
         trace.push_back(counts);
         Touch(dead);
         trace.push_back("no gold: " + Received(dead));
         // The gold is added after both objects were placed, so the amount is read at the hit: 50
         // % of 300 is 150.
         BattleLogic::RunData()->AddGold(300);
         Touch(dead);
         trace.push_back("300 gold: " + Received(dead));
         EnterRoom(2);
         trace.push_back("after the room " + std::to_string(SkillAloneAttrGoodBase::Count()));
       },
       {"0011122", "no gold: hit 0 hit 0 ", "300 gold: hit -150 hit -150 ", "after the room 0"}},
      {"1023: two kills in one frame blast 0.1 s later and 0.1 s after each other (a few frames of the queue on top)", {1023, "1.5"},
       [this](entity_test::TestHero* h, SkillBase*) {
         EntityBase* dead = Enemy({2, 0, 0});
         h->OnMonsterDeadAction(dead);
         h->OnMonsterDeadAction(dead);
         const float start = engine::Time::time();
         std::string when;
         float first = 0, second = 0;
         size_t seen = 0;
         for (int f = 0; f < 30; ++f) {
           Frames(1);
           // Each rise is noted in the frame it shows. Two blasts in the same frame would take the
           // count straight to 2 and write "2 " instead of "1 2 ".
           if (SkillAloneAttrGoodBase::Count() > seen) {
             seen = SkillAloneAttrGoodBase::Count();
             (seen == 1 ? first : second) = engine::Time::time() - start;
             when += std::to_string(seen) + " ";
           }
         }
         trace.push_back(when);
         // The lower bounds are the 0.1 s delays themselves. The upper ones leave room for frames
         // lost in the queue: 0.12 s for the first blast and 0.07 s for the gap.
         trace.push_back(first >= 0.1f && first < 0.22f && second - first >= 0.1f && second - first < 0.17f ? "on time" : "late " + Num(first) + " " + Num(second));
         // A new enemy starts with an empty record, so what is read after the touch is one hit
         // from each of the two blasts.
         EntityBase* walker = Enemy({2, 0, 0});
         Touch(walker);
         trace.push_back(Received(walker));
       },
       {"1 2 ", "on time", "hit -150 hit -150 "}},
      {"1032: a puddle at each kill gives buff 1017, ended by the room", {1032},
       [this](entity_test::TestHero* h, SkillBase*) {
         EntityBase* dead = Enemy({2, 0, 0});
         h->OnMonsterDeadAction(dead);
         Touch(dead);
         trace.push_back(Received(dead));
         EnterRoom(2);
         trace.push_back(std::to_string(SkillAloneAttrGoodBase::Count()));
       },
       {"buff 1017 ", "0"}},
      {"1003: clouds at kills end with the uninstall; one that times out leaves", {1003, "0.5;10;1;3"},
       [this](entity_test::TestHero* h, SkillBase* skill) {
         EntityBase* dead = Enemy({2, 0, 0});
         h->OnMonsterDeadAction(dead);
         Frames(40);
         trace.push_back("timed out " + std::to_string(Active<SkillCreateBase>()));
         // No frame passes between these kills and the uninstall, so the clouds cannot time out
         // and only the uninstall can end them.
         h->OnMonsterDeadAction(dead);
         h->OnMonsterDeadAction(dead);
         trace.push_back("two " + std::to_string(Active<SkillCreateBase>()));
         skill->Uninstall();
         trace.push_back("uninstalled " + std::to_string(Active<SkillCreateBase>()));
       },
       {"timed out 0", "two 2", "uninstalled 0"}},
      {"1016: a ring circles through rooms, blinking 0.2 s at each", {1016, "1016_01;2;1031"},
       [this](entity_test::TestHero* h, SkillBase* skill) {
         // A failed ASSERT leaves only this script, not the whole test. It guards the lookup of
         // the first ring below.
         ASSERT_EQ(SkillAloneAttrGoodBase::Count(), 1u);
         engine::GameObject* ring = h->mRotateAttribute->mRotateAttrList.at(0)->gameObject();
         // Copied by value before the frame runs, so it can be compared with where the orb is
         // afterwards.
         const engine::Vector3 orb = ring->transform()->Find("0")->position();
         Frames(1);
         trace.push_back(engine::Vector3::Distance(orb, ring->transform()->Find("0")->position()) > 0.01f ? "turns" : "still");
         engine::GameObject* first = ring->transform()->Find("0")->gameObject();
         // The orb is sampled at once, after 6 frames (0.1 s) and after 16 (about 0.27 s). With
         // 0.2 s of blinking that reads "001".
         EnterRoom(2);
         std::string shown = first->activeSelf() ? "1" : "0";
         Frames(6);
         shown += first->activeSelf() ? "1" : "0";
         Frames(10);
         shown += first->activeSelf() ? "1" : "0";
         trace.push_back(shown + " " + std::to_string(SkillAloneAttrGoodBase::Count()));
         EntityBase* e = Enemy({3.5f, 0, 0});
         Touch(e);
         trace.push_back(Received(e));
         // Both counts must fall to 0: the contact object goes, and so does its place in the
         // owner's orbit.
         skill->Uninstall();
         trace.push_back(std::to_string(SkillAloneAttrGoodBase::Count()) + " " + std::to_string(h->mRotateAttribute->Count()));
       },
       {"turns", "001 1", "hit -200 hit -200 buff 1031 buff 1031 ", "0 0"}},
      {"1073: a sword joins the sword orbit, its template hitting buff first", {1073, "1073_04;1.5;1031"},
       [this](entity_test::TestHero* h, SkillBase* skill) {
         trace.push_back(std::to_string(h->mRotateSword->Count()));
         EntityBase* e = Enemy({0.3f, 0, 0});
         Touch(e);
         trace.push_back(Received(e));
         EnterRoom(2);
         // 16 frames outlast the 0.2 s blink after a room change, so the sword is counted once it
         // has settled again.
         Frames(16);
         trace.push_back(std::to_string(SkillAloneAttrGoodBase::Count()));
         skill->Uninstall();
         trace.push_back(std::to_string(h->mRotateSword->Count()));
       },
       {"1", "hit -150 hit -150 buff 1031 buff 1031 ", "1", "0"}},
      {"1016 with a template that does not exist: reported, installed, no object", {1016, "../Nope;2;1031"},
       [this](entity_test::TestHero* h, SkillBase* skill) {
         trace.push_back(std::to_string(SkillAloneAttrGoodBase::Count()) + (skill->Installed() ? " installed" : ""));
       },
       {"0 installed"}},
      {"1015: the shield stays with the owner and leaves its orbit", {1015},
       [this](entity_test::TestHero* h, SkillBase* skill) {
         EntityParentBase* parent = nullptr;
         for (EntityParentBase* p : engine::Object::FindObjectsOfType<EntityParentBase>()) parent = p;
         trace.push_back(parent != nullptr && parent->GetEntityParent() == h ? "owned" : "not owned");
         trace.push_back(std::to_string(h->mRotateShield->Count()));
         skill->Uninstall();
         trace.push_back(std::to_string(h->mRotateShield->Count()));
       },
       {"owned", "1", "0"}},
      {"1043: buff 1023 at the first find and again only after a gap", {1043, "0.5;2;0"},
       [this](entity_test::TestHero* h, SkillBase*) {
         Frames(1);  // no one in reach: the line hides
         EntityBase* a = Enemy({3, 0, 0});
         // 31 frames are just over 0.5 s, enough for one hit of the line: 100 attack times 2 is
         // 200.
         Frames(31);
         trace.push_back("a: " + Received(a));
         // b stands nearer than a while a is still alive, so the line can move across without a
         // moment when it has no target.
         EntityBase* b = Enemy({2, 0, 0});
         Frames(60);
         trace.push_back("a living switch to b: " + std::to_string(recorders[b]->buffs.size()));
         SetHP(b, 0);
         // Both fall before the next frame, so the line cannot pass from one to the other. The 60
         // frames that follow are the gap that lets c get the buff.
         SetHP(a, 0);
         Frames(60);
         EntityBase* c = Enemy({4, 0, 0});
         Frames(60);
         trace.push_back("after a gap c: " + std::to_string(recorders[c]->buffs.size()));
       },
       {"a: hit -200 buff 1023 ", "a living switch to b: 0", "after a gap c: 1"}},
  };
  // No shared rows come first here, so a case's index is also the index of its skill.
  std::vector<EffectDef> defs;
  for (const Case& c : cases) defs.push_back(c.def);
  Define(defs);
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    trace.clear();
    entity_test::TestHero* hero = Hero();
    // Opened before the grant, since a missing template is reported while the skill installs.
    engine::LogCapture log;
    SkillBase* skill = Grant(hero, i);
    c.script(hero, skill);
    EXPECT_EQ(trace, c.expected) << c.name;
    if (c.def.s.rfind("../", 0) == 0) {
      EXPECT_TRUE(log.Contains("no template Game/SkillPrefab/SkillAlone../Nope")) << log.Text();
    }
    hero->UnInstallAllSkills();
    // The cases share one process, so what outlives a hero is cleared by hand. A leftover contact
    // object would add to Count and Touch, an enemy still registered could be found as a target,
    // kept gold would change the hits, and a running patch would show up in Patches.
    SkillAloneAttrGoodBase::DeInitData();
    for (EntityBase* e : enemies) Registry()->Remove(e);
    enemies.clear();
    BattleLogic::RunData()->ResetGold();
    for (SkillAloneGoodCtrlBase* p : engine::Object::FindObjectsOfType<SkillAloneGoodCtrlBase>()) p->DeInit();
  }
}

}  // namespace

namespace {

// Only the saving of the file is checked. The picture itself is for a person to look at, and its
// path is printed for that.
TEST_F(SkillPlacedEffectsTest, PictureOfATrailRingsSwordsACloudAndAFireLine) {
  engine::Screen::SetSize(1080, 1920);
  engine::WorldSettings::Reload();
  engine::GameObject* eye = engine::GameObject::Create("Camera");
  eye->SetTag("MainCamera");
  engine::Camera* camera = eye->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(7.0f);
  camera->SetBackgroundColor(engine::Color(0.12f, 0.12f, 0.14f, 1));
  Define({{1014, "1;10"}, {1016, "1016_01;1;1031"}, {1073, "1073_02;1;1031"}, {1003, "10;1;1;4"}, {1043, "0.5;1;0"},
          {1023, "1"}});
  EntityBase* hero = Build(1001, {-3, 0, -4});
  // Set before the skills are granted, so they find the owner on the right side from their install
  // on.
  hero->m_Type = EntityType::Hero;  // on the hero's side, against the monsters
  for (size_t i = 0; i < 6; ++i) Grant(hero, i);
  // Eight diagonal steps of about 0.7 units lead from (-3, -4) to (1, 0), enough for several
  // patches at a spacing of 1.
  for (int i = 0; i < 8; ++i) hero->SetPositionByInternal({0.5f, 0, 0.5f});
  EntityBase* target = Build(3001, {3, 0, 3});
  Registry()->Add(target);
  // Left out of the registry, unlike the target: it only marks the place of the kill for the
  // effects that act there.
  EntityBase* dead = Build(3001, {-3, 0, 4});
  hero->OnMonsterDeadAction(dead);
  // 20 frames of 0.05 s make one second. The delayed blast and the fire line have had their time
  // by then, while the trail and the cloud, set to 10 s, are still there.
  Frames(20, 0.05f);
  engine::Renderer::RenderFrame(engine::Screen::designWidth(), engine::Screen::designHeight(), engine::Color::black());
  const std::string path = (std::filesystem::temp_directory_path() / "dorvelin-placed-effects.png").string();
  EXPECT_TRUE(engine::Renderer::target()->SavePNG(path));
  std::cout << "placed effects picture: " << path << "\n";
  hero->UnInstallAllSkills();
}

}  // namespace

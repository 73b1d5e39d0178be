// The hero and common-monster weapon classes (volleys, hooks) and the skill weapons and bullets, in the
// weapon arena: each class is made by its registered name and fires arrows or the monster bolt, so the
// patterns show without a bullet template per id.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <typeinfo>

#include "engine/render/Screen.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/WorldSettings.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/skill/SkillRegistration.h"
#include "src/battle/weapon/Bullet3006.h"
#include "src/battle/weapon/Bullet8001.h"
#include "src/battle/weapon/BulletRedLineCtrl.h"
#include "src/battle/BattleLinks.h"
#include "tests/battle/RoomTestSupport.h"
#include "tests/battle/entity/EntityTestSupport.h"
#include "tests/battle/weapon/WeaponTestSupport.h"

namespace weapon_test {
namespace {

constexpr int32_t kArrow = 1001;  // the hero's arrow
constexpr int32_t kBolt = 4003;   // a monster's straight shot

class HeroWeaponsTest : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    Registries::Game().Fill({RegisterSkill});  // the swap skills
  }
  void TearDown() override {
    weapon.reset();
    WeaponTest::TearDown();
  }
  // The class registered under name, fired with the bullets of bulletId.
  WeaponBase* Make(const std::string& name, EntityBase* e, int32_t bulletId) {
    weapon = WeaponBase::Registry().Create(name);
    EXPECT_NE(weapon, nullptr) << name;
    if (weapon == nullptr) return nullptr;
    EXPECT_EQ(weapon->ClassName(), name);
    weapon->Init(e, bulletId);
    return weapon.get();
  }
  // Every flight seen so far (by its running number) with its world heading, its start and the frame.
  struct Seen {
    float heading;
    engine::Vector3 start;
    int frame;
  };
  void Watch() {
    for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>())
      if (b->GetInit() && seen.count(b->bulletids) == 0) seen[b->bulletids] = {b->bulletAngle, b->transform()->position(), frame};
  }
  // Ends every flight and forgets what was seen.
  void Clear() {
    for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>())
      if (b->GetInit()) b->DeInit();
    seen.clear();
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      ++frame;
      Watch();
    }
  }
  std::vector<float> Headings(float facing = 0) const {
    std::vector<float> out;
    for (const auto& [id, s] : seen) {
      float h = std::remainder(s.heading - facing, 360.0f);
      if (h <= -179.99f) h = 180.0f;
      out.push_back(std::round(h * 100.0f) / 100.0f);
    }
    return out;
  }
  Dummy* Monster(float x = 0, float z = 0) { return Entity(3003, x, z); }

  static void Draw(engine::GameObject* o, engine::DrawnBody::Shape shape, float sx, float sz, engine::Color color, const char* layer) {
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->body.shape = shape;
    r->body.size = {sx, sz};
    r->body.color = color;
    r->SetSortingLayerName(layer);
  }
  // The fixture room seen from above on a phone-sized screen: floor, outer walls and the stone.
  void DrawRoom() {
    // The floor first, so that the walls draw over it.
    Draw(engine::GameObject::Create("Floor"), engine::DrawnBody::Shape::Box, 12, 16, engine::Color(0.32f, 0.4f, 0.28f, 1), "Floor");
    // As Room(), keeping the walls to draw them.
    std::vector<engine::GameObject*> walls = {Wall(0, 8.5f, 14, 1), Wall(0, -8.5f, 14, 1), Wall(6.5f, 0, 1, 18),
                                              Wall(-6.5f, 0, 1, 18), Wall(3, 3, 1, 1.23f, LayerManager::Bullet2Map)};
    engine::Screen::SetSize(720, 1280);
    engine::WorldSettings::Reload();
    GameLogic::InitDesignMetrics();
    engine::GameObject* cam = engine::GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 20, 0});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(12.5f);
    camera->SetBackgroundColor(engine::Color(0.18f, 0.2f, 0.15f, 1));
    for (engine::GameObject* o : walls) {
      const engine::Vector3 size = o->GetComponent<engine::BoxCollider>()->size();
      Draw(o, engine::DrawnBody::Shape::Box, size.x, size.z, engine::Color(0.45f, 0.42f, 0.4f, 1), "Goods");
    }
  }
  void Body(EntityBase* e, engine::Color color) {
    Draw(e->gameObject(), engine::DrawnBody::Shape::Circle, 0.8f, 0.8f, color, "Effect");
  }
  static void Picture(const char* name) {
    const std::string png = std::string(DORVELIN_BATTLE_OUTPUT_DIR) + "/" + name;
    EXPECT_TRUE(engine::UiTestDriver::SaveScreenshot(png));
    std::cout << "weapon picture: " << png << "\n";
  }

  std::unique_ptr<WeaponBase> weapon;
  std::map<int32_t, Seen> seen;
  int frame = 0;
};

TEST_F(HeroWeaponsTest, EveryClassOfTheFamiliesIsItsOwnAndItsTemplateNamesIt) {
  std::ifstream in(std::string(DORVELIN_FIXTURES_DIR) + "/battle/HeroWeaponClasses.txt");
  int weapons = 0, bullets = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, mark;
    fields >> name >> mark;
    if (name.rfind("Weapon", 0) == 0) {
      ++weapons;
      std::unique_ptr<WeaponBase> w = WeaponBase::Registry().Create(name);
      ASSERT_NE(w, nullptr) << name;
      EXPECT_EQ(w->ClassName(), name);
      EXPECT_EQ(typeid(*w) == typeid(WeaponBase), mark == "plain") << name;
      continue;
    }
    ++bullets;
    EXPECT_TRUE(engine::ComponentTypes::Has(name)) << name;
    const std::string path = "Game/Bullet/" + name;
    ASSERT_TRUE(engine::Resources::Exists(path)) << path;
    const BulletBase* b = engine::Resources::LoadPrefab(path)->GetComponent<BulletBase>();
    ASSERT_NE(b, nullptr) << path;
    EXPECT_EQ(b->ClassName(), name);
  }
  EXPECT_EQ(weapons, 114);
  EXPECT_EQ(bullets, 11);
}

TEST_F(HeroWeaponsTest, VolleyPatterns) {
  struct Case {
    const char* name;
    bool elite;
    std::vector<float> headings;  // from the facing, in the order fired
  } cases[] = {
      {"Weapon1004", false, {-45, 0, 45}},
      {"Weapon1036", false, {45, 0, -45}},
      {"Weapon1005", false, {0, 90, 180, -90}},
      {"Weapon1010", false, {-60, -30, 0, 30, 60}},
      {"Weapon1053", false, {0, 180}},
      {"Weapon1060", false, {-62.5f, -37.5f, -12.5f, 12.5f, 37.5f, 62.5f}},
      {"Weapon1093", false, {-25, 25}},
      {"Weapon1099", false, {-60, -20, 20, 60}},
      {"Weapon1002", true, {-45, 0, 45}},
      {"Weapon1065", true, {-45, 0, 45}},
      {"Weapon1028", false, {0, 30, 60, 90, 120, 150, 180, -150, -120, -90, -60, -30}},
  };
  for (const Case& c : cases) {
    Dummy* m = Monster();
    m->SetElite(c.elite);
    Clear();
    Make(c.name, m, kBolt)->Attack();
    Watch();
    EXPECT_EQ(Headings(), c.headings) << c.name;
    if (std::string(c.name) == "Weapon1099") {
      for (const auto& [id, s] : seen) EXPECT_NEAR((s.start - m->transform()->position()).magnitude(), 2.0f, 0.3f) << "spawned 2 out";
    }
    weapon->UnInstall();
    engine::Object::Destroy(m->gameObject());
    Frames(1);
  }
}

TEST_F(HeroWeaponsTest, TheRotatingCrossTurnsTenDegreesAStepUntilAStunStopsIt) {
  for (bool stun : {false, true}) {
    Clear();
    Dummy* m = Monster();
    Make("Weapon1030", m, kBolt)->Attack();
    Run(30);
    const size_t before = seen.size();
    if (stun) m->OnDizzy(true);
    Run(120);
    if (stun) {
      EXPECT_EQ(seen.size(), before) << "the queue is dropped";
      EXPECT_LT(seen.size(), 36u * 4u);
    } else {
      ASSERT_EQ(seen.size(), 36u * 4u);
      std::vector<float> h = Headings();
      for (size_t i = 0; i < h.size(); ++i) {
        const float want = std::fmod(90.0f * static_cast<float>(i % 4) + 10.0f * static_cast<float>(i / 4) + 180.0f, 360.0f) - 180.0f;
        EXPECT_NEAR(std::remainder(h[i] - want, 360.0f), 0.0f, 0.01f) << i;
      }
    }
    weapon.reset();
    m->OnDizzy(false);
    engine::Object::Destroy(m->gameObject());
    Run(1);
  }
}

TEST_F(HeroWeaponsTest, TheQuarterTurnsTrailingWaitDelaysTheNextAttack) {
  Dummy* m = Monster();
  Make("Weapon1006", m, kBolt);
  weapon->Attack();
  weapon->Attack();
  Run(60);
  ASSERT_EQ(seen.size(), 8u);
  std::vector<int> frames;
  for (const auto& [id, s] : seen) frames.push_back(s.frame);
  EXPECT_GT(frames[1] - frames[0], 1);
  EXPECT_EQ(frames[4] - frames[3], frames[1] - frames[0]) << "the fifth shot waits as the second did";
  EXPECT_EQ(Headings(), (std::vector<float>{0, -90, 180, 90, 0, -90, 180, 90}));
}

TEST_F(HeroWeaponsTest, TheCoinIsDrawnOnlyForAnElite) {
  int coins = 0;
  GameLogic::ScriptedRange = [&](int32_t min, int32_t) {
    ++coins;
    return min;  // the coin says yes
  };
  for (bool elite : {false, true}) {
    Clear();
    coins = 0;
    Dummy* m = Monster();
    m->SetElite(elite);
    Make("Weapon1016", m, kBolt)->Attack();
    Run(40);
    EXPECT_EQ(coins, elite ? 1 : 0);
    EXPECT_EQ(Headings(), elite ? (std::vector<float>{-45, -15, 15, 45}) : (std::vector<float>{0, 0, 0}));
    weapon.reset();
    engine::Object::Destroy(m->gameObject());
    Run(1);
  }
}

TEST_F(HeroWeaponsTest, WorldFixedPatternsIgnoreTheFacing) {
  Dummy* m = Monster(1, 2);
  m->SetEulerAngles({0, 30, 0});
  m->transform()->SetRotation(engine::Quaternion::Euler(0, 30, 0));
  Make("Weapon1040", m, kBolt)->Attack();
  Watch();
  EXPECT_EQ(Headings(), (std::vector<float>{45, 135, -135, -45})) << "the world diagonals";
  weapon.reset();
  Clear();
  Make("Weapon1100", m, kBolt)->Attack();
  Watch();
  ASSERT_EQ(seen.size(), 4u);
  std::vector<float> h = Headings();
  EXPECT_EQ(h, (std::vector<float>{0, 90, 180, -90}));
  for (const auto& [id, s] : seen) {
    const engine::Vector3 d = s.start - engine::Vector3(1, 0, 2);
    EXPECT_NEAR(d.y, 0.5f, 1e-4) << "half a unit above the entity";
    EXPECT_NEAR(std::hypot(d.x, d.z), 0.5f, 1e-4);
  }
}

TEST_F(HeroWeaponsTest, AStunKillsTheLatestSequenceButNotAnEarlierOne) {
  Dummy* m = Monster();
  Make("Weapon1054", m, kBolt);
  weapon->Attack();
  Run(2);
  weapon->Attack();
  Run(1);
  const size_t before = seen.size();
  m->OnDizzy(true);
  Run(30);
  // The first attack's sequence had its last shot to come; the second had two.
  EXPECT_EQ(seen.size() - before, 1u);
  // A dropped weapon's sequence fires nothing more.
  m->OnDizzy(false);
  weapon.reset();
  Make("Weapon1054", m, kBolt)->Attack();
  Run(1);
  const size_t dropped = seen.size();
  weapon.reset();
  Run(30);
  EXPECT_EQ(seen.size(), dropped);
}

TEST_F(HeroWeaponsTest, FromTheWallsFiresOneBulletPerBorderCellUpToSeven) {
  struct Case {
    std::vector<std::string> room;
    size_t shots;
  } cases[] = {{{".."}, 2}, {{"...", "..."}, 6}, {room_test::Open(11, 15), 7}};
  MapCreator map;
  MapCreator::SetCurrent(&map);
  for (const Case& c : cases) {
    map.GetGrids() = room_test::GridsOf(c.room);
    Clear();
    Dummy* m = Monster();
    Make("Weapon1116", m, kBolt)->Attack();
    Watch();
    EXPECT_EQ(seen.size(), c.shots) << c.room.size();
    for (const auto& [id, s] : seen) {
      EXPECT_NEAR(s.start.y, 1.0f, 1e-4);
      const engine::Vector3 d = m->transform()->position() - s.start;
      EXPECT_NEAR(std::remainder(s.heading - Utils::getAngle(d.x, d.z), 360.0f), 0.0f, 0.01f) << "toward the entity";
    }
    weapon.reset();
    engine::Object::Destroy(m->gameObject());
    Clear();
    Frames(1);
  }
}

// --- Hooks ---

TEST_F(HeroWeaponsTest, AlternatingHandsStartWithTheRightHand) {
  Dummy* m = Monster();
  AnimationCtrlBase& animator = *(m->mAniCtrlBase = std::make_unique<AnimationCtrlBase>());
  Make("Weapon10101", m, kBolt);
  for (int attack = 1; attack <= 4; ++attack) {
    weapon->OnAttackStartStartAction();
    const bool right = attack % 2 == 1;
    EXPECT_EQ(animator.GetAnimationValue(AnimationCtrlBase::AttackPrev), right ? "AttackRightPrev" : "AttackPrev") << attack;
    EXPECT_EQ(animator.GetAnimationValue(AnimationCtrlBase::AttackEnd), right ? "AttackRightEnd" : "AttackEnd") << attack;
  }
  weapon->UnInstall();
  EXPECT_EQ(weapon->OnAttackStartStartAction.Count(), 0u);
}

TEST_F(HeroWeaponsTest, InstallTimeChangesAreTakenBackExactly) {
  DummyHero* hero = Hero();
  EntityAttributeBase& a = hero->m_EntityData->attribute;
  const int64_t forSide = a.Bullet_ForSide.Value;
  Make("Weapon1113", hero, kArrow);
  EXPECT_EQ(a.Bullet_ForSide.Value, forSide + 2);
  // A stun uninstalls and installs the hero's weapon again: still two pairs more, not four.
  hero->OnDizzy(true);
  EXPECT_EQ(a.Bullet_ForSide.Value, forSide);
  hero->OnDizzy(false);
  EXPECT_EQ(a.Bullet_ForSide.Value, forSide + 2);
  weapon->UnInstall();
  EXPECT_EQ(a.Bullet_ForSide.Value, forSide);
  for (const char* name : {"Weapon8001", "Weapon8002", "Weapon8003", "Weapon8004", "Weapon1010201", "Weapon1010401"}) {
    const int64_t modify = a.AttackModify.ValueLong();
    Make(name, hero, kArrow);
    EXPECT_NE(a.AttackModify.ValueLong(), modify) << name;
    hero->OnDizzy(true);
    hero->OnDizzy(false);
    weapon->UnInstall();
    EXPECT_EQ(a.AttackModify.ValueLong(), modify) << name;
    EXPECT_EQ(std::count(hero->GetSkillList().begin(), hero->GetSkillList().end(), 1200001), 0) << name;
  }
}

TEST_F(HeroWeaponsTest, TheBladeWeaponsHooksReplaceTheAttackEndReport) {
  Dummy* m = Monster();
  for (const char* name : {"Weapon8001", "Weapon8003"}) {
    Make(name, m, kBolt);
    int ended = 0;
    weapon->Event_EntityAttack_AttackEnd.Add([&] { ++ended; });
    weapon->OnAttackEndEndAction();
    EXPECT_EQ(ended, 0) << name;
    EXPECT_FALSE(weapon->_attack_ani_end) << name;
  }
}

TEST_F(HeroWeaponsTest, ThePassivesReturningWeaponReadsItsRow) {
  DummyHero* hero = Hero();
  EntityAttributeBase& a = hero->m_EntityData->attribute;
  const int64_t modify = a.AttackModify.ValueLong();
  BattleModuleData run;
  auto keep = BattleLinks::Get().BattleData;
  BattleLinks::Get().BattleData = [&run]() -> BattleModuleData* { return &run; };
  // Without a trial and without a saved hero there is no passive row: nothing is installed.
  Make("Weapon10041", hero, kArrow);
  EXPECT_EQ(a.AttackModify.ValueLong(), modify);
  weapon->OnAttackEndEndAction();
  EXPECT_TRUE(weapon->_attack_ani_end) << "the attack-end report stays: no hooks were set";
  EXPECT_TRUE(hero->GetSkillList().empty());
  weapon->UnInstall();
  EXPECT_EQ(a.AttackModify.ValueLong(), modify);
  run.SetMode(GameMode::eTestHero, BattleSource::eWorld);
  const SkillBattle* row = LocalModelManager::Instance().SkillBattleModel().GetBeanById(9010044);
  ASSERT_NE(row, nullptr);
  ASSERT_GE(row->Args.size(), 3u);
  Make("Weapon10041", hero, kArrow);
  EXPECT_LT(a.AttackModify.ValueLong(), modify) << "the trial's row lowers the attack";
  EXPECT_EQ(std::count(hero->GetSkillList().begin(), hero->GetSkillList().end(), 1200001), 1);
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
  for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>())
    if (b->GetInit()) blades.push_back(b);
  ASSERT_EQ(blades.size(), 1u);
  EXPECT_TRUE(blades[0]->Transmit()->GetThroughEnemy());
  m->OnDizzy(true);
  EXPECT_TRUE(weapon->bInit) << "a stun does not uninstall it";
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
  weapon.reset();
  late->Cache();
}

TEST_F(HeroWeaponsTest, TheAimLineStopsAtTheNearerSidesWall) {
  Room();  // the stone at (3, 3) is 1 wide
  struct Case {
    float x;
    float length;  // to the stone's near face, or the outer wall at z = 8
  } cases[] = {{3.0f, 3.0f - 0.615f}, {2.2f, 3.0f - 0.615f}, {3.8f, 3.0f - 0.615f}, {0.0f, 8.0f}};
  for (const Case& c : cases) {
    Dummy* m = Monster(c.x, 0);
    Make("Weapon1066", m, kBolt);
    Frames(40);
    BulletRedLineCtrl* line = nullptr;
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
  MapCreator::SetCurrent(&map);
  Dummy* m = Monster(0, -4);
  Dummy* target = Monster(2, 3);
  Make("Weapon1120", m, kBolt);
  weapon->Attack();
  Watch();
  EXPECT_EQ(seen.size(), 0u) << "no target, no shots";
  weapon->SetTarget(target);
  weapon->Attack();
  Watch();
  Run(120);
  ASSERT_EQ(seen.size(), 13u);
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
    for (int i = 0; i < 50; ++i) {
      Frames(1);
      top = std::max(top, m->transform()->position().y);
    }
    weapon->OnAttackStartEndAction();
    EXPECT_EQ(std::count(sound.played.begin(), sound.played.end(), 5100004), jump);
    EXPECT_GT(top, 0.5f) << "the curve lifts the entity";
  }
  EXPECT_NEAR(m->transform()->position().z, -4 + 8, 0.05f) << "two jumps of 4";
  BattleLinks::Get().Sound = keep;
}

// --- Skill bullets ---

TEST_F(HeroWeaponsTest, TheReturningBladeHitsOnceOutAndOnceBack) {
  Room();
  for (float back : {0.0f, 0.5f}) {
    DummyHero* hero = Hero(0, -5);
    hero->m_EntityData->attribute.WeaponRoundBackAttackPercent.Value = back;
    Dummy* enemy = Registered(Entity(3001, 0, 0));
    BulletBase* b = Fire(hero, 8001, 0, -4, 0, 100);
    ASSERT_NE(dynamic_cast<Bullet8001*>(b), nullptr);
    b->Transmit()->mThroughEnemy = 1;
    b->Transmit()->mThroughRatio = 1;
    Frames(200);
    ASSERT_EQ(enemy->hits.size(), 2u) << back;
    EXPECT_FALSE(b->GetInit()) << "caught near its shooter";
    const double out = static_cast<double>(enemy->hits[0].before_hit);
    EXPECT_NEAR(static_cast<double>(enemy->hits[1].before_hit), out * (1.0 + back), std::fabs(out) * 0.02 + 1) << back;
    engine::Object::Destroy(enemy->gameObject());
    engine::Object::Destroy(hero->gameObject());
    Frames(1);
  }
}

TEST_F(HeroWeaponsTest, TheTurningBulletTurnsWithinItsBudgetAndStopsAtItsHeading) {
  Dummy* m = Monster(0, -6);
  // Without an end point: no budget, a straight flight.
  auto* plain = dynamic_cast<Bullet3006*>(Fire(m, 3006, 0, -6, 0));
  ASSERT_NE(plain, nullptr);
  Frames(10);
  EXPECT_NEAR(plain->bulletAngle, 0.0f, 1e-4);
  // Toward a point 90 degrees to the right: it turns by 0, 1, 2 ... degrees a frame and stops there.
  auto* turning = dynamic_cast<Bullet3006*>(Fire(m, 3006, 0, -6, 0));
  turning->SetEndPos({100, 0, -6}, 90);
  turning->perangle = -1;
  Frames(30);
  EXPECT_NEAR(std::remainder(turning->bulletAngle - Utils::getAngle(100 - turning->transform()->position().x,
                                                                     -6 - turning->transform()->position().z), 360.0f),
              0.0f, 1.0f);
  EXPECT_GT(turning->currentrotateangle, 1e9f) << "met its heading: no more turning";
}

TEST_F(HeroWeaponsTest, TheFallingSkillBulletEndsBelowGround) {
  Dummy* m = Monster(0, -6);
  BulletBase* b = Fire(m, 3004, 0, -6, 0);
  ASSERT_NE(b, nullptr);
  b->transform()->SetPosition({0, 1, -6});
  b->transform()->SetRotation(engine::Quaternion::Euler(30, 0, 0));  // pitched down
  Frames(30);
  EXPECT_TRUE(b->FlightEnded() || !b->GetInit());
  EXPECT_LT(b->transform()->position().z, 0.0f) << "long before its range";
}

TEST_F(HeroWeaponsTest, TheFadingSwordHitsWhileItStandsStill) {
  DummyHero* hero = Hero(0, -5);
  Dummy* enemy = Registered(Entity(3001, 0, 0));
  BulletBase* b = Fire(hero, 3014, 0, 0, 0);
  ASSERT_NE(b, nullptr);
  Frames(20);
  EXPECT_NEAR(b->transform()->position().z, 0.0f, 1e-4) << "standing while it fades in";
  EXPECT_GE(enemy->hits.size(), 1u);
}

// --- In play ---

// The melee hero's sword (the heavy blades of 1010201) clears half a room; the swap skill then hands it
// the returning blades of 8001, which clear the rest.
TEST_F(HeroWeaponsTest, TheSwordAndThenTheSwapSkillsBladesClearARoom) {
  Room();
  DummyHero* hero = Hero(0, -5);
  hero->InitWeapon(1010201);
  ASSERT_EQ(hero->m_Weapon->ClassName(), "Weapon1010201");
  std::vector<engine::Ref<Dummy>> monsters;
  for (engine::Vector3 p : {engine::Vector3(-3, 0, 4), engine::Vector3(1, 0, 5), engine::Vector3(-2, 0, -1), engine::Vector3(4, 0, -2)}) {
    Dummy* m = Registered(Entity(3001, p.x, p.z));
    m->takeDamage = true;
    monsters.emplace_back(m);
  }
  auto nearest = [&]() -> EntityBase* {
    EntityBase* best = nullptr;
    for (const engine::Ref<Dummy>& m : monsters)
      if (m.get() != nullptr && !m->GetIsDead() &&
          (best == nullptr || (m->transform()->position() - hero->transform()->position()).magnitude() <
                                  (best->transform()->position() - hero->transform()->position()).magnitude()))
        best = m.get();
    return best;
  };
  auto living = [&] { return std::count_if(monsters.begin(), monsters.end(), [](const engine::Ref<Dummy>& m) { return m.get() != nullptr; }); };
  bool swapped = false;
  for (int attack = 0; attack < 80; ++attack) {
    EntityBase* target = nearest();
    if (target == nullptr) break;
    if (!swapped && living() <= 2) {
      swapped = true;
      hero->AddSkill(1000031);
      ASSERT_EQ(hero->m_Weapon->ClassName(), "Weapon8001");
    }
    WeaponBase& w = *hero->m_Weapon;
    const engine::Vector3 d = target->transform()->position() - hero->transform()->position();
    hero->SetEulerAngles({0, Utils::getAngle(d.x, d.z), 0});
    w.SetTarget(target);
    w.OnAttackStartStartAction();
    Frames(12);
    w.Attack();
    w.OnAttackStartEndAction();
    w.OnAttackEndStartAction();
    Frames(12);
    w.OnAttackEndEndAction();
  }
  Frames(90);
  EXPECT_TRUE(swapped);
  EXPECT_EQ(living(), 0);
  for (const engine::Ref<Dummy>& m : monsters)
    if (m) std::cout << "left at " << m->transform()->position().x << "," << m->transform()->position().z << ": " << m->hits.size() << " hits, HP " << m->m_EntityData->CurrentHP << "\n";
}

// --- Pictures ---

TEST_F(HeroWeaponsTest, PicturesOfTheCrossTheAimLineAndAKnockedAwayBlade) {
  DrawRoom();
  Dummy* m = Monster(0, 0);
  Body(m, engine::Color(0.85f, 0.3f, 0.3f, 1));
  Make("Weapon1030", m, kBolt)->Attack();
  Frames(24);
  Picture("WeaponRotatingCross.png");
  weapon.reset();
  engine::Object::Destroy(m->gameObject());
  for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>())
    if (b->GetInit()) b->DeInit();
  Frames(40);

  Dummy* aimer = Monster(3, -4);
  Body(aimer, engine::Color(0.85f, 0.3f, 0.3f, 1));
  Make("Weapon1066", aimer, kBolt);
  Frames(40);
  Picture("WeaponAimLine.png");
  weapon.reset();
  engine::Object::Destroy(aimer->gameObject());
  Frames(2);

  DummyHero* hero = Hero(-2, -3);
  Body(hero, engine::Color(0.3f, 0.7f, 1, 1));
  BulletBase* blade = Fire(hero, 8003, -2, -2, 30);
  ASSERT_NE(blade, nullptr);
  for (int i = 0; i < 200 && blade->bMoveEnable(); ++i) Frames(1);
  EXPECT_FALSE(blade->bMoveEnable()) << "the wall knocked it away";
  Frames(3);
  EXPECT_TRUE(blade->GetInit()) << "still fading";
  Picture("WeaponKnockedAwayBlade.png");
}

}  // namespace
}  // namespace weapon_test

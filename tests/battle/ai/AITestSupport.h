// The headless arena of the AI tests: the monster tests' small battle, a fixture room (11 x 15 open cells
// with a stone block and a water strip) behind the room builder, the battle's hero, entities that walk
// and attack (a clip machine, move and attack control, a weapon row) or shipped monsters by template, an
// AI bound to an entity as the entity's model creation binds it, and a per-frame trace of what the
// entity does: node starts, stick state, position, attack states, the counters a move may change.
#pragma once
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/WorldSettings.h"
#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/AIFindPath.h"
#include "src/battle/ai/RegisterAI.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/monster/EntityBabyBase.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/skill/SkillRegistration.h"
#include "src/battle/weapon/RegisterWeapon.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/core/CoreLinks.h"
#include "src/core/GameLogic.h"
#include "src/core/Registries.h"
#include "src/core/Utils.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "tests/battle/RoomTestSupport.h"
#include "tests/battle/entity/monster/MonsterTestSupport.h"
#include "tests/battle/room/HookedEntityMaker.h"

namespace ai_test {

// One node of a test tree that writes what happens to it: "<label>+" at its start and "<label>-" at its
// end, each with the frame. It ends in its start (frames 0), after that many steps, or never (-1).
class Probe : public ActionBasic::ActionBase {
 public:
  Probe(std::vector<std::string>* log, std::string label, int32_t frames = 0)
      : log_(log), label_(std::move(label)), frames_(frames) {}
  int32_t starts = 0, ends = 0;

 protected:
  void OnInit() override {
    ++starts;
    Write("+");
    left_ = frames_;
    if (frames_ == 0) End();
  }
  void OnUpdate() override {
    if (left_ > 0 && --left_ == 0) End();
  }
  void OnForceEnd() override { Write("!"); }
  void OnEnd() override {
    ++ends;
    Write("-");
  }

 private:
  void Write(const char* what) { log_->push_back(label_ + what + std::to_string(engine::Time::frameCount())); }
  std::vector<std::string>* log_;
  std::string label_;
  int32_t frames_;
  int32_t left_ = 0;
};

// The game's AI registry makes the classes a family's registration fills while this lives, and only
// then: a test that lets monsters own their shipped behaviours, as in a room, leaves the registry as it
// found it for the tests after it, which bind behaviours of their own.
class ScopedBehaviours {
 public:
  explicit ScopedBehaviours(void (*fill)(engine::ClassRegistry<AIBase>&)) {
    fill(classes_);
    for (const std::string& name : classes_.Names())
      overrides_.push_back(std::make_unique<engine::ClassRegistry<AIBase>::ScopedOverride>(
          AIBase::Registry(), name, [this, name] { return classes_.Create(name); }));
  }
  ScopedBehaviours(const ScopedBehaviours&) = delete;
  ScopedBehaviours& operator=(const ScopedBehaviours&) = delete;

 private:
  engine::ClassRegistry<AIBase> classes_;
  std::vector<std::unique_ptr<engine::ClassRegistry<AIBase>::ScopedOverride>> overrides_;  // end first
};

// An entity that turns and walks as a monster does: its facing each frame, its steps each physics step,
// both only while alive and the room runs.
class ArenaEntity : public entity_test::TestEntity {
 protected:
  void UpdateProcess(float delta) override {
    TestEntity::UpdateProcess(delta);
    if (!GetIsDead() && AIBase::RoomRunning()) m_AttackCtrl.UpdateProgress(delta);
  }
  void UpdateFixed() override {
    if (!GetIsDead() && AIBase::RoomRunning()) m_MoveCtrl.UpdateProgress(engine::Time::fixedDeltaTime());
  }
};

// An AI whose tree the test writes; no start delay unless the test keeps it.
class TreeAI : public AIBase {
 public:
  std::function<void(TreeAI&)> build;
  int32_t builds = 0;

 protected:
  void OnInit() override {
    ++builds;
    if (build) build(*this);
  }
};

// The entity's counters that moves and attacks may change, for before/after comparisons.
struct Counters {
  int32_t collider = 0, hp = 0, mesh = 0, superArmor = 0, trigger = 0;
  float runSpeed = 0, skillSpeed = 0;
  std::string skillClip;
  bool revert = false;
  float height = 0;
  bool operator==(const Counters&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const Counters& c) {
  return o << "collider " << c.collider << " hp " << c.hp << " mesh " << c.mesh << " armor " << c.superArmor
           << " trigger " << c.trigger << " run " << c.runSpeed << " skill " << c.skillSpeed << " clip "
           << c.skillClip << " revert " << c.revert << " y " << c.height;
}

// One frame of an entity as the trace keeps it.
struct Frame {
  int32_t frame = 0;
  engine::Vector3 position;
  bool moving = false;
  std::string state;
  float facing = 0;
};

class AITest : public monster_test::MonsterTest {
 protected:
  void SetUp() override {
    MonsterTest::SetUp();
    // The monsters get their behaviours from each test's own registry: the families stay out of the game's.
    // The skill objects' component types are there before a move's effect template is first read: a
    // template is read once and kept, and one read without them would lack its ground hits for good.
    Registries::Game().Fill({RegisterWeapon, RegisterAIBases, RegisterSkill});
    LoadRoom("ArenaRoom.txt");
    creator.SetEntityMaker(&maker);
    MapCreator::SetCurrent(&creator);
    // The clock an entity's own wait actions run on.
    CoreLinks::Get().Entity_AliveTime = [](EntityBase* e) { return e->AliveTime; };
  }
  void TearDown() override {
    for (auto& ai : ais) ai->DeInit();
    ais.clear();
    MapCreator::SetCurrent(nullptr);
    MonsterTest::TearDown();
  }

  // A room drawn in tests/fixtures/battle/ai ('#' stone, '~' water, '.' open), behind the room builder,
  // with the path finder built from its path grid.
  void LoadRoom(const std::string& file) {
    std::ifstream in(std::string(DORVELIN_FIXTURES_DIR) + "/battle/ai/" + file);
    std::vector<std::string> picture;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty()) picture.push_back(line);
    }
    ASSERT_FALSE(picture.empty()) << file;
    creator.GetGrids() = room_test::GridsOf(picture);
    path.Init(creator.GetFindPathRect());
  }
  engine::Vector3 Cell(int32_t x, int32_t y) const { return creator.GetWorldPosition(x, y); }

  // The bow's row swaps the attack states to clips of its own when its weapon is installed: a body that
  // carries the bow has those clips too, `length` seconds long.
  static std::map<std::string, float> WithBowClips(std::map<std::string, float> clips, float length) {
    if (const WeaponStat* bow = LocalModelManager::Instance().WeaponStatModel().GetBeanById(kBow)) {
      for (const std::string& name : {bow->AttackPrevString, bow->AttackEndString})
        if (!name.empty()) clips[name] = length;
    }
    return clips;
  }
  static constexpr int32_t kBow = 1001;

  // An entity that walks and attacks: clips of `clip` seconds, MoveSpeed 300 (3 units/s), RotateSpeed
  // (degrees/s), the attack row 1001, move and attack control started.
  ArenaEntity* Walker(engine::Vector3 at, float clip = 0.3f, int32_t rotateSpeed = 720) {
    auto* e = Make<ArenaEntity>(11, at, 100, WithBowClips(entity_test::AllClips(clip), clip));
    e->m_EntityData->ExcuteAttributes("MoveSpeed", 300);
    e->m_EntityData->ExcuteAttributes("RotateSpeed", rotateSpeed);
    StartMachine(e);
    e->m_MoveCtrl.Init(e);
    e->m_AttackCtrl.Init(e);
    e->m_MoveCtrl.Start();
    e->m_AttackCtrl.Start();
    e->InitWeapon(kBow);
    return e;
  }
  // The battle's hero standing at a position, the hatred target of the entities made after it.
  entity_test::TestHero* Hero(engine::Vector3 at) {
    hero = Make<entity_test::TestHero>(1, at);
    return hero;
  }
  // A pet as the hero's pet skill makes one: its template next to the hero, owned by it, then built.
  EntityBabyBase* Pet(int32_t id, engine::Vector3 at) {
    engine::GameObject* o = engine::Resources::Instantiate("Game/Baby/BabyNode" + std::to_string(id));
    if (o == nullptr) return nullptr;
    o->transform()->SetPosition(at);
    auto* pet = o->GetComponent<EntityBabyBase>();
    pet->SetParent(hero);
    pet->Init(id);
    hero->m_EntityData->AddBaby(pet);
    return pet;
  }
  // Binds and starts an AI on an entity as the entity's model creation does.
  template <typename T>
  T* Bind(std::unique_ptr<T> ai, EntityBase* e) {
    T* raw = ai.get();
    if (hero != nullptr && e != nullptr) e->m_HatredTarget(hero);
    ai->SetEntity(e);
    ai->Init(false);
    ais.push_back(std::move(ai));
    return raw;
  }
  TreeAI* Tree(EntityBase* e, std::function<void(TreeAI&)> build, bool delay = false) {
    auto ai = std::make_unique<TreeAI>();
    ai->build = std::move(build);
    ai->IsDelayTime = delay;
    return Bind(std::move(ai), e);
  }

  // Ends an AI before the test's end (its entity's logic torn down).
  void Drop(AIBase* ai) {
    for (auto it = ais.begin(); it != ais.end(); ++it) {
      if (it->get() == ai) {
        ai->DeInit();
        ais.erase(it);
        return;
      }
    }
  }

  static Counters CountersOf(EntityBase* e) {
    Counters c;
    c.collider = e->collidercount;
    c.hp = e->showhpcount;
    c.mesh = e->showmeshcount;
    c.superArmor = e->mSuperArmor;
    c.trigger = e->mTriggerCount;
    if (AnimationCtrlBase* m = e->mAniCtrlBase.get()) {
      c.runSpeed = m->GetState("Run")->speed_in;
      c.skillSpeed = m->GetState("Skill")->speed_in;
      c.skillClip = m->GetAnimationValue("Skill");
      c.revert = m->GetAnimationRevert("Run");
    }
    c.height = e->position().y;
    return c;
  }

  // A drawn shape on the object, for the arena pictures.
  static void Draw(engine::GameObject* o, engine::DrawnBody::Shape shape, engine::Vector3 size, engine::Color color,
                   const char* layer) {
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->body.shape = shape;
    r->body.size = {size.x, size.z};
    r->body.color = color;
    r->SetSortingLayerName(layer);
  }
  // A phone-sized camera over the whole arena and its cells drawn as floor, water or stone.
  void DrawArena() {
    engine::Screen::SetSize(720, 1280);
    engine::WorldSettings::Reload();
    GameLogic::InitDesignMetrics();
    engine::GameObject* cam = engine::GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    const engine::Vector3 centre = (Cell(0, 0) + Cell(10, 14)) * 0.5f;
    cam->transform()->SetPosition({centre.x, 20, centre.z});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(10.5f);
    camera->SetBackgroundColor(engine::Color(0.18f, 0.2f, 0.15f, 1));
    for (int32_t y = 0; y < 15; ++y) {
      for (int32_t x = 0; x < 11; ++x) {
        const int32_t goods = creator.GetFindPathRect().at(x, y);
        engine::GameObject* c = engine::GameObject::Create("Cell");
        c->transform()->SetPosition(Cell(x, y));
        const engine::Color color = goods == 0      ? engine::Color(0.32f, 0.4f, 0.28f, 1)
                                    : goods == 1006 ? engine::Color(0.2f, 0.4f, 0.75f, 1)
                                                    : engine::Color(0.45f, 0.42f, 0.4f, 1);
        Draw(c, engine::DrawnBody::Shape::Box, {0.94f, 1, 1.16f}, color, "Ground");
      }
    }
  }

  // Steps n frames of 1/60 s, writing the entity's frame after each.
  std::vector<Frame> Run(EntityBase* e, int32_t n) {
    std::vector<Frame> trace;
    for (int32_t i = 0; i < n; ++i) {
      Frames(1);
      Frame f;
      f.frame = engine::Time::frameCount();
      f.position = e->position();
      f.moving = e->m_MoveCtrl.GetMoving();
      if (e->mAniCtrlBase != nullptr && e->mAniCtrlBase->GetCurrentState() != nullptr)
        f.state = e->mAniCtrlBase->GetCurrentState()->name;
      f.facing = e->m_AttackCtrl.GetCurrentAngle();
      trace.push_back(f);
    }
    return trace;
  }
  // Runs one move from its start until it ends (or the frames run out): the updates it took, -1 when it
  // did not end. A frame first: an action does not start again in the frame it ended.
  template <typename Move>
  static int32_t RunToEnd(Move& move, int32_t frames) {
    Frames(1);
    move.Init();
    for (int32_t i = 0; i < frames; ++i) {
      if (move.IsEnd()) return i;
      Frames(1);
      move.Update();
    }
    return move.IsEnd() ? frames : -1;
  }
  // The first frame of a trace in that state; -1 when none.
  static int32_t FirstIn(const std::vector<Frame>& trace, const std::string& state) {
    for (const Frame& f : trace) {
      if (f.state == state) return f.frame;
    }
    return -1;
  }

  MapCreator creator;
  room_test::HookedEntityMaker maker;  // the monsters' own steps unless a test replaces one
  ai::FindPath path;
  entity_test::TestHero* hero = nullptr;
  std::vector<std::unique_ptr<AIBase>> ais;
  std::vector<std::string> log;
};

}  // namespace ai_test

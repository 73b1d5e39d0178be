// The headless arena of the AI tests: the monster tests' small battle, a fixture room (11 x 15 open cells
// with a stone block and a water strip) behind the room builder, the battle's hero, entities that walk
// and attack (a clip machine, move and attack control, a weapon row) or shipped monsters by template, an
// AI bound to an entity as the entity's model creation binds it, and a per-frame trace of what the
// entity does: node starts, stick state, position, attack states, the counters a move may change.
// The fixture's bodies are in AITestSupport.cpp, compiled once.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/Time.h"
#include "engine/world/MeshRenderer.h"
#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/AIFindPath.h"
#include "src/battle/room/MapCreator.h"
#include "tests/battle/entity/monster/MonsterTestSupport.h"
#include "tests/battle/room/HookedEntityMaker.h"

class EntityBabyBase;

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
  // Out of line: the fixture's members are many, and every test file built them.
  AITest();
  ~AITest() override;
  void SetUp() override;
  void TearDown() override;

  // A room drawn in tests/fixtures/battle/ai ('#' stone, '~' water, '.' open), behind the room builder,
  // with the path finder built from its path grid.
  void LoadRoom(const std::string& file);
  engine::Vector3 Cell(int32_t x, int32_t y) const { return creator.GetWorldPosition(x, y); }

  // The bow's row swaps the attack states to clips of its own when its weapon is installed: a body that
  // carries the bow has those clips too, `length` seconds long.
  static std::map<std::string, float> WithBowClips(std::map<std::string, float> clips, float length);
  static constexpr int32_t kBow = 1001;

  // An entity that walks and attacks: clips of `clip` seconds, MoveSpeed 300 (3 units/s), RotateSpeed
  // (degrees/s), the attack row 1001, move and attack control started.
  ArenaEntity* Walker(engine::Vector3 at, float clip = 0.3f, int32_t rotateSpeed = 720);
  // The battle's hero standing at a position, the hatred target of the entities made after it.
  entity_test::TestHero* Hero(engine::Vector3 at);
  // A pet as the hero's pet skill makes one: its template next to the hero, owned by it, then built.
  EntityBabyBase* Pet(int32_t id, engine::Vector3 at);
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
  TreeAI* Tree(EntityBase* e, std::function<void(TreeAI&)> build, bool delay = false);

  // Ends an AI before the test's end (its entity's logic torn down).
  void Drop(AIBase* ai);

  static Counters CountersOf(EntityBase* e);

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
  void DrawArena();

  // Steps n frames of 1/60 s, writing the entity's frame after each.
  std::vector<Frame> Run(EntityBase* e, int32_t n);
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
  static int32_t FirstIn(const std::vector<Frame>& trace, const std::string& state);

  MapCreator creator;
  room_test::HookedEntityMaker maker;  // the monsters' own steps unless a test replaces one
  ai::FindPath path;
  entity_test::TestHero* hero = nullptr;
  std::vector<std::unique_ptr<AIBase>> ais;
  std::vector<std::string> log;
};

}  // namespace ai_test

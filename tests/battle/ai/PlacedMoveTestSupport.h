// The arena of the moves that place their entity: an entity with the skill clips these moves play
// (lengths chosen per test; entities stay to the test's end, as the bullets they fired still name them),
// a run of one move from its start to its end that keeps the game time,
// position and state of every frame, and the entity's counters that a run must give back.
#pragma once
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "src/battle/ai/moves/AIMoveBase.h"
#include "src/battle/ai/moves/AIMoveFlight.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/skill/SkillAloneAttrGoodBase.h"
#include "src/battle/skill/SkillRegistration.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/core/Registries.h"
#include "src/core/Updater.h"
#include "tests/battle/ai/AITestSupport.h"

namespace placed_test {

constexpr float kDt = 1.0f / 60.0f;

// One frame of a run: seconds since the start, where the entity stands, its state.
struct Sample {
  float t = 0;
  engine::Vector3 p;
  std::string state;
};

// The run of one move: its frames and the seconds from its start to its end (-1 when it did not end).
struct Track {
  std::vector<Sample> frames;
  float end = -1;

  // The highest frame.
  Sample Peak() const {
    Sample best;
    best.p.y = -1e9f;
    for (const Sample& s : frames)
      if (s.p.y > best.p.y) best = s;
    return best;
  }
  // How often the state was entered.
  int32_t Entered(const std::string& state) const {
    int32_t n = 0;
    std::string prev;
    for (const Sample& s : frames) {
      if (s.state == state && prev != state) ++n;
      prev = s.state;
    }
    return n;
  }
};

// The counters a move may change and must give back, beyond the arena's own.
struct Kept {
  ai_test::Counters base;
  bool skillRevert = false;
  float callSpeed = 0;
  bool flyStone = false, flyWater = false;  // the obstacle colliders are on
  bool colliderOn = false;
  bool operator==(const Kept&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const Kept& k) {
  return o << k.base << " skillRevert " << k.skillRevert << " call " << k.callSpeed << " stone " << k.flyStone
           << " water " << k.flyWater << " on " << k.colliderOn;
}

class PlacedMoveTest : public ai_test::AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    ai::MoveTuning::Reload();
    Registries::Game().Fill({RegisterSkill});
    GameLogic::ScriptedFloat = [](float min, float max) { return (min + max) * 0.5f; };
  }
  void TearDown() override {
    GameLogic::ScriptedFloat = nullptr;
    GameLogic::ScriptedRange = nullptr;
    AITest::TearDown();
  }

  // The clips of the machine's states (skill lasting `skill` s) and of the clip names the moves set.
  static std::map<std::string, float> Clips(float skill) {
    std::map<std::string, float> c = WithBowClips(entity_test::AllClips(0.3f), 0.3f);
    c["Skill"] = skill;
    for (const char* n : {"ClawAttack", "FireAttackPrev1", "FireAttackEnd1", "MoveMiss", "Teleport", "Spawn", "Recharging", "Jump3011"})
      c[n] = skill;
    return c;
  }
  // An entity that walks, turns and attacks as the arena's walker does, with the clips of Clips(skill).
  template <typename T = ai_test::ArenaEntity>
  T* Jumper(engine::Vector3 at, float skill = 1.0f) {
    auto* e = Make<T>(11, at, 100, Clips(skill));
    e->m_EntityData->ExcuteAttributes("MoveSpeed", 300);
    e->m_EntityData->ExcuteAttributes("RotateSpeed", 720);
    StartMachine(e);
    e->m_MoveCtrl.Init(e);
    e->m_AttackCtrl.Init(e);
    e->m_MoveCtrl.Start();
    e->m_AttackCtrl.Start();
    e->InitWeapon(kBow);
    // The obstacle colliders a leap over stones and water switches off.
    for (const char* layer : {"Entity2Stone", "Entity2Water"}) {
      engine::GameObject* o = engine::GameObject::Create(layer, e->transform());
      o->AddComponent<engine::SphereCollider>();
    }
    if (hero != nullptr) e->m_HatredTarget(hero);
    return e;
  }

  // Runs a move from its start until it ends or `frames` frames have passed; after `cut` frames (when
  // given) `cutter` ends it from outside.
  template <typename Move>
  Track Fly(Move& move, EntityBase* e, int32_t frames, int32_t cut = -1, const std::function<void()>& cutter = {}) {
    Track track;
    Frames(1);
    const float t0 = Updater::AliveTime();
    move.Init();
    BulletsOut();
    for (int32_t i = 0; i < frames && !move.IsEnd(); ++i) {
      Frames(1);
      BulletsOut();
      if (i == cut && cutter) cutter();
      if (!move.IsEnd()) move.Update();
      BulletsOut();
      Sample s;
      s.t = Updater::AliveTime() - t0;
      s.p = e->position();
      if (e->mAniCtrlBase != nullptr && e->mAniCtrlBase->GetCurrentState() != nullptr) s.state = e->mAniCtrlBase->GetCurrentState()->name;
      track.frames.push_back(s);
      if (move.IsEnd()) track.end = s.t;
    }
    if (move.IsEnd() && track.end < 0) track.end = 0;
    return track;
  }

  static Kept KeptOf(EntityBase* e) {
    Kept k;
    k.base = CountersOf(e);
    k.base.runSpeed = std::round(k.base.runSpeed * 1e4f) / 1e4f;
    k.base.skillSpeed = std::round(k.base.skillSpeed * 1e4f) / 1e4f;
    if (AnimationCtrlBase* m = e->mAniCtrlBase.get()) {
      k.skillRevert = m->GetAnimationRevert("Skill");
      k.callSpeed = std::round(m->GetState("Call")->speed_in * 1e4f) / 1e4f;
    }
    k.flyStone = Blocked(e, "Entity2Stone");
    k.flyWater = Blocked(e, "Entity2Water");
    k.colliderOn = e->GetColliderEnable();
    return k;
  }

  static bool Blocked(EntityBase* e, const char* layer) {
    engine::Transform* t = e->transform()->Find(layer);
    engine::Collider* c = t != nullptr ? t->gameObject()->GetComponent<engine::Collider>() : nullptr;
    return c != nullptr && c->enabled();
  }
  // Bullets fired so far: every bullet seen active that was not active at the last look (bullets live
  // for several frames, so a look each frame sees each one; a pooled bullet fired again counts again).
  size_t BulletsOut() {
    std::set<BulletBase*> now;
    for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>()) {
      // The ground pieces falling shots leave where they land are no shots of the move.
      if (b->BulletID() == kGroundPiece) continue;
      now.insert(b);
      if (liveBullets.count(b) == 0) ++fired;
    }
    liveBullets = std::move(now);
    return fired;
  }
  static constexpr int32_t kGroundPiece = 5065;
  std::set<BulletBase*> liveBullets;
  size_t fired = 0;
};

}  // namespace placed_test

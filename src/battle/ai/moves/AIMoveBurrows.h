// The moves in which the entity vanishes and comes back elsewhere: the burrows under the floor
// (AIMove1026 to a ring cell, AIMove1027 next to the hero), the fade teleports (AIMove1033, AIMove1059)
// and the spawn teleport that rises with a ring of bullets (AIMove1050). None steers: a fixed timeline
// on a private queue (or a tween sequence) runs them. Everything a run hides or switches off (colliders,
// HP bar, the whole entity, clips, reverse play, speed factors, height) goes through its ledger, so a
// run cut short at any step takes back exactly its own requests.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "src/battle/ai/moves/AIMoveBase.h"
#include "src/battle/ai/moves/AIMoveFlight.h"

class AIGroundBase;

// The two burrows' shared timeline: sink with "Skill" played backwards, under the floor with the
// colliders off, surface at the arrival point with "Skill" forwards, colliders back on, end.
class AIMoveBurrowBase : public AIMoveBase {
 public:
  engine::Vector3 endpos;
  bool bMissHP = false;  // this run has hidden the HP bar

 protected:
  AIMoveBurrowBase(EntityBase* entity, const char* className);
  void Burrow();
  void OnEnd() override;
  virtual engine::Vector3 Arrival() = 0;
  // Where the entity comes up, asked when it surfaces.
  virtual engine::Vector3 SurfacePoint() { return endpos; }
  virtual void GroundClip(bool show) = 0;
  virtual void OnDown() {}
  virtual void OnUp() {}
  virtual void OnSurfaced() {}

  ai::MoveTuning tune;
  ai::MoveTimeline action;
  bool mRan = false;
};

// Sinks, moves under the floor to a cell on the ring of `range` around itself and comes up; only on an
// entity whose AI is a ground AI. Callers may hang volleys on onDown and onUp.
class AIMove1026 : public AIMoveBurrowBase {
 public:
  AIMove1026(EntityBase* entity, int32_t range);
  std::function<void()> onDown, onUp;
  AIGroundBase* m_AIGroiund = nullptr;
  int32_t range = 0;
  EntityBase* target = nullptr;

 protected:
  void OnInitBase() override;
  engine::Vector3 Arrival() override;
  void GroundClip(bool show) override;
  void OnDown() override;
  void OnUp() override;
  void OnSurfaced() override;
};

// Burrows and comes up in the square of `range` around the hero.
class AIMove1027 : public AIMoveBurrowBase {
 public:
  AIMove1027(EntityBase* entity, int32_t range);
  int32_t range = 0;
  engine::Ref<engine::Animation> ani;  // the model's ground-break clips, when it has them

 protected:
  void OnInitBase() override;
  engine::Vector3 Arrival() override;
  // Drawn when it surfaces, next to where the hero is then.
  engine::Vector3 SurfacePoint() override { return Arrival(); }
  void GroundClip(bool show) override;
};

// Fades out and appears on a ring around the hero or anywhere in the room; not when the hero is nearer
// than maxdis.
class AIMove1033 : public AIMoveBase {
 public:
  AIMove1033(EntityBase* entity, float maxdis, int32_t range, bool move2target, const char* className = "AIMove1033");
  EntityBase* target = nullptr;
  int32_t range = 0;
  float maxdis = 0;
  bool move2target = false;
  bool bExcuteShow = false;  // the entity is hidden by this run
  engine::Vector3 endpos;
  std::shared_ptr<ConditionTime> mCondition;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;

  ai::MoveTuning tune;
  ai::MoveTimeline action;
};

// The fade teleport with its own clip.
class AIMove1059 : public AIMove1033 {
 public:
  AIMove1059(EntityBase* entity, float maxdis, int32_t range, bool move2target)
      : AIMove1033(entity, maxdis, range, move2target, "AIMove1059") {}
};

// Sinks with its spawn animation reversed, rises at a random empty cell and fires a ring of bullets.
class AIMove1050 : public AIMoveBase {
 public:
  explicit AIMove1050(EntityBase* entity);
  ~AIMove1050() override;
  engine::Vector3 endpos;
  engine::Sequence seq;
  int32_t skillendcount = 0;

 protected:
  void OnInitBase() override;
  void OnEnd() override;

 private:
  void OnSkillEnd();
  ai::MoveTuning tune;
  ai::SkillEndWait wait;
  bool mRan = false;
  bool mArrived = false;  // placed at the arrival point in this run
};

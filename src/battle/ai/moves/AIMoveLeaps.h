// The leaps: moves that place their entity on a computed flight each frame instead of steering it, and
// mostly strike where they land. Arcs (AIMove1013, 1015, 1019, 1024, 1045, 1055), table curves (1035,
// 1040, 1049), flat slides through obstacles (1053, 1054) and a pushed claw lunge (1042). Every leap's
// end puts the entity back on the ground, however the run ended; every change to speed factors, clips,
// triggers and obstacle flags goes through the move's ledger. Declared here because the behaviours
// construct them.
#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Ref.h"
#include "src/battle/ai/moves/AIMoveBase.h"
#include "src/battle/ai/moves/AIMoveFlight.h"


// The fields every leap shares, and the flight its run computed.
class AIMoveLeapBase : public AIMoveBase {
 public:
  EntityBase* target = nullptr;  // the hero at the start
  engine::Vector3 dir;
  float g = 0;  // apex, units
  float endx = 0, endz = 0;
  float perendx = 0, perendz = 0;
  float delaytime = 0, starttime = 0, alltime = 0, halftime = 0;  // s
  engine::Vector3 startpos;

 protected:
  AIMoveLeapBase(EntityBase* entity, const char* className);
  // Lands the entity; the subclasses add their own end work first.
  void OnEnd() override;
  void Aim(engine::Vector3 end, float delay, float time);
  // A run starting now: its start, its wait of the row's "delay", half its flight and its start point;
  // answers now.
  float StartTimed();
  bool Ran() const { return mRan; }

  ai::MoveTuning tune;
  ai::Flight flight;
  bool mRan = false;  // this run started on a live entity
};

// A boss slam onto the hero's position, ending on every path with a shot of weapon `attackid` and a
// ground-hit skill object where the boss stands.
class AIMove1019 : public AIMoveLeapBase {
 public:
  explicit AIMove1019(EntityBase* entity);
  int32_t attackid = 0;  // the weapon fired on landing; callers may change it
  bool bPlaySkill = false;
  float speedratio = 1;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
};

// A jump to a random free cell nearby that ends with a shot of the entity's own table weapon.
class AIMove1013 : public AIMoveLeapBase {
 public:
  explicit AIMove1013(EntityBase* entity);
  bool bPlaySkill = false;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
};

// A hop to the next cell of the path toward the hero (a random free neighbour without one).
class AIMove1015 : public AIMoveLeapBase {
 public:
  explicit AIMove1015(EntityBase* entity);
  int32_t flyframe = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
};

// A low hop to a cell on a ring around the entity, over stones and water.
class AIMove1024 : public AIMoveLeapBase {
 public:
  AIMove1024(EntityBase* entity, int32_t range);
  int32_t flyframe = 0;
  int32_t range = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
};

// A curve leap onto the hero (sometimes) or a ring cell at 7 units a second; an elite lands with a
// ring of bullets.
class AIMove1035 : public AIMoveBase {
 public:
  AIMove1035(EntityBase* entity, int32_t range, float playerrange, float ratio);
  EntityBase* target = nullptr;
  const engine::AnimationCurve* curve = nullptr;
  int32_t range = 0;
  float playerrange = 0, ratio = 0;
  engine::Vector3 startpos, endpos;
  float alltime = 0, height = 0, currenttime = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;

 private:
  ai::MoveTuning tune;
  ai::Flight flight;
  bool mRan = false;
};

// A curve leap to a ring cell around the hero with a ring of bullets on landing; ends with the skill
// animation, before or after the landing.
class AIMove1040 : public AIMoveBase {
 public:
  AIMove1040(EntityBase* entity, int32_t range);
  engine::Vector3 startpos, endpos;
  int32_t range = 0;
  float jumptime = 0, starttime = 0, percent = 0;
  const engine::AnimationCurve* curve = nullptr;
  bool bJumpEnd = false;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;

 private:
  ai::MoveTuning tune;
  ai::Flight flight;
  ai::SkillEndWait wait;
  bool mRan = false;
};

// A claw lunge straight at the hatred target, pushed (walls stop it), leaving ground bullets on
// alternate sides; ends with the skill animation.
class AIMove1042 : public AIMoveBase {
 public:
  AIMove1042(EntityBase* entity, int32_t range);
  engine::Vector3 startpos, endpos;
  float movetime = 0;
  float starttime = 0;  // 0 waiting for the turn, -1 the lunge is over
  float percent = 0, percentby = 0;
  engine::Vector3 dir;
  float alldis = 0, perdis = 0, moveby = 0;
  float startattacktime = 0;
  bool bStartAttack = false;
  int32_t bulletindex = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;

 private:
  void MakeClaw();
  ai::MoveTuning tune;
  ai::SkillEndWait wait;
  bool mRan = false;
};

// An arc hop onto the hero when it is near, else to a free cell nearby.
class AIMove1045 : public AIMoveLeapBase {
 public:
  AIMove1045(EntityBase* entity, float findrange);
  float findrange = 0;
  int32_t flyframe = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
};

// A curve leap onto the hero whose landing strike hurts what enters it until the move ends.
class AIMove1049 : public AIMoveBase {
 public:
  explicit AIMove1049(EntityBase* entity);
  EntityBase* target = nullptr;
  float startTime = 0, delaytime = 0, jumptime = 0, endtime = 0;
  bool bjumpend = false;
  const engine::AnimationCurve* curve = nullptr;
  engine::Vector3 startpos, endpos;
  float height = 0, skillspeed = 0;
  engine::Ref<engine::GameObject> obj;  // the landing strike

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;

 private:
  ai::MoveTuning tune;
  ai::Flight flight;
  bool mRan = false;
};

// The flat slides through obstacles: along the ground from start to end at the starting height, a
// ring of bullets in the first frame after the slide, a rest, the end.
class AIMoveSlide : public AIMoveLeapBase {
 public:
  int32_t flyframe = 0;
  bool bAttack = false;

 protected:
  AIMoveSlide(EntityBase* entity, const char* className);
  void OnUpdate() override;
  // Starts the slide toward end (obstacles off, "Skill", facing).
  void Slide(engine::Vector3 end);
  float rest = 0;
};

// Slides along its own row or column to a cell within rangemin..rangemax.
class AIMove1053 : public AIMoveSlide {
 public:
  AIMove1053(EntityBase* entity, int32_t rangemin, int32_t rangemax);
  int32_t rangemin = 0, rangemax = 0;

 protected:
  void OnInitBase() override;
};

// Slides onto its hatred target with "Skill" slowed.
class AIMove1054 : public AIMoveSlide {
 public:
  explicit AIMove1054(EntityBase* entity);
  float skillspeed = 0;

 protected:
  void OnInitBase() override;
};

// An arc stomp onto the hero with a bullet at the feet at the end.
class AIMove1055 : public AIMoveLeapBase {
 public:
  explicit AIMove1055(EntityBase* entity);

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
};

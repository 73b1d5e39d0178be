// The dashes and charges the behaviour classes build into their trees: the straight run placed directly
// (AIMove1004), the back-off-then-sprint charge (AIMove1009) with its variants (AIMove1012, and the
// sprints that spiral bullets out, AIMove1047 and AIMove1057), the back-off and charge with hit
// colliders (AIMove1005), the timed dash with its trail (AIMove1008) and its variants (AIMove1032,
// AIMove1036, AIMove1056), the endless rebounding run (AIMove1007), the rebounding charge (AIMove1028),
// the run shedding bullets (AIMove1043) and the forward rush (AIMove1048). Every change a run makes to
// its entity (state clips, speed factors, colliders, super armor) goes through the move's ledger, so a
// run ended at any phase leaves the entity as it found it. Declared here because the behaviours
// construct them.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "src/battle/ai/moves/AIMoveBase.h"

namespace engine {
class GameObject;
struct Collision;
}  // namespace engine

// What a dash fires while it runs: one bullet each `period` seconds of summed frame time, each
// `distance` units the entity is moved, or on a repeating timer beat. The caller says where and how.
class AIMoveEmitter {
 public:
  using Fire = std::function<void()>;
  ~AIMoveEmitter() { Stop(); }

  // Summed frame times: Tick(delta) fires once the sum reaches the period, keeping the rest.
  void EveryTime(float period, Fire fire);
  // Every `distance` units of the entity's steps, listening until Stop.
  void EveryDistance(EntityBase* entity, float distance, Fire fire);
  // A repeating timer named `name`, running until Stop.
  void EveryBeat(const std::string& name, float interval, Fire fire);
  void Tick(float delta);
  void Stop();
  bool Beating() const { return mTimeID >= 0; }
  int32_t TimeID() const { return mTimeID; }

  float sum = 0;  // s or units since the last bullet

 private:
  Fire mFire;
  float mStep = 0;
  int32_t mTimeID = -1;
  engine::Ref<engine::Object> mEntity;  // an EntityBase while listening to its steps
  uint64_t mToken = 0;
  bool mListening = false;
};

// A straight run of a drawn 5 to 7 units along a random heading, pushed by the entity's own speed
// without the stick; near a wall the heading is drawn again until the free run is at least 2 units or
// the retries are spent.
class AIMove1004 : public AIMoveBase {
 public:
  explicit AIMove1004(EntityBase* entity);

  float movedis = 0;  // units covered
  float alldis = 0;   // units of the run
  float randomDisMin = 0, randomDisMax = 0;
  int32_t randomcount = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
};

// Backs away from the hatred target at its own speed while turning to face it, then sprints along its
// facing at moveRatio times its speed until Move_NextDurationTime. Ends at once without a target.
class AIMove1009 : public AIMoveBase {
 public:
  explicit AIMove1009(EntityBase* entity, const char* className = "AIMove1009");

  float starttime = 0;              // s
  float Move_NextDurationTime = 0;  // s: the end of the move
  float Move_BackTime = 0;          // s: the end of the back-off
  bool bBack = false;               // the sprint has begun
  std::string runString = "Run";    // the clip "Run" plays during the sprint
  float runAniSpeed = 0;            // added to "Run"'s speed factor at the sprint
  float Move_NextX = 0, Move_NextY = 0;

  virtual float moveRatio() const;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  virtual void SetHatred() {}
  virtual void OnSprintUpdate() {}
  virtual void OnBackEvent() {}

 private:
  bool backSlowed = false;  // "Run" slowed for this run's back-off
};

class AIMove1012 : public AIMove1009 {
 public:
  explicit AIMove1012(EntityBase* entity) : AIMove1009(entity, "AIMove1012") {}

 protected:
  void SetHatred() override {}
};

// A longer back-off and a faster sprint that fires bullets from the body's LeftBullet anchor on a
// repeating timer, each heading `step` degrees on from the last.
class AIMoveSpiralSprint : public AIMove1009 {
 public:
  float moveRatio() const override;

  int32_t mTimeID = -1;
  float angle = 0;  // degrees

 protected:
  AIMoveSpiralSprint(EntityBase* entity, const char* className, float interval, float step, bool armor);
  void OnInitBase() override;
  void OnEnd() override;
  void OnBackEvent() override;

 private:
  void Fire();
  AIMoveEmitter emitter;
  float interval_ = 0;  // s
  float step_ = 0;      // degrees
  bool armor_ = false;  // super armor for the whole run
};

class AIMove1047 : public AIMoveSpiralSprint {
 public:
  explicit AIMove1047(EntityBase* entity);
};

class AIMove1057 : public AIMoveSpiralSprint {
 public:
  explicit AIMove1057(EntityBase* entity);
};

// Backs away from the hatred target at 0.3 of its speed for 1 s, then charges along its facing at
// twice its speed with its hit colliders on, until 2 s. Ends at once without a target.
class AIMove1005 : public AIMoveBase {
 public:
  explicit AIMove1005(EntityBase* entity);

  float starttime = 0;      // s
  float Move_BackTime = 0;  // s
  bool bBack = false;
  float Move_NextX = 0, Move_NextY = 0;
  float Move_NextDurationTime = 0;  // s

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { AIMoveEnd(); }

 private:
  void Aim();
  bool backSlowed = false;
};

// A dash of `time` s at 2.8 times the entity's speed, at the hatred target with the chance
// move2playertatio (else along a random heading), with super armor and a trail effect; the entity
// coasts 0.5 s on its last velocity, then stops with "Idle". Takes the hero when it hates no one.
class AIMove1008 : public AIMoveBase {
 public:
  AIMove1008(EntityBase* entity, float move2playertatio, int32_t time, const char* className = "AIMove1008");
  ~AIMove1008() override;

  float Move_NextTime = 0;  // s: the dash's start
  float Move_NextX = 0, Move_NextY = 0;
  bool isStart = false;
  float time = 0;  // s
  float move2playertatio = 0;
  // The trail effect shown during the dash; none once it went back to its pool.
  engine::GameObject* Effect() const;

  virtual int32_t MoveEffectID() const;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;

 private:
  void ReturnEffect();
  engine::Ref<engine::Object> effect;  // a GameObject
};

class AIMove1032 : public AIMove1008 {
 public:
  AIMove1032(EntityBase* entity, float move2playerratio, int32_t time)
      : AIMove1008(entity, move2playerratio, time, "AIMove1032") {}
  int32_t MoveEffectID() const override;
};

// The dash shedding a bullet 5030 every 0.3 s of frame time, 1 unit up, at a random whole heading; the
// bullets keep coming while it coasts.
class AIMove1036 : public AIMove1008 {
 public:
  AIMove1036(EntityBase* entity, float move2playerratio, int32_t time);

  float perattacktime = 0;      // s
  float attackcurrenttime = 0;  // s

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
};

// The dash leaving a bullet 1058 from its EffectMask anchor every createdis units it is moved, each
// heading 70 to 110 degrees on from the last. A createdis of 0 or less leaves none.
class AIMove1056 : public AIMove1008 {
 public:
  AIMove1056(EntityBase* entity, int32_t time, float move2playerratio, float createdis);

  float createdis = 0;   // units
  float currentdis = 0;  // units
  float angle = 0;       // degrees

 protected:
  void OnInitBase() override;
  void OnEnd() override;

 private:
  void Fire();
  AIMoveEmitter emitter;
};

// The owner of a charge's collision probe: a pooled object under the entity, its capsules (one per kind
// of obstacle) as wide as the entity, reporting every collision to the move until it is taken down.
class AIMoveProbe {
 public:
  ~AIMoveProbe() { Destroy(); }
  void Make(EntityBase* entity, std::function<void(const engine::Collision&)> enter);
  void Destroy();
  engine::GameObject* Object() const;

 private:
  engine::Ref<engine::Object> mObject;  // a GameObject
};

// An endless run along a random diagonal that rebounds off what its probe touches (not off stones and
// water when the entity flies over them), the body turned at once.
class AIMove1007 : public AIMoveBase {
 public:
  explicit AIMove1007(EntityBase* entity) : AIMoveBase(entity, "AIMove1007") {}

  static constexpr const char* COLLIDER_RESOURCE = "Game/SkillPrefab/CollisionCtrl1007";
  float Move_NextX = 0, Move_NextY = 0;
  engine::GameObject* ProbeObject() const { return mCollision.Object(); }
  void CollisionEnter(const engine::Collision& collision);

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;

 private:
  void Steer();
  engine::Ref<engine::Object> lastwall;
  AIMoveProbe mCollision;
};

// A charge that turns to its hatred target, then runs along its facing at 3 times its speed, losing
// 0.4 at each rebound off the room's walls and stones; ends 1 s after the third rebound or at the next
// wall touched before that.
class AIMove1028 : public AIMoveBase {
 public:
  explicit AIMove1028(EntityBase* entity) : AIMoveBase(entity, "AIMove1028") {}

  static constexpr const char* COLLIDER_RESOURCE = "Game/SkillPrefab/CollisionCtrl1007";
  bool bRotateOver = false;
  int32_t reboundcount = 0;
  float Move_NextX = 0, Move_NextY = 0;
  float mEndStartTime = 0;  // s
  float mEndTime = 0;       // s
  engine::GameObject* ProbeObject() const { return mCollision.Object(); }
  void CollisionEnter(const engine::Collision& collision);

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;

 private:
  void Steer();
  engine::Ref<engine::Object> lastwall;
  AIMoveProbe mCollision;
};

// A straight run toward where the hatred target stood, shedding a bullet 5046 every 0.3 s of frame
// time 2 units up at a random heading, for `time`; then "Idle".
class AIMove1043 : public AIMoveBase {
 public:
  AIMove1043(EntityBase* entity, int32_t time);

  float Move_NextTime = 0;  // s
  float Move_NextX = 0, Move_NextY = 0;
  bool isStart = false;
  float time = 0;      // s
  float movetime = 0;  // s since the last bullet

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
};

// A rush along the current facing at 6 times the entity's speed with super armor, for `time`.
class AIMove1048 : public AIMoveBase {
 public:
  AIMove1048(EntityBase* entity, int32_t time);

  float startTime = 0;  // s
  bool bStartMove = false;
  float time = 0;  // s

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { AIMoveEnd(); }
};

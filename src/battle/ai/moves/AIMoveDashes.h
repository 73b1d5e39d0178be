// The dashes and charges the behaviour classes build into their trees: the straight run placed directly
// (AIMove1004) and the back-off-then-sprint charge (AIMove1009) with its variants (AIMove1012, and the
// sprints that spiral bullets out, AIMove1047 and AIMove1057). Every change a run makes to the "Run"
// state (clip, speed factor) and to super armor goes through the move's ledger, so a run ended at any
// phase leaves the entity as it found it. Declared here because the behaviours construct them.
#pragma once
#include <cstdint>
#include <string>

#include "src/battle/ai/moves/AIMoveBase.h"

// A straight run of a drawn 5 to 7 units along a random heading, pushed by the entity's own speed
// without the stick; near a wall the heading is drawn again until the free run is at least 2 units or
// the retries are spent.
class AIMove1004 : public AIMoveBase {
 public:
  explicit AIMove1004(EntityBase* entity) : AIMoveBase(entity, "AIMove1004") {}

  float movedis = 0;  // units covered
  float alldis = 0;   // units of the run
  float randomDisMin = 5, randomDisMax = 7;
  int32_t randomcount = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;

 private:
  static constexpr int32_t kRetries = 5;
  static constexpr float kShortest = 2.0f;  // units: a shorter free run is drawn again
  static constexpr float kBack = 0.1f;      // units the wall cast starts behind the entity
};

// Backs away from the hatred target at its own speed while turning to face it, then sprints along its
// facing at moveRatio times its speed until Move_NextDurationTime. Ends at once without a target.
class AIMove1009 : public AIMoveBase {
 public:
  explicit AIMove1009(EntityBase* entity, const char* className = "AIMove1009") : AIMoveBase(entity, className) {}

  float starttime = 0;                 // s
  float Move_NextDurationTime = 1.2f;  // s: the end of the move
  float Move_BackTime = 0.5f;          // s: the end of the back-off
  bool bBack = false;                  // the sprint has begun
  std::string runString = "Run";       // the clip "Run" plays during the sprint
  float runAniSpeed = 0.5f;            // added to "Run"'s speed factor at the sprint
  float Move_NextX = 0, Move_NextY = 0;

  virtual float moveRatio() const { return 14.0f; }

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  virtual void SetHatred() {}
  virtual void OnSprintUpdate() {}
  virtual void OnBackEvent() {}

  static constexpr float kBackAniSpeed = -0.5f;  // "Run"'s speed factor change during the back-off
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
  ~AIMoveSpiralSprint() override { StopTimer(); }
  float moveRatio() const override { return 24.0f; }

  int32_t mTimeID = -1;
  float angle = 0;  // degrees

 protected:
  AIMoveSpiralSprint(EntityBase* entity, const char* className, float interval, float step, bool armor);
  void OnInitBase() override;
  void OnEnd() override;
  void OnBackEvent() override;

 private:
  void Fire();
  void StopTimer();
  float interval_ = 0;  // s
  float step_ = 0;      // degrees
  bool armor_ = false;  // super armor for the whole run
  static constexpr int32_t kBulletID = 5061;
};

class AIMove1047 : public AIMoveSpiralSprint {
 public:
  explicit AIMove1047(EntityBase* entity) : AIMoveSpiralSprint(entity, "AIMove1047", 0.05f, 22.0f, true) {}
};

class AIMove1057 : public AIMoveSpiralSprint {
 public:
  explicit AIMove1057(EntityBase* entity) : AIMoveSpiralSprint(entity, "AIMove1057", 0.2f, 44.0f, false) {}
};

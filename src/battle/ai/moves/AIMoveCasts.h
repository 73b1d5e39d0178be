// The casts in place: moves that stand where a move would stand in a behaviour tree but do not move
// their entity; they play a spell and release bullets on a fixed timeline. Fire rain on two skill
// animations (AIMove1037), meteors (AIMove1038), a barrage at the hatred target (AIMove1041) and an aimed
// laser behind a warning line (AIMove1051). Clips they change go through the ledger; queues, listeners,
// the charge effect and the line are given back at every end.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "src/battle/ai/moves/AIMoveBase.h"
#include "src/battle/ai/moves/AIMoveFlight.h"

class RedLinesCtrl;

// Wind-up, then three fire bullets at random empty cells with the strike animation; ends with it.
class AIMove1037 : public AIMoveBase {
 public:
  explicit AIMove1037(EntityBase* entity);
  std::string skillname;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;

 private:
  void OnWindUpEnd();
  void OnStrikeEnd();
  ai::MoveTuning tune;
  ai::SkillEndWait wait;
  bool mStrikeDue = false;  // the wind-up has ended; the strike starts this frame
};

// Eight meteors falling on random empty cells, 0.3 s apart.
class AIMove1038 : public AIMoveBase {
 public:
  explicit AIMove1038(EntityBase* entity);
  int32_t attackcount = 0;

 protected:
  void OnInitBase() override;
  void OnEnd() override;

 private:
  ai::MoveTuning tune;
  ai::MoveTimeline action;
};

// Thirty bullets sprayed at the hatred target, 0.1 s apart, turning to it all along.
class AIMove1041 : public AIMoveBase {
 public:
  explicit AIMove1041(EntityBase* entity);
  std::string ContinuousName;
  int32_t count = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;

 private:
  void Fire();
  ai::MoveTuning tune;
  ai::MoveTimeline action;
  bool mRan = false;
};

// Aims at the nearest opponent for redshowtime s behind a warning line, holds for delaytime s, fires
// one laser and ends 0.4 s later. Without a target it waits, charge effect on the hand, until its AI
// ends it.
class AIMove1051 : public AIMoveBase {
 public:
  AIMove1051(EntityBase* entity, float redshowtime, float delaytime);
  ~AIMove1051() override;
  EntityBase* target = nullptr;
  float redshowtime = 0, delaytime = 0, updatetime = 0;
  std::unique_ptr<RedLinesCtrl> mLineCtrl;
  engine::Ref<engine::GameObject> effect;
  bool bCreateBullet = false;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;

 private:
  void Release();
  ai::MoveTuning tune;
  engine::Ref<engine::Object> mTargetAlive;
};

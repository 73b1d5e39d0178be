// End conditions measured on game time from the moment they are made (bullets, entity parts, AI moves).
// ConditionTime ends once its time has passed on Updater::AliveTime, so it stands still while paused.
#pragma once

class ConditionBase {
 public:
  ConditionBase();
  virtual ~ConditionBase() = default;
  virtual void Init() = 0;
  virtual bool IsEnd() { return true; }

  float starttime = 0.0f;
};

class ConditionTime : public ConditionBase {
 public:
  ConditionTime() { Init(); }
  void Init() override {}
  bool IsEnd() override;

  float time = 0.0f;  // seconds, set by the creator
};

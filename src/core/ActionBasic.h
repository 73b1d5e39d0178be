// An action queue: small timed steps run one after another from the frame updater (wait, wait in real
// time, call back, show the input mask, several steps side by side). The monster AI, the hero's drop-in,
// battle widgets and the currency fly-in are built on it. At most one action advances per frame: an
// action that ends in the frame it starts is removed then, and the next one starts in the next frame.
// ActionBattle is the same queue bound to one entity, its waits counted on the entity's own clock.
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class EntityBase;
class UpdaterRegistration;

class ActionBasic {
 public:
  class ActionBase {
   public:
    virtual ~ActionBase() = default;

    // Start: nothing when the action ended in this very frame or is running; else OnInit and the start
    // checks (a check answering false ends it at once).
    void Init();
    // Step: ends instead when ConditionUpdate answers true; held while ConditionContinue answers false.
    void Update();
    void End();
    // OnForceEnd, then End; nothing for an ended action.
    void ForceEnd();
    void Reset();
    bool IsEnd() const { return mIsEnd; }

    std::string name;
    EntityBase* m_Entity = nullptr;
    std::function<bool()> ConditionBase;
    std::function<bool(const std::any&)> ConditionBase1;
    std::any ConditionBase1Data;
    std::function<bool()> ConditionUpdate;
    std::function<bool()> ConditionContinue;
    int32_t mEndFrame = -1;
    bool mIsEnd = false;
    bool isInit = false;

   protected:
    virtual void OnInit() = 0;
    virtual void OnUpdate() {}
    virtual void OnForceEnd() = 0;
    virtual void OnEnd() {}
    virtual void OnEnd1() {}
  };

  // A wait on one of the updater's clocks: ends once waitTime <= clock - startTime.
  class ActionClockWait : public ActionBase {
   public:
    float startTime = 0.0f;
    float waitTime = 0.0f;

   protected:
    explicit ActionClockWait(float (*clock)()) : clock_(clock) {}
    void OnInit() override { startTime = clock_(); }
    void OnUpdate() override {
      if (waitTime <= clock_() - startTime) End();
    }
    void OnForceEnd() override {}

   private:
    float (*clock_)();
  };

  // On Updater::AliveTime: stands still while paused.
  class ActionWait : public ActionClockWait {
   public:
    ActionWait();
  };

  // On Updater::unscaleAliveTime: runs on while paused.
  class ActionWaitIgnoreTime : public ActionClockWait {
   public:
    ActionWaitIgnoreTime();
  };

  // Calls, each only when set: action, actionbool(resultbool), actionint(resultint),
  // actionstring(resultstring); then ends.
  class ActionDelegate : public ActionBase {
   public:
    std::function<void()> action;
    std::function<void(bool)> actionbool;
    bool resultbool = false;
    std::function<void(int32_t)> actionint;
    int32_t resultint = 0;
    std::function<void(const std::string&)> actionstring;
    std::string resultstring;

   protected:
    void OnInit() override;
    void OnForceEnd() override {}
  };

  // Children run side by side; ends in the frame in which the last of them ends. Without children it
  // never ends by itself.
  class ActionParallel : public ActionBase {
   public:
    void Add(std::shared_ptr<ActionBase> action) { list.push_back(std::move(action)); }
    std::vector<std::shared_ptr<ActionBase>> list;
    int32_t endCount = 0;

   protected:
    void OnInit() override { endCount = 0; }
    void OnUpdate() override;
    void OnForceEnd() override;
  };

  // Shows (or hides) the input mask by one count; then ends.
  class ActionShowMaskUI : public ActionBase {
   public:
    bool show = true;

   protected:
    void OnInit() override;
    void OnForceEnd() override {}
  };

  // The concrete base of move actions and widget actions: does nothing of its own.
  class ActionUIBase : public ActionBase {
   protected:
    void OnInit() override {}
    void OnForceEnd() override {}
  };

  ActionBasic();
  ActionBasic(const ActionBasic&) = delete;
  ActionBasic& operator=(const ActionBasic&) = delete;
  // Drops the queue's registrations with the updater.
  virtual ~ActionBasic();

  // Registers the queue's step on the updater (the unscaled list when IgnoreTimeScale, so it runs while
  // paused); then OnInit1. Calling it twice makes the queue step twice per frame.
  void Init(bool IgnoreTimeScale);
  // OnDeInit, ActionClear, then the registration is removed.
  void DeInit();
  // Empties the queue without ending any action.
  void ActionClear();
  void AddAction(std::shared_ptr<ActionBase> action);
  void AddActionWait(float waitTime);
  void AddActionIgnoreWait(float waitTime);
  void AddActionDelegate(std::function<void()> action);
  void AddActionWaitDelegate(float waitTime, std::function<void()> action);
  void AddActionIgnoreWaitDelegate(float waitTime, std::function<void()> action);
  int32_t GetActionCount() const { return actionCount; }

  std::vector<std::shared_ptr<ActionBase>> actionList;
  int32_t actionCount = 0;
  int32_t actionIndex = 0;
  bool mIgnoreTimeScale = false;
  std::shared_ptr<ActionBase> update_action;

 protected:
  virtual void OnInit1() {}
  virtual void OnDeInit() {}
  // The per-frame step (the frame time is not used by the base).
  virtual void OnUpdate(float delta);
  virtual void OnActionClear() {}

 private:
  std::unique_ptr<UpdaterRegistration> step_;
  // Expires with the queue: a step asks it after each callback, which may have destroyed the queue.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  // Counts the clears: a step whose callback cleared the queue leaves the refilled queue whole.
  uint32_t clears_ = 0;
};

// A plain queue for battle widgets.
class ActionUpdateCtrl : public ActionBasic {};

class ActionBattle {
 public:
  class ActionBase : public ActionBasic::ActionUIBase {};

  // Ends once waitTime <= the entity's AliveTime - startTime: it stands still while the entity is stunned.
  class ActionWait : public ActionBattle::ActionBase {
   public:
    float startTime = 0.0f;
    float waitTime = 0.0f;

   protected:
    void OnInit() override;
    void OnUpdate() override;
  };

  ActionBattle();
  ActionBattle(const ActionBattle&) = delete;
  ActionBattle& operator=(const ActionBattle&) = delete;
  virtual ~ActionBattle();

  // Stores the entity, registers on the scaled list, then OnInits.
  void Init(EntityBase* entity);
  // ActionClear, removes the registration, then OnDeInit.
  void DeInit();
  void ActionClear();
  void AddAction(std::shared_ptr<ActionBasic::ActionBase> action);
  void AddActionWait(float waitTime);
  void AddActionDelegate(std::function<void()> action);
  void AddActionWaitDelegate(float waitTime, std::function<void()> action);
  int32_t GetActionCount() const { return actionCount; }

  std::vector<std::shared_ptr<ActionBasic::ActionBase>> actionList;
  int32_t actionCount = 0;
  int32_t actionIndex = 0;
  std::shared_ptr<ActionBasic::ActionBase> update_action;
  EntityBase* m_Entity = nullptr;

 protected:
  virtual void OnInits() {}
  virtual void OnDeInit() {}
  virtual void OnUpdate(float delta);
  virtual void OnActionClear() {}

 private:
  std::unique_ptr<UpdaterRegistration> step_;
  // Expires with the queue: a step asks it after each callback, which may have destroyed the queue.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  // Counts the clears: a step whose callback cleared the queue leaves the refilled queue whole.
  uint32_t clears_ = 0;
};

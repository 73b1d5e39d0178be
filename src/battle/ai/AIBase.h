// A monster's behaviour: the AI of one entity, chosen by the class name "AI" + the entity's ClassID.
// It keeps a cyclic list of top-level nodes built once by its class's OnInit and runs them one after
// another for ever; the node kinds below (sequence, choices, waits, attacks, rotations, callbacks) and
// the move actions (AIMoveBase) are its vocabulary. Owned by the entity's logic (EntityCallBase).
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ClassRegistry.h"
#include "engine/base/RegisteredName.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "src/core/ActionBasic.h"

class EntityBase;
class EntityMonsterBase;
class EntityAttackBase;

class AIBase : public ActionBasic, public engine::RegisteredName {
 public:
  using Node = std::shared_ptr<ActionBasic::ActionBase>;

  // A summoned child of this behaviour is gone.
  struct RemoveCallData {
    int32_t entityId = 0;
    engine::Vector3 deadpos;
  };

  // Choose[cond](ResultTrue | ResultFalse): cond asked once at start; either child may be none.
  class ActionChoose : public ActionBasic::ActionBase {
   public:
    std::function<bool()> Condition;
    Node ResultTrue;
    Node ResultFalse;
    bool bResult = false;

   protected:
    void OnInit() override;
    void OnUpdate() override;
    void OnForceEnd() override;

   private:
    Node Chosen() const { return bResult ? ResultTrue : ResultFalse; }
  };

  // Children in order, each after the previous ended; stands still while the room does not run.
  class ActionSequence : public ActionBasic::ActionBase {
   public:
    void AddAction(Node node);
    std::vector<Node> list;
    int32_t count = 0;
    int32_t index = 0;

   protected:
    void OnInit() override { index = 0; }
    void OnUpdate() override;
    void OnForceEnd() override;
  };

  // Waits an integer number of ms drawn from [min, max) at each start.
  class ActionWaitRandom : public ActionBasic::ActionBase {
   public:
    int32_t min = 0;  // ms
    int32_t max = 0;  // ms
    float startTime = 0.0f;
    float waitTime = 0.0f;  // seconds

   protected:
    void OnInit() override;
    void OnUpdate() override;
    void OnForceEnd() override {}
  };

  class ActionMove : public ActionBasic::ActionBase {
   public:
    int32_t moveId = 0;
    std::function<void(int32_t)> action;

   protected:
    void OnInit() override;
    void OnForceEnd() override {}
  };

  class ActionDivide : public ActionBasic::ActionBase {
   public:
    int32_t entityId = 0;
    int32_t count = 0;
    std::function<void(int32_t, int32_t)> action;

   protected:
    void OnInit() override;
    void OnForceEnd() override {}
  };

  class ActionCall : public ActionBasic::ActionBase {
   public:
    struct ActionCallData {
      int32_t entityId = 0;
    };
    ActionCallData data;
    std::function<void(const ActionCallData&)> action;

   protected:
    void OnInit() override;
    void OnForceEnd() override {}
  };

  // Turns to a heading; ends once the attack control says the turn is over.
  class ActionRotate : public ActionBasic::ActionBase {
   public:
    float angle = 0.0f;  // degrees
    bool bRotate = false;

   protected:
    void OnInit() override { bRotate = true; }
    void OnUpdate() override;
    void OnForceEnd() override {}
    virtual float FirstAngle() { return angle; }
  };

  // As ActionRotate, toward an entity fixed at build time.
  class ActionRotateToEntity : public ActionRotate {
   public:
    engine::Ref<engine::Object> target;  // an EntityBase

   protected:
    float FirstAngle() override;
  };

  class ActionRotateToPos : public ActionRotate {
   public:
    engine::Vector3 pos;

   protected:
    float FirstAngle() override;
  };

  // Tracks an entity for `time` seconds.
  class ActionRotateTime : public ActionBasic::ActionBase {
   public:
    engine::Ref<engine::Object> target;  // an EntityBase
    float time = 0.0f;
    float mTime = 0.0f;

   protected:
    void OnInit() override { mTime = time; }
    void OnUpdate() override;
    void OnForceEnd() override {}
  };

  // Turns toward the hatred target (unless bRotate is false), then attacks through a controller; ends
  // when the attack is over.
  class ActionAttack : public ActionBasic::ActionBase {
   public:
    int32_t attackId = 0;  // a WeaponStat id
    AIBase* m_AIBase = nullptr;
    bool bAttackSpecial = false;
    bool bRotate = true;
    bool bPlayAttack = false;

   protected:
    void OnInit() override;
    void OnUpdate() override;
    void OnForceEnd() override {}
  };

  // Random{w1 A, w2 B, ...}: one child by weight at each run; a force-ended run keeps its pick.
  class ActionChooseRandom : public ActionBasic::ActionBase {
   public:
    void AddAction(int32_t weight, Node node);
    std::vector<Node> actionList;
    std::vector<int32_t> weightList;
    int32_t allWeight = 0;
    int32_t actionCount = 0;
    int32_t currentIndex = -1;

   protected:
    void OnInit() override {}
    void OnUpdate() override;
    void OnForceEnd() override;

   private:
    int32_t Pick() const;
  };

  // ChooseIf{[if C1] A | [if C2] B | C}: the first child whose start condition holds or that has none.
  class ActionChooseIf : public ActionBasic::ActionBase {
   public:
    void AddAction(Node node);
    std::vector<Node> list;
    int32_t count = 0;
    int32_t index = 0;

   protected:
    void OnInit() override;
    void OnUpdate() override;
    void OnForceEnd() override;
  };

  AIBase();
  ~AIBase() override;

  // The registry of behaviours by class name; a class created through it reports that name.
  static engine::ClassRegistry<AIBase>& Registry() { return engine::ClassRegistry<AIBase>::Instance(); }
  template <typename T>
  static void RegisterClass(engine::ClassRegistry<AIBase>& registry, const std::string& name) {
    registry.Register(name, NamedMaker{name, &MakeAs<T>});
  }

  // One factory type for every behaviour class, so that a file registering twenty classes instantiates
  // std::function once, not twenty times; the typed part is a plain function per class.
  struct NamedMaker {
    std::string name;
    std::unique_ptr<AIBase> (*make)();
    std::unique_ptr<AIBase> operator()() const {
      std::unique_ptr<AIBase> ai = make();
      ai->SetClassName(name);
      return ai;
    }
  };
  template <typename T>
  static std::unique_ptr<AIBase> MakeAs() {
    return std::make_unique<T>();
  }

  // The behaviour of an entity kind: the class "AI" + classId, reporting that name; none (one developer
  // log line per id and battle) when no class has the name.
  static std::unique_ptr<AIBase> CreateFor(int32_t classId);

  virtual void SetEntity(EntityBase* entity);
  EntityBase* GetEntity() const { return m_Entity; }
  virtual void DeadBefore() { OnDeadBefore(); }
  // Force-ends the current top-level node when it is a move action.
  virtual void RemoveMove();
  // A summoned unit of this AI is gone: one place of its id is free again and, for a unit that stands,
  // its summon-grid cell (also for ids without limits, as units a tower placed).
  virtual void RemoveCall(const RemoveCallData& data);

  // --- Attacks ---
  void Attack(int32_t AttackID, bool bRotate);
  void AttackSpecial(int32_t AttackID, bool bRotate);
  void RemoveAttack();
  // No controller holds the attack back and the entity has left its attack states.
  bool GetAttackEnd() const;
  EntityAttackBase* CurrentAttack() const { return mEntityAttack.get(); }

  // --- Conditions ---
  bool GetIsAlive() const;
  bool GetHaveHatred() const;

  // --- Builders (each node bound to this AI's entity unless said) ---
  Node GetActionWait(const std::string& name, int32_t waitTime);
  std::shared_ptr<ActionWaitRandom> GetActionWaitRandom(const std::string& name, int32_t min, int32_t max);
  std::shared_ptr<ActionAttack> GetActionAttack(const std::string& name, int32_t attackId, bool rotate);
  std::shared_ptr<ActionAttack> GetActionAttackSpecial(const std::string& name, int32_t attackId, bool rotate);
  // Seq(Attack; WaitRandom); a waitmaxtime of -1 means waittime.
  std::shared_ptr<ActionSequence> GetActionAttackWait(int32_t attackID, int32_t waittime, int32_t waitmaxtime);
  Node GetActionDelegate(std::function<void()> action);
  std::shared_ptr<ActionSequence> GetActionWaitDelegate(int32_t time, std::function<void()> action);
  Node GetActionRemoveMove();
  Node GetActionRemoveAttack();
  std::shared_ptr<ActionRotate> GetActionRotate(float angle);
  std::shared_ptr<ActionRotateToEntity> GetActionRotateToEntity(EntityBase* target);
  std::shared_ptr<ActionRotateToPos> GetActionRotateToPos(engine::Vector3 pos);

  // --- Summons ---
  // The limits and counters of one summoned entity id.
  class CallData {
   public:
    CallData(int32_t callid, int32_t alivecount, int32_t count, int32_t percount, int32_t rmin, int32_t rmax)
        : CallID(callid), MaxAliveCount(alivecount), MaxCount(count), perCount(percount), radiusmin(rmin), radiusmax(rmax) {}
    int32_t CallID = 0;
    int32_t MaxAliveCount = 0;
    int32_t MaxCount = 0;
    int32_t perCount = 0;
    int32_t radiusmin = 0, radiusmax = 0;  // cells
    int32_t CurAliveCount = 0;
    int32_t CurAllCount = 0;  // only grows

    void AddCall() {
      ++CurAliveCount;
      ++CurAllCount;
    }
    void RemoveCall() { --CurAliveCount; }
    bool GetCanCall() const { return CurAliveCount < MaxAliveCount && CurAllCount < MaxCount; }
    // The next wave: the least of perCount, what may still be made and the free places.
    int32_t GetCallCount() const;
  };

  // Overwrites the limits of an existing entry (its counters stay), else adds one.
  void InitCallData(int32_t callid, int32_t alivecount, int32_t count, int32_t percount, int32_t radiusmin, int32_t radiusmax);
  void InitCallData(const CallData& data);
  const CallData* GetCallData(int32_t callid) const;
  // Ids without an entry answer 0 or false and count nothing.
  bool GetCanCall(int32_t callid) const;
  int32_t GetCallCount(int32_t callid) const;
  int32_t GetAliveCount(int32_t callid, bool over) const;
  void AddCallCount(int32_t callid);
  void RemoveCallCount(int32_t callid);
  // Whether the entity id's kind stands still (Speed 0).
  static bool IsCallStand(int32_t entityid);

  // Call n: [alive] the "Call" clip, 0.4 of its length, one wave, the other 0.6.
  std::shared_ptr<ActionSequence> GetActionCall(int32_t entityId);
  std::shared_ptr<ActionSequence> GetActionCallInternal(int32_t entityId,
                                                        std::function<void(const ActionCall::ActionCallData&)> call);
  // One wave: each unit placed by CallStand or CallMove, each unit made counted.
  void Call(const ActionCall::ActionCallData& data);
  EntityBase* CallStand(const ActionCall::ActionCallData& data);
  EntityBase* CallMove(const ActionCall::ActionCallData& data);
  // Creates one unit; counts nothing.
  EntityBase* CallOneInternal(int32_t callid, engine::Vector3 pos, bool showcalleffect);
  EntityBase* CallOne(engine::Vector3 pos) { return CallOne(pos, true); }
  EntityBase* CallOne(engine::Vector3 pos, bool showeffect);
  EntityBase* CallOne(int32_t callid, engine::Vector3 pos) { return CallOneInternal(callid, pos, true); }
  // A free spot for a bullet summon: each ring of the entry tried once, every rejected summon-grid cell
  // given back at once; false when the rings hold no acceptable cell.
  bool GetRandomCall(int32_t entityid, const CallData& data, engine::Vector3& pos);
  // BulletCall n b: count, aim and fire the summon bullet at a spot chosen now. Adds nothing (one report)
  // when no spot is left, nothing (silently) for an id without an entry.
  void AddActionBulletCall(int32_t entityId, int32_t bulletid);

  // --- Splits ---
  // Replaces the entity by count children of entityid (one, unmoved, for a count below 2) that slide
  // apart from its place. The entity and this AI are torn down in the call: nothing of the AI may be
  // used after it.
  void Divide(int32_t entityid, int32_t count);
  Node GetActionDivide(const std::string& name, int32_t entityId, int32_t count);

  std::map<int32_t, CallData> mCallList;

  // Whether the running battle's room is in state Runing (false without a battle).
  static bool RoomRunning();

  // The start delays, in seconds.
  float mRoomTime = 0.0f;
  float mCreateNewTime = 0.3f;
  bool IsDelayTime = true;
  bool bLoopOnInit = false;
  float actionTime = 0.0f;

 protected:
  // Expires with the AI: a hook that ticks the base can tell whether the tick ended this AI.
  std::weak_ptr<int> Life() const { return aiLife_; }
  void OnInit1() override;
  void OnDeInit() override;
  void OnUpdate(float delta) override;
  void OnActionClear() override { actionIndex = 0; }

  // The hooks the AI classes override.
  virtual void OnInitOnce() {}
  virtual void OnInit() {}
  virtual void OnElite() {}
  virtual void OnAIDeInit() {}
  virtual void OnDeadBefore() {}

  // Clears the list, builds it again and appends the rebuild callback.
  void RecallOnInit();
  void RemoveCurrentAction();
  template <typename T>
  std::shared_ptr<T> Bind(std::shared_ptr<T> node, const std::string& name) {
    node->name = name;
    node->m_Entity = m_Entity;
    return node;
  }

  EntityBase* m_Entity = nullptr;
  EntityMonsterBase* m_MonsterEntity = nullptr;
  std::unique_ptr<EntityAttackBase> mEntityAttack;

 private:
  void Advance(int32_t k);
  Node RecallNode();

  // Expires with the AI: a node may end the entity (and this AI) in its own step.
  std::shared_ptr<int> aiLife_ = std::make_shared<int>(0);
};


// The movement controller of every entity that walks, owned by the entity (EntityBase::m_MoveCtrl):
// takes move commands as JoyData from the player's move stick or a monster's move actions, turns them
// into a velocity applied at every physics step, drives the "Run" and "Idle" animation events and the
// hero's wanted facing, and slides a knocked-back monster. For the player's hero it also shows the foot
// direction marker (the hero's hooks run when the entity is the hero).
// Two flags make three states: still, walking (both set), held but suspended by an attack (only
// bTouchMove). The velocity is zero whenever not walking, except during a knock-back.
#pragma once
#include <string>

#include "engine/base/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "src/battle/entity/EntityState.h"
#include "src/battle/entity/JoyData.h"

class EntityBase;

class MoveControl {
 public:
  MoveControl() = default;
  MoveControl(const MoveControl&) : MoveControl() {}  // a cloned entity starts unbound
  MoveControl& operator=(const MoveControl&) = delete;
  virtual ~MoveControl();

  void Init(EntityBase* entity);
  void Start() { RegisterJoyEvent(); }
  // Only for a hero entity and only once: the move stick's three events.
  void RegisterJoyEvent();
  void RemoveJoyEvent();
  void DeInit() { RemoveJoyEvent(); }

  void OnMoveStart(const JoyData& data);
  void OnMoving(const JoyData& data);
  void OnMoveEnd(const JoyData& data);
  void OnMoveEnd() { OnMoveEnd(m_JoyData); }
  void AIMoveStart(const JoyData& data) {
    if (!bMoveing) OnMoveStart(data);
  }
  void AIMoving(const JoyData& data) {
    if (bMoveing) OnMoving(data);
  }
  void AIMoveEnd(const JoyData& data) {
    if (bMoveing) OnMoveEnd(data);
  }
  // The attack controller suspends (false) and resumes (true) a held walk.
  void SetMoving(bool moving);
  void SetMovingInternal(bool value) { bMoveing = value; }
  bool GetMoving() const { return bMoveing; }
  bool GetTouchMove() const { return bTouchMove; }
  // One physics step of dt seconds: the knock-back or the walk, then the body's draw order.
  void UpdateProgress(float dt);
  void UpdateProgress();
  void ResetRigidBody() { MoveDirection = engine::Vector3(); }
  // The velocity rule; nothing unless a command is held and the entity is not knocked back.
  virtual void OnMoveSpeedUpdate();

  EntityBase* m_Entity = nullptr;
  bool bMoveing = false;
  bool bTouchMove = false;
  JoyData m_JoyData;
  bool bRegister = false;
  engine::Vector3 MoveDirection;  // world units per second
  float Moving_angle = 0.0f;
  engine::Vector3 Moving_dir;
  // The hero's foot marker (the "Direction" child of the hero's foot-direction object), may be empty.
  engine::Ref<engine::GameObject> footDirection;

  // The foot marker's local position for a stick state: the depth stretch undone, 60 stick units a unit.
  static engine::Vector3 FootMarkerPosition(const JoyData& data);

 protected:
  virtual void OnInit();
  virtual void MoveStartVirtual();
  virtual void MoveEndVirtual();
  virtual void MovingVirtual(const JoyData& data);

 private:
  void MoveStart(const std::string& action);
  void MoveEnd();
  void Moving(const JoyData& data);
  bool IsPlayerHero() const;
  bool IsAttacking() const;

  engine::Event<const JoyData&>::Token tokenStart_ = 0, tokenMoving_ = 0, tokenEnd_ = 0;
};

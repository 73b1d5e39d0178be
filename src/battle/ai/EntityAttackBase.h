// The short-lived controller of one monster attack: it drives the entity's attack control the way the
// hero's attack stick would. EntityAttack presses and releases at once; EntityAttack1007 and its kin aim
// behind a fan of warning lines and fire when the line time is up. Owned by the AI (AIBase.mEntityAttack)
// from the attack node's start until the next attack node, a RemoveAttack node or the AI's end.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ClassRegistry.h"
#include "src/battle/entity/JoyData.h"

class EntityBase;
class UpdaterRegistration;

class EntityAttackBase {
 public:
  EntityAttackBase();
  virtual ~EntityAttackBase();
  EntityAttackBase(const EntityAttackBase&) = delete;
  EntityAttackBase& operator=(const EntityAttackBase&) = delete;

  // The controllers by name ("EntityAttack" + attack id).
  static engine::ClassRegistry<EntityAttackBase>& Registry() {
    return engine::ClassRegistry<EntityAttackBase>::Instance();
  }

  void Init(EntityBase* entity, int32_t AttackID);
  // Unsubscribes, unregisters the step, then runs OnUnInstall.
  void UnInstall();
  // The aim toward the hatred target: direction (ground, normalised) and its heading.
  void UpdateAttackAngle();
  virtual void SetData(const std::vector<float>&) {}

  const std::string& ClassName() const { return mClassName; }
  void SetClassName(const std::string& name) { mClassName = name; }

  int32_t AttackID = 0;
  bool bEnd = true;
  EntityBase* m_Entity = nullptr;
  JoyData m_AttackData;
  bool bInit = false;
  std::function<void()> OnUnInstall;
  bool bRotate = true;
  bool bAddActionEnd = false;

 protected:
  virtual void OnInit() = 0;
  virtual void DeInit() {}
  virtual void Install() {}
  virtual void UpdateProcess(float delta) { (void)delta; }
  void UnregistAttackEnd();

 private:
  std::unique_ptr<UpdaterRegistration> step_;
  // The weapon's end hook holds a copy: it answers nothing once this controller unsubscribed or died.
  std::shared_ptr<bool> subscribed_;
  std::string mClassName = "EntityAttack";
};

// The plain attack: switches to the weapon of the attack id, presses the attack stick toward the
// hatred target (or along the current facing when bRotate is false) and releases it within Init.
class EntityAttack : public EntityAttackBase {
 protected:
  void OnInit() override;
  virtual void OnHatredTarget() {}

 private:
  void Release();
  bool bInstall = false;
};

class RedLinesCtrl;
// The warning lines an aimed shot shows now; none for other controllers or once the lines are gone.
const RedLinesCtrl* EntityAttackLines(const EntityAttackBase* attack);

// Registers the plain family and the aimed shots under their names.
void RegisterEntityAttacks(engine::ClassRegistry<EntityAttackBase>& registry);

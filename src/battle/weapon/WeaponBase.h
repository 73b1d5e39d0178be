// The weapon every attacking entity holds: it turns one attack into bullets (the volley the entity's
// attributes describe: forward row, backward row, diagonal pairs, side rows, repeated volleys), places
// each at the entity's fire anchor with a heading, gives it the payload and the target, and hooks the
// phases of the attack animation. One class per weapon id changes this by overriding the virtual steps;
// the plain WeaponBase is a complete weapon. A weapon id is also the id of the bullets it fires.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ClassRegistry.h"
#include "engine/base/RegisteredName.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "src/battle/entity/EntityBase.h"
#include "src/core/ActionBasic.h"
#include "src/core/SequencePool.h"

namespace engine {
class GameObject;
}
class BulletBase;
class UpdaterRegistration;
struct WeaponStat;

// A phase hook: callbacks run in the order added, over a copy (a callback may change the list).
class WeaponHook {
 public:
  void Add(std::function<void()> f) { list_.push_back(std::move(f)); }
  // Replaces every earlier callback.
  void Set(std::function<void()> f) {
    list_.clear();
    Add(std::move(f));
  }
  void Clear() { list_.clear(); }
  size_t Count() const { return list_.size(); }
  void operator()() const {
    const std::vector<std::function<void()>> copy = list_;
    for (const auto& f : copy)
      if (f) f();
  }

 private:
  std::vector<std::function<void()>> list_;
};

class WeaponBase : public engine::RegisteredName {
 public:
  static constexpr const char* kAttackPrev = "AttackPrev";
  static constexpr const char* kAttackEnd = "AttackEnd";

  WeaponBase();
  WeaponBase(const WeaponBase&) = delete;
  WeaponBase& operator=(const WeaponBase&) = delete;
  virtual ~WeaponBase();

  // The class registered as "Weapon" + id, else a plain WeaponBase (an id not known is reported);
  // initialised and installed for the entity. The entity keeps it as its m_Weapon.
  static std::unique_ptr<WeaponBase> InitWeapon(EntityBase* entity, int32_t id);
  static engine::ClassRegistry<WeaponBase>& Registry() { return engine::ClassRegistry<WeaponBase>::Instance(); }

  void Init(EntityBase* entity, int32_t weaponid);
  void Install();
  void UnInstall();
  void Attack(const std::vector<float>& args = {}) { OnAttack(args); }
  void CreateBullets();
  void CreateBullets_(int64_t count, float rotaoffset);
  void CreateBullets_Side(int64_t count);
  void CreateBullets_LeftRight(int64_t count);
  // Places and initialises one bullet (no payload, no target); none when the pool has no template.
  BulletBase* CreateBullet(engine::Vector3 offsetpos, float rota);
  // One complete shot: its own random spread, the base payload and the target with landing spread 1.
  BulletBase* CreateBulletOverride(engine::Vector3 offsetpos = {}, float rota = 0.0f);
  void SetTarget(EntityBase* target) { Target = target; }
  void SetDizzyCantRemove() { bDizzyRemove = false; }
  bool bAttackEndActionEnd() const { return _attackend_actionend; }
  void SetAttackEndActionEnd(bool value);
  void OnDizzy(bool value);
  void SetFlying(bool flying);
  void SetOrder(int32_t) {}
  // The base payload handed to a bullet.
  void SetBaseAttribute(BulletBase* bullet);
  virtual void AttackJoyTouchDown() {}
  virtual void AttackJoyTouchUp() {}

  // AttackSpeed of the row, or 1 for a row whose value cannot divide.
  float AttackSpeed() const;

  WeaponHook OnAttackStartStartAction;
  WeaponHook OnAttackStartEndAction;
  WeaponHook OnAttackEndStartAction;
  WeaponHook OnAttackEndEndAction;
  WeaponHook OnAttackInterruptAction;
  std::function<void()> OnBulletCache;
  WeaponHook Event_EntityAttack_AttackEnd;

  bool _attack_ani_end = false;
  bool _attackend_actionend = true;
  bool bInit = false;
  const WeaponStat* m_Data = nullptr;
  engine::Ref<EntityBase> m_Entity;
  int32_t BulletID = 0;
  std::string prevAttackPrev;
  std::string prevAttackEnd;
  int32_t ParabolaSize = 1;
  std::unique_ptr<ActionBasic> action;
  SequencePool mSeqPool;
  bool bClear = false;
  bool bDizzyRemove = true;
  engine::Ref<EntityBase> Target;

 protected:
  virtual void OnInit() {}
  virtual void OnInstall() {}
  virtual void OnUnInstall() {}
  virtual void OnAttack(const std::vector<float>& args);
  virtual void OnBulletCreate(BulletBase* bullet) {}

  bool IsHero() const;
  EntityBase* Entity() const { return m_Entity.get(); }

 private:
  void OnAttackEnd();
  void Event2EntityAttack();
  void UnInstallInternal(bool keepDizzy);

  engine::Event<bool>::Token mDizzyToken = 0;  // 0: not listening to the stun
  // Set from the first attack-end callback added at install, so it is added once whatever reinstalls.
  bool mAttackEndHooked = false;
};

// The line a dash or a jump takes: from the entity's place, distance units along its facing (x and y
// are the facing's sine and cosine).
struct DashLine {
  float x = 0.0f, y = 0.0f;
  engine::Vector3 from, to;
};
DashLine DashLineOf(EntityBase& entity, float distance);

// A dash during the wind-up: after delaytime the entity is pushed distance units along its facing over
// updatetime seconds; the end of the wind-up stops a dash not yet done.
class WeaponSprintBase : public WeaponBase {
 public:
  WeaponSprintBase();
  ~WeaponSprintBase() override;

  float distance = 2.0f;
  float delaytime = 0.4f;
  float updatetime = 0.1f;
  bool bStart = false;
  float starttime = 0.0f;
  float percent = 0.0f, percentbefore = 0.0f, percentchange = 0.0f;
  float x = 0.0f, y = 0.0f;
  engine::Vector3 startpos, endpos, currentmove;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  virtual void OnUpdateMove(float currentdis) {}

 private:
  void DashStart();
  void OnUpdate(float delta);
  std::unique_ptr<UpdaterRegistration> mUpdate;
};

// A summoning weapon: one complete shot, without a target, sent to the entity's summon point (set by its
// behaviour before the attack). Its bullet's class derives from BulletCallBase.
class WeaponCallBase : public WeaponBase {
 protected:
  void OnAttack(const std::vector<float>& args) override;
};

// Registers class T under name; the weapon it makes reports that name as its class name.
template <typename T>
void RegisterWeaponClass(engine::ClassRegistry<WeaponBase>& registry, const std::string& name) {
  registry.Register(name, [name] {
    auto weapon = std::make_unique<T>();
    weapon->SetClassName(name);
    return std::unique_ptr<WeaponBase>(std::move(weapon));
  });
}


// The building blocks of the monsters' and bosses' weapons. A monster weapon lives for one attack: the
// behaviour changes the weapon at the start of each attack, so whatever a class changes on its entity
// (an animation speed, a per-frame turn) is kept in a small ledger here and taken back exactly
// at uninstall, or when the weapon is dropped without one. The monster weapons that behave as a hero
// weapon derive from that weapon's class instead.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/battle/weapon/WeaponBase.h"

class WeaponMonsterBase : public WeaponBase {
 public:
  WeaponMonsterBase();
  ~WeaponMonsterBase() override;

  // The firing cries the bosses' volleys play.
  static constexpr int32_t kSoundCry = 2005001;
  static constexpr int32_t kSoundBurst = 2003004;

  // Registered while the entity turns toward its target each frame (tests ask for it).
  bool IsTurning() const { return mTurn != nullptr; }

 protected:
  void OnUnInstall() override;

  // One complete shot along the facing plus angle, from the spawn node plus (x sideways, z forward).
  BulletBase* Shot(float angle, float x = 0.0f, float z = 0.0f);
  // The same, spawned one unit out along its own heading.
  BulletBase* ShotOut(float angle);
  // A bullet placed at a world position: the full payload and the weapon's target.
  BulletBase* PlaceAt(engine::Vector3 position);
  // A free bullet of the others' pool with the plain payload, at a world position and world heading.
  BulletBase* FreeShot(int32_t bulletid, engine::Vector3 position, float yaw);
  // The payload a placed bullet carries: crit and the shooter's effects, its own attribute set.
  void SetFullAttribute(BulletBase* bullet);
  // Makes the bullet rebound off walls exactly n times.
  static void SetRebound(BulletBase* bullet, int32_t n);
  void PlaySound(int32_t soundid);

  // count steps on the action queue, step(i) each, each followed by a wait of wait seconds (none for a
  // wait of 0: the steps fall on consecutive frames); with waitAfterLast false the last has none. A
  // step of a dropped weapon does nothing.
  void Burst(int32_t count, float wait, std::function<void(int32_t)> step, bool waitAfterLast = true);
  // A step for a sequence or a queue: runs only while this weapon exists.
  std::function<void()> Guard(std::function<void()> f) const;

  // The entity's hatred target, none for a dead or missing entity.
  EntityBase* HatredTarget() const;
  // A per-frame callback named name turning the entity toward its target (toward the target's ground
  // heading when byHeading) while keep() answers true; it ends itself at the first false, at
  // StopTurning and at uninstall.
  void StartTurning(const std::string& name, std::function<bool()> keep = [] { return true; }, bool byHeading = false);
  void StopTurning();

  // The follow-through's speed changed by delta until uninstall.
  void ChangeAttackEndSpeed(float delta);
  void RestoreAttackEndSpeed();

 private:
  void TakeBack();

  std::shared_ptr<int> mLife = std::make_shared<int>(0);
  std::unique_ptr<UpdaterRegistration> mTurn;
  float mAttackEndDelta = 0.0f;
};

// A fixed volley (headings, sideways spawn offsets, an optional sound) fired once, or times times on
// the action queue with wait seconds after each (waitAfterLast false: none after the last).
class WeaponMonsterVolley : public WeaponMonsterBase {
 public:
  struct Shot_ {
    float angle = 0.0f;
    float x = 0.0f;
  };

 protected:
  void SetVolley(int32_t soundid, std::vector<Shot_> shots, int32_t times = 1, float wait = 0.0f, bool waitAfterLast = true);
  void SetFan(int32_t count, float allangle);
  void OnAttack(const std::vector<float>& args) override;
  // Volley number v; the plain volley plays the sound then fires the list.
  virtual void Volley(int32_t v);

  int32_t mSound = 0;
  std::vector<Shot_> mShots;
  int32_t mTimes = 1;
  float mWait = 0.0f;
  bool mWaitAfterLast = true;
};

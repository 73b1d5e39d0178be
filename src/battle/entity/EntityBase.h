// The root component of a battle entity and the hero's kind, in the thin form the app core needs until
// the battle entities are built: the entity's own clock, whether it is the hero, and its movement and
// attack controllers.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/HitStruct.h"
#include "src/battle/entity/AttackControl.h"
#include "src/battle/entity/MoveControl.h"

struct CharacterStat;
class AnimatorBase;
class AnimationCtrlBase;
class WeaponBase;
class BodyMask;
class HitEdit;
class HpSlider;

class EntityBase : public engine::Behaviour {
 public:
  virtual bool IsSelf() const { return false; }
  // The CharacterStat TypeID (31 is a pet).
  virtual int32_t GetEntityType() const { return m_Type; }
  virtual bool GetIsDead() const { return m_EntityData != nullptr && m_EntityData->CurrentHP <= 0; }

  // What the battle numbers tell the entity; neutral until the entity's presentation is built.
  virtual void OnWillDead() {}
  // The kill is credited to the killer (its kill events, the challenge's count); neutral for now.
  virtual void OnDeadCommands(EntityBase* /*killer*/) {}
  virtual void OnChangeHPAction(int64_t /*current*/, int64_t /*max*/, float /*fraction*/, int64_t /*counted*/,
                                int64_t /*overflow*/) {}
  virtual void OnFullHP() {}
  virtual void OnMaxHpUpdate(int64_t /*before*/, int64_t /*max*/) {}
  virtual void PlayEffect(int32_t /*fxId*/) {}
  virtual void PlaySound(int32_t /*soundId*/) {}
  // A command and its payload for the entity's controllers, in the order they were added; neutral
  // until the controllers are built.
  virtual void ExcuteCommend(EBattleAction /*action*/, const HitStruct& /*hs*/) {}
  virtual void ExcuteCommend(EBattleAction /*action*/, const BattleStruct::BuffStruct& /*buff*/) {}
  virtual void ExcuteCommend(EBattleAction /*action*/, const BattleStruct::DeadStruct& /*dead*/) {}
  // The Sound id this entity plays when hit (its CharacterStat HittedEffectID), 0 without a row.
  int32_t HittedEffectID() const;

  int32_t m_Type = 0;
  std::unique_ptr<EntityData> m_EntityData;

  // Seconds; grows by the scaled frame time in the entity's own steps, except while it is stunned.
  float AliveTime = 0.0f;
  MoveControl m_MoveCtrl;
  AttackControl m_AttackCtrl;

  // Movement and collision
  // Position: the root's world position while it exists, the last one known after.
  engine::Vector3 position() const;
  void SetPosition(engine::Vector3 p);
  // A push cut short by walls and obstacles (GetMoveDistance); nothing when the entity refuses pushes.
  void SetPositionBy(engine::Vector3 offset);
  // The movement controller's entry: nothing while stunned.
  void SelfMoveBy(engine::Vector3 offset);
  // What is left of offset against walls, stones and water (the hero's is left whole: its rigid body
  // slides along walls).
  engine::Vector3 GetMoveDistance(engine::Vector3 offset);
  void SetPositionByInternal(engine::Vector3 offset);
  virtual bool GetCanPositionBy() { return true; }
  virtual void OnSetPositionBy(engine::Vector3 /*offset*/) {}
  void SetFlying(bool fly);
  void SetFlyWater(bool fly);
  void SetFlyStone(bool fly);
  bool GetFlying() const { return bFlyStone; }
  // One obstacle collider ("Entity2Stone", "Entity2Water", "Entity2MapOutWall") off while flying.
  void SetFlyOne(const std::string& layer, bool fly);
  virtual void OnSetFlying(bool /*fly*/) {}
  void SetObstacleCollider(bool value);
  // Counted: every collider of the entity is on exactly while the count is above 0.
  virtual void SetCollider(bool enable);
  bool GetColliderEnable() const { return mColliderEnable; }
  void RemoveColliders();
  void SetTrigger(bool value);
  bool GetTrigger() const { return mTriggerCount > 0; }
  bool GetColliderTrigger() const { return GetTrigger(); }
  float GetColliderHeight() const;
  // The capsule radius of the body collider (0 without one).
  float GetCollidersSize() const;
  void SetCollidersScale(float scale);
  void SetBodyScale(float value);
  engine::Event<engine::Vector3> Event_PositionBy;
  engine::Vector3 _position;
  engine::Vector3 SetPositionBy_P;
  bool bFlyStone = false;
  bool bFlyWater = false;
  int32_t collidercount = 1;
  bool mColliderEnable = true;
  int32_t mTriggerCount = 0;
  // What the movement, attack, animation and presentation parts read of the root (its own parts land
  // with the root's build): model, body, HP bar, hit reaction, animation front, weapon, knock-back.
  // The owner of a summoned unit, pet or part body; none for the others.
  virtual const EntityBase* GetParentEntity() const { return nullptr; }
  // Leaves the registry, ends the controllers and the animation front, destroys the entity's object.
  void DeInit();
  bool GetIsInCamera() const;
  bool GetMeshShow() const { return true; }
  void SetCanHit(bool value) { bCanHit = value; }
  // The current target: a missing one, or a dead one that is not the hero, is replaced by the nearest.
  EntityBase* m_HatredTarget();
  void m_HatredTarget(EntityBase* target);
  // Sends "AttackEnd" to the machine and fires the weapon.
  void PlayAttack();
  void SetEulerAngles(engine::Vector3 angles) { _eulerAngles = angles; }
  engine::Vector3 eulerAngles() const { return _eulerAngles; }
  engine::Event<bool> OnMoveEvent;
  engine::Event<> Event_OnAttack;
  engine::Event<> OnSkillActionEnd;
  engine::Event<bool> OnPlayHittedAction;
  std::unique_ptr<AnimatorBase> m_AniCtrl;
  std::unique_ptr<AnimationCtrlBase> mAniCtrlBase;  // none without an action-state machine
  std::unique_ptr<WeaponBase> m_Weapon;
  engine::Ref<engine::GameObject> child;
  BodyMask* m_Body = nullptr;
  HitEdit* m_HitEdit = nullptr;
  HpSlider* m_HPSlider = nullptr;
  std::string HPSliderName = "HPSlider";
  const CharacterStat* m_Data = nullptr;
  bool m_bElite = false;
  bool bCanHit = true;
  EntityState m_State = EntityState::Normal;
  engine::Vector3 HittedDirection;  // unit knock-back direction x back ratio
  float HittedAngle = 0.0f;
  float HittedV = 0.0f;  // current knock-back speed
  engine::Ref<engine::Behaviour> m_HatredTargetP;  // weak: EntityBase is incomplete here
  EntityBase* m_HatredTargetRaw() const;
  engine::Vector3 _eulerAngles;
  // The objects that circle the entity (follow rings per follower id, spinners) and the part-body caps.
  struct PartBodyData;
  class RotateFollowData;
  class RotateClass;
  class RotateBallClass;
  EntityBase();
  ~EntityBase() override;
  void AddRotateFollow(EntityBase* entity);
  void RemoveRotateFollow(EntityBase* entity);
  engine::Vector3 GetRotateFollowPosition(EntityBase* entity);
  void SetRotateFollowIndex(int32_t key, int32_t index) { mRotateFollowIndex[key] = index; }
  int32_t GetRotateFollowIndex(int32_t key) const;
  std::map<int32_t, std::unique_ptr<RotateFollowData>> mRotateFollows;
  std::map<int32_t, int32_t> mRotateFollowIndex;
};

class EntityHero : public EntityBase {
 public:
  bool IsSelf() const override { return true; }
};

// The hero's attribute set built from hero stats and equipment.
class SelfAttributeData {
 public:
  void Init() { initialised = true; }
  bool initialised = false;
};

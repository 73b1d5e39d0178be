// The root of every fighting entity (hero, monsters, bosses, summoned units, pets, part bodies,
// towers): the behaviour on its template's root object. Built from one CharacterStat row by Init, it
// owns the entity's numbers, animation front, colliders, command handlers, action queue, weapon, model
// and HP bar, runs the entity's frame work, hands commands to its handlers and tears it all down
// again. Its events let skills, buffs, AI and screens follow what happens to it.
// Show, model, collider and super-armour requests are counters (on while above 0), so hide and show
// requests come in pairs.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/base/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "src/battle/entity/AttackControl.h"
#include "src/battle/entity/EntityCtrlBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityState.h"
#include "src/battle/entity/HitStruct.h"
#include "src/battle/entity/MoveControl.h"
#include "src/battle/entity/SkillArgs.h"
#include "src/core/ActionBasic.h"
#include "src/tables/GameEnums.h"

struct CharacterStat;
class AnimatorBase;
class AnimationCtrlBase;
class EntityHitCtrl;
class WeaponBase;
class BodyMask;
class HitEdit;
class HpSlider;
class BulletBase;
struct HittedData;
class SkillBase;
namespace engine {
struct Quaternion;
}

const char* EntityTypeName(EntityType type);


#define EntityBase_FIELDS(F) \
  F(std::string, ClassName) \
  F(std::string, HPSliderName, "HPSlider") \
  F(engine::Ref<engine::GameObject>, CantHitTarget) \
  F(engine::Ref<engine::GameObject>, HitTarget)

class EntityBase : public engine::Behaviour {
 public:
  EntityBase();
  // A clone from a template starts unbuilt, with no handlers or listeners.
  EntityBase(const EntityBase& other);
  ~EntityBase() override;

  // --- Build and teardown ---
  void Init(int32_t id);
  void DeInit();
  void DeInitLogic();
  void DeInitMesh(bool showeffect);

  // --- Commands and handlers ---
  void ExcuteCommend(EBattleAction action, const HitStruct& hs) { ExcuteCommend(action, CommandData(&hs)); }
  void ExcuteCommend(EBattleAction action, const BattleStruct::BuffStruct& buff) {
    ExcuteCommend(action, CommandData(&buff));
  }
  void ExcuteCommend(EBattleAction action, const BattleStruct::DeadStruct& dead) {
    ExcuteCommend(action, CommandData(&dead));
  }
  // Hands the command to every handler present at the start, in the order added; a handler removed
  // meanwhile shortens the walk.
  void ExcuteCommend(EBattleAction action, const CommandData& data);
  template <typename T>
  T* AddController();
  template <typename T>
  void RemoveController();
  void RemoveControllers();
  size_t ControllerCount() const { return ctrlsList.size(); }
  EntityCtrlBase* GetController(size_t index) const { return index < ctrlsList.size() ? ctrlsList[index].get() : nullptr; }

  // --- Weapon ---
  virtual void InitWeapon(int32_t WeaponID);
  void ChangeWeapon(int32_t WeaponID);
  void PlayAttack();

  // --- Show counters ---
  void ShowHP(bool show);
  void ShowMP(bool show);
  void ShowMesh(bool show);
  bool GetMeshShow() const { return showmeshcount > 0; }
  void ShowEntity(bool show);
  void ShowChallengeEntity(bool show);
  void ShowBodyModel(bool show);

  // --- Identity ---
  // The player's hero of the running battle; false when there is no battle registry.
  bool IsSelf() const;
  bool GetIsDead() const { return m_EntityData == nullptr || m_EntityData->CurrentHP < 1; }
  // Reported when still Invalid.
  EntityType Type() const;
  int32_t GetEntityType() const { return static_cast<int32_t>(m_Type); }
  void SetEntityType(EntityType type);
  void SetElite(bool elite) { m_bElite = elite; }
  bool IsElite() const { return m_bElite; }
  EntityState State() const { return m_State; }
  engine::GameObject* Child() const { return child.get(); }
  int32_t CallID() const { return mCallID; }
  engine::Vector3 CallEndPos() const { return mCallEndPos; }
  void SetCallID(int32_t id, engine::Vector3 endpos) {
    mCallID = id;
    mCallEndPos = endpos;
  }
  // The facing's angles. A facing handed in as the model's world rotation has them worked out when they
  // are first read: the model turns most frames and the angles are read only when the entity shoots.
  engine::Vector3 eulerAngles() const;
  void SetEulerAngles(engine::Vector3 angles) {
    _eulerAngles = angles;
    facingDue_ = false;
    facingHeld_ = false;
  }
  void SetFacing(const engine::Quaternion& facing);
  engine::Rigidbody* rigid();
  const std::string& _name();
  engine::Vector3 position() const;
  bool GetIsInCamera() const;
  // The Sound id this entity plays when hit (its CharacterStat HittedEffectID), 0 without a row.
  int32_t HittedEffectID() const;

  // The current target: a missing one, or a dead one that is not the hero, is replaced by the nearest.
  EntityBase* m_HatredTarget();
  void m_HatredTarget(EntityBase* target);
  // The target as it stands, without the refresh.
  EntityBase* m_HatredTargetRaw() const { return static_cast<EntityBase*>(m_HatredTargetP.get()); }
  void AddHatredTarget(EntityBase*) {}
  void CurrentHPUpdate() {}

  // --- Hits, HP and death ---
  bool GetCanHitted() const;
  HittedData GetHittedData(bool bulletthrough, float bulletangle);
  HittedData GetHittedData(BulletBase* bullet);
  virtual void UpdateHittedTime();
  virtual bool SetHitted(const HittedData& data);
  void SetSuperArmor(bool value) { mSuperArmor += value ? 1 : -1; }
  bool GetSuperArmor() const { return mSuperArmor > 0; }
  engine::Vector3 GetHittedDirection() const { return HittedDirection; }
  void SetCanHit(bool value);
  void CantHitTargetShow(bool show);
  void PlayHittedSound();
  void PlaySound(int32_t soundid);
  engine::GameObject* PlayEffect(int32_t fxId);
  // Only while alive; damage restarts the hit interval.
  void ChangeHP(const HitStruct& hs);
  void ChangeHP(EntityBase* entity, int64_t HP);
  // No alive test: the resume and self-destroying monsters come this way.
  void ChangeHPMust(const HitStruct& hs);
  void ChangeHPMust(EntityBase* entity, int64_t HP);
  virtual void DeadCallBack();
  void DeadBefore() { OnDeadBefore(); }
  void StartDeadOffSet() { Dead_bPlay = true; }
  void UpdateDead();
  void InitBossHP();
  // Only kinds that can be bosses have boss HP; the root raises.
  virtual int64_t GetBossHP();

  // --- Splitting and room type ---
  const std::string& DivideID() const { return mDivideID; }
  // Once: a second id is ignored.
  void DivideID(const std::string& id);
  void DivideAction(float x, float z);
  void OnDivideUpdate(float delta);
  void RemoveDivideUpdate();
  void SetRoomType(int32_t roomtype);
  void SetEntityDivide(int32_t roomtype);

  // --- Events ---
  engine::Event<> Event_DeInit;
  engine::Event<> Event_OnAttack;
  engine::Event<bool> OnPlayHittedAction;
  engine::Event<EntityBase*, engine::Vector3> OnKillAction;
  engine::Event<EntityBase*, engine::Vector3> OnHitAction;
  engine::Event<> OnSkillActionEnd;
  engine::Event<> OnWillDead;
  engine::Event<int64_t, int64_t, float, int64_t, int64_t> OnChangeHPAction;
  engine::Event<int64_t, int64_t> OnMaxHpUpdate;
  engine::Event<bool> OnFullMPAction;
  engine::Event<EntityBase*> OnMonsterDeadAction;
  engine::Event<int32_t> OnLevelUp;
  engine::Event<int64_t> OnImmuneShield;
  engine::Event<int64_t> OnHpShield;
  engine::Event<const std::string&> OnHpShieldBreak;
  engine::Event<bool> OnMoveEvent;
  engine::Event<> OnMissAngel;
  engine::Event<> OnMissDemon;
  engine::Event<> OnMissSifu;
  engine::Event<> OnMissShop;
  engine::Event<> OnInBossRoom;
  engine::Event<EntityBase*, int64_t> OnHitted;
  engine::Event<int64_t> OnCrit;
  engine::Event<> OnFullHP;
  engine::Event<bool> OnDizzy;
  engine::Event<> OnMiss;
  engine::Event<EntityBase*> OnLight45;
  engine::Event<> OnUsingHeroSkill;
  engine::Event<> OnChangeBody;
  engine::Event<> OnForceCancelSkill;
  engine::Event<engine::Vector3> Event_PositionBy;

  // A developer switch: while set and the game runs, holding the space key makes every entity attack.
  static inline bool bDebugSpaceAttack = false;

  // --- Identity and table data ---
  PREFAB_FIELDS(EntityBase, EntityBase_FIELDS)
  int32_t ClassID = 0;
  const CharacterStat* m_Data = nullptr;
  EntityType m_Type = EntityType::Invalid;
  bool m_bElite = false;
  bool bCall = false;
  bool bDivide = false;
  std::string mDivideID;
  int32_t mCallID = 0;
  engine::Vector3 mCallEndPos;
  std::string _namep;

  // --- Owned parts ---
  std::unique_ptr<EntityData> m_EntityData;
  std::unique_ptr<AnimatorBase> m_AniCtrl;
  std::unique_ptr<AnimationCtrlBase> mAniCtrlBase;  // none without an action-state machine
  std::unique_ptr<EntityHitCtrl> mHitCtrl;
  std::vector<std::unique_ptr<EntityCtrlBase>> ctrlsList;
  std::unique_ptr<ActionBattle> mAction;
  MoveControl m_MoveCtrl;
  AttackControl m_AttackCtrl;

  // --- Movement and collision ---
  void SetPosition(engine::Vector3 p);
  // A push cut short by walls and obstacles (GetMoveDistance); nothing when the entity refuses pushes.
  void SetPositionBy(engine::Vector3 offset);
  // The movement controller's entry: nothing while stunned.
  void SelfMoveBy(engine::Vector3 offset);
  // What is left of offset against walls, stones and water (the hero's is left whole: its rigid body
  // slides along walls).
  engine::Vector3 GetMoveDistance(engine::Vector3 offset);
  void SetPositionByInternal(engine::Vector3 offset);
  void SetFlying(bool fly);
  void SetFlyWater(bool fly);
  void SetFlyStone(bool fly);
  bool GetFlying() const { return bFlyStone; }
  // One obstacle collider ("Entity2Stone", "Entity2Water", "Entity2MapOutWall") off while flying.
  void SetFlyOne(const std::string& layer, bool fly);
  void SetObstacleCollider(bool value);
  // Counted: every collider of the entity is on exactly while the count is above 0.
  virtual void SetCollider(bool enable);
  bool GetColliderEnable() const { return mColliderEnable; }
  void RemoveColliders();
  void SetTrigger(bool value);
  bool GetTrigger() const;
  bool GetColliderTrigger() const { return GetTrigger(); }
  float GetColliderHeight() const;
  // The capsule radius of the body collider (0 without one).
  float GetCollidersSize() const;
  void SetCollidersScale(float scale);
  void SetBodyScale(float value);
  // The owner of a summoned unit, pet or part body; none for the others.
  virtual const EntityBase* GetParentEntity() const { return nullptr; }
  engine::Vector3 _position;  // the last position known, read once the object is gone
  engine::Vector3 SetPositionBy_P;
  bool mColliderEnable = true;
  int32_t mTriggerCount = 0;

  // --- Orbiting objects: follow rings per follower id, spinners, part-body caps ---
  struct PartBodyData;
  class RotateFollowData;
  class RotateClass;
  class RotateBallClass;
  void AddRotateFollow(EntityBase* entity);
  void RemoveRotateFollow(EntityBase* entity);
  engine::Vector3 GetRotateFollowPosition(EntityBase* entity);
  void SetRotateFollowIndex(int32_t key, int32_t index) { mRotateFollowIndex[key] = index; }
  int32_t GetRotateFollowIndex(int32_t key) const;
  std::map<int32_t, std::unique_ptr<RotateFollowData>> mRotateFollows;
  std::map<int32_t, int32_t> mRotateFollowIndex;

  // What an owner keeps for its pets
  // The pet skills installed on this entity; BabiesClone installs each of them on the entity itself.
  void AddBabySkillID(int32_t id) { mBabySkillIds.push_back(id); }
  void RemoveBabySkillID(int32_t id);
  void BabiesClone();
  // The numbers "BabyArgs" gave, in order; 0 with a report for an index outside the list.
  void SetBabyArgs(int64_t value) { mBabyArgs.push_back(value); }
  int64_t GetBabyArgs(int32_t index) const;
  // Ground slots around the owner that pet moves hand out in turn (a negative index counts as 0).
  int32_t GetBabyGroundIndex() { return mBabyGroundIndex++; }
  engine::Vector3 GetBabyGroundPos(int32_t index) const;
  std::vector<int32_t> mBabySkillIds;
  std::vector<int64_t> mBabyArgs;
  int32_t mBabyGroundIndex = 0;

  // Skills, debuffs, effects at anchors, part bodies, rings, weapon hand, goods
  // Learned skills (one per id, recorded for the resume), the row's own skills (one per id), attribute
  // and stacking skills (repeats allowed); only learned skills can be removed one by one.
  void AddSkill(int32_t skillId, const SkillArgs& args = {});
  void AddSkillInternal(int32_t skillId, const SkillArgs& args = {});
  void BattleInInitSkill(int32_t skillId);
  void AddSkillAuto(int32_t skillId, const SkillArgs& args = {});
  void AddSkillAttribute(int32_t skillId, const SkillArgs& args = {});
  void AddSkillOverLying(int32_t skillId, const SkillArgs& args = {});
  void AddSkillBaby(int32_t skillId, const SkillArgs& args = {});
  void AddSkillTest(int32_t skillId);
  void RemoveSkill(int32_t skillId);
  const std::vector<int32_t>& GetSkillList() const { return skillidList; }
  void UnInstallAllSkills();
  // The debuff ids the entity's shots carry (repeats allowed); shared with shots still in flight.
  void AddDebuff(int32_t id);
  void RemoveDebuff(int32_t id);
  std::vector<int32_t>& GetDebuffList() { return *DebuffList; }
  void AddThunder2Round(EntityBase* target, int32_t debuffid, float ThunderRatio);
  void AddThunder2Round(EntityBase* target, int32_t debuffid, float ThunderRatio, float range);
  // A pooled "Effect/Attributes/ThunderLine" from this entity to `to`.
  void ThunderLineTo(EntityBase* to);
  // An Fx row's effect from the map-effect pool at the row's anchor (none for an unknown id).
  engine::GameObject* PlayEffect(int32_t fxId, engine::Vector3 pos);
  engine::GameObject* PlayEffect(int32_t fxId, engine::Vector3 pos, const engine::Quaternion& rotation);
  engine::GameObject* GetEffect(int32_t fxId) { return PlayEffect(fxId); }
  // The same for an effect path and anchor index (the row's Path and Node).
  engine::GameObject* PlayEffectAt(const std::string& path, int32_t node, engine::Vector3 pos,
                                   const engine::Quaternion& rotation);
  // 1 Body, 2 and 8 EffectMask, 3 HPMask, 4 FootMask, 5 HeadMask, 6 BulletHitMask, 7 the HP bar, 9 the
  // root; none otherwise (and none for a body anchor without a body).
  engine::Transform* GetKetNode(int32_t index);
  // 10 and up the body's extra fire points, 2 the root, 1 FootMask, else LeftBullet (the root without a body).
  engine::Transform* GetBulletCreateNode(int32_t index);
  // A part body of the id at pos under the battle, counted against its cap; none past the cap. The
  // entity that comes back is the template's root behaviour.
  EntityBase* CreatePartBody(int32_t partbodyid, engine::Vector3 pos, float time);
  void OnPartBodyRemove(int32_t partbodyid);
  const PartBodyData* GetPartBodyData(int32_t partbodyid) const;
  void AddNewRotateAttribute(engine::GameObject* o);
  void RemoveRotateAttribute(engine::GameObject* o);
  void AddNewRotateShield(engine::GameObject* o);
  void RemoveRotateShield(engine::GameObject* o);
  void AddNewRotateSword(engine::GameObject* o);
  void RemoveRotateSword(engine::GameObject* o);
  // Teardown: the rings and the follow groups stop turning.
  void StopRotates();
  void WeaponHandUpdate();
  // The same for a weapon row's id and node while the weapon is being installed.
  void WeaponHandUpdate(int32_t weaponid, int32_t weaponnode);
  virtual void WeaponHandShow(bool show);
  engine::GameObject* GetWeaponHand() const { return m_WeaponHand.get(); }
  void GetGoods(int32_t goodid);
  void BattleInGetGoods(int32_t goodid);
  // The body swap: the new body (and its object as the model) takes the old one's place, its clips
  // drive the action states when it has any; raises OnChangeBody.
  void ChangeBodyMask(BodyMask* body);
  // A transformation: the own body is hidden and put aside, a pooled copy of the model becomes the body;
  // nothing while already transformed or without a body. RestoreBody brings the own body back and
  // returns the model.
  void ChangeToModel(const std::string& model);
  void RestoreBody();
  std::map<int32_t, std::unique_ptr<SkillBase>> skillsList;
  std::vector<int32_t> skillidList;
  std::map<int32_t, std::unique_ptr<SkillBase>> skillsAutoList;
  std::vector<std::unique_ptr<SkillBase>> skillsAttributeList;
  std::vector<std::unique_ptr<SkillBase>> skillsOverlyingList;
  std::shared_ptr<std::vector<int32_t>> DebuffList = std::make_shared<std::vector<int32_t>>();
  std::map<int32_t, std::unique_ptr<PartBodyData>> mPartBodyList;  // made on first use from the settings
  int32_t PartBody_AliveCount = 0;
  int32_t PartBody_MaxCount = 10;
  std::unique_ptr<RotateBallClass> mRotateAttribute;
  std::unique_ptr<RotateBallClass> mRotateSword;
  std::unique_ptr<RotateClass> mRotateShield;
  engine::Ref<engine::GameObject> m_WeaponHand;
  std::unique_ptr<WeaponBase> m_Weapon;
  engine::Ref<engine::GameObject> child;
  BodyMask* m_Body = nullptr;
  HitEdit* m_HitEdit = nullptr;
  HpSlider* m_HPSlider = nullptr;

  // --- Counters and flags ---
  int32_t showhpcount = 1;
  int32_t showmeshcount = 1;
  int32_t collidercount = 1;
  int32_t mSuperArmor = 0;
  bool showchallenge = true;
  bool bCanHit = true;
  bool bFlyStone = false;
  bool bFlyWater = false;

  // --- Clocks (seconds) ---
  // The entity's own clock: grows by the scaled frame time except while the entity is stunned.
  float AliveTime = 0.0f;
  float HittedLastTime = -1e9f;  // battle time of the last damage

  // --- Hit reaction and death slide ---
  float HittedX = 0.0f;
  float HittedY = 0.0f;
  engine::Vector3 HittedDirection;
  float HittedAngle = 0.0f;
  float HittedV = 0.0f;
  EntityState m_State = EntityState::Normal;
  bool Dead_bPlay = false;
  int32_t Dead_PlayCount = 20;
  int32_t Dead_CurrentCount = 0;
  engine::Sequence mDeadSeq;

  // --- Split move ---
  engine::Vector3 dividemove;
  int32_t divide_frame = 0;
  int32_t divide_maxframe = 5;

 protected:
  void Update() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider* other) override { OnTriggerEnterExtra(other); }
  void OnTriggerExit(engine::Collider* other) override { OnTriggerExitExtra(other); }
  void OnCollisionEnter(const engine::Collision& collision) override { CollisionEnterExtra(collision); }
  void OnCollisionExit(const engine::Collision& collision) override { CollisionExitExtra(collision); }

  // --- The kinds' slots (the root does nothing unless said) ---
  virtual void StartInit() {}
  virtual void OnInitBefore() {}
  virtual void OnInit() {}
  virtual void OnDeInit() {}
  virtual void OnDeInitLogic() {}
  virtual void RemoveMove() {}
  // Removes the buff handler, then RemoveMove.
  virtual void OnDeadBefore();
  virtual void OnCreateModel() {}
  virtual void InitCharacter();
  virtual void UpdateProcess(float delta);
  virtual void UpdateFixed() {}
  virtual void OnSetFlying(bool fly) {}
  virtual HittedData OnHittedData(const HittedData& data, bool bulletthrough, float bulletangle);
  // Reports: the root has no hit anchor.
  virtual engine::Transform* GetHittedMask();
  virtual void OnTriggerEnterExtra(engine::Collider* other) {}
  virtual void OnTriggerExitExtra(engine::Collider* other) {}
  virtual void CollisionEnterExtra(const engine::Collision& collision) {}
  virtual void CollisionExitExtra(const engine::Collision& collision) {}
  virtual void OnChangeHP(EntityBase* entity, int64_t HP) {}
  virtual bool GetCanPositionBy() { return true; }
  virtual void OnSetPositionBy(engine::Vector3 offset) {}

 private:
  void UpdateName();
  void CreateModel();
  void CreateHP();
  void OnInitAfter();
  void MissBossHP();
  void RegisterController(EntityCtrlBase* ctrl);
  void UnregisterController(EntityCtrlBase* ctrl);
  // The show and death paths' collider switch: the counted SetCollider.
  void ColliderRequest(bool enable);
  // One step of the split move: a push cut short by walls and obstacles.
  void DivideStep(engine::Vector3 offset);

  // Handlers taken out while a command may still be running in them; dropped at the next frame.
  std::vector<std::unique_ptr<EntityCtrlBase>> ctrlsRemoved;
  engine::Ref<engine::Behaviour> m_HatredTargetP;  // an EntityBase
  engine::Ref<engine::Rigidbody> _rigid;
  mutable engine::Vector3 _eulerAngles;
  engine::Quaternion facing_;     // the last facing handed in, while facingHeld_
  bool facingHeld_ = false;       // _eulerAngles are (or are due to be) facing_'s
  mutable bool facingDue_ = false;  // facing_'s angles not worked out yet
  bool mDivideUpdate = false;
};

template <typename T>
T* EntityBase::AddController() {
  static_assert(std::is_base_of_v<EntityCtrlBase, T>, "handlers derive from EntityCtrlBase");
  auto ctrl = std::make_unique<T>();
  T* raw = ctrl.get();
  raw->OnStart(raw->mActionsList);
  raw->SetEntity(this);
  ctrlsList.push_back(std::move(ctrl));
  if (raw->UseUpdate()) RegisterController(raw);
  return raw;
}

template <typename T>
void EntityBase::RemoveController() {
  for (size_t i = ctrlsList.size(); i-- > 0;) {
    if (dynamic_cast<T*>(ctrlsList[i].get()) == nullptr) continue;
    std::unique_ptr<EntityCtrlBase> ctrl = std::move(ctrlsList[i]);
    if (ctrl->UseUpdate()) UnregisterController(ctrl.get());
    ctrl->OnRemove();
    ctrlsList.erase(ctrlsList.begin() + static_cast<std::ptrdiff_t>(i));
    ctrlsRemoved.push_back(std::move(ctrl));
    return;
  }
}

// Every projectile of the battle: the component on a pooled bullet object. Init starts a flight for an
// owner and a bullet id (its WeaponStat row), SetBulletAttribute gives it the shot's payload; each
// frame it hit-tests by sweeping its own collider shape along its path and then moves by its ballistic
// kind; it ends at its range, at a wall, on an entity, at its alive time or out of the room, and goes
// back to a pool. Per-id classes override the virtual steps. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/base/RegisteredName.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "src/core/ActionBasic.h"
#include "src/core/PauseObject.h"
#include "src/core/SequencePool.h"
#include "src/battle/entity/EntityBase.h"

namespace engine {
class BoxCollider;
class CapsuleCollider;
class Collider;
class GameObject;
class MeshRenderer;
class ParticleSystem;
class SphereCollider;
class TrailRenderer;
class Transform;
}  // namespace engine
class BulletLineCtrl;
class BulletManager;
class EntityManager;
class BulletTransmit;
class ConditionBase;
class ConditionTime;
struct WeaponStat;

#define BulletBase_FIELDS(F) \
  F(bool, bFlyRotate, true) \
  F(float, Parabola_MaxHeight, 2.0f) \
  F(float, triggerDelayTime, 1.0f) \
  F(float, HitSputter_hitratio, 0.5f)

// ClassName() is the name the template's class was registered under ("Bullet1001", "Bullet4003").
class BulletBase : public PauseObject, public engine::RegisteredName {
 public:
  // One touched object of a multi-hit bullet.
  struct TriggerData {
    float delaytime = 1.0f;
    float lastintime = 0.0f;
    engine::Ref<engine::GameObject> target;
    engine::Collider* collider = nullptr;
    int32_t lastinframe = -100;
    int32_t currentframe = -100;
    // Refreshed in this frame, and a new contact or a continuous one whose delay has passed.
    bool GetCanHit(int32_t frame, float now);
  };

  // The plain trail under the model's child "trail".
  class TrailCtrl {
   public:
    struct TrailWidth {
      float startWidth = 0.0f;
      float endWidth = 0.0f;
    };
    explicit TrailCtrl(engine::Transform* trailRoot);
    // A pooled bullet's next flight: the same renderers, their times, widths and layers read again as a
    // new control would read them, without looking them up or allocating.
    void Refresh();
    void TrailShow(bool show);
    void SetTrailTime(float ratio);
    float GetTrailTime() const;
    void UpdateTrailWidthScale(float scale);
    void Clear() {}

    bool bShow = false;
    engine::Ref<engine::GameObject> trail;
    std::vector<engine::TrailRenderer*> mTrailRenderers;
    std::vector<float> mTrailTime;
    std::vector<engine::MeshRenderer*> mTrailMeshs;
    std::vector<engine::ParticleSystem*> mTrailParticles;
    std::vector<TrailWidth> mTrailsWidth;
  };

  // Ties a bullet to the owner's previous one by a link line (BulletLineCtrl).
  class BulletLine {
   public:
    // Takes the line effect from the pool and starts it between the two bullets.
    void CreateBulletLine();
    void Init(BulletBase* bullet, BulletBase* lastbullet);
    // Ends the line (once) and forgets its control.
    void DeInit();

    engine::Ref<engine::GameObject> mBulletLine;
    engine::Ref<engine::Behaviour> mLineCtrl;  // a BulletLineCtrl
    engine::Ref<PauseObject> mBullet;      // a BulletBase
    engine::Ref<PauseObject> mLastBullet;  // a BulletBase
  };

  BulletBase();
  // A clone keeps what the template set (class name, timing and ratios) and starts without a flight.
  BulletBase(const BulletBase& other);
  ~BulletBase() override;

  // The battle-wide running number of flights; reset when a battle starts.
  static int32_t GetBulletID();
  static void ResetBulletID();

  // --- Flight set-up ---
  void Init(EntityBase* entity, int32_t BulletID);
  virtual void SetBulletAttribute(std::unique_ptr<BulletTransmit> transmit);
  void UpdateBulletAttribute();
  void SetArgs(std::vector<float> args);
  virtual void SetTarget(EntityBase* entity, int32_t size);
  void SetPosFromTarget(float dis);
  // The owner's previous bullet; while the owner has the bullet-line effect the two are linked.
  void SetLastBullet(BulletBase* bullet);
  void CreateBulletLine();
  void SetRadius(float radius);
  void SetBoxEnableOnce(float starttime);
  void BulletModelShow(bool show);
  void AddCantHit(EntityBase* entity);
  void OnHitEvent(EntityBase* entity, float hittedAngle);
  void Catapult();

  // --- Queries ---
  int32_t BulletID() const { return bulletID; }
  bool GetInit() const { return bInit; }
  // The flight has ended (range, stop, wall) and at most lingers for its DeadDelay before its return.
  bool FlightEnded() const { return mFlightEnded; }
  EntityBase* GetEntity() const { return m_Entity; }
  bool GetLight45() const { return bLight45; }
  // Degrees about the vertical axis, from the object's rotation.
  float Yaw() const;
  std::vector<float> GetBuffArgs() { return OnGetBuffArg(); }
  float FrameDistance() const;
  engine::Vector3 GetMoveDirection(float angle) const;
  void UpdateMoveDirection();
  bool bMoveEnable() const { return bbMoveEnable; }
  // The frame of the last hit test.
  int32_t LastTestFrame() const { return mLastTestFrame; }
  const WeaponStat* Data() const { return m_Data; }
  BulletTransmit* Transmit() const { return mBulletTransmit.get(); }

  // --- Ends ---
  void DeInit();
  void DeInitDelay(float deaddelay);
  virtual void overDistance();
  void HitHero(EntityBase* entity);
  virtual void Cache();
  void BulletCache() { Cache(); }
  void CacheLater() { Cache(); }
  void BulletDestroy() { overDistance(); }
  void KillSequence() { mSeqPool.Clear(); }
  void FlyOver() {}
  void TrailShow(bool show);

  // --- Hit test (per frame) ---
  void TriggerTest();
  void TriggerTest_Base();
  void TriggerEnter1(engine::Collider* c);
  void HitWall(engine::Collider* c);
  void ExcuteReboundWall(engine::Collider* c);
  bool ExcuteArrowEject(EntityBase* entity);
  void HitCreate2(EntityBase* entity, float hittedAngle);
  void HitSputter(EntityBase* entity, float hittedAngle);

  // The pool the object was taken from, which keeps its return handler until it is given back.
  void SetSourcePool(BulletManager* pool, std::weak_ptr<int> life);
  BulletManager* SourcePool() const;

  // --- Events ---
  std::function<void()> OnBulletCache;
  std::function<void(EntityBase*)> OnKill;
  std::function<void()> OnHitSelf;
  std::function<void(engine::Collider*)> HitWallAction;
  std::function<void(bool)> OnTrailShowEvent;
  std::function<void(float)> meshAlphaAction;

  // --- Identity and row ---
  int32_t bulletID = 0;
  const WeaponStat* m_Data = nullptr;
  int32_t bulletids = 0;
  bool bInit = false;

  // --- Owner, payload, targets ---
  // The shooter, held weakly: one freed while its shot flies reads as none.
  engine::Ref<EntityBase> m_Entity;
  std::unique_ptr<BulletTransmit> mBulletTransmit;
  engine::Ref<EntityBase> Target;
  engine::Vector3 TargetPosition;
  std::vector<float> mArgs;
  engine::Ref<PauseObject> mLastBullet;  // a BulletBase
  std::unique_ptr<BulletLine> mBulletLine;  // the line to mLastBullet; its control is none once ended
  engine::Ref<EntityBase> mTrackTarget;
  bool bGetTrackTarget = false;

  // --- Motion ---
  bool bbMoveEnable = true;
  PREFAB_FIELDS(BulletBase, BulletBase_FIELDS)
  float bulletAngle = 0.0f;
  float moveX = 0.0f;
  float moveY = 1.0f;
  engine::Vector3 moveDirection;
  float mSpeed = 0.0f;
  float mSpeedRatio = 1.0f;
  float mDistance = 0.0f;
  float CurrentDistance = 0.0f;
  engine::Vector3 StartPosition;
  float StartPositionY = 0.0f;
  float PosFromStart2Target = 5.0f;
  // This flight's own copies of the table curves: a parabola's start height changes only its own arc.
  std::optional<engine::AnimationCurve> Parabola_Curve;
  std::optional<engine::AnimationCurve> Horizontal_Curve;
  std::unique_ptr<ConditionBase> mCondition;
  float bulletscale = 1.0f;
  float mAppliedScaleRatio = 1.0f;  // the size factor now in the payload's attack ratio
  bool bExcuteReboundWall = false;
  engine::Vector3 raycastPoint;
  float catapult_x = 0.0f, catapult_z = 0.0f, catapult_alpha = 0.0f, catapult_scale = 1.0f;

  // --- Colliders and hit bookkeeping ---
  std::vector<engine::BoxCollider*> boxList;
  std::vector<engine::SphereCollider*> sphereList;
  std::vector<engine::CapsuleCollider*> capsuleList;
  bool bBoxEnable = true;
  std::vector<engine::Ref<EntityBase>> mHitList;
  std::unordered_map<const engine::GameObject*, TriggerData> mTriggerList;
  float currentHitRatio = 1.0f;
  int32_t mReboundWallCount = 0, mReboundWallMaxCount = 0;
  int32_t mArrowEjectCount = 0, mArrowEjectMaxCount = 0;
  engine::Ref<engine::GameObject> mHitWall;
  bool bLight45 = false;

  // --- Model and presentation ---
  engine::Ref<engine::GameObject> mBulletModel;
  engine::Ref<engine::Transform> childMesh;
  engine::Vector3 childMesh_initpos;
  engine::MeshRenderer* childMeshRender = nullptr;  // below the model, which lives with the bullet
  engine::Ref<engine::Transform> rotateTran;
  engine::Ref<engine::Transform> shadow;
  engine::Ref<engine::GameObject> shadowGameObject;
  std::unique_ptr<TrailCtrl> mTrailCtrl;
  engine::Ref<engine::GameObject> trailattrobj;
  engine::Ref<engine::GameObject> headattrobj;
  SequencePool mSeqPool;
  std::unique_ptr<ActionBasic> action;

 protected:
  // --- The overridable steps, in the order of the base's slots ---
  void UpdateProcess() override;
  virtual bool bFlyCantHit() const { return false; }
  virtual bool bZScale() const { return false; }
  virtual void AwakeInit() {}
  virtual void StartInit() {}
  virtual void OnDeInit();
  virtual void OnInit() {}
  virtual void OnSetBulletAttribute() {}
  virtual void OnSetArgs() {}
  virtual void OnOverDistance() {}
  virtual void OnHitHero(EntityBase* entity) {}
  virtual void BoxEnable(bool enable);
  virtual std::vector<float> OnGetBuffArg() { return {}; }
  virtual void OnArrowEject(EntityBase* next) {}
  virtual void OnThroughTrailShow(bool show) {}
  virtual engine::Transform* GetTrailAttParent();
  virtual void TriggerExtra(engine::Collider* c);
  virtual void OnHitWall() {}
  virtual void OnUpdate();
  virtual void ParabolaOver();
  virtual void OnMove();
  // Once per flight, when it ends in play (range, landing, wall, a stop on an entity, alive time,
  // map bounds); never when a pool recalls the bullet at a door or a battle's teardown.
  virtual void OnFlightEnd() {}

  void Awake() override;
  void OnDestroy() override;

  void ShowDeadEffect();
  // What every return does before the object goes to a pool (classes that choose the pool call it).
  void DeInitData();
  engine::GameObject* PlayEffect(int32_t fxId, engine::Vector3 pos, engine::Vector3 euler);

 private:
  // The side a shooter or a struck entity fights on: 0 none, kHeroTeam the hero and its pets, 2 every
  // other entity.
  static constexpr int32_t kHeroTeam = 1;
  static int32_t Team(const EntityBase* entity);
  // The running battle's entity registry; none outside a battle.
  static EntityManager* Registry();
  static EntityBase* EntityByChild(engine::GameObject* object);

  void Init_Model();
  // The model's parts (shadow, child, rotate, trail) found once per model: a pooled bullet keeps its
  // model, so later flights reuse what the first one found.
  void FindModelParts();
  void CreateBulletEffect();
  void ThroughTrailShow(bool show);
  void TrailAttrShow(bool show);
  void HeadAttrShow(bool show);
  void RefreshParabola();
  void UpdateScale();
  void OnBulletTrack();
  void ShadowUpdate();
  void RotateDeal();
  void CheckFar();
  void CatapultStep(float delta);
  void ShadowShow(bool show);
  void RefreshTrigger(engine::Collider* c, int32_t frame);
  int32_t BulletLayerMask() const;
  bool IsOwnObject(const engine::GameObject* o) const;

  static inline int32_t sBulletIDs = 0;
  int32_t mLastTestFrame = 0;
  int32_t mLastSweepFrame = -1;
  bool mTestStarted = false;
  // Set once the flight has ended and waits for its return: the map-bounds end must not end it again,
  // or each repeat would restart the wait and the bullet would never go back to its pool.
  bool mFlightEnded = false;
  // An end with a delay waits for its return on the updater, as a queue of a wait and a call would,
  // without building one: the first step starts the wait, the step that finds it over makes the
  // return due, and the next step returns the bullet. The step is made once and stays the bullet's.
  enum class DeadDelay : uint8_t { None, Waiting, Started, Due };
  void DeadDelayStep();
  std::unique_ptr<class UpdaterRegistration> mDeadDelayStep;
  bool mDeadDelayOn = false;  // the step is on the updater
  DeadDelay mDeadDelay = DeadDelay::None;
  float mDeadDelayWait = 0.0f;
  float mDeadDelayStart = 0.0f;
  std::vector<engine::Collider*> mTouched;
  BulletManager* mSourcePool = nullptr;
  std::weak_ptr<int> mSourcePoolLife;
  std::unique_ptr<class UpdaterRegistration> mCatapultStep;
  // mCondition given up; an alive-time clock is kept for the next flight.
  void DropCondition();
  std::unique_ptr<ConditionTime> mSpareTime;
  bool mConditionIsTime = false;  // mCondition is the alive-time clock Init made
  std::string mCreateEffectOf;    // the row's CreatePath that mCreateEffectPath was made from
  std::string mCreateEffectPath;
  // The model whose parts are in shadow, childMesh, rotateTran and mTrailCtrl.
  engine::Ref<engine::GameObject> mPartsOf;
  bool mPartsFound = false;
  // What the shadow's place was last worked out from (its parent's height, turn and scale, the bullet's
  // turn): while they stay, the shadow's local place stays too and it only moves with its parent.
  struct ShadowKey {
    const engine::Transform* above = nullptr;
    float height = 0.0f;
    float turn[4] = {};
    float scale[3] = {};
    float heading[4] = {};
    // The world stamps of the parent and the bullet when the values above were read (0: none).
    uint64_t aboveStamp = 0;
    uint64_t headingStamp = 0;
  };
  std::optional<ShadowKey> mShadowKey;
  void NoteShadowStamps(ShadowKey& k, const engine::Transform* above);
};

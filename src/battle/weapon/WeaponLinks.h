// What bullets and weapons ask of the battle entities, their registry and presentation, and of the
// room: one table of calls, each with a default that works on a bare entity (its transform, its team
// from IsSelf, its numbers in EntityData) or gives the neutral answer. The entity side fills the rows
// it offers in its own install; tests set the rows their scene needs. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class EntityBase;
class BulletBase;
enum class EElementType : int32_t;

// The owner's numbers a shot copies when it leaves (EntityData's shot fields).
struct ShotNumbers {
  float BulletSpeed = 1.0f;
  int32_t mThroughEnemy = 0;
  float mThroughRatio = 1.0f;
  int32_t mHitCreate2 = 0;
  float mHitCreate2Percent = 0.0f;
  int32_t mBulletSputter = 0;
  EElementType ArrowTrailType{};
  EElementType ArrowHeadType{};
  bool BulletScale = false;  // the bullet-scale counter is above 0
};

struct WeaponLinks {
  // --- The entity ---
  std::function<bool(const EntityBase*)> IsSelf;
  // 0 none, 1 the hero's side, 2 everyone else.
  std::function<int32_t(const EntityBase*)> GetTeam;
  std::function<bool(const EntityBase*)> GetIsDead;
  // The entity's reaction to this bullet cannot take a hit (EHittedType eInvincible).
  std::function<bool(EntityBase*, BulletBase*)> IsInvincible;
  // The y angle of the entity's facing, degrees.
  std::function<float(const EntityBase*)> GetFacing;
  std::function<ShotNumbers(const EntityBase*)> GetShotNumbers;
  // The entity's own debuff list, shared so that a shot still in flight outlives its owner safely.
  std::function<std::shared_ptr<std::vector<int32_t>>(EntityBase*)> DebuffList;
  std::function<BulletBase*(EntityBase*)> GetLastBullet;
  std::function<void(EntityBase*, BulletBase*)> SetLastBullet;
  // Fire anchor of a CreateNode index, body anchor of a node index (none for 0).
  std::function<engine::Transform*(EntityBase*, int32_t)> GetBulletCreateNode;
  std::function<engine::Transform*(EntityBase*, int32_t)> GetKetNode;
  std::function<float(const EntityBase*)> GetBodyScale;
  std::function<void(EntityBase* hit, EntityBase* attacker)> AddHatredTarget;
  // The hero's speed factor for an enemy bullet near it or after its last hit.
  std::function<float(EntityBase* hero, BulletBase*)> GetBulletSpeedRatio;
  // Stun event: the callback hears true when the first stun starts, false when the last one ends.
  // Subscribe answers a token that Unsubscribe takes back (0: not subscribed).
  std::function<int32_t(EntityBase*, std::function<void(bool)>)> SubscribeDizzy;
  std::function<void(EntityBase*, int32_t)> UnsubscribeDizzy;
  // Attack animation: the clip a state ("AttackPrev", "AttackEnd") plays, set it, scale both states'
  // speed; HasAnimator false skips the clip and speed steps.
  std::function<bool(EntityBase*)> HasAnimator;
  std::function<std::string(EntityBase*, const std::string&)> GetAttackClip;
  std::function<void(EntityBase*, const std::string&, const std::string&)> SetAttackClip;
  std::function<void(EntityBase*, float)> InitWeaponSpeed;
  // (Re)places the hand-held model "Game/WeaponHand/WeaponHand{id}" at the weapon node; the model now held.
  std::function<engine::GameObject*(EntityBase*, int32_t weaponid, int32_t weaponnode)> WeaponHandUpdate;
  std::function<engine::GameObject*(EntityBase*)> GetWeaponHand;
  // Pushes the entity by a step, shortened at walls.
  std::function<void(EntityBase*, engine::Vector3)> SetPositionBy;
  std::function<engine::Vector3(EntityBase*)> GetCallEndPos;

  // --- The registry ---
  std::function<EntityBase*(engine::GameObject*)> GetEntityByChild;
  // Every registered entity (alive or not).
  std::function<std::vector<EntityBase*>()> Entities;
  std::function<EntityBase*(EntityBase* hit)> FindArrowEject;
  std::function<std::vector<EntityBase*>(EntityBase* centre, float range, float middleangle, float offsetangle,
                                         bool sameteam)>
      GetSectorEntities;
  std::function<EntityBase*(EntityBase* exclude)> FindTargetExclude;

  // Effect paths of an element's trail and head looks (empty: none).
  std::function<std::string(EElementType)> ElementTrailPath;
  std::function<std::string(EElementType)> ElementHeadPath;

  // --- Sounds, the room, the challenge ---
  std::function<void(int32_t soundid, engine::Vector3)> PlayBulletCreate;
  std::function<void(int32_t soundid, engine::Vector3)> PlayBulletDead;
  std::function<void(int32_t soundid, engine::Vector3)> PlayBulletHitWall;
  // Free cells within size cells of a position (the (2 size + 1) square), as world positions.
  std::function<std::vector<engine::Vector3>(engine::Vector3, int32_t size)> GetRoundEmpty;
  // Below 0 while the challenge does not hide monsters, else the hiding range.
  std::function<float()> Challenge_MonsterHideRange;

  static WeaponLinks& Get();
  // Every row back to its default.
  static void Reset();
};

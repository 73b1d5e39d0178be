// A per-battle pool of bullet objects by bullet id: idle objects wait inactive under the pool's parent
// and are handed out again; templates load once per id. Type 0 holds everyone else's bullets (under
// "BulletParent"), type 1 the hero's (under "PlayerBullet"). A repeating timer trims the ids unused for
// minutes. Owned by ReleaseManager; Release (or the pool's end) recalls every bullet still out.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

class BulletBase;
class BulletSlopeBase;
class EntityBase;

class BulletManager {
 public:
  explicit BulletManager(int32_t type);
  // The type follows the parent: the hero's pool parks under "PlayerBullet".
  explicit BulletManager(engine::Transform* (*parent)());
  ~BulletManager();
  BulletManager(const BulletManager&) = delete;
  BulletManager& operator=(const BulletManager&) = delete;

  void SetParent(engine::Transform* (*parent)()) { parent_ = parent; }

  // An idle object of the id re-activated, or a new copy of the id's template; none without a template.
  engine::GameObject* Get(int32_t bulletID);
  const engine::GameObject* GetClone(int32_t key);
  // Deactivates o under the parent and queues it; an object already queued stays once; past 99 queued
  // (or past the number still out, when more are out) it is destroyed.
  void Cache(int32_t bulletID, engine::GameObject* o);
  // The same, for a bullet that hands itself back (its object is not searched for it).
  void Cache(int32_t bulletID, engine::GameObject* o, BulletBase* bullet);
  // Every bullet taken from this pool and still out returns itself.
  void CacheAll();
  void Release();
  void KillSequence();
  float GetLastUseTime(int32_t key);
  void SetLastUseTime(int32_t key);
  void SetLastUseTime(int32_t key, float time) { mTimeList[key] = time; }
  void RemoveMoreBullets(std::deque<engine::Ref<engine::GameObject>>& queue, int32_t holdcount);

  BulletBase* CreateBulletInternal(EntityBase* entity, int32_t BulletID, engine::Vector3 position, float rota, bool clear,
                                   bool crit, bool effect);
  BulletBase* CreateBullet(EntityBase* entity, int32_t BulletID, engine::Vector3 position, float rota);
  BulletBase* CreateBullet(EntityBase* entity, int32_t BulletID);
  // A bullet of the id from the other pool at start (yaw 0, a plain payload) flying to end. Its template's
  // class is a BulletSlopeBase; for any other the bullet is reported and flies as its class does.
  BulletSlopeBase* CreateSlopeBullet(EntityBase* entity, int32_t BulletID, engine::Vector3 startpos, engine::Vector3 endpos);
  // The same with the payload's attack set.
  BulletSlopeBase* CreateSlopeBullet(EntityBase* entity, int32_t BulletID, engine::Vector3 startpos, engine::Vector3 endpos,
                                     int64_t attack);
  // Every falling shot asked of this pool (owner, id, start, end, attack), raised before it is fired.
  engine::Event<EntityBase*, int32_t, engine::Vector3, engine::Vector3, int64_t> Event_SlopeBullet;

  // A bullet taken from here forgets this pool (it went back elsewhere, or is gone).
  void Unhook(BulletBase* bullet);
  // The trim pass the timer runs, at the engine time now.
  void CheckTrim();
  void CheckTrim(float now);

  int32_t IdleCount(int32_t bulletID) const;
  // Bullets taken from this pool and not given back.
  size_t OutCount() const { return mOut.size(); }
  int32_t Type() const { return mType; }

  static constexpr int32_t perCount = 99;
  static constexpr int32_t RemoveTime = 180;
  static constexpr float kTickInterval = 1.3f;
  static constexpr float kPassInterval = 3.0f;

 private:
  void Hook(engine::GameObject* o);
  engine::Transform* Parent() const;

  engine::Transform* (*parent_)() = nullptr;
  std::map<int32_t, std::deque<engine::Ref<engine::GameObject>>> mBulletList;
  std::map<int32_t, const engine::GameObject*> mCloneList;
  // The queued objects by address: a return finds at once whether its object is queued already. An
  // entry of an object destroyed while queued reads empty and is swept past mIdleSweepAt.
  std::unordered_map<const engine::GameObject*, engine::Ref<engine::GameObject>> mIdle;
  size_t mIdleSweepAt = 256;
  std::unordered_set<BulletBase*> mOut;  // the return handlers of OnCache
  std::map<int32_t, float> mTimeList;
  std::map<int32_t, int32_t> mBulletCounts;
  int32_t mType = 0;
  int32_t stCount = 5;
  float checkTime = 0.0f;
  engine::Sequence seq_update;
  bool mReleased = false;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

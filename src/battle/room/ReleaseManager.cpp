#include "src/battle/room/ReleaseManager.h"

#include "src/core/GameLogic.h"
#include "src/battle/room/GameManager.h"
#include "src/core/GameNode.h"
#include "src/battle/room/BattlePools.h"
#include "src/battle/weapon/BulletManager.h"

ReleaseManager::ReleaseManager() = default;
ReleaseManager::~ReleaseManager() = default;

void ReleaseManager::Awake() { GameLogic::RegisterRelease(this, this); }

GameManager* ReleaseManager::Game() {
  if (!mGame) mGame = std::make_unique<GameManager>();
  return mGame.get();
}
EntityManager* ReleaseManager::Entity() {
  if (!mEntity) mEntity = std::make_unique<EntityManager>();
  return mEntity.get();
}
BulletManager* ReleaseManager::Bullet() {
  if (!mBullet) mBullet = std::make_unique<BulletManager>(&GameNode::m_BulletParent);
  return mBullet.get();
}
BulletManager* ReleaseManager::PlayerBullet() {
  if (!mPlayerBullet) mPlayerBullet = std::make_unique<BulletManager>(&GameNode::m_PlayerBullet);
  return mPlayerBullet.get();
}
EffectManager* ReleaseManager::Effect() {
  if (!mEffect) mEffect = std::make_unique<EffectManager>();
  return mEffect.get();
}
MapEffectManager* ReleaseManager::MapEffect() {
  if (!mMapEffect) mMapEffect = std::make_unique<MapEffectManager>();
  return mMapEffect.get();
}
EntityCacheManager* ReleaseManager::EntityCache() {
  if (!mEntityCache) mEntityCache = std::make_unique<EntityCacheManager>();
  return mEntityCache.get();
}
ReleaseModeManager* ReleaseManager::Mode() {
  if (!mMode) mMode = std::make_unique<ReleaseModeManager>();
  return mMode.get();
}

void ReleaseManager::Release() {
  if (mGame) mGame->Release();
  mGame.reset();
  mEntity.reset();
  mBullet.reset();
  mPlayerBullet.reset();
  mEffect.reset();
  mMapEffect.reset();
  mEntityCache.reset();
  mMode.reset();
}

#include "src/battle/weapon/BulletManager.h"

#include <string>

#include "engine/scene/GameObject.h"

namespace {
std::string BulletKey(int32_t id) { return "Bullet" + std::to_string(id); }
}  // namespace

engine::GameObject* BulletManager::Get(int32_t bulletID) { return pool_.Get(BulletKey(bulletID)); }
void BulletManager::Cache(int32_t bulletID, engine::GameObject* o) {
  pool_.Cache(BulletKey(bulletID), o, parent_(), 99);
}
int BulletManager::IdleCount(int32_t bulletID) const { return pool_.IdleCount(BulletKey(bulletID)); }


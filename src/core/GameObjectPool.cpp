/*
 * Keeps a map from key to pool and sends each call to the pool under its key. Creating a pool
 * fixes its template. From then on Get and Release go through the scene object pool, which calls
 * back into CreateNew, OnGet and OnRelease. DeletePool and Clear are the way out, and they destroy
 * the parked objects before the map entry goes.
 */
#include "src/core/GameObjectPool.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/core/ObjectPool.h"
#include "src/core/ResourceManager.h"

// The callbacks hold this pool's address, so a PoolCache must not be copied or moved; the map owns
// it by pointer for that reason.
GameObjectPool::PoolCache::PoolCache(engine::GameObject* origin_, engine::Transform* cacheParent_)
    : origin(origin_),
      cacheParent(cacheParent_),
      pool([this] { return CreateNew(); }, [this](engine::GameObject* o) { OnGet(o); },
           [this](engine::GameObject* o) { OnRelease(o); }) {}

engine::GameObject* GameObjectPool::PoolCache::CreateNew() {
  // The template is read afresh for each copy; once it is gone, CreateNew gives none.
  engine::GameObject* template_ = origin.get();
  return template_ ? engine::Object::Instantiate(template_) : nullptr;
}

void GameObjectPool::PoolCache::OnGet(engine::GameObject* o) {
  o->SetActive(true);
  o->transform()->SetParent(nullptr, true);
}

void GameObjectPool::PoolCache::OnRelease(engine::GameObject* o) {
  o->SetActive(false);
  o->transform()->SetParent(cacheParent.get(), true);
}

void GameObjectPool::PoolCache::OnDestroy() {
  for (engine::GameObject* o : pool.Parked()) engine::Object::Destroy(o);
  pool.ClearParked();
}

// The base starts without a template because the inactive copy is made in the body; a null
// resource leaves it empty.
GameObjectPool::ResourcePool::ResourcePool(const engine::GameObject* res_, engine::Transform* cacheParent_)
    : PoolCache(nullptr, cacheParent_), res(res_) {
  if (res != nullptr) {
    engine::GameObject* copy = engine::Object::Instantiate(res, cacheParent_);
    copy->SetActive(false);
    origin = copy;
  }
}

void GameObjectPool::ResourcePool::OnDestroy() {
  PoolCache::OnDestroy();
  // Only this kind destroys its template, since it made the copy itself; a CustomPool leaves the
  // caller's object alone.
  if (engine::GameObject* copy = origin.get()) engine::Object::Destroy(copy);
  origin.Reset();
  res = nullptr;
}

std::map<std::string, std::unique_ptr<GameObjectPool::PoolCache>>& GameObjectPool::cacheDict() {
  static std::map<std::string, std::unique_ptr<PoolCache>> dict;
  return dict;
}

bool GameObjectPool::HasPool(const std::string& path) { return cacheDict().count(path) > 0; }

void GameObjectPool::CreatePool(const std::string& path) {
  if (HasPool(path)) return;
  cacheDict()[path] = std::make_unique<ResourcePool>(ResourceManager::Load(path), Instance()->transform());
}

void GameObjectPool::CreatePool(const std::string& poolKey, engine::GameObject* obj) {
  if (HasPool(poolKey)) return;
  cacheDict()[poolKey] = std::make_unique<CustomPool>(obj, Instance()->transform());
}

engine::GameObject* GameObjectPool::Instantiate(const std::string& resPath) {
  CreatePool(resPath);
  return Get(resPath);
}

engine::GameObject* GameObjectPool::Get(const std::string& poolKey) {
  auto it = cacheDict().find(poolKey);
  return it == cacheDict().end() ? nullptr : it->second->Get();
}

bool GameObjectPool::Release(const std::string& poolKey, engine::GameObject* obj) {
  auto it = cacheDict().find(poolKey);
  if (it == cacheDict().end()) return false;
  it->second->Release(obj);
  return true;
}

void GameObjectPool::DeletePool(const std::string& path) {
  auto it = cacheDict().find(path);
  if (it == cacheDict().end()) return;
  // Must come before the erase: the pool's destructor is defaulted and destroys no scene objects
  // itself.
  it->second->OnDestroy();
  cacheDict().erase(it);
}

std::vector<std::string>* GameObjectPool::Clear() {
  std::vector<std::string>* keys = ListPool<std::string>::Get();
  // The keys are copied first because DeletePool erases map entries, which would break a loop
  // running over the map itself.
  for (const auto& entry : cacheDict()) keys->push_back(entry.first);
  for (const std::string& key : *keys) DeletePool(key);
  return keys;
}

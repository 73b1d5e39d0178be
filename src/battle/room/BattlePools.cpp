#include "src/battle/room/BattlePools.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/EntityAttachSettings.h"
#include "src/core/GameNode.h"
#include "src/core/ResourceManager.h"
#include "src/core/Updater.h"

namespace {
constexpr engine::Vector3 kParked{10000.0f, 0.0f, 0.0f};
constexpr const char* kTemplateSuffix = " (template)";
}

EffectManager::EffectManager() {
  Updater::AddUpdate("EffectManager.Trim", UpdateCallback::Of<&EffectManager::Tick>(this), false);
  timerOn_ = true;
}

EffectManager::~EffectManager() { Release(); }

engine::GameObject* EffectManager::Get(const std::string& key, engine::Transform* parent) {
  Path& path = mPaths[key];
  path.lastTaken = engine::Time::time();
  auto& queue = path.queue;
  while (!queue.empty()) {
    engine::GameObject* o = queue.front().get();
    queue.pop_front();
    if (o == nullptr) continue;
    mIdle.erase(o);
    o->SetActive(true);
    o->transform()->SetPosition(kParked);
    return o;
  }
  if (!path.cloneLoaded) {
    path.clone = ResourceManager::Store().LoadPrefab(key);
    path.cloneLoaded = true;
  }
  if (parent == nullptr) parent = GameNode::m_PoolParent();
  engine::GameObject* o = path.clone != nullptr ? engine::Object::Instantiate(path.clone, parent)
                                                : engine::GameObject::Create(key, parent);
  o->SetName(key);
  o->transform()->SetPosition(kParked);
  o->SetActive(true);
  return o;
}

void EffectManager::Cache(engine::GameObject* o, engine::Transform* parent) {
  if (o == nullptr) return;
  auto& queue = mPaths[o->name()].queue;
  if (auto idle = mIdle.find(o); idle != mIdle.end() && idle->second.get() == o) return;
  if (static_cast<int32_t>(queue.size()) >= perCount) {
    engine::Object::Destroy(o);
    return;
  }
  o->transform()->SetParent(parent != nullptr ? parent : GameNode::m_PoolParent());
  o->SetActive(false);
  queue.push_back(o);
  mIdle[o] = o;
  if (mIdle.size() >= mIdleSweepAt) {
    std::erase_if(mIdle, [](const auto& entry) { return entry.second.get() == nullptr; });
    mIdleSweepAt = std::max<size_t>(256, 2 * mIdle.size());
  }
}

int EffectManager::IdleCount(const std::string& key) const {
  auto it = mPaths.find(key);
  if (it == mPaths.end()) return 0;
  int n = 0;
  for (const auto& ref : it->second.queue) n += ref.get() != nullptr ? 1 : 0;
  return n;
}

void EffectManager::Tick(float delta) {
  tickClock_ += delta;
  while (tickClock_ >= kTrimInterval) {
    tickClock_ -= kTrimInterval;
    Trim();
  }
}

void EffectManager::Trim() {
  const float now = engine::Time::time();
  if (now - checkTime <= kTrimPass) return;
  checkTime = now;
  for (auto& [key, path] : mPaths) {
    auto& queue = path.queue;
    const float idle = now - path.lastTaken;
    auto count = mEffectCounts.find(key);
    const int32_t keep = count != mEffectCounts.end() ? count->second : stCount;
    auto trimTo = [this, &queue](int32_t most) {
      while (static_cast<int32_t>(queue.size()) > most) {
        if (engine::GameObject* o = queue.front().get()) {
          mIdle.erase(o);
          engine::Object::Destroy(o);
        }
        queue.pop_front();
      }
    };
    if (idle > RemoveTime) trimTo(keep);
    if (idle > RemoveTime + RemoveMoreTime) {
      const int32_t steps = static_cast<int32_t>((idle - RemoveTime - RemoveMoreTime) / RemoveMoreTime);
      trimTo(std::max(keep - steps, 0));
    }
  }
}

void EffectManager::Release() {
  if (timerOn_) {
    Updater::RemoveUpdate("EffectManager.Trim", UpdateCallback::Of<&EffectManager::Tick>(this));
    timerOn_ = false;
  }
  for (auto& [key, path] : mPaths)
    for (const auto& ref : path.queue)
      if (engine::GameObject* o = ref.get()) engine::Object::Destroy(o);
  if (engine::Transform* node = GameNode::m_PoolParent()) {
    for (int i = node->childCount() - 1; i >= 0; --i) engine::Object::Destroy(node->GetChild(i)->gameObject());
  }
  mPaths.clear();
  mIdle.clear();
}

// --- MapEffectManager ---

// By object, so that a battle with hundreds of hit effects in play finds one at once; `order` keeps the
// order they were handed out in.
struct MapEffectManager::UseLists {
  struct InUse {
    engine::Ref<engine::GameObject> ref;
    uint64_t order = 0;
  };
  struct List {
    std::unordered_map<const engine::GameObject*, InUse> objects;
    size_t sweepAt = 64;  // entries of objects destroyed while in use are swept past this size
  };
  std::map<std::string, List, std::less<>> paths;
  uint64_t handedOut = 0;
  // The idle objects by address, so that a return finds at once whether its object waits already; an
  // entry whose object was destroyed while idle reads empty and is swept past idleSweepAt.
  std::unordered_map<const engine::GameObject*, engine::Ref<engine::GameObject>> idle;
  size_t idleSweepAt = 256;
};

MapEffectManager::MapEffectManager()
    : perCount(EntityAttachSettings::Get().mapEffectPerCount), mUse(std::make_unique<UseLists>()) {}

MapEffectManager::~MapEffectManager() = default;

engine::GameObject* MapEffectManager::Get(const std::string& key, engine::Transform* parent) {
  if (parent == nullptr) parent = GameNode::m_PoolMapParent();
  auto idle = mEffectList.find(key);
  if (idle != mEffectList.end()) {
    // Objects destroyed by others while idle are skipped.
    while (!idle->second.empty()) {
      engine::GameObject* o = idle->second.front().get();
      idle->second.pop_front();
      if (o == nullptr) continue;
      mUse->idle.erase(o);
      if (o->destroyPending()) continue;
      o->SetActive(true);
      UseSet(key, o);
      return o;
    }
  }
  engine::GameObject* clone = GetClone(key);
  if (clone == nullptr) return nullptr;
  clone->SetActive(true);
  engine::GameObject* o = engine::Object::Instantiate(clone, parent);
  clone->SetActive(false);
  o->SetName(key);
  o->SetActive(true);
  UseSet(key, o);
  return o;
}

engine::GameObject* MapEffectManager::GetClone(const std::string& key) {
  auto it = mCloneList.find(key);
  if (it != mCloneList.end() && it->second) return it->second.get();
  if (mMissing.contains(key)) return nullptr;
  const engine::GameObject* prefab = ResourceManager::Store().LoadPrefab(key);
  if (prefab == nullptr) {
    mMissing.insert(key);
    return nullptr;
  }
  engine::GameObject* clone = engine::Object::Instantiate(prefab, GameNode::m_PoolMapParent());
  // Not named key: the template is no effect in play, and a search of the scene by path must not find it.
  clone->SetName(key + kTemplateSuffix);
  clone->transform()->SetPosition(kParked);
  clone->SetActive(false);
  mCloneList[key] = clone;
  return clone;
}

void MapEffectManager::Cache(engine::GameObject* o, engine::Transform* parent, bool useremove) {
  if (o == nullptr) return;
  // A second return of an object already waiting here must not queue it twice.
  if (IsIdle(o)) return;
  if (parent == nullptr) parent = GameNode::m_PoolMapParent();
  o->transform()->SetParent(parent);
  o->SetActive(false);
  // The path's in-use list is looked up once for the whole return.
  const std::string& key = o->name();
  auto use = mUse->paths.find(key);
  if (useremove && use != mUse->paths.end()) use->second.objects.erase(o);
  const int32_t inPlay = use != mUse->paths.end() ? static_cast<int32_t>(use->second.objects.size()) : 0;
  auto& queue = mEffectList[key];
  // While a path has more objects in play than the cap (a volley's hit sparks), returns wait for the
  // next takes instead of being destroyed and built again; a room change trims the surplus.
  if (static_cast<int32_t>(queue.size()) >= std::max(perCount, inPlay)) {
    engine::Object::Destroy(o);
    return;
  }
  queue.push_back(o);
  mUse->idle[o] = o;
  if (mUse->idle.size() >= mUse->idleSweepAt) {
    std::erase_if(mUse->idle, [](const auto& entry) { return entry.second.get() == nullptr; });
    mUse->idleSweepAt = std::max<size_t>(256, 2 * mUse->idle.size());
  }
}

void MapEffectManager::UseSet(const std::string& key, engine::GameObject* o) {
  if (o == nullptr) return;
  UseLists::List& list = mUse->paths[key];
  auto [it, added] = list.objects.try_emplace(o);
  // An entry under this address whose object is gone stands for nothing: the new object takes it.
  if (!added && it->second.ref.get() == o) return;
  it->second.ref = o;
  it->second.order = ++mUse->handedOut;
  if (list.objects.size() >= list.sweepAt) {
    std::erase_if(list.objects, [](const auto& entry) { return entry.second.ref.get() == nullptr; });
    list.sweepAt = std::max<size_t>(64, 2 * list.objects.size());
  }
}

void MapEffectManager::UseRemove(engine::GameObject* o) {
  if (o == nullptr) return;
  auto it = mUse->paths.find(o->name());
  if (it == mUse->paths.end()) return;
  it->second.objects.erase(o);
}

bool MapEffectManager::IsInUse(const engine::GameObject* o) const {
  if (o == nullptr) return false;
  auto it = mUse->paths.find(o->name());
  if (it == mUse->paths.end()) return false;
  auto entry = it->second.objects.find(o);
  return entry != it->second.objects.end() && entry->second.ref.get() == o;
}

bool MapEffectManager::IsIdle(const engine::GameObject* o) const {
  auto it = mUse->idle.find(o);
  return it != mUse->idle.end() && it->second.get() == o;
}

bool MapEffectManager::check_is_map_effect(const engine::GameObject* o) const {
  return o != nullptr && (IsInUse(o) || IsIdle(o));
}

void MapEffectManager::MapCache() {
  // The lists are taken out first: the returned objects leave the in-use bookkeeping for good, so no
  // object is idle and in use at once after a room change. Each path's objects go back in the order
  // they were handed out.
  std::map<std::string, UseLists::List, std::less<>> used = std::move(mUse->paths);
  mUse->paths.clear();
  std::vector<const UseLists::InUse*> back;
  for (auto& [key, list] : used) {
    back.clear();
    for (const auto& [object, entry] : list.objects)
      if (entry.ref.get() != nullptr) back.push_back(&entry);
    std::sort(back.begin(), back.end(), [](const UseLists::InUse* a, const UseLists::InUse* b) { return a->order < b->order; });
    for (const UseLists::InUse* entry : back)
      if (engine::GameObject* o = entry->ref.get()) Cache(o, GameNode::m_PoolMapParent(), false);
  }
  // What a busy path kept idle beyond the cap goes with the room: the last returned first.
  for (auto& [key, queue] : mEffectList) {
    while (static_cast<int32_t>(queue.size()) > perCount) {
      if (engine::GameObject* o = queue.back().get()) {
        mUse->idle.erase(o);
        engine::Object::Destroy(o);
      }
      queue.pop_back();
    }
  }
}

void MapEffectManager::Release() {
  MapCache();
  for (auto& [key, queue] : mEffectList)
    for (const auto& ref : queue)
      if (engine::GameObject* o = ref.get()) engine::Object::Destroy(o);
  if (engine::Transform* node = GameNode::m_PoolMapParent()) {
    for (int i = node->childCount() - 1; i >= 0; --i) engine::Object::Destroy(node->GetChild(i)->gameObject());
  }
  mUse->paths.clear();
  mUse->idle.clear();
  mEffectList.clear();
  mCloneList.clear();
  mMissing.clear();
}

int32_t MapEffectManager::IdleCount(const std::string& key) const {
  auto it = mEffectList.find(key);
  if (it == mEffectList.end()) return 0;
  int32_t n = 0;
  for (const auto& ref : it->second) n += ref.get() != nullptr ? 1 : 0;
  return n;
}

int32_t MapEffectManager::UseCount(const std::string& key) const {
  auto it = mUse->paths.find(key);
  if (it == mUse->paths.end()) return 0;
  int32_t n = 0;
  for (const auto& [object, entry] : it->second.objects) n += entry.ref.get() != nullptr ? 1 : 0;
  return n;
}

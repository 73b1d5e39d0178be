#include "src/battle/room/BattlePools.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "src/core/GameNode.h"
#include "src/core/ResourceManager.h"
#include "src/core/Updater.h"

namespace {
constexpr engine::Vector3 kParked{10000.0f, 0.0f, 0.0f};
}

EffectManager::EffectManager() {
  Updater::AddUpdate("EffectManager.Trim", UpdateCallback::Of<&EffectManager::Tick>(this), false);
  timerOn_ = true;
}

EffectManager::~EffectManager() { Release(); }

engine::GameObject* EffectManager::Get(const std::string& key, engine::Transform* parent) {
  auto& queue = mEffectList[key];
  while (!queue.empty()) {
    engine::GameObject* o = queue.front().get();
    queue.pop_front();
    if (o == nullptr) continue;
    mTimeList[key] = engine::Time::time();
    o->SetActive(true);
    o->transform()->SetPosition(kParked);
    return o;
  }
  auto clone = mCloneList.find(key);
  if (clone == mCloneList.end()) {
    clone = mCloneList.emplace(key, ResourceManager::Store().LoadPrefab(key)).first;
  }
  mTimeList[key] = engine::Time::time();
  if (parent == nullptr) parent = GameNode::m_PoolParent();
  engine::GameObject* o = clone->second != nullptr ? engine::Object::Instantiate(clone->second, parent)
                                                   : engine::GameObject::Create(key, parent);
  o->SetName(key);
  o->transform()->SetPosition(kParked);
  o->SetActive(true);
  return o;
}

void EffectManager::Cache(engine::GameObject* o, engine::Transform* parent) {
  if (o == nullptr) return;
  auto& queue = mEffectList[o->name()];
  for (const auto& ref : queue)
    if (ref.get() == o) return;
  if (static_cast<int32_t>(queue.size()) >= perCount) {
    engine::Object::Destroy(o);
    return;
  }
  o->transform()->SetParent(parent != nullptr ? parent : GameNode::m_PoolParent());
  o->SetActive(false);
  queue.push_back(o);
}

int EffectManager::IdleCount(const std::string& key) const {
  auto it = mEffectList.find(key);
  if (it == mEffectList.end()) return 0;
  int n = 0;
  for (const auto& ref : it->second) n += ref.get() != nullptr ? 1 : 0;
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
  for (auto& [key, queue] : mEffectList) {
    const float idle = now - mTimeList[key];
    auto count = mEffectCounts.find(key);
    const int32_t keep = count != mEffectCounts.end() ? count->second : stCount;
    auto trimTo = [&queue](int32_t most) {
      while (static_cast<int32_t>(queue.size()) > most) {
        if (engine::GameObject* o = queue.front().get()) engine::Object::Destroy(o);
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
  for (auto& [key, queue] : mEffectList)
    for (const auto& ref : queue)
      if (engine::GameObject* o = ref.get()) engine::Object::Destroy(o);
  if (engine::Transform* node = GameNode::m_PoolParent()) {
    for (int i = node->childCount() - 1; i >= 0; --i) engine::Object::Destroy(node->GetChild(i)->gameObject());
  }
  mEffectList.clear();
  mCloneList.clear();
  mTimeList.clear();
}

engine::GameObject* MapEffectManager::Get(const std::string& key) { return pool_.Get(key); }
void MapEffectManager::Cache(engine::GameObject* o) {
  if (o) pool_.Cache(o->name(), o, GameNode::m_PoolMapParent(), 0);
}
bool MapEffectManager::check_is_map_effect(const engine::GameObject* o) const { return pool_.InUse(o); }


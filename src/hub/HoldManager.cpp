/*
 * Lends out pooled scene objects and warms the battle's pools room by room. HoldPoolManager files
 * objects by name: Get takes one from the queue of a key or makes a new one, and Cache returns it
 * to that queue. The accessors of HoldManager here build their service on the first call and keep
 * ownership, so callers hold borrowed pointers. BattleDataReset rewinds the mark mPreLoadCount,
 * and PreLoad raises it with the room ids.
 */
#include "src/hub/HoldManager.h"

#include "engine/culture/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/drop/DropManager.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/BattlePools.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/ResourceManager.h"
#include "src/core/SdkManager.h"
#include "src/hub/LanguageManager.h"
#include "src/screens/main/GuideManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/PresentationModels.h"

namespace {

// One "id or path,count" entry of a Preload list; false (reported) when it is not that.
bool ParseEntry(const std::string& entry, std::string& key, int32_t& count) {
  // Splits at the first comma: "1001,5" gives key "1001" and count 5. The key is already written
  // when the count fails to parse, so callers use both only after a true result.
  size_t comma = entry.find(',');
  if (comma != std::string::npos) {
    key = entry.substr(0, comma);
    if (auto n = engine::Culture::ParseInt32(entry.substr(comma + 1))) {
      count = *n;
      return true;
    }
  }
  SdkManager::Bugly_Report("HoldManager.PreLoad", "not an entry of two fields: " + entry);
  return false;
}

}  // namespace

// --- HoldPoolManager ---

engine::GameObject* HoldPoolManager::Get(const std::string& key) { return Get(key, GameNode::SoundNode()); }

// The parent matters only for a new object; one from the queue stays where Cache put it.
engine::GameObject* HoldPoolManager::Get(const std::string& key, engine::Transform* parent) {
  auto it = mEffectList.find(key);
  if (it != mEffectList.end() && !it->second.empty()) {
    engine::GameObject* o = it->second.front().get();
    // Popped whether or not the object is still alive, so a reference to a destroyed one leaves
    // the queue.
    it->second.pop_front();
    if (o != nullptr) {
      o->SetActive(true);
      return o;
    }
  }
  const engine::GameObject* prefab = ResourceManager::Load(key);
  engine::GameObject* o = prefab ? engine::Object::Instantiate(prefab, parent) : engine::GameObject::Create(key, parent);
  // Cache files an object by its name, so the name must equal the key for a later Get to find it.
  o->SetName(key);
  return o;
}

void HoldPoolManager::Cache(engine::GameObject* o) { Cache(o, GameNode::SoundNode()); }

void HoldPoolManager::Cache(engine::GameObject* o, engine::Transform* parent) {
  if (o == nullptr) return;
  o->transform()->SetParent(parent, true);
  o->SetActive(false);
  mEffectList[o->name()].push_back(o);
}

size_t HoldPoolManager::QueuedCount(const std::string& key) const {
  auto it = mEffectList.find(key);
  return it == mEffectList.end() ? 0 : it->second.size();
}

// --- HoldManager ---

HoldManager::HoldManager() = default;
// Defined here, where the service types are complete: the header only forward-declares them, and
// unique_ptr needs the full type to delete one.
HoldManager::~HoldManager() = default;

void HoldManager::Awake() {
  GameLogic::RegisterHold(this, this);
  RoomGenerateBase::PreloadMap(1);
}

LanguageManager* HoldManager::Language() {
  if (!_Language) _Language = std::make_unique<LanguageManager>();
  return _Language.get();
}

DropManager* HoldManager::Drop() {
  if (!_Drop) _Drop = std::make_unique<DropManager>();
  return _Drop.get();
}

HoldPoolManager* HoldManager::Pool() {
  if (!_Pool) _Pool = std::make_unique<HoldPoolManager>();
  return _Pool.get();
}

GuideManager* HoldManager::Guide() {
  if (!_Guide) {
    _Guide = std::make_unique<GuideManager>();
    // Set only at creation, so a later change of the flag lasts as long as this holder.
    _Guide->bBattleNeedGuide = true;
  }
  return _Guide.get();
}

BattleModuleData* HoldManager::BattleData() {
  if (!_BattleData) _BattleData = std::make_unique<BattleModuleData>();
  return _BattleData.get();
}

void HoldManager::BattleDataReset() {
  Drop()->Reset();
  BattleData()->Reset();
  // Must come before PreLoad(0): with the mark still at 5 from the last battle, 5 >= 0 would make
  // that call return at once.
  mPreLoadCount = -1;
  PreLoad(0);
}

void HoldManager::PreLoad(int32_t id) {
  const Preload* row = LocalModelManager::Instance().PreloadModel().GetBeanById(id);
  // With the mark at 3, ids 3 and below return and 4 goes on. An id without a row leaves the mark
  // as it was.
  if (!row || mPreLoadCount >= id) return;
  mPreLoadCount = id;
  std::string key;
  int32_t count = 0;
  ReleaseManager* release = GameLogic::Release();
  auto warmBullets = [&](const std::vector<std::string>& list, BulletManager* pool) {
    for (const std::string& entry : list) {
      if (!ParseEntry(entry, key, count) || pool == nullptr) continue;
      std::optional<int32_t> bulletID = engine::Culture::ParseInt32(key);
      if (!bulletID) continue;
      std::vector<engine::GameObject*> taken;
      // All count objects are taken before any goes back; returning each at once could let the
      // next Get hand out the same one, and the pool would gain one object instead of count.
      for (int32_t i = 0; i < count; ++i) taken.push_back(pool->Get(*bulletID));
      for (engine::GameObject* o : taken) pool->Cache(*bulletID, o);
    }
  };
  warmBullets(row->PlayerBulletsPath, release ? release->PlayerBullet() : nullptr);
  warmBullets(row->BulletsPath, release ? release->Bullet() : nullptr);
  for (const std::string& entry : row->EffectsPath) {
    if (!ParseEntry(entry, key, count)) continue;
    for (int32_t i = 0; i < count; ++i) BattleLogic::EffectGet(key);
  }
  for (const std::string& entry : row->MapEffectsPath) {
    if (!ParseEntry(entry, key, count) || release == nullptr) continue;
    for (int32_t i = 0; i < count; ++i) release->MapEffect()->Get(key);
  }
  for (const std::string& entry : row->GoodsPath) {
    if (!ParseEntry(entry, key, count)) continue;
    // Held together first for the same reason as the bullets.
    std::vector<engine::GameObject*> taken;
    for (int32_t i = 0; i < count; ++i) taken.push_back(BattleLogic::EffectGet("Game/Food/" + key));
    for (engine::GameObject* o : taken) BattleLogic::EffectCache(o);
  }
  if (SoundManager* sound = Sound())
    for (int32_t soundId : row->SoundPath) sound->PlayHitted(soundId, sound_pos, 0.0f);
}

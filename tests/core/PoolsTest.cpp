/*
 * Checks that pooled things are reused, reset and dropped as their callers expect, for plain
 * objects, shared containers, keyed game objects and copies kept for one screen. Keyed pools get
 * their prefabs through ResourceManager, which the fixture points at an in-memory store that
 * counts loads and unloads. Those counts, together with pointer comparisons and the scene's object
 * count, tell a reused object from a new one. The keyed pools and the store registration are
 * reached through static calls and outlast a test body, so the fixture has to undo both.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "src/core/GameObjectPool.h"
#include "src/core/LocalObjctPool.h"
#include "src/core/ObjectPool.h"
#include "src/core/ResourceManager.h"
#include "tests/core/CoreTestSupport.h"

namespace {

// An asset store with one prefab template per path it was given.
class TemplateStore : public ResourceManager::IAssetStore {
 public:
  // The store owns its templates. They are destroyed immediately because no frame is stepped after
  // this point to finish a deferred destroy.
  ~TemplateStore() override {
    for (auto& entry : prefabs) engine::Object::DestroyImmediate(entry.second);
  }
  // Expects each path once: the map keeps one template per path, and the destructor frees what the
  // map holds.
  void Add(const std::string& path) { prefabs[path] = engine::Scene::CreateTemplate(path); }
  const engine::GameObject* LoadPrefab(const std::string& path) override {
    // Counted before the lookup, so a request for an unknown path counts as well.
    ++loads[path];
    auto it = prefabs.find(path);
    return it == prefabs.end() ? nullptr : it->second;
  }
  std::optional<std::string> LoadText(const std::string&) override { return std::nullopt; }
  std::shared_ptr<QorSpriteAtlas> LoadAtlas(const std::string&) override { return nullptr; }
  void UnloadUnusedAssets() override { ++unloads; }
  std::map<std::string, engine::GameObject*> prefabs;
  std::map<std::string, int> loads;
  int unloads = 0;
};

class PoolsTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    store.Add("Game/Marker");
    ResourceManager::SetAssetStore(&store);
  }
  // The order matters. The pools are emptied and the base fixture is torn down while the store is
  // still registered, and the registration is withdrawn last, before the store member dies, so
  // ResourceManager never keeps a pointer to a destroyed store.
  void TearDown() override {
    // Clear hands out a list of strings that the caller must give back to ListPool.
    ListPool<std::string>::Release(GameObjectPool::Clear());
    CoreTest::TearDown();
    ResourceManager::SetAssetStore(nullptr);
  }
  TemplateStore store;
};

struct Plain {
  int value = 0;
};

TEST(ObjectPool, CountsAndRefusesADoubleReturn) {
  int taken = 0, returned = 0;
  // The first callback runs on each Get, the second on each accepted Release. Resetting the value
  // there is what keeps the 5 written below from reaching the next user.
  Qor::ObjectPool<Plain> pool([&](Plain&) { ++taken; }, [&](Plain& p) {
    ++returned;
    p.value = 0;
  });
  Plain* a = pool.Get();
  Plain* b = pool.Get();
  pool.Get();
  a->value = 5;
  pool.Release(a);
  EXPECT_EQ(pool.countAll, 3);
  EXPECT_EQ(pool.countInactive(), 1);
  EXPECT_EQ(pool.countActive(), 2);
  engine::LogCapture log;
  // If this second return were accepted, the object would be parked twice and two later Gets would
  // share it.
  pool.Release(a);
  EXPECT_TRUE(log.Contains("Internal error. Trying to destroy object that is already released to pool."));
  EXPECT_EQ(pool.countInactive(), 1);
  EXPECT_EQ(pool.Get(), a);
  EXPECT_EQ(a->value, 0);
  // Four Gets were served by three objects, and the refused return did not run the release
  // callback, so returned stays at 1.
  EXPECT_EQ(taken, 4);
  EXPECT_EQ(returned, 1);
  (void)b;
}

// The same vector comes back, so finding it empty shows that the pool cleared the 3 and did not
// simply make a new list.
TEST(ObjectPool, SharedListsComeBackEmpty) {
  std::vector<int>* list = ListPool<int>::Get();
  list->push_back(3);
  ListPool<int>::Release(list);
  std::vector<int>* again = ListPool<int>::Get();
  EXPECT_EQ(again, list);
  EXPECT_TRUE(again->empty());
  ListPool<int>::Release(again);
  auto* set = HashSetPool<int>::Get();
  set->insert(1);
  HashSetPool<int>::Release(set);
  EXPECT_TRUE(HashSetPool<int>::Get()->empty());
  auto* map = DictionaryPool<int, int>::Get();
  (*map)[1] = 2;
  DictionaryPool<int, int>::Release(map);
  EXPECT_TRUE((DictionaryPool<int, int>::Get()->empty()));
}

TEST_F(PoolsTest, GameObjectPoolsByKey) {
  EXPECT_EQ(GameObjectPool::Get("Game/Marker"), nullptr);  // no pool yet
  // Unlike Get, Instantiate creates the pool when the key has none, loading the prefab from the
  // store.
  engine::GameObject* marker = GameObjectPool::Instantiate("Game/Marker");
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->activeInHierarchy());
  EXPECT_EQ(marker->transform()->parent(), nullptr);
  EXPECT_TRUE(GameObjectPool::HasPool("Game/Marker"));
  EXPECT_TRUE(GameObjectPool::Release("Game/Marker", marker));
  EXPECT_FALSE(marker->activeSelf());
  // Parked objects are inactive and hang below the pool's own object; Instantiate had left the
  // marker without a parent.
  EXPECT_EQ(marker->transform()->parent(), GameObjectPool::Instance()->transform());
  EXPECT_EQ(GameObjectPool::Get("Game/Marker"), marker);
  engine::GameObject* stray = engine::GameObject::Create("stray");
  // A release to an unknown key is refused and leaves the object untouched, so it is still the
  // caller's to deal with.
  EXPECT_FALSE(GameObjectPool::Release("Nowhere", stray));
  EXPECT_TRUE(stray->activeSelf());
  // Clearing forgets every pool; the next use loads the resource again.
  GameObjectPool::Release("Game/Marker", marker);
  // Unloading clears the pools as well as calling the store once.
  ResourceManager::UnloadUnused();
  EXPECT_FALSE(GameObjectPool::HasPool("Game/Marker"));
  EXPECT_EQ(store.unloads, 1);
  GameObjectPool::Instantiate("Game/Marker");
  // One load for the first Instantiate and one after the clearing; the Get in between was served
  // from the pool.
  EXPECT_EQ(store.loads["Game/Marker"], 2);
  // A custom pool copies the given object.
  GameObjectPool::CreatePool("custom", stray);
  engine::GameObject* copy = GameObjectPool::Get("custom");
  EXPECT_NE(copy, stray);
  EXPECT_EQ(copy->name(), "stray");
}

TEST_F(PoolsTest, LocalPoolHandsOutFirstInFirstOut) {
  engine::GameObject* screen = engine::GameObject::Create("Screen");
  engine::GameObject* item = engine::GameObject::Create("ItemTemplate", screen->transform());
  item->AddComponent<engine::Behaviour>();
  LocalObjctPool* pool = LocalObjctPool::Create(screen->transform());
  EXPECT_FALSE(pool->gameObject()->activeSelf());
  EXPECT_EQ(pool->gameObject()->name(), "LocalPool");
  pool->CreateCache("items", item);
  std::vector<engine::GameObject*> firstFill;
  for (int i = 0; i < 3; ++i) firstFill.push_back(pool->DeQueueObject("items", "row" + std::to_string(i)));
  EXPECT_EQ(firstFill[1]->name(), "row1");
  EXPECT_NE(firstFill[0], firstFill[1]);  // none parked: a new copy each time
  // The caller passes just the key: the pool itself keeps track of the copies it has handed out.
  pool->Collect("items");
  EXPECT_EQ(pool->GetCache("items")->cache.size(), 3u);
  EXPECT_FALSE(firstFill[0]->activeSelf());
  // Taken after collecting, so any copy made by the second fill would raise the count.
  const size_t objectsBefore = engine::Scene::objectCount();
  std::vector<engine::GameObject*> secondFill;
  for (int i = 0; i < 3; ++i) secondFill.push_back(pool->DeQueueObject("items", ""));
  EXPECT_EQ(engine::Scene::objectCount(), objectsBefore);  // no new copy
  // Collected last handed out first, so the queue gives them back in reverse order.
  EXPECT_EQ(secondFill, (std::vector<engine::GameObject*>{firstFill[2], firstFill[1], firstFill[0]}));
  EXPECT_TRUE(secondFill[0]->activeSelf());
  engine::LogCapture log;
  pool->EnQueue("unknown", secondFill[0]);
  EXPECT_TRUE(log.Contains("enqueue unknown dont have"));
  pool->ClearCache("items");
  EXPECT_EQ(CountByName("row0"), 0);  // gone at once, not at the frame's end
  EXPECT_NE(pool->GetCache("items"), nullptr);  // the cache stays with its template
  pool->ClearAllCache();
  EXPECT_EQ(pool->GetCache("items"), nullptr);
}

class ListItem : public engine::Behaviour {};

// Clearing does not deactivate the items but moves them far to the left, still active.
// Deactivation waits for hold, which keeps the first n parked items active and switches off the
// rest: with five parked and hold(2), items 2 to 4 go inactive.
TEST_F(PoolsTest, MutiCachePoolParksOffScreenAndHoldsTheNeeded) {
  engine::GameObject* screen = engine::GameObject::Create("Bag");
  engine::GameObject* item = engine::GameObject::Create("EquipItem", screen->transform());
  item->AddComponent<ListItem>();
  MutiCachePool<ListItem> pool;
  pool.Init(screen->transform(), item);
  std::vector<ListItem*> items;
  for (int i = 0; i < 5; ++i) items.push_back(pool.get());
  pool.clear();
  EXPECT_EQ(pool.mCached.size(), 5u);
  for (ListItem* i : items) {
    EXPECT_TRUE(i->gameObject()->activeSelf());
    float x = i->transform()->localPosition().x;
    EXPECT_TRUE(x > -10000.0f && x <= -5000.0f) << x;
  }
  pool.hold(2);
  EXPECT_TRUE(items[0]->gameObject()->activeSelf());
  EXPECT_TRUE(items[1]->gameObject()->activeSelf());
  for (int i = 2; i < 5; ++i) EXPECT_FALSE(items[i]->gameObject()->activeSelf());
  // Parked items are handed out from the front, so the ones hold kept active are used first.
  EXPECT_EQ(pool.get(), items[0]);
}

}  // namespace

/*
 * Serves prefabs, texts and atlas sprites through one replaceable store and caches the atlases. A
 * sprite request builds a path, takes the atlas from the cache or the store, and stamps it with
 * the time of use; a repeating timer started by Init drops atlases left unused. The atlas map and
 * the order list describe the same entries and must change together. LoadSyncCtrl delivers a
 * prefab one frame later through a callback.
 */
#include "src/core/ResourceManager.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/tween/Tweens.h"
#include "src/core/GameObjectPool.h"
#include "src/core/ObjectPool.h"
#include "src/core/QorSpriteAtlas.h"
#include "src/core/Utils.h"
#include "src/core/SdkManager.h"

namespace {

// The engine's asset store. Missing assets are the caller's to report, so existence is asked first.
class ContentStore : public ResourceManager::IAssetStore {
 public:
  const engine::GameObject* LoadPrefab(const std::string& path) override {
    // The path test runs first, so a refused path does not reach the asset lookup. Refused and
    // missing paths both give nullptr.
    return engine::Paths::IsSafeRelative(path) && engine::Resources::Exists(path) ? engine::Resources::LoadPrefab(path)
                                                                                 : nullptr;
  }
  std::optional<std::string> LoadText(const std::string& path) override {
    // No value means there is no such asset, which keeps it apart from a text that is empty.
    if (!engine::Paths::IsSafeRelative(path) || !engine::Resources::Exists(path)) return std::nullopt;
    return engine::Resources::LoadText(path);
  }
  std::shared_ptr<QorSpriteAtlas> LoadAtlas(const std::string& path) override {
    if (!engine::Paths::IsSafeRelative(path) || !engine::Resources::Exists(path)) return nullptr;
    // An atlas of the atlas folder is the one the views' templates were given: read once, its image
    // shared, not read a second time into a copy of its own.
    std::optional<std::string> shared = SharedName(path);
    std::shared_ptr<engine::SpriteAtlas> atlas =
        shared ? engine::SpriteAtlases::Get(*shared) : engine::SpriteAtlas::Load(path);
    return atlas ? QorSpriteAtlas::FromEngine(*atlas) : nullptr;
  }
  void ReleaseAtlas(const std::string& path) override {
    // Atlases from other folders were loaded outside the shared cache, so there is nothing to drop
    // for them.
    if (std::optional<std::string> shared = SharedName(path)) engine::SpriteAtlases::Drop(*shared);
  }
  void UnloadUnusedAssets() override { engine::Resources::UnloadUnusedAssets(); }

 private:
  // The name in the engine's atlas cache of a path "Atlas/<name>"; none for any other path.
  static std::optional<std::string> SharedName(const std::string& path) {
    const std::string folder = std::string(ResourceManager::ATLAS_PATH) + "/";
    // The folder alone, with no name after it, is refused too.
    if (path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0) return std::nullopt;
    std::string name = path.substr(folder.size());
    // Only direct children of the folder have a shared name: "Atlas/a" gives "a", "Atlas/a/b"
    // gives none.
    if (name.find('/') != std::string::npos) return std::nullopt;
    return name;
  }
};

// Not owned: a store set here must outlive its use. While it is null the ContentStore answers.
ResourceManager::IAssetStore* g_store = nullptr;
// Keyed by full path. An entry may hold a null atlas after a failed load.
std::map<std::string, ResourceManager::ResourceData> mAtlasList;
// The cache's own order: paths as they first entered it. The trimmer walks this, not the sorted map.
std::vector<std::string> mAtlasOrder;
// A path buffer shared by all GetSprite calls, with no lock, so calls must not overlap on several
// threads.
std::string strTemp;

// Cache times run on while the game is paused and ignore the slow-motion factor.
float Now() { return engine::Time::unscaledTime(); }

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

// Passing nullptr goes back to the ContentStore. Atlases already cached from the earlier store
// stay in the cache.
void ResourceManager::SetAssetStore(IAssetStore* store) { g_store = store; }

ResourceManager::IAssetStore& ResourceManager::Store() {
  static ContentStore content;
  return g_store ? *g_store : content;
}

const engine::GameObject* ResourceManager::Load(const std::string& path) { return Store().LoadPrefab(path); }

std::optional<std::string> ResourceManager::LoadText(const std::string& path) { return Store().LoadText(path); }

bool ResourceManager::TryLoad(const std::string& path) {
  // This really loads: the text is tried only when no prefab was found, and atlases are not tried.
  return Store().LoadPrefab(path) != nullptr || Store().LoadText(path).has_value();
}

engine::SpritePtr ResourceManager::GetSprite(const std::string& atlasName, const std::string& spriteName) {
  strTemp.clear();
  strTemp += ATLAS_PATH;
  strTemp += '/';
  // Lowercased so that spellings differing in case share one cache entry.
  strTemp += Lower(atlasName);
  const std::string path = strTemp;
  std::shared_ptr<QorSpriteAtlas> atlas = GetAtlas(path);
  if (!atlas)
    SdkManager::Bugly_Report("ResourceManager.GetSprite", Utils::FormatString("GetAtlas[{0}] is not found!", path));
  // The atlas's answer is passed on as it is, nullptr for an unknown sprite included. The lines
  // below are reached only with a missing atlas or an empty sprite name.
  if (atlas && !spriteName.empty()) return atlas->GetSprite(spriteName);
  SdkManager::Bugly_Report("ResourceManager.GetSprite",
                           Utils::FormatString("GetAtlas[{0}] try sprite:{1} is not found!", path, spriteName));
  if (spriteName != "element1201")
    SdkManager::Bugly_Report("ResourceManager.GetSprite",
                             Utils::FormatString("GetAtlas[{0}] sprite:{1} is not found!", path, spriteName));
  return nullptr;
}

std::shared_ptr<QorSpriteAtlas> ResourceManager::GetAtlas(const std::string& path) {
  auto it = mAtlasList.find(path);
  if (it != mAtlasList.end()) {
    // A load that failed earlier is tried again on each request, since its entry stays in the map.
    if (!it->second.atlas) it->second.atlas = Store().LoadAtlas(path);
    it->second.time = Now();
    return it->second.atlas;
  }
  // A std::map reference survives later insertions, so entry stays valid through the load. The
  // path joins the order list only here, once for each new entry.
  ResourceData& entry = mAtlasList[path];
  mAtlasOrder.push_back(path);
  entry.atlas = Store().LoadAtlas(path);
  entry.time = Now();
  return entry.atlas;
}

void ResourceManager::Init() {
  // Each call starts another endless sequence, so call it once.
  engine::Tweens::NewSequence().AppendInterval(33.0f).AppendCallback(&TrimAtlasCache).SetLoops(-1).SetUpdate(true);
}

// Drops at most one atlas per run, the earliest entered among those unused for longer than
// remove_time, which spreads the releases out. Four stale atlases take four runs, about 132
// seconds. Entries with a null atlas are left in place.
void ResourceManager::TrimAtlasCache() {
  const float now = Now();
  for (auto at = mAtlasOrder.begin(); at != mAtlasOrder.end(); ++at) {
    auto it = mAtlasList.find(*at);
    if (it != mAtlasList.end() && it->second.atlas && now - it->second.time > remove_time) {
      // The release needs the path, so it comes before the erasures. A caller still holding the
      // shared pointer keeps its atlas.
      Store().ReleaseAtlas(*at);
      mAtlasList.erase(it);
      mAtlasOrder.erase(at);
      // Erasing made the iterator invalid, so the walk cannot go on.
      return;
    }
  }
}

// The list that Clear returns goes to the string list pool, which empties it for its next user.
void ResourceManager::ClearPool() { ListPool<std::string>::Release(GameObjectPool::Clear()); }

void ResourceManager::UnloadUnused() {
  // Pooled objects go first, so that assets only they were using can count as unused.
  ClearPool();
  Store().UnloadUnusedAssets();
}

engine::GameObject* ResourceManager::LoadAnsyc(const std::string& path) {
  return engine::GameObject::Create(Utils::FormatString("ResourceManager.LoadAnsyc[{0}]", path));
}

const std::map<std::string, ResourceManager::ResourceData>& ResourceManager::AtlasCache() { return mAtlasList; }
void ResourceManager::ClearAtlasCacheForTest() {
  // Both containers are emptied together; the store is not told to release anything.
  mAtlasList.clear();
  mAtlasOrder.clear();
}

// Gives each load its own host object, which lives until the callback has run. The returned
// pointer is good only until then. Without a callback nothing is created and the result is
// nullptr.
LoadSyncCtrl* LoadSyncCtrl::Load(const std::string& path, Complete complete) {
  if (!complete) return nullptr;
  engine::GameObject* host = engine::GameObject::Create(Utils::FormatString("LoadSyncCtrl.Load[{0}]", path));
  LoadSyncCtrl* loader = host->AddComponent<LoadSyncCtrl>();
  loader->StartCoroutine(loader->Run(path, std::move(complete)));
  return loader;
}

// Both parameters are taken by value because the coroutine goes on after Load has returned, when
// the caller's arguments may be gone.
engine::Routine LoadSyncCtrl::Run(std::string path, Complete complete) {
  // The store answers at once; the asset is handed over in the next frame, as an asynchronous load is.
  co_await engine::NextFrame{};
  // The callback gets nullptr for a missing prefab, and runs while the host object still exists.
  complete(ResourceManager::Load(path));
  DeInit();
}

// Destroys the whole host object, this component with it, so Run calls it last.
void LoadSyncCtrl::DeInit() { engine::Object::Destroy(gameObject()); }

#include "engine/assets/Resources.h"

#include <map>
#include <vector>

#include "engine/assets/internal/PrefabLoader.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

struct Store {
  std::map<std::string, GameObject*, std::less<>> prefabs;  // templates, kept for the run
  std::vector<std::pair<int, std::function<void()>>> unloadHandlers;
  int lastHandlerId = 0;
};

Store& Assets() {
  static Store* store = new Store();  // never destroyed: templates stay reachable at exit
  return *store;
}

}  // namespace

std::optional<std::string> Resources::ContentPath(std::string_view path) {
  if (!Paths::IsSafeRelative(path)) {
    Log::Error("Resources: refused the path '" + std::string(path) + "'");
    return std::nullopt;
  }
  return Files::Join(Paths::ContentDir(), path);
}

std::optional<std::string> Resources::FindFile(std::string_view path, std::initializer_list<std::string_view> extensions) {
  const std::optional<std::string> resolved = ContentPath(path);
  if (!resolved) return std::nullopt;
  const std::string& base = *resolved;
  auto usable = [](const std::string& file) { return Files::Exists(file) && !Files::IsDirectory(file); };
  if (extensions.size() == 0) {
    if (usable(base)) return base;
    return std::nullopt;
  }
  for (std::string_view extension : extensions) {
    std::string file = base + std::string(extension);
    if (usable(file)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  if (!Paths::IsSafeRelative(path)) {
    Log::Error("Resources: refused the path '" + std::string(path) + "'");
    return std::nullopt;
  }
  std::optional<std::string> file = FindFile(path, {"", ".txt", ".json", ".xml"});
  if (!file) {
    Log::Error("Resources: no text asset '" + std::string(path) + "'");
    return std::nullopt;
  }
  std::optional<std::string> text = Files::ReadAll(*file);
  if (!text) Log::Error("Resources: cannot read '" + *file + "'");
  return text;
}

bool Resources::Exists(std::string_view path) {
  // A template already read exists: the callers that ask before each instantiation (a bullet's model, a
  // hit effect) ask nothing of the disk.
  if (Assets().prefabs.find(path) != Assets().prefabs.end()) return true;
  return FindFile(path, {"", ".txt", ".json", ".xml", ".prefab"}).has_value();
}

const GameObject* Resources::LoadPrefab(std::string_view path) {
  Store& store = Assets();
  if (auto it = store.prefabs.find(path); it != store.prefabs.end()) return it->second;
  if (!Paths::IsSafeRelative(path)) {
    Log::Error("Resources: refused the prefab path '" + std::string(path) + "'");
    return nullptr;
  }
  std::optional<std::string> file = FindFile(path, {".prefab", ".json", ""});
  if (!file) {
    Log::Error("Resources: no prefab '" + std::string(path) + "'");
    return nullptr;
  }
  std::optional<std::string> text = Files::ReadAll(*file);
  if (!text) {
    Log::Error("Resources: cannot read '" + *file + "'");
    return nullptr;
  }
  GameObject* root = detail::BuildPrefab(path, *text);
  if (root != nullptr) store.prefabs.emplace(std::string(path), root);
  return root;
}

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) {
  const GameObject* prefab = LoadPrefab(path);
  return prefab != nullptr ? Object::Instantiate(prefab, parent) : nullptr;
}

void Resources::UnloadUnusedAssets() {
  // Copy: a handler may add or remove handlers.
  auto handlers = Assets().unloadHandlers;
  for (auto& entry : handlers) {
    if (entry.second) entry.second();
  }
}

int Resources::AddUnloadHandler(std::function<void()> handler) {
  Store& store = Assets();
  store.unloadHandlers.emplace_back(++store.lastHandlerId, std::move(handler));
  return store.lastHandlerId;
}

void Resources::RemoveUnloadHandler(int id) {
  auto& handlers = Assets().unloadHandlers;
  for (auto it = handlers.begin(); it != handlers.end(); ++it) {
    if (it->first == id) {
      handlers.erase(it);
      return;
    }
  }
}

void Resources::ClearForTest() {
  Store& store = Assets();
  auto prefabs = std::move(store.prefabs);
  store.prefabs.clear();
  for (auto& entry : prefabs) Object::DestroyImmediate(entry.second);
}

}  // namespace engine

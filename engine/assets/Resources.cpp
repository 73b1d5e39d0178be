#include "engine/assets/Resources.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <map>
#include <mutex>
#include <unordered_map>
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

// What a folder of the content held when it was last read, so that asking for a path, and for each of
// its extensions in turn, costs one status call on the folder instead of one or two per name (the game
// asks again and again for names that are not there: a good's model, a clip kind). The listing is trusted
// while the folder's identity and change time are the same, and only once its change time lies well
// before the listing was read: the file system stamps changes with a coarse clock, so a folder read
// within that tick of a change may change again without a new stamp.
constexpr int64_t kRacyNs = 2'000'000'000;

enum class Entry : uint8_t { kFile, kFolder, kOther };

struct Listing {
  dev_t device = 0;
  ino_t inode = 0;
  int64_t changedNs = 0;
  std::unordered_map<std::string, Entry> names;
};

// The table loads ask on threads of their own while the main thread builds: the listings are shared
// under this lock.
std::mutex& ListingsLock() {
  static auto* lock = new std::mutex();
  return *lock;
}

std::unordered_map<std::string, Listing>& Listings() {
  static auto* listings = new std::unordered_map<std::string, Listing>();  // never destroyed, like the store
  return *listings;
}

int64_t ChangedNs(const struct stat& status) {
  return static_cast<int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
}

bool ReadListing(const std::string& folder, Listing& listing) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return false;
  listing.names.clear();
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    // Links and kinds the listing does not tell are asked of the disk by name.
    const Entry kind = entry->d_type == DT_REG ? Entry::kFile : entry->d_type == DT_DIR ? Entry::kFolder : Entry::kOther;
    listing.names.emplace(name, kind);
  }
  ::closedir(dir);
  return true;
}

// A file usable as an asset: there, and not a folder.
bool UsableOnDisk(const std::string& file) { return Files::Exists(file) && !Files::IsDirectory(file); }

// The listing of a folder when it can be trusted; nullptr when the names are to be asked one by one.
// missing is set when the folder is not there at all (then no name below it is).
const Listing* TrustedListing(const std::string& folder, bool& missing) {
  missing = false;
  struct stat status{};
  if (::stat(folder.c_str(), &status) != 0) {
    missing = errno == ENOENT || errno == ENOTDIR;
    return nullptr;
  }
  if (!S_ISDIR(status.st_mode)) {
    missing = true;
    return nullptr;
  }
  const int64_t changed = ChangedNs(status);
  auto& listings = Listings();
  auto it = listings.find(folder);
  if (it != listings.end() && it->second.device == status.st_dev && it->second.inode == status.st_ino &&
      it->second.changedNs == changed) {
    return &it->second;
  }
  const int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                          std::chrono::system_clock::now().time_since_epoch()).count();
  if (changed >= now - kRacyNs) {
    if (it != listings.end()) listings.erase(it);
    return nullptr;
  }
  Listing fresh;
  fresh.device = status.st_dev;
  fresh.inode = status.st_ino;
  fresh.changedNs = changed;
  if (!ReadListing(folder, fresh)) return nullptr;
  Listing& kept = listings[folder];
  kept = std::move(fresh);
  return &kept;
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
  return FindBelowContent(*resolved, extensions);
}

std::optional<std::string> Resources::FindBelowContent(const std::string& base,
                                                        std::initializer_list<std::string_view> extensions) {
  static constexpr std::string_view kAsGiven[] = {""};
  const std::string_view* first = extensions.size() == 0 ? std::begin(kAsGiven) : extensions.begin();
  const std::string_view* last = extensions.size() == 0 ? std::end(kAsGiven) : extensions.end();
  const size_t slash = base.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string(".") : base.substr(0, slash);
  const std::string_view stem = slash == std::string::npos ? std::string_view(base) : std::string_view(base).substr(slash + 1);
  bool missing = false;
  std::lock_guard<std::mutex> hold(ListingsLock());
  const Listing* listing = stem.empty() ? nullptr : TrustedListing(folder, missing);
  if (missing) return std::nullopt;
  std::string name;
  for (const std::string_view* extension = first; extension != last; ++extension) {
    std::string file = base + std::string(*extension);
    if (listing == nullptr || extension->find('/') != std::string_view::npos) {
      if (UsableOnDisk(file)) return file;
      continue;
    }
    name.assign(stem);
    name += *extension;
    auto it = listing->names.find(name);
    if (it == listing->names.end()) continue;
    if (it->second == Entry::kFile || (it->second == Entry::kOther && UsableOnDisk(file))) return file;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  // ContentPath refuses (and reports) a bad path once; a missing file is reported here.
  const std::optional<std::string> resolved = ContentPath(path);
  if (!resolved) return std::nullopt;
  std::optional<std::string> file = FindBelowContent(*resolved, {"", ".txt", ".json", ".xml"});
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

// The game's front of the asset store: assets by resource path, the sprite atlases that screens ask for
// (cached with their last use; one unused for five minutes leaves the cache at the next 33 s trim), and
// the unloading of unused assets after every room. Static; main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/sprite/Sprite.h"

class QorSpriteAtlas;

class ResourceManager {
 public:
  static constexpr const char* ATLAS_PATH = "Atlas";
  static constexpr float remove_time = 300.0f;  // seconds unused before an atlas may leave the cache

  struct ResourceData {
    std::shared_ptr<QorSpriteAtlas> atlas;  // none when loading gave nothing
    float time = 0.0f;                      // real time of the last use
  };

  // What the engine's asset store gives the game (engine::Resources and the atlas reader by default;
  // tests give their own). Paths are checked: an unsafe path finds nothing.
  class IAssetStore {
   public:
    virtual ~IAssetStore() = default;
    // The template of a prefab (not part of the scene), or nullptr.
    virtual const engine::GameObject* LoadPrefab(const std::string& path) = 0;
    virtual std::optional<std::string> LoadText(const std::string& path) = 0;
    virtual std::shared_ptr<QorSpriteAtlas> LoadAtlas(const std::string& path) = 0;
    // The cache has let go of the atlas of that path.
    virtual void ReleaseAtlas(const std::string& path) {}
    virtual void UnloadUnusedAssets() = 0;
  };
  static void SetAssetStore(IAssetStore* store);  // nullptr: the default
  static IAssetStore& Store();

  // The prefab template at path, or nullptr.
  static const engine::GameObject* Load(const std::string& path);
  static std::optional<std::string> LoadText(const std::string& path);
  static bool TryLoad(const std::string& path);
  static engine::SpritePtr GetSprite(const std::string& atlasName, const std::string& spriteName);
  // The cached atlas of a resource path ("Atlas/mainui"); one that failed to load is tried again on
  // every request.
  static std::shared_ptr<QorSpriteAtlas> GetAtlas(const std::string& path);
  // Starts the trimmer: every 33 s of unscaled time, the first loaded atlas unused for more than 300 s
  // leaves the cache. Call once.
  static void Init();
  // One trimmer run.
  static void TrimAtlasCache();
  // Clears the scene-object pools, then unloads every asset nothing references.
  static void UnloadUnused();
  static void ClearPool();
  // No caller in the game; kept with the asset store's shape.
  static void UnloadBundleAsset() {}
  // Creates only an empty object "ResourceManager.LoadAnsyc[<path>]"; nothing is loaded or called back.
  static engine::GameObject* LoadAnsyc(const std::string& path);

  static const std::map<std::string, ResourceData>& AtlasCache();
  static void ClearAtlasCacheForTest();
};

// One asynchronous load of a view template, handed to the callback in the frame the load finishes; the
// loader's own object is destroyed then. Destroyed earlier (with its parent), it never calls back.
class LoadSyncCtrl : public engine::Behaviour {
 public:
  using Complete = std::function<void(const engine::GameObject* asset)>;
  // Without a callback nothing is made and the result is none.
  static LoadSyncCtrl* Load(const std::string& path, Complete complete);
  void DeInit();

 private:
  engine::Routine Run(std::string path, Complete complete);
};

class GZipHelper {
 public:
  static std::vector<uint8_t> Press(const std::vector<uint8_t>&) { return {}; }
  static std::vector<uint8_t> Depress(const std::vector<uint8_t>&) { return {}; }
};

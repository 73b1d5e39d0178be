// The asset store: text assets and prefabs by resource path below the content root, the way the game
// names them ("Configs/ConfigLogic" for Configs/ConfigLogic.txt). Every path is checked; a bad or
// missing one gives an empty result and one error line, never a crash. Main thread only.
#pragma once
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

class Resources {
 public:
  // The text of a text asset: the path as given, then with ".txt", ".json", ".xml" appended.
  static std::optional<std::string> LoadText(std::string_view path);
  // Whether a text asset or prefab of that path exists (no error line when it does not).
  static bool Exists(std::string_view path);

  // The prefab template of that path (file "<path>.prefab", else "<path>.json", else the path as
  // given), parsed once and kept: inactive, outside the scene, never destroyed by the game. nullptr
  // when missing or broken.
  static const GameObject* LoadPrefab(std::string_view path);
  // A live clone of the prefab under parent (or at the scene's root); nullptr when it cannot be loaded.
  static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);

  // Lets the caches of other asset kinds (sprites, clips) drop what nothing uses. Prefab templates stay:
  // game code keeps plain pointers to them.
  static void UnloadUnusedAssets();
  static int AddUnloadHandler(std::function<void()> handler);
  static void RemoveUnloadHandler(int id);

  // The file below the content root for a resource path, not looked for: nullopt (with an error line)
  // for an unsafe path.
  static std::optional<std::string> ContentPath(std::string_view path);
  // The file below the content root for a resource path: the path as given when `extensions` is empty,
  // else the path with each extension appended in turn ("" allowed). nullopt for an unsafe path (with
  // an error line) or when no file exists (silently). For the other asset kinds' loaders.
  static std::optional<std::string> FindFile(std::string_view path, std::initializer_list<std::string_view> extensions);

  // Tests: forgets every cached prefab template (freeing them).
  static void ClearForTest();

 private:
  // FindFile for a path already resolved below the content root.
  static std::optional<std::string> FindBelowContent(const std::string& base,
                                                     std::initializer_list<std::string_view> extensions);
};

}  // namespace engine

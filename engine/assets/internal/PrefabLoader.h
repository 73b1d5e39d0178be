// Builds a prefab template tree from the text of a prefab file. Used by Resources only.
#pragma once
#include <string>
#include <string_view>

namespace engine {
class GameObject;
namespace detail {
// A template root (Scene::CreateTemplate) with its subtree, or nullptr with one error line.
GameObject* BuildPrefab(std::string_view path, const std::string& text);
}  // namespace detail
}  // namespace engine

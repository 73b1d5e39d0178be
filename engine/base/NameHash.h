// Hashes a name as std::string and std::string_view alike, so that a map keyed by names
// (std::unordered_map<std::string, T, NameHash, std::equal_to<>>) is asked with a view and makes no copy.
#pragma once
#include <cstddef>
#include <functional>
#include <string_view>

namespace engine {

struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
};

}  // namespace engine

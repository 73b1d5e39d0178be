// What the UI components' prefab field readers share: enum fields written by their member names, and
// the names of the text anchors. For the readers' .cpp files only.
#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/ComponentTypes.h"
#include "engine/base/Log.h"
#include "engine/render/TextLayout.h"

namespace engine {

// An enum field written by its member name; unknown names keep the fallback with an error line.
template <typename E, size_t N>
E EnumField(const FieldReader& f, std::string_view key, const std::pair<std::string_view, E> (&names)[N], E fallback) {
  if (!f.Has(key)) return fallback;
  std::string value = f.String(key);
  for (const auto& [name, e] : names) {
    if (name == value) return e;
  }
  Log::Error("UI prefab field " + std::string(key) + ": unknown value \"" + value + "\"");
  return fallback;
}

inline constexpr std::pair<std::string_view, TextAnchor> kTextAnchors[] = {
    {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter}, {"UpperRight", TextAnchor::UpperRight},
    {"MiddleLeft", TextAnchor::MiddleLeft},   {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter}, {"LowerRight", TextAnchor::LowerRight},
};

}  // namespace engine

// What the UI components' prefab field readers share: enum fields written by their member names (EnumField),
// and the names of the text anchors. For the readers' .cpp files only.
#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/EnumField.h"
#include "engine/render/TextLayout.h"

namespace engine {

inline constexpr std::pair<std::string_view, TextAnchor> kTextAnchors[] = {
    {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter}, {"UpperRight", TextAnchor::UpperRight},
    {"MiddleLeft", TextAnchor::MiddleLeft},   {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter}, {"LowerRight", TextAnchor::LowerRight},
};

}  // namespace engine

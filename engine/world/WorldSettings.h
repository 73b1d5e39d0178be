// How the battle world is drawn, as the content sets it (settings/render.json): the order of the
// sorting layers, the drawing mode of each shader name, the default height lean and the look of
// ground shadows. Read once on first use; one per process.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

enum class DrawMode { Plain, Tint, Rim, Additive, Outline };

// What a shader name draws as, and which material properties feed it ("" for none).
struct ShaderLook {
  DrawMode mode = DrawMode::Plain;
  std::string color;  // tint, rim, additive or outline colour property
  std::string power;  // rim power property
  std::string width;  // outline width property (world units)
  std::string tint;   // rim mode: the body's own tint property
};

class WorldSettings {
 public:
  static const WorldSettings& Get();
  // Reads the settings again (tests that change the content root).
  static void Reload();

  // Back to front; "Default" is always there.
  const std::vector<std::string>& sortingLayers() const { return layers_; }
  // The draw rank of a layer name; an unknown name ranks as "Default", reported once per name.
  int32_t SortingLayerRank(std::string_view name) const;
  // The look of a shader name; an unknown one draws plain, reported once per name.
  const ShaderLook& LookOf(std::string_view shader) const;

  // Screen height (world units) a unit of height y lifts a point, for cameras made without a value.
  float heightLean() const { return heightLean_; }
  Color shadowColor() const { return shadowColor_; }
  // Height at which a shadow has faded away entirely (world units).
  float shadowFadeHeight() const { return shadowFadeHeight_; }

 private:
  void Load();

  std::vector<std::string> layers_{"Default"};
  std::vector<std::pair<std::string, ShaderLook>> shaders_;
  float heightLean_ = 0.5f;
  Color shadowColor_{0.0f, 0.0f, 0.0f, 0.4f};
  float shadowFadeHeight_ = 3.0f;
};

}  // namespace engine

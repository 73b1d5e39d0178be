// How a world renderer's surface looks: a shader name with colour, float and texture properties, as
// the game's body, bullet and effect code sets them ("_RimColor", "_RimPower", "_MainTex"). The
// render settings turn the shader name into a drawing mode; a material resolves its look only when a
// property or the shader changed. Materials loaded by path are shared; a renderer's material() is
// its own copy, made on first use.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/world/WorldSettings.h"

namespace engine {

class FieldReader;

// A material's look, ready for drawing.
struct MaterialLook {
  DrawMode mode = DrawMode::Plain;
  Color tint = Color::white();     // multiplies the body's colour (tint, rim and additive modes)
  Color edge = Color::clear();     // rim or outline colour, its alpha the strength
  float power = 0.0f;              // rim power
  float outlineWidth = 0.0f;       // world units
  Texture texture;                 // "_MainTex", may be empty
};

class Material {
 public:
  Material() = default;
  explicit Material(std::string shader) : shader_(std::move(shader)) {}

  // A shared material from "<path>.json" below the content root ({"shader": ..., "colors": {...},
  // "floats": {...}, "textures": {...}}), cached by path; nullptr with an error line when missing.
  static std::shared_ptr<Material> Load(const std::string& resourcePath);
  // The same fields read from a prefab's inline material object.
  static std::shared_ptr<Material> Read(const FieldReader& fields);
  static void ClearCache();

  const std::string& shader() const { return shader_; }
  void SetShader(std::string shader);

  bool HasProperty(std::string_view name) const;
  // Missing properties read as clear, 0 and an empty texture.
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color color);
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  Texture GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, Texture texture);
  // "_Color" and "_MainTex".
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color color) { SetColor("_Color", color); }
  Texture mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(Texture texture) { SetTexture("_MainTex", std::move(texture)); }

  // Resolved from the shader's mode and the properties it names; cached until the next change.
  const MaterialLook& look() const;

 private:
  std::string shader_;
  std::vector<std::pair<std::string, Color>> colors_;
  std::vector<std::pair<std::string, float>> floats_;
  std::vector<std::pair<std::string, Texture>> textures_;
  mutable MaterialLook look_;
  mutable bool lookDirty_ = true;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine

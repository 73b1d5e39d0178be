// A material a UI graphic draws with: none (plain), the shared gray material of disabled buttons and
// locked icons, or a material of the content (a tint, a background blur) with named properties that
// components change while it shows ("_Color", "_Size"). One material is shared by every graphic that
// holds it, and by every load of its path: a property changed shows on all of them.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace engine {

struct UIMaterial {
  // The property the material's colour is under.
  static constexpr const char* kColorProperty = "_Color";

  std::string name;
  bool gray = false;                 // desaturates what it draws
  Color color = Color::white();      // multiplies the graphic's colour ("_Color")

  // Float properties by name; 0 for one never set.
  float GetFloat(const std::string& property) const;
  void SetFloat(const std::string& property, float value);
  bool HasFloat(const std::string& property) const { return floats_.count(property) > 0; }
  // Colour properties: "_Color" is `color`; the others are kept for the components that read them.
  Color GetColor(const std::string& property) const;
  void SetColor(const std::string& property, Color value);

  // The engine's built-in gray material ("UIMaterial/GrayMaterial").
  static std::shared_ptr<UIMaterial> Gray();
  static std::shared_ptr<UIMaterial> Make(std::string name, bool gray, Color color = Color::white());
  // The material at a resource path below content/: "UIMaterial/GrayMaterial" is the built-in gray;
  // any other is a JSON text asset {"gray": false, "color": "#RRGGBBAA", "floats": {"_Size": 0},
  // "colors": {"_TintColor": "#FFFFFF"}}. One shared material per path; nullptr with an error line
  // when the file is missing or broken (the graphic then draws plain).
  static std::shared_ptr<UIMaterial> Load(const std::string& resourcePath);
  // Forgets the loaded materials (tests, unloading unused assets); graphics keep theirs.
  static void ClearCache();

 private:
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
};

using UIMaterialPtr = std::shared_ptr<UIMaterial>;

}  // namespace engine

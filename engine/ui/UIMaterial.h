// A material a UI graphic draws with: none (plain), the shared gray material of disabled buttons and
// locked icons, or a tint material. Immutable and shared; graphics hold it by pointer.
#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace engine {

struct UIMaterial {
  std::string name;
  bool gray = false;                 // desaturates what it draws
  Color color = Color::white();      // multiplies the graphic's colour ("_Color")

  // The engine's built-in gray material ("UIMaterial/GrayMaterial").
  static std::shared_ptr<const UIMaterial> Gray();
  static std::shared_ptr<const UIMaterial> Make(std::string name, bool gray, Color color = Color::white());
};

using UIMaterialPtr = std::shared_ptr<const UIMaterial>;

}  // namespace engine

// The widgets' way to the current language's texts and to pooled view objects: through the holder's
// language manager (the id itself while no holder exists, as in a bare test scene) and the battle's
// effect pool (a fresh copy of the prefab when no battle holds a pool).
#pragma once
#include <string>
#include <vector>

#include "src/core/FormatArg.h"

namespace engine {
class GameObject;
}

class UiTexts {
 public:
  static std::string Get(const std::string& tid, const std::vector<FormatArg>& args = {});
  static engine::GameObject* EffectGet(const std::string& key);
  static void EffectCache(engine::GameObject* o);
};

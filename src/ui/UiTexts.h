// The widgets' way to the current language's texts and to pooled view objects: through the holder's
// language manager (the id itself while no holder exists, as in a bare test scene) and the battle's
// effect pool (a fresh copy of the prefab when no battle holds a pool).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/core/FormatArg.h"

namespace engine {
class GameObject;
class Text;
}

class UiTexts {
 public:
  static std::string Get(const std::string& tid, const std::vector<FormatArg>& args = {});
  // Changes whenever a text id may give other words (a language change, another language manager).
  static uint64_t Stamp();
  static engine::GameObject* EffectGet(const std::string& key);
  static void EffectCache(engine::GameObject* o);
};

// A text a widget makes from a number every frame (a time left): made again only when the number or the
// language's words change, or when something else has written over it.
class KeptText {
 public:
  // True when the text still shows what was made for this key in the current language.
  bool Shows(const engine::Text* text, int64_t key) const;
  void Show(engine::Text* text, int64_t key, std::string shown);
  void Forget() { mKept = false; }

 private:
  bool mKept = false;
  int64_t mKey = 0;
  uint64_t mStamp = 0;
  std::string mShown;
};

// Small extension operations the game's code leans on: callbacks that may be absent, layer masks,
// rounding to int with halves to even. The scene and UI forms (SetActive, SetAlpha, Clear) are in
// SceneExtentions.h.
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
}

struct ActionExtentions {
  template <typename F, typename... Args>
  static void SafeInvoke(const F& action, Args&&... args) {
    if (action) action(std::forward<Args>(args)...);
  }
};

struct MaskExtentions {
  // Whether bit (layer mod 32) of the mask is set.
  static bool LayerInMask(int32_t mask, int32_t layer) {
    return (static_cast<uint32_t>(mask) >> (static_cast<uint32_t>(layer) & 31u) & 1u) != 0;
  }
};

struct MathExtentions {
  // The nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), in double.
  static int32_t ToInt(float value) { return static_cast<int32_t>(std::nearbyint(static_cast<double>(value))); }
};

// Helpers of the same kind that nothing calls yet.
struct ExtensionMethods {
  static int32_t ToInt(float x) { return static_cast<int32_t>(std::nearbyint(x)); }
  static float ToFloat(double a) { return static_cast<float>(a); }
  // Whether (mask AND (1 << (layer mod 32))) is above 0 as a signed 32-bit value: layer 31 never counts.
  static bool Contains(int32_t mask, int32_t layer) {
    int32_t bit = static_cast<int32_t>(1u << (static_cast<uint32_t>(layer) & 31u));
    return (mask & bit) > 0;
  }
  // The same with the object's layer; false without an object.
  static bool Contains(int32_t mask, const engine::GameObject* gameobject);
};

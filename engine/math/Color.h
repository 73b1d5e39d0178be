// Colours: float RGBA (0..1) for tints, fades and text, and 8-bit Color32 for pixels and packed
// table values. Value types; arithmetic is unclamped like the engine's, conversion to Color32 clamps.
#pragma once
#include <cmath>
#include <cstdint>

#include "engine/math/ScalarBasics.h"

namespace engine {

// Holds a colour in two forms that convert into each other implicitly: floats for blending and
// arithmetic, bytes for storage. Going to bytes clamps and rounds, so out-of-range results of
// float arithmetic survive only until that conversion, while bytes turned to floats and back come
// out unchanged. The two types refer to each other, so Color32 is declared ahead and the
// constructor that reads its fields is defined after it.
struct Color32;

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  // Gives transparent black, unlike the constructor below, whose alpha defaults to opaque.
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  Color(const Color32& c);  // NOLINT(google-explicit-constructor)

  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  // Not pure (1, 1, 0): green is 235/255 and blue 4/255.
  static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
  static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color grey() { return gray(); }
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, scalar::Clamp01(t)); }
  // A t outside 0..1 extrapolates: 0.2 to 0.6 at t = 1.5 gives 0.8.
  static Color LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // Perceived brightness, as a gray of the same luminance.
  float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  // An index other than 0, 1 or 2 selects alpha.
  float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
  float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
};

// Alpha takes part like the other channels, so adding two opaque colours gives alpha 2.
inline Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
inline Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
inline Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
inline Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
inline Color operator*(float s, Color x) { return x * s; }
inline Color operator/(Color x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
// Equal within float noise (1e-5 on the whole difference).
inline bool operator==(Color x, Color y) {
  float dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b, da = x.a - y.a;
  // Compares squares to spare the root: 1e-10 is 1e-5 squared. One byte step, about 0.0039, still
  // counts as different.
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
inline bool operator!=(Color x, Color y) { return !(x == y); }

struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Each channel clamped to 0..1 and rounded to the nearest step of 1/255.
  Color32(const Color& c)  // NOLINT(google-explicit-constructor)
      : r(Channel(c.r)), g(Channel(c.g)), b(Channel(c.b)), a(Channel(c.a)) {}

  static Color32 Lerp(Color32 x, Color32 y, float t) {
    t = scalar::Clamp01(t);
    // The bytes promote to int, so q - p may be negative and fading down works. The cast drops the
    // fraction: 0 to 255 at t = 0.5 gives 127, whereas converting a float channel of 0.5 gives
    // 128.
    auto mix = [t](uint8_t p, uint8_t q) { return static_cast<uint8_t>(p + (q - p) * t); };
    return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
  }
  friend bool operator==(Color32 x, Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
  friend bool operator!=(Color32 x, Color32 y) { return !(x == y); }

 private:
  // Clamping comes before the scaling so that the result fits a byte: 1.2 becomes 255 instead of
  // wrapping.
  static uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(scalar::Clamp01(v) * 255.0f)); }
};

inline Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

}  // namespace engine

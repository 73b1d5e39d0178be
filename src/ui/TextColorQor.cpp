/*
 * Switches on the text style's own gradient with the two colour fields, while ColorAt computes the
 * blend for a single height.
 */
#include "src/ui/TextColorQor.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace Qor::UI {

engine::Color32 TextColorQor::ColorAt(engine::Color32 top, engine::Color32 bottom, float y, float lowest, float highest) {
  // Avoids a division by zero below.
  if (highest - lowest <= 0.0f) return top;
  const float t = std::clamp((y - lowest) / (highest - lowest), 0.0f, 1.0f);
  // The uint8_t operands promote to int, so a - b may be negative. From 100 to 201 at t = 0.5
  // gives 150.5, stored as 150.
  auto mix = [t](uint8_t b, uint8_t a) { return static_cast<uint8_t>(b + (a - b) * t); };
  return {mix(bottom.r, top.r), mix(bottom.g, top.g), mix(bottom.b, top.b), mix(bottom.a, top.a)};
}

void TextColorQor::ModifyText(std::vector<engine::TextPass>&, engine::TextStyle& main, int32_t) {
  const auto* text = gameObject()->GetComponent<engine::Text>();
  if (text == nullptr || text->text().empty()) return;
  // The gradient replaces the text's colour: the characters are drawn white under it.
  main.color = engine::Color::white();
  main.gradient = true;
  main.gradientTop = engine::Color(topColor);
  main.gradientBottom = engine::Color(bottomColor);
}

}  // namespace Qor::UI

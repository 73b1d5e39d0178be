#include "engine/ui/Text.h"

#include "engine/render/Painter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Text::preferredWidth() const { return TextLayout::PreferredWidth(text_, settings_); }

float Text::preferredHeight() const {
  RectTransform* rt = rectTransform();
  float width = rt ? rt->rect().width : 0.0f;
  return TextLayout::PreferredHeight(text_, settings_, width);
}

std::shared_ptr<const TextLayout> Text::layout() const {
  RectTransform* rt = rectTransform();
  Vector2 size = rt ? rt->rect().size() : Vector2::zero();
  return TextLayout::Cached(text_, settings_, size);
}

void Text::Draw(UIDrawContext& context) {
  if (text_.empty()) return;
  Color color = drawColor();
  if (color.a <= 0.0f) return;
  Rect box;
  if (!PainterRect(context, box)) return;
  TextStyle main;
  main.color = color;
  std::vector<TextPass> passes;
  for (Component* c : gameObject()->components()) {
    auto* effect = dynamic_cast<TextEffect*>(c);
    if (effect && effect->isActiveAndEnabled()) effect->ModifyText(passes, main, settings_.fontSize);
  }
  auto laid = TextLayout::Cached(text_, settings_, box.size());
  if (!laid) return;
  for (const TextPass& pass : passes) {
    Rect moved(box.x + pass.offset.x, box.y - pass.offset.y, box.width, box.height);
    context.painter.DrawTextLayout(*laid, moved, pass.style);
  }
  context.painter.DrawTextLayout(*laid, box, main);
}

void Outline::ModifyText(std::vector<TextPass>&, TextStyle& main, int32_t) {
  // The painter's outline paints the copies in one colour whatever colour tags the text has.
  main.outline = true;
  main.outlineColor = effectColor;
  main.outlineColor.a *= main.color.a;
  main.outlineDistance = Vector2(effectDistance.x, -effectDistance.y);
}

void Shadow::ModifyText(std::vector<TextPass>& passes, TextStyle& main, int32_t) {
  TextStyle s;
  s.color = effectColor;
  s.color.a *= main.color.a;
  passes.push_back({effectDistance, s});
}

void Gradient::ModifyText(std::vector<TextPass>&, TextStyle& main, int32_t) {
  main.gradient = true;
  main.gradientTop = topColor;
  main.gradientBottom = bottomColor;
}

}  // namespace engine

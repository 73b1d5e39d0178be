/*
 * Measures a text through TextLayout and paints it in layers. On each Draw the active effects on
 * the object add passes, painted underneath, or alter the main style; the text is then laid out
 * for the box. DrawBaked first tries to reuse a cached picture keyed by the look, and Draw paints
 * the layers itself when that returns false. Changing the string or a setting marks the layout
 * dirty, whereas effect fields are simply read again at the next Draw.
 */
#include "engine/ui/Text.h"

#include "engine/ui/FieldEnums.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/ImageBakery.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  MarkLayoutDirty();
}

float Text::preferredWidth() const { return TextLayout::PreferredWidth(text_, settings_); }

// Wraps to the current width, so the width has to be settled before this height is of use; without
// a rectangle the width is 0.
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
  // Effects run in list order on the same main style, so each one sees what earlier ones did to
  // it, while passes already added keep the style they were given.
  for (TextEffect* effect : KindsOf(gameObject()).effects) {
    if (effect->isActiveAndEnabled()) effect->ModifyText(passes, main, settings_.fontSize);
  }
  auto laid = TextLayout::Cached(text_, settings_, box.size());
  if (!laid) return;
  if (DrawBaked(context, box, *laid, passes, main)) return;
  for (const TextPass& pass : passes) {
    // Pass offsets point y up and the box y down, so y is subtracted: an offset of (1, -1) lands
    // one right and one down.
    Rect moved(box.x + pass.offset.x, box.y - pass.offset.y, box.width, box.height);
    context.painter.DrawTextLayout(*laid, moved, pass.style);
  }
  context.painter.DrawTextLayout(*laid, box, main);
}

namespace {

// Each flag goes in before its optional values, which are skipped when it is off, so an unused
// outline colour cannot make two equal looks differ.
void AddStyle(LookKey& key, const TextStyle& s) {
  key.Add(Color32(s.color));
  key.Add(s.outline);
  if (s.outline) {
    key.Add(Color32(s.outlineColor));
    key.Add(s.outlineDistance.x);
    key.Add(s.outlineDistance.y);
  }
  key.Add(s.gradient);
  if (s.gradient) {
    key.Add(Color32(s.gradientTop));
    key.Add(Color32(s.gradientBottom));
  }
}

}  // namespace

bool Text::DrawBaked(UIDrawContext& context, const Rect& box, const TextLayout& layout,
                     const std::vector<TextPass>& passes, const TextStyle& main) {
  // Only a text kept inside its box can be cut out; the margin holds outlines and shadows.
  if (settings_.horizontalOverflow != HorizontalWrapMode::Wrap || settings_.verticalOverflow != VerticalWrapMode::Truncate) {
    return false;
  }
  // The furthest a layer reaches out of the box: with a main outline of 2 and a plain pass at (3,
  // -5), reach is 5 and the margin 5 + 4 = 9.
  float reach = main.outline ? std::max(std::fabs(main.outlineDistance.x), std::fabs(main.outlineDistance.y)) : 0.0f;
  for (const TextPass& pass : passes) {
    reach = std::max(reach, std::max(std::fabs(pass.offset.x), std::fabs(pass.offset.y)) +
                                (pass.style.outline ? std::max(std::fabs(pass.style.outlineDistance.x),
                                                               std::fabs(pass.style.outlineDistance.y))
                                                    : 0.0f));
  }
  int32_t margin = static_cast<int32_t>(std::ceil(reach)) + 4;
  Rect pixels = PixelRect(box);
  int32_t w = static_cast<int32_t>(pixels.width), h = static_cast<int32_t>(pixels.height);
  const TextSettings& s = settings_;
  // The key must hold whatever changes the picture; a new setting that alters the look belongs
  // here too, or an old picture would be shown. The overflow modes are left out because the check
  // above admits one pair, and the margin because it follows from the offsets and outline
  // distances. Position is absent as well, so a text that moves keeps its picture.
  key_.Start('T');
  key_.Add(w);
  key_.Add(h);
  key_.Add(s.fontSize);
  key_.Add(s.fontStyle);
  key_.Add(s.lineSpacing);
  key_.Add(s.alignment);
  key_.Add(s.richText);
  key_.Add(s.resizeTextForBestFit);
  key_.Add(s.resizeTextMinSize);
  key_.Add(s.resizeTextMaxSize);
  AddStyle(key_, main);
  key_.Add(passes.size());
  for (const TextPass& pass : passes) {
    key_.Add(pass.offset.x);
    key_.Add(pass.offset.y);
    AddStyle(key_, pass.style);
  }
  key_.AddText(text_);
  const std::string& key = key_.bytes();
  // Comes before the baking, so a text that keeps changing, such as a running counter, is painted
  // directly instead of filling the bakery with pictures.
  if (!settled_.Observe(key)) return false;
  int32_t bw = w + 2 * margin, bh = h + 2 * margin;
  Texture baked = ImageBakery::Get(key, bw, bh, [&](Painter& target) {
    Rect inner(static_cast<float>(margin), static_cast<float>(margin), static_cast<float>(w), static_cast<float>(h));
    for (const TextPass& pass : passes) {
      // Same order and y flip as in Draw, shifted by the margin; keep the two in step, or the text
      // shifts when its picture takes over.
      target.DrawTextLayout(layout, Rect(inner.x + pass.offset.x, inner.y - pass.offset.y, inner.width, inner.height),
                            pass.style);
    }
    target.DrawTextLayout(layout, inner, main);
  }, nullptr, context.painter.pixelScale());
  if (baked.empty()) return false;
  context.painter.DrawTexture(baked, Rect(pixels.x - margin, pixels.y - margin, static_cast<float>(bw), static_cast<float>(bh)));
  return true;
}

void Outline::ModifyText(std::vector<TextPass>&, TextStyle& main, int32_t) {
  // The painter's outline paints the copies in one colour whatever colour tags the text has.
  main.outline = true;
  main.outlineColor = effectColor;
  if (useGraphicAlpha) main.outlineColor.a *= main.color.a;
  // The same y flip as in Draw: the default (1, -1) becomes (1, 1).
  main.outlineDistance = Vector2(effectDistance.x, -effectDistance.y);
}

// Starts from a fresh style, so a copy does not take over the main text's outline or gradient. An
// effect alpha of 0.5 on a text at 0.4 gives 0.2.
TextStyle Shadow::EffectStyle(const TextStyle& main) const {
  TextStyle s;
  s.color = effectColor;
  if (useGraphicAlpha) s.color.a *= main.color.a;
  return s;
}

void Shadow::ModifyText(std::vector<TextPass>& passes, TextStyle& main, int32_t) {
  passes.push_back({effectDistance, EffectStyle(main)});
}

void Gradient::ModifyText(std::vector<TextPass>&, TextStyle& main, int32_t) {
  main.gradient = true;
  main.gradientTop = topColor;
  main.gradientBottom = bottomColor;
}

// Going through the setters marks the layout dirty only when a value differs.
void Text::ReadFields(Text& t, const FieldReader& f) {
  Graphic::ReadFields(t, f);
  t.SetText(f.String("text", t.text()));
  t.SetFontSize(f.Int("fontSize", t.fontSize()));
  t.SetLineSpacing(f.Float("lineSpacing", t.lineSpacing()));
  t.SetAlignment(EnumField(f, "alignment", kTextAnchors, t.alignment()));
  t.SetSupportRichText(f.Bool("richText", t.supportRichText()));
  t.SetResizeTextForBestFit(f.Bool("bestFit", t.resizeTextForBestFit()));
  t.SetResizeTextMinSize(f.Int("minSize", t.resizeTextMinSize()));
  t.SetResizeTextMaxSize(f.Int("maxSize", t.resizeTextMaxSize()));
  static const std::pair<std::string_view, HorizontalWrapMode> kH[] = {{"Wrap", HorizontalWrapMode::Wrap},
                                                                       {"Overflow", HorizontalWrapMode::Overflow}};
  static const std::pair<std::string_view, VerticalWrapMode> kV[] = {{"Truncate", VerticalWrapMode::Truncate},
                                                                     {"Overflow", VerticalWrapMode::Overflow}};
  static const std::pair<std::string_view, FontStyle> kStyles[] = {
      {"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold}, {"Italic", FontStyle::Italic}, {"BoldAndItalic", FontStyle::BoldAndItalic}};
  t.SetHorizontalOverflow(EnumField(f, "horizontalOverflow", kH, t.horizontalOverflow()));
  t.SetVerticalOverflow(EnumField(f, "verticalOverflow", kV, t.verticalOverflow()));
  t.SetFontStyle(EnumField(f, "fontStyle", kStyles, t.fontStyle()));
}

void Outline::ReadFields(Outline& o, const FieldReader& f) {
  o.effectColor = f.ColorValue("effectColor", o.effectColor);
  o.effectDistance = f.Vec2("effectDistance", o.effectDistance);
  o.useGraphicAlpha = f.Bool("useGraphicAlpha", o.useGraphicAlpha);
}

void Shadow::ReadFields(Shadow& s, const FieldReader& f) {
  s.effectColor = f.ColorValue("effectColor", s.effectColor);
  s.effectDistance = f.Vec2("effectDistance", s.effectDistance);
  s.useGraphicAlpha = f.Bool("useGraphicAlpha", s.useGraphicAlpha);
}

void Gradient::ReadFields(Gradient& g, const FieldReader& f) {
  g.topColor = f.ColorValue("topColor", g.topColor);
  g.bottomColor = f.ColorValue("bottomColor", g.bottomColor);
}

}  // namespace engine

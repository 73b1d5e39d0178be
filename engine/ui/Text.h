// A text on the UI: a UTF-8 string in the game's fonts (every language falls back across the Noto
// faces), with size, colour, alignment, wrapping, best fit, line spacing and rich-text colour tags.
// Its preferred width and height drive layouts and the game's own measuring widgets. Text effects on
// the same object (outline, shadow, gradient) change how it is painted.
#pragma once
#include <string>
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LookKey.h"
#include "engine/ui/Layout.h"

namespace engine {

class FieldReader;

// One extra painting of a text under the main one (outline copies, drop shadows).
struct TextPass {
  Vector2 offset;  // design pixels, y up
  TextStyle style;
};

// A component that changes how the text (or graphic) on its object is painted.
class TextEffect : public Behaviour {
 public:
  // passes are painted in order before the main text; main is the main text's style.
  virtual void ModifyText(std::vector<TextPass>& passes, TextStyle& main, int32_t fontSize) = 0;
};

class Text : public Graphic, public ILayoutElement {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(Text& t, const FieldReader& f);
  Text() { SetColor(Color(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f)); }

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  int32_t fontSize() const { return settings_.fontSize; }
  void SetFontSize(int32_t size) { Change(settings_.fontSize, size); }
  FontStyle fontStyle() const { return settings_.fontStyle; }
  void SetFontStyle(FontStyle style) { Change(settings_.fontStyle, style); }
  float lineSpacing() const { return settings_.lineSpacing; }
  void SetLineSpacing(float spacing) { Change(settings_.lineSpacing, spacing); }
  TextAnchor alignment() const { return settings_.alignment; }
  void SetAlignment(TextAnchor anchor) { Change(settings_.alignment, anchor); }
  bool supportRichText() const { return settings_.richText; }
  void SetSupportRichText(bool value) { Change(settings_.richText, value); }
  HorizontalWrapMode horizontalOverflow() const { return settings_.horizontalOverflow; }
  void SetHorizontalOverflow(HorizontalWrapMode mode) { Change(settings_.horizontalOverflow, mode); }
  VerticalWrapMode verticalOverflow() const { return settings_.verticalOverflow; }
  void SetVerticalOverflow(VerticalWrapMode mode) { Change(settings_.verticalOverflow, mode); }
  bool resizeTextForBestFit() const { return settings_.resizeTextForBestFit; }
  void SetResizeTextForBestFit(bool value) { Change(settings_.resizeTextForBestFit, value); }
  int32_t resizeTextMinSize() const { return settings_.resizeTextMinSize; }
  void SetResizeTextMinSize(int32_t size) { Change(settings_.resizeTextMinSize, size); }
  int32_t resizeTextMaxSize() const { return settings_.resizeTextMaxSize; }
  void SetResizeTextMaxSize(int32_t size) { Change(settings_.resizeTextMaxSize, size); }
  const TextSettings& settings() const { return settings_; }

  // The width of the text on one line per hard break, and its height wrapped to the current width.
  float preferredWidth() const;
  float preferredHeight() const;
  // The laid-out text in the current rectangle (what is drawn).
  std::shared_ptr<const TextLayout> layout() const;

  float GetPreferredSize(int axis) const override { return axis == 0 ? preferredWidth() : preferredHeight(); }
  void Draw(UIDrawContext& context) override;

 private:
  // Sets one setting; a change resizes the text, so the layout around it runs again.
  template <typename T>
  void Change(T& setting, T value) {
    if (setting == value) return;
    setting = value;
    MarkLayoutDirty();
  }
  // Draws a text that has looked the same for a few frames from its cached picture; false when it
  // cannot (not settled yet, or the text may reach outside its box).
  bool DrawBaked(UIDrawContext& context, const Rect& box, const TextLayout& layout, const std::vector<TextPass>& passes,
                 const TextStyle& main);

  std::string text_;
  TextSettings settings_;
  SettledLook settled_;
  LookKey key_;
};

// Four copies of the text around it in the effect colour.
class Outline : public TextEffect {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(Outline& o, const FieldReader& f);
  Color effectColor = Color(0.0f, 0.0f, 0.0f, 0.5f);
  Vector2 effectDistance{1.0f, -1.0f};
  // The text's own alpha multiplies the effect colour's (a fading text fades its outline).
  bool useGraphicAlpha = true;
  void ModifyText(std::vector<TextPass>& passes, TextStyle& main, int32_t fontSize) override;
};

// One copy of the text moved by the effect distance, under it. The game's own outline effects derive
// from it and add their copies in ModifyText, with EffectStyle for their colour.
class Shadow : public TextEffect {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(Shadow& s, const FieldReader& f);
  Color effectColor = Color(0.0f, 0.0f, 0.0f, 0.5f);
  Vector2 effectDistance{1.0f, -1.0f};
  // The text's own alpha multiplies the effect colour's (a fading text fades its shadow).
  bool useGraphicAlpha = true;
  // The style of a copy in the effect colour, for a text whose main style is main.
  TextStyle EffectStyle(const TextStyle& main) const;
  void ModifyText(std::vector<TextPass>& passes, TextStyle& main, int32_t fontSize) override;
};

// A vertical two-colour gradient over the text from its top line to its bottom line.
class Gradient : public TextEffect {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(Gradient& g, const FieldReader& f);
  Color topColor = Color::white();
  Color bottomColor = Color::white();
  void ModifyText(std::vector<TextPass>& passes, TextStyle& main, int32_t fontSize) override;
};

}  // namespace engine

// A three-layer title text (top, middle and shadow layers of one text), with default colours, and a
// font size that moves the lower layers down by a tenth and a fifth of it.
#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class TextColorCtrl : public engine::Behaviour {
 public:
  // A colour as the gradient's 8-bit channels: clamped, times 255, rounded half to even.
  static engine::Color32 ToColor32(engine::Color c);

  const std::string& text() const { return mText; }
  void SetText(const std::string& value);
  int32_t FontSize();
  void SetFontSize(int32_t size);

  engine::Color topColor1{242.0f / 255.0f, 252.0f / 255.0f, 227.0f / 255.0f, 1.0f};
  engine::Color topColor2{163.0f / 255.0f, 225.0f / 255.0f, 103.0f / 255.0f, 1.0f};
  engine::Color topoutlineColor = engine::Color::black();
  engine::Color middleColor{86.0f / 255.0f, 115.0f / 255.0f, 59.0f / 255.0f, 1.0f};
  engine::Color middleoutlineColor = engine::Color::black();
  engine::Color shadowColor{111.0f / 255.0f, 111.0f / 255.0f, 111.0f / 255.0f, 1.0f};

 protected:
  void Awake() override;

 private:
  engine::Text* Layer(engine::Ref<engine::Text>& slot, const char* name);
  engine::Text* text_top() { return Layer(_text_top, "Text_Top"); }
  engine::Text* text_middle() { return Layer(_text_middle, "Text_Middle"); }
  engine::Text* text_shadow() { return Layer(_text_shadow, "Text_Shadow"); }

  std::string mText;
  int32_t mFontSize = -1;
  engine::Ref<engine::Text> _text_top, _text_middle, _text_shadow;
};

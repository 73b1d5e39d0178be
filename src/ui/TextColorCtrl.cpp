/*
 * Keeps three child texts showing one string at one size. The layers are looked up by name on
 * first use, so the setters don't depend on Awake having run. Awake applies the colour fields
 * once; a later change to those fields is not picked up.
 */
#include "src/ui/TextColorCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/ui/OutLineQor.h"
#include "src/ui/TextColorQor.h"

engine::Color32 TextColorCtrl::ToColor32(engine::Color c) {
  // Clamping comes before the cast, because converting an out-of-range float to uint8_t is
  // undefined.
  auto ch = [](float v) { return static_cast<uint8_t>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// Fills the caller's slot on success. A missing layer gives nullptr and is searched for again next
// time, hence the null checks in the callers.
engine::Text* TextColorCtrl::Layer(engine::Ref<engine::Text>& slot, const char* name) {
  if (!slot) {
    if (engine::Transform* t = transform()->Find(name)) slot = t->gameObject()->GetComponent<engine::Text>();
  }
  return slot.get();
}

void TextColorCtrl::Awake() {
  if (engine::Text* top = text_top()) {
    if (auto* gradient = top->gameObject()->GetComponent<Qor::UI::TextColorQor>()) {
      gradient->topColor = ToColor32(topColor1);
      gradient->bottomColor = ToColor32(topColor2);
    }
    if (auto* outline = top->gameObject()->GetComponent<engine::Shadow>()) outline->effectColor = topoutlineColor;
  }
  if (engine::Text* middle = text_middle()) {
    if (auto* outline = middle->gameObject()->GetComponent<engine::Shadow>()) outline->effectColor = middleoutlineColor;
  }
  if (engine::Text* shadow = text_shadow()) shadow->SetColor(shadowColor);
}

void TextColorCtrl::SetText(const std::string& value) {
  mText = value;
  for (engine::Text* t : {text_top(), text_middle(), text_shadow()}) {
    if (t != nullptr) t->SetText(value);
  }
}

int32_t TextColorCtrl::FontSize() {
  // A negative size means not known yet; it is then read from the top layer.
  if (mFontSize < 0 && text_top() != nullptr) mFontSize = text_top()->fontSize();
  return mFontSize;
}

void TextColorCtrl::SetFontSize(int32_t size) {
  mFontSize = size;
  for (engine::Text* t : {text_top(), text_middle(), text_shadow()}) {
    if (t != nullptr) t->SetFontSize(size);
  }
  // Size 50 puts the middle layer at y = -5 and the shadow at -10.
  if (text_middle() != nullptr) text_middle()->transform()->SetLocalPosition(engine::Vector3(0.0f, -size / 10.0f, 0.0f));
  if (text_shadow() != nullptr) text_shadow()->transform()->SetLocalPosition(engine::Vector3(0.0f, -size / 5.0f, 0.0f));
}

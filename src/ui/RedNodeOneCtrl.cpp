/*
 * Draws a badge from a table of styles: SetType finds the row for the style and applies it to the
 * two images, the text and the animator. SetText accepts text only in the two count styles, so
 * SetType has to come before SetValue, otherwise the number is stored but not shown.
 */
#include "src/ui/RedNodeOneCtrl.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UiTexts.h"

namespace {

struct Style {
  RedNodeType type;
  const char* main;  // nullptr: main image off
  const char* icon;  // nullptr: second image off
  bool countText;
  bool animated;
};

// countText switches the text object on, which is not the same as accepting a count: eRedNew has
// it set for its fixed caption, while CanSetText refuses that style.
const Style kStyles[] = {
    {RedNodeType::eRedCount, "UICommon_RedNode", nullptr, true, true},
    {RedNodeType::eRedEmpty, "UICommon_RedNode", nullptr, false, true},
    {RedNodeType::eRedWear, "UICommon_RedNode", "UICommon_RedNode_Wear", false, true},
    {RedNodeType::eRedNew, "UICommon_RedNode", nullptr, true, true},
    {RedNodeType::eRedUp, "UICommon_RedNode", "UICommon_RedNode_Up", false, true},
    {RedNodeType::eGreenCount, "UICommon_GreenNode", nullptr, true, false},
    {RedNodeType::eGreenEmpty, "UICommon_GreenNode", nullptr, false, false},
    {RedNodeType::eGreenUp, "UICommon_GreenNode", "UICommon_RedNode_Up", false, false},
    {RedNodeType::eWarning, "UICommon_RedNode", "UICommon_RedNode_Combine", false, true},
    {RedNodeType::eGem, nullptr, nullptr, false, true},
};

void ShowImage(engine::Image* image, const char* sprite) {
  if (image == nullptr) return;
  image->gameObject()->SetActive(sprite != nullptr);
  if (sprite != nullptr) image->SetSprite(SpriteManager::GetUICommon(sprite));
}

}  // namespace

void RedNodeOneCtrl::SetValue(int32_t value) {
  // Stored even when the style refuses text, so Count() can differ from what is displayed. A value
  // of 0 is kept as 0 and gives an empty text.
  count = value;
  SetText(value < 1 ? std::string() : std::to_string(value));
}

void RedNodeOneCtrl::SetText(const std::string& value) {
  if (CanSetText() && text_count) text_count->SetText(value);
}

void RedNodeOneCtrl::SetAniEnable(bool enable) {
  if (ani) ani->SetEnabled(enable);
}

void RedNodeOneCtrl::SetType(RedNodeType type) {
  if (type == mType) return;
  mType = type;
  const Style* style = nullptr;
  for (const Style& s : kStyles) {
    if (s.type == type) style = &s;
  }
  if (style == nullptr) return;  // an unknown style changes only the stored type
  ShowImage(image.get(), style->main);
  ShowImage(image_icon.get(), style->icon);
  if (text_count) text_count->gameObject()->SetActive(style->countText);
  // Written straight to the text object, because SetText would drop it for this style.
  if (type == RedNodeType::eRedNew && text_count) text_count->SetText(UiTexts::Get("red_new"));
  SetAniEnable(style->animated);
  // Turning the animator off can leave the part in mid-bounce, so a still style puts it back at
  // its anchor.
  if (!style->animated && child) child->SetAnchoredPosition(engine::Vector2::zero());
  // No style hides the gem again once it has been shown.
  if (type == RedNodeType::eGem && gem) gem->SetActive(true);
}

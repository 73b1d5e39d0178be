/*
 * Shows a currency icon beside an amount and colours the amount by what the player can pay. The
 * public setters may run before Awake, so those that touch the children call init first. A change
 * of text or icon ends in Layout, which measures both again, and the SetValue forms then refresh
 * the red state. A missing child leaves its reference null, and later steps skip it.
 */
#include "src/ui/GoldTextCtrl.h"

#include "engine/assets/FieldReader.h"
#include "engine/culture/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/SdkManager.h"
#include "src/save/LocalSave.h"
#include "src/tables/models/DropModel.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/TextColorQor.h"

namespace {
// Without a save the player counts as having no gold, so an amount above 0 tests as unaffordable.
int64_t PlayerGold() {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save != nullptr ? save->GetGold() : 0;
}
}  // namespace

void GoldTextCtrl::init() {
  if (bInit) return;
  bInit = true;
  if (engine::Transform* t = transform()->Find("Text")) {
    text = t->gameObject()->GetComponent<engine::Text>();
    // The colours are saved before red is first applied, so SetTextRed can put them back.
    if (text) textColor = text->color();
    text3 = t->gameObject()->GetComponent<Qor::UI::TextColorQor>();
    if (text3) {
      topColor = text3->topColor;
      bottomColor = text3->bottomColor;
    }
  }
  if (engine::Transform* t = transform()->Find("Image")) {
    image = t->gameObject()->GetComponent<engine::Image>();
    imageRect = dynamic_cast<engine::RectTransform*>(t);
  }
}

void GoldTextCtrl::SetCurrencyType(CurrencyType value) { SetCurrencyType(static_cast<int32_t>(value)); }

void GoldTextCtrl::SetCurrencyType(int32_t value) {
  init();
  type = value;
  std::string name;
  switch (static_cast<CurrencyType>(value)) {
    case CurrencyType::Gold: name = "Currency_Gold"; break;
    case CurrencyType::Diamond: name = "Currency_Diamond"; break;
    case CurrencyType::Key: name = "Currency_Key"; break;
    // An unknown type is reported and leaves the name empty, which clears the sprite below.
    default:
      SdkManager::Bugly_Report("GoldTextCtrl", "CurrencyType[" + std::to_string(value) + "] is dont achieve!!!");
      break;
  }
  if (image) image->SetSprite(name.empty() ? nullptr : SpriteManager::GetUICommon(name));
  Layout();
}

void GoldTextCtrl::SetText(const std::string& value) {
  init();
  if (text) text->SetText(value);
  Layout();
}

// Only this form stores the amount; the float and string forms leave the red test on the last
// whole number set here.
void GoldTextCtrl::SetValue(int32_t value) {
  gold = value;
  SetText("x" + std::to_string(value));
  UpdateTextRed();
}

void GoldTextCtrl::SetValue(float value) {
  SetText(engine::Culture::ToString(value));
  UpdateTextRed();
}

void GoldTextCtrl::SetValue(const std::string& value) {
  SetText(value);
  UpdateTextRed();
}

void GoldTextCtrl::SetAdd(int32_t value) { SetText("+" + std::to_string(value)); }
void GoldTextCtrl::SetReduce(int32_t value) { SetText("-" + std::to_string(value)); }

// With an icon 40 wide, text 60 and interval 10, w is 110 and start is -55. Icon first puts the
// icon at -55 and the text at -5; text first puts the text at -55 and the icon at 15.
void GoldTextCtrl::Layout() {
  const float iconWidth = imageRect ? imageRect->sizeDelta().x : 0.0f;
  const float textWidth = text ? text->preferredWidth() : 0.0f;
  const float w = iconWidth + textWidth + _interval;
  allwidth = w;
  const float start = -w / 2.0f;
  auto* textRect = text ? dynamic_cast<engine::RectTransform*>(text->transform()) : nullptr;
  float iconX = 0.0f, textX = 0.0f;
  if (_iconfront) {
    iconX = start;
    textX = start + iconWidth + _interval;
  } else {
    textX = start;
    iconX = start + textWidth + _interval;
  }
  if (imageRect) imageRect->SetAnchoredPositionX(iconX);
  if (textRect) {
    textRect->SetAnchoredPositionX(textX);
    textRect->SetSizeDelta({textWidth, textRect->sizeDelta().y});
  }
  if (auto* own = dynamic_cast<engine::RectTransform*>(transform())) {
    own->SetSizeDelta({w, imageRect ? imageRect->sizeDelta().y : own->sizeDelta().y});
  }
}

void GoldTextCtrl::UseTextRed() {
  useTextRed = true;
  UpdateTextRed();
}

// Does nothing until UseTextRed was called. Gold turns red only when short: with 500 in hand, a
// price of 500 stays normal and 501 is red. Diamond is never red, and other types keep their
// colour.
void GoldTextCtrl::UpdateTextRed() {
  if (!useTextRed) return;
  switch (static_cast<CurrencyType>(type)) {
    case CurrencyType::Diamond: SetTextRed(false); break;
    case CurrencyType::Gold: SetTextRed(PlayerGold() < gold); break;
    default: break;
  }
}

void GoldTextCtrl::SetButtonEnable(bool enabled) { SetTextRed(enabled && PlayerGold() < gold); }

void GoldTextCtrl::SetTextRed(bool red) {
  init();
  if (!text) return;
  if (!text3) {
    text->SetColor(red ? redColor : textColor);
    return;
  }
  if (red) {
    text3->topColor = redColor;
    text3->bottomColor = redColor;
    text->SetColor(redColor);
  } else {
    // With a TextColorQor the saved pair comes back and the text itself goes to white; textColor
    // serves only labels without one.
    text3->topColor = topColor;
    text3->bottomColor = bottomColor;
    text->SetColor(engine::Color::white());
  }
}

void GoldTextCtrl::ReadFields(GoldTextCtrl& g, const engine::FieldReader& f) {
  g._iconfront = f.Bool("bIconFront", g._iconfront);
  g._interval = f.Float("Interval", g._interval);
}

/*
 * Draws one card cell from a save record. InitCard stores the record and its table row, UpdateUI
 * then sets sprites, colours and visibility, and OnLanguageChange writes the texts, so a language
 * switch can rewrite them without redrawing the pictures. Widget references are tested before use,
 * so a template may lack some of them. The cell keeps raw pointers to the record and the row; both
 * must stay valid until the next InitCard.
 */
#include "src/screens/hero/CardOneCtrl.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/tables/models/ProgressModels.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UiTexts.h"

namespace {
constexpr int32_t kDefaultIcon = 101;

// Maps quality 1 to 3 onto rows 0 to 2 of the colour tables. The clamp keeps the index in range:
// quality 0 gives row 0 and quality 5 gives row 2.
int32_t QualityRow(int32_t quality) { return std::clamp(quality, 1, 3) - 1; }
engine::Color Rgb(int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }
}  // namespace

engine::Color CardOneCtrl::LevelContentColor(int32_t quality) {
  static const engine::Color colors[] = {Rgb(107, 107, 107), Rgb(52, 93, 131), Rgb(108, 81, 132)};
  return colors[QualityRow(quality)];
}

engine::Color CardOneCtrl::LevelColor(int32_t quality) {
  static const engine::Color colors[] = {Rgb(187, 187, 187), Rgb(76, 169, 240), Rgb(200, 108, 255)};
  return colors[QualityRow(quality)];
}

void CardOneCtrl::Awake() {
  if (button) button->onClick = [this] { OnClick(); };
}

void CardOneCtrl::OnClick() {
  if (Event_Click) Event_Click(this);
}

void CardOneCtrl::InitCard(LocalSave::CardOne* card) {
  carddata = card;
  // A null card clears both pointers. UpdateUI then resets name visibility, alpha and caption and
  // returns, leaving the pictures as they were.
  mData = card != nullptr ? card->data() : nullptr;
  UpdateUI();
}

void CardOneCtrl::UpdateUI() {
  SetNameShow(true);
  SetAlpha(1.0f);
  if (Text_LevelContent) Text_LevelContent->SetText(UiTexts::Get("CardUI_Level"));
  if (carddata == nullptr) return;
  // Without a table row the cell uses quality 1, which also picks the frame and face-down sprite
  // names below.
  const int32_t quality = mData != nullptr ? mData->Quality : 1;
  if (Image_Icon) {
    engine::SpritePtr icon = SpriteManager::GetCard(carddata->CardID);
    Image_Icon->SetSprite(icon ? icon : SpriteManager::GetCard(kDefaultIcon));
  }
  if (Image_Quality) Image_Quality->SetSprite(SpriteManager::GetCard("CardUI_Quality" + std::to_string(quality)));
  if (Image_Unknow) Image_Unknow->SetSprite(SpriteManager::GetCard("CardUI_Unknow" + std::to_string(quality)));
  // Level 0 means not owned: caption and icon are hidden and the face-down picture takes their
  // place.
  const bool owned = carddata->level > 0;
  if (Text_LevelContent) Text_LevelContent->gameObject()->SetActive(owned);
  if (Image_Icon) Image_Icon->gameObject()->SetActive(owned);
  if (Image_Unknow) Image_Unknow->gameObject()->SetActive(!owned);
  SetTextShow(true);
  OnLanguageChange();
  if (Text_LevelContent) Text_LevelContent->SetColor(LevelContentColor(quality));
  if (Text_Level) Text_Level->SetColor(LevelColor(quality));
}

void CardOneCtrl::OnLanguageChange() {
  if (Text_LevelContent) Text_LevelContent->SetText(UiTexts::Get("CardUI_Level"));
  if (carddata == nullptr) return;
  if (Text_Level) {
    // The level test comes first, so an unowned card gets an empty level text, not the maximum
    // label.
    if (carddata->level > 0 && carddata->IsMaxLevel()) {
      Text_Level->SetText(UiTexts::Get("UI_Max"));
    } else {
      Text_Level->SetText(carddata->level == 0 ? std::string() : std::to_string(carddata->level));
    }
  }
  if (Text_Name) {
    Text_Name->SetText(carddata->level > 0 ? UiTexts::Get("宝物名称" + std::to_string(carddata->CardID))
                                           : UiTexts::Get("CardUI_Lock"));
  }
}

void CardOneCtrl::SetButtonEnable(bool value) {
  if (button) button->SetEnable(value);
  if (buttonText) buttonText->gameObject()->SetActive(value);
}

void CardOneCtrl::SetTextShow(bool value) {
  if (Text_Level) Text_Level->gameObject()->SetActive(value);
}

void CardOneCtrl::SetNameShow(bool value) {
  if (Text_Name) Text_Name->gameObject()->SetActive(value);
}

void CardOneCtrl::SetAlpha(float alpha) {
  if (mCanvas) mCanvas->SetAlpha(alpha);
}

void CardOneCtrl::PlayCanvas(float startalpha, float endalpha, float time) {
  SetAlpha(startalpha);
  if (!mCanvas) return;
  engine::Ref<engine::CanvasGroup> group = mCanvas;
  // The lambdas hold their own Ref to the group and test it at each step, so they do not reach
  // through the cell.
  engine::Tween tween = engine::Tweens::To([group] { return group ? group->alpha() : 0.0f; },
                                           [group](float a) {
                                             if (group) group->SetAlpha(a);
                                           },
                                           endalpha, time);
  tween.SetTarget(this);
}

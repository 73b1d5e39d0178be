/*
 * Puts a two-state button into its on or off look, taking the icon from sprites the template
 * reader loaded and the label from one of two text ids.
 */
#include "src/ui/ButtonSwitchCtrl.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/SpriteField.h"
#include "src/ui/UiTexts.h"

void ButtonSwitchCtrl::SetSwitch(bool on) {
  if (Image_Icon) Image_Icon->SetSprite(on ? Sprite_Open : Sprite_Close);
  if (Text_Value) Text_Value->SetText(UiTexts::Get(on ? LanguageTID_Open : LanguageTID_Close));
}

void ButtonSwitchCtrl::ReadSprites(ButtonSwitchCtrl& b, const engine::FieldReader& f) {
  b.Sprite_Open = ReadSpriteField(f, "Sprite_Open");
  b.Sprite_Close = ReadSpriteField(f, "Sprite_Close");
}

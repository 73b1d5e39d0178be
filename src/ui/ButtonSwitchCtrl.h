// An on/off button: a ButtonCtrl whose icon and label switch between two sprites and two texts.
#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include <memory>
#include <string>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "src/ui/ButtonCtrl.h"

namespace engine {
class Sprite;
}

#define ButtonSwitchCtrl_FIELDS(F) \
  F(engine::Ref<engine::Image>, Image_Icon) \
  F(engine::Ref<engine::Text>, Text_Value) \
  F(std::string, LanguageTID_Open) \
  F(std::string, LanguageTID_Close)

class ButtonSwitchCtrl : public ButtonCtrl {
 public:
  // Set in the template.
  PREFAB_FIELDS(ButtonSwitchCtrl, ButtonSwitchCtrl_FIELDS, ButtonCtrl::ReadFields, ReadSprites)
  std::shared_ptr<const engine::Sprite> Sprite_Open;
  std::shared_ptr<const engine::Sprite> Sprite_Close;
  // Sprite_Open and Sprite_Close from their atlases.
  static void ReadSprites(ButtonSwitchCtrl& b, const engine::FieldReader& f);

  void SetSwitch(bool on);
};

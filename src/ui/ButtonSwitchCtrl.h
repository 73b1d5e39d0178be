// An on/off button: a ButtonCtrl whose icon and label switch between two sprites and two texts.
#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "src/ui/ButtonCtrl.h"

namespace engine {
class Sprite;
}

class ButtonSwitchCtrl : public ButtonCtrl {
 public:
  // Set in the template.
  engine::Ref<engine::Image> Image_Icon;
  engine::Ref<engine::Text> Text_Value;
  std::shared_ptr<const engine::Sprite> Sprite_Open;
  std::shared_ptr<const engine::Sprite> Sprite_Close;
  std::string LanguageTID_Open;
  std::string LanguageTID_Close;

  void SetSwitch(bool on);
};

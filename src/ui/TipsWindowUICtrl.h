// The small information box of the tips layer: a title, a message, an icon and a close button whose
// hint pulses once the box has popped up. Made once by TipsUIManager and reused.
#pragma once
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {


class Sprite;

}  // namespace engine


class TipsWindowUICtrl : public engine::Behaviour {
 public:
  void Init(const std::string& tittle, const std::string& message, const std::shared_ptr<const engine::Sprite>& sprite);

  // Template-set parts.
  engine::Ref<engine::GameObject> panel;
  engine::Ref<ButtonCtrl> btnClose;
  engine::Ref<engine::Text> txtClose;
  engine::Ref<engine::Text> txtTittle;
  engine::Ref<engine::Text> txtMessage;
  engine::Ref<engine::Image> imgIcon;

 protected:
  void Awake() override;

 private:
  engine::Sequence seq;
  engine::Tween hintLoop;
};

// The small information box of the tips layer: a title, a message, an icon and a close button whose
// hint pulses once the box has popped up. Made once by TipsUIManager and reused.
#pragma once
#include "engine/assets/PrefabFields.h"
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


#define TipsWindowUICtrl_FIELDS(F) \
  /* Template-set parts. */ \
  F(engine::Ref<engine::GameObject>, panel) \
  F(engine::Ref<ButtonCtrl>, btnClose) \
  F(engine::Ref<engine::Text>, txtClose) \
  F(engine::Ref<engine::Text>, txtTittle) \
  F(engine::Ref<engine::Text>, txtMessage) \
  F(engine::Ref<engine::Image>, imgIcon)

class TipsWindowUICtrl : public engine::Behaviour {
 public:
  void Init(const std::string& tittle, const std::string& message, const std::shared_ptr<const engine::Sprite>& sprite);

  PREFAB_FIELDS(TipsWindowUICtrl, TipsWindowUICtrl_FIELDS)

 protected:
  void Awake() override;

 private:
  engine::Sequence seq;
  engine::Tween hintLoop;
};

// The notification badge itself ("UIPanel/ACommon/RedNodeOne"): a red or green dot, optionally with a
// count, a second icon or a gem, bouncing or still by style. Made under its holder (RedNodeCtrl).
#pragma once
#include "engine/anim/Animator.h"
#include "engine/assets/PrefabFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "src/ui/RedNodeType.h"

namespace engine {
class RectTransform;
}  // namespace engine


#define RedNodeOneCtrl_FIELDS(F) \
  /* Template-set parts. */ \
  F(engine::Ref<engine::RectTransform>, child) \
  F(engine::Ref<engine::Text>, text_count) \
  F(engine::Ref<engine::Image>, image) \
  F(engine::Ref<engine::Image>, image_icon) \
  F(engine::Ref<engine::Animator>, ani) \
  F(engine::Ref<engine::GameObject>, gem)

class RedNodeOneCtrl : public engine::Behaviour {
 public:
  void SetValue(int32_t value);
  void SetType(RedNodeType type);
  void SetText(const std::string& text);
  bool CanSetText() const { return mType == RedNodeType::eRedCount || mType == RedNodeType::eGreenCount; }
  void SetAniEnable(bool enable);
  RedNodeType Type() const { return mType; }
  int32_t Count() const { return count; }

  PREFAB_FIELDS(RedNodeOneCtrl, RedNodeOneCtrl_FIELDS)

 private:
  int32_t count = 0;
  RedNodeType mType = RedNodeType::eInvalid;
};

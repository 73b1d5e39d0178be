// A floating "+gold" label that rises and fades, then hands itself back (or is destroyed).
#pragma once
#include <cstdint>
#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"


class MainUIGoldAddCtrl : public engine::Behaviour {
 public:
  void SetGold(int64_t gold);
  void KillSequence();

  engine::Ref<engine::Text> text;
  engine::Ref<engine::RectTransform> imageRect;
  engine::Ref<engine::Transform> child;
  engine::Ref<engine::CanvasGroup> mCanvasGroup;
  std::function<void(MainUIGoldAddCtrl*)> OnFinish;

 private:
  engine::Sequence seq;
};

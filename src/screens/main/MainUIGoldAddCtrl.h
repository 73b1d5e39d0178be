// A floating "+gold" label that rises and fades, then hands itself back (or is destroyed).
#pragma once
#include <cstdint>
#include <functional>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"


#define MainUIGoldAddCtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, text) \
  F(engine::Ref<engine::RectTransform>, imageRect) \
  F(engine::Ref<engine::Transform>, child) \
  F(engine::Ref<engine::CanvasGroup>, mCanvasGroup)

// Whoever sets OnFinish takes over the finished label and has to reuse or destroy it.
class MainUIGoldAddCtrl : public engine::Behaviour {
 public:
  // May be called while an earlier run is still playing; that run is killed first.
  void SetGold(int64_t gold);
  // Ends the run early, before the step that calls OnFinish or destroys the object.
  void KillSequence();

  PREFAB_FIELDS(MainUIGoldAddCtrl, MainUIGoldAddCtrl_FIELDS)
  std::function<void(MainUIGoldAddCtrl*)> OnFinish;

 private:
  engine::Sequence seq;
};

// Two small components of the home screen's bottom edge: one that keeps its rectangle clear of the
// device's bottom bar, and the equipment-badge marker that has no behaviour of its own.
#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

class MainBottomUICtrl : public engine::Behaviour {
 public:
  // Set in the template; may be missing.
  engine::Ref<engine::RectTransform> bottomline;

 protected:
  void Start() override;
};

class MainDownEquipRedCtrl : public engine::Behaviour {};

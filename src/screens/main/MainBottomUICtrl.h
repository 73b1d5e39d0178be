// Two small components of the home screen's bottom edge: one that keeps its rectangle clear of the
// device's bottom bar, and the equipment-badge marker that has no behaviour of its own.
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

#define MainBottomUICtrl_FIELDS(F) \
  /* Set in the template; may be missing. */ \
  F(engine::Ref<engine::RectTransform>, bottomline)

class MainBottomUICtrl : public engine::Behaviour {
 public:
  PREFAB_FIELDS(MainBottomUICtrl, MainBottomUICtrl_FIELDS)

 protected:
  void Start() override;
};

class MainDownEquipRedCtrl : public engine::Behaviour {};

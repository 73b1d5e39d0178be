// The chest above the play button: idle until the next layer chest is earned, then playing.
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/anim/Animation.h"


#define AfkChestUICtrl_FIELDS(F) \
  F(engine::Ref<engine::GameObject>, objOffSet) \
  F(engine::Ref<engine::Animation>, anim)

class AfkChestUICtrl : public engine::Behaviour {
 public:
  void Show(bool isShow);
  void RefreshView();

  PREFAB_FIELDS(AfkChestUICtrl, AfkChestUICtrl_FIELDS)
};

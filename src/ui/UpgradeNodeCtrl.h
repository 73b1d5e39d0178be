// The can-upgrade marker of a screen element, shown and animated independently.
#pragma once
#include "engine/anim/Animator.h"
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// Switches the marker object and its animator separately, so either may be on without the other.
// The list below feeds PREFAB_FIELDS, and SetShow skips whichever reference is empty.
#define UpgradeNodeCtrl_FIELDS(F) \
  F(engine::Ref<engine::GameObject>, ObjChild) \
  F(engine::Ref<engine::Animator>, Ani)

class UpgradeNodeCtrl : public engine::Behaviour {
 public:
  PREFAB_FIELDS(UpgradeNodeCtrl, UpgradeNodeCtrl_FIELDS)

  void SetShow(bool isShow, bool isAnim) {
    if (ObjChild) ObjChild->SetActive(isShow);
    if (Ani) Ani->SetEnabled(isAnim);
  }
};

// The can-upgrade marker of a screen element, shown and animated independently.
#pragma once
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class UpgradeNodeCtrl : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> ObjChild;
  engine::Ref<engine::Animator> Ani;

  void SetShow(bool isShow, bool isAnim) {
    if (ObjChild) ObjChild->SetActive(isShow);
    if (Ani) Ani->SetEnabled(isAnim);
  }
};

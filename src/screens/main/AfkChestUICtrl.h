// The chest above the play button: idle until the next layer chest is earned, then playing.
#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"


class AfkChestUICtrl : public engine::Behaviour {
 public:
  void Show(bool isShow);
  void RefreshView();

  engine::Ref<engine::GameObject> objOffSet;
  engine::Ref<engine::Animation> anim;
};

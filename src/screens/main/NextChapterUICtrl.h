// The next-chapter pop-up (82): a banner naming the chapter just unlocked that closes itself after its
// animation.
#pragma once
#include "engine/scene/Ref.h"
#include "src/ui/MediatorCtrlBase.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"


class NextChapterUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void AutoClose();

  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Text> txtChapter;
  float time = 0.0f;  // seconds the banner shows
};

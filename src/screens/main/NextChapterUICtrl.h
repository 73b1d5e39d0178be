// The next-chapter pop-up (82): a banner naming the chapter just unlocked that closes itself after its
// animation.
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "src/ui/MediatorCtrlBase.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"


#define NextChapterUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Animator>, anim) \
  F(engine::Ref<engine::Text>, txtChapter)

class NextChapterUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void AutoClose();

  PREFAB_FIELDS(NextChapterUICtrl, NextChapterUICtrl_FIELDS)
  float time = 0.0f;  // seconds the banner shows
};

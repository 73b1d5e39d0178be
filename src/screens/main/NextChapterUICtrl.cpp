/*
 * Shows the current chapter's number, plays the banner animation and schedules the pop-up's own
 * closing. OnInit measures the animation once and leaves the length in time, which OnOpen uses as
 * the delay, so OnInit must come first.
 */
#include "src/screens/main/NextChapterUICtrl.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Stage.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

void NextChapterUICtrl::OnInit() {
  // The banner shows for the length of the first clip of its controller.
  time = 0.0f;
  const auto& controller = anim ? anim->runtimeAnimatorController() : nullptr;
  const engine::AnimatorController* machine = controller ? controller->machine() : nullptr;
  // With no animator, controller, layer or state to measure, time stays 0 and the pop-up closes
  // with no delay after opening.
  if (machine == nullptr || machine->layers().empty() || machine->layers()[0].states.empty()) return;
  if (engine::AnimationClipPtr clip = controller->ResolveClip(machine->layers()[0].states[0].clip)) time = clip->length();
}

void NextChapterUICtrl::OnOpen() {
  if (txtChapter) txtChapter->SetText(UiTexts::Get("ChapterIndex_x", {LocalSave::Instance()->mStage()->CurrentChapter}));
  if (anim) anim->Play("PopupNextChapter");
  // The delayed call holds a Ref and tests it when it fires, because the controller may be gone by
  // then.
  engine::Ref<NextChapterUICtrl> self = this;
  engine::Tweens::DelayedCall(time, [self] {
    if (self) self->AutoClose();
  });
}

void NextChapterUICtrl::AutoClose() { WindowUI::CloseWindow(WindowID::WindowID_NextChapter); }

/*
 * Plays the chapter-unlocked window as one tween sequence. OnOpen copies the Transfer out of the
 * proxy, or reports what is wrong with it and closes the window. InitUI then fills the texts,
 * hides the blocks and the close controls and appends the steps in the order they play, ending
 * with a callback that shows the close controls. The sequence is kept in a member so that a second
 * InitUI or OnClose can kill it.
 */
#include "src/screens/main/UnlockStageUICtrl.h"

#include <any>

#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "src/core/SdkManager.h"
#include "src/screens/main/UnlockStageLevelCtrl.h"
#include "src/screens/main/UnlockStageSkillCtrl.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/Facade.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr float kTitleStartY = -700.0f;
constexpr float kTitleEndY = -600.0f;
constexpr float kBlockRise = 100.0f;
constexpr float kSkillTail = 0.5f;

void CloseSelf() { WindowUI::CloseWindow(WindowID::WindowID_UnlockStage); }
}  // namespace

void UnlockStageUICtrl::OnInit() {
  if (Button_Close) Button_Close->onClick = [] { CloseSelf(); };
}

void UnlockStageUICtrl::OnOpen() {
  auto proxy = Facade::Instance().RetrieveProxy(UnlockStageProxy::NAME);
  const char* problem = nullptr;
  if (!proxy) {
    problem = "OnOpen proxy is null.";
  } else if (!proxy->Data.has_value()) {
    problem = "OnOpen proxy.Data is null.";
  } else if (std::any_cast<UnlockStageProxy::Transfer>(&proxy->Data) == nullptr) {
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so a wrong
    // payload ends up in the report below.
    problem = "OnOpen proxy.Data is not UnlockStageProxy.Transfer.";
  }
  if (problem != nullptr) {
    SdkManager::Bugly_Report("UnlockStageUICtrl", problem);
    CloseSelf();
    return;
  }
  mTransfer = *std::any_cast<UnlockStageProxy::Transfer>(&proxy->Data);
  InitUI();
}

void UnlockStageUICtrl::InitUI() {
  const int32_t stage = mTransfer.StageID;
  if (mLevelCtrl) mLevelCtrl->Init(stage);
  if (Text_Info) Text_Info->SetText(UiTexts::Get("ChapterInfo_" + std::to_string(stage)));
  if (Button_Close) Button_Close->gameObject()->SetActive(false);
  if (Text_Close) Text_Close->gameObject()->SetActive(false);
  for (const auto& block : {titlecanvas, levelcanvas, infocanvas, skillcanvas}) {
    if (!block) continue;
    block->SetAlpha(0.0f);
    // The title is left out because it is placed by its anchored position below; the other blocks
    // start at zero and rise to kBlockRise.
    if (block != titlecanvas) block->transform()->SetLocalPosition(engine::Vector3::zero());
  }
  auto* title = titlecanvas ? dynamic_cast<engine::RectTransform*>(titlecanvas->transform()) : nullptr;
  if (title) title->SetAnchoredPosition({0.0f, kTitleStartY});

  // An earlier sequence still running would drive the same groups as the new one.
  if (seq) seq.Kill();
  seq = engine::Tweens::NewSequence();
  if (titlecanvas) {
    seq.Append(engine::UiTweens::Fade(titlecanvas.get(), 1.0f, kStep));
    if (title) seq.Join(engine::UiTweens::AnchorPosY(title, kTitleEndY, kStep));
  }
  seq.AppendInterval(kStep);
  // Append starts the fade after everything queued so far and Join runs the move alongside it.
  // With a title the level block starts at 0.6 s: 0.3 fade plus 0.3 pause.
  auto block = [this](engine::CanvasGroup* group) {
    if (group == nullptr) return;
    seq.Append(engine::UiTweens::Fade(group, 1.0f, kStep));
    seq.Join(engine::TransformTweens::LocalMoveY(group->transform(), kBlockRise, kStep));
  };
  block(levelcanvas.get());
  seq.AppendInterval(kStep);
  block(infocanvas.get());
  seq.AppendInterval(kStep);
  // Without skills the final callback comes at 1.8 s: three fades and three pauses of 0.3 s.
  if (UnlockStageSkillCtrl::GetUnlockSkillCount(stage) > 0) {
    block(skillcanvas.get());
    seq.AppendInterval(kStep);
    if (mSkillCtrl) mSkillCtrl->Init(seq, stage);
    seq.AppendInterval(kSkillTail);
  }
  engine::Ref<UnlockStageUICtrl> self = this;
  seq.AppendCallback([self] {
    if (!self) return;
    if (self->Text_Close) self->Text_Close->gameObject()->SetActive(true);
    if (self->Button_Close) self->Button_Close->gameObject()->SetActive(true);
  });
}

void UnlockStageUICtrl::OnClose() {
  // Killed before DeInit, so no queued skill callback runs after the skill icons are taken down.
  if (seq) seq.Kill();
  if (mSkillCtrl) mSkillCtrl->DeInit();
}

void UnlockStageUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("UnlockNewStage"));
  if (Text_Close) Text_Close->SetText(UiTexts::Get("TapToClose"));
}

/*
 * Runs the support menu and creates the help centre only when the menu is first opened. pausing_
 * pairs each SetPause(true) with one SetPause(false), given by Resume or by OnDestroy. The reply
 * badge is filled by a callback, apart from the opening of the menu itself.
 */
#include "src/screens/main/ZendeskManager.h"

#include "engine/platform/WebView.h"
#include "engine/scene/GameObject.h"
#include "src/core/GameLogic.h"
#include "src/ui/UiTexts.h"

namespace Scenes {

void ZendeskManager::Awake() {
  if (pauseButton) pauseButton->onClick = [this] { Pause(); };
  // The menu's own controls.
  if (helpButton) helpButton->onClick = [this] { OpenZendeskHelpCenter(); };
  if (requestButton) requestButton->onClick = [this] { OpenZendeskRequests(); };
  if (resumeButton) resumeButton->onClick = [this] { Resume(); };
  if (textTitle) textTitle->SetText(UiTexts::Get("ZENDESK_TITLE"));
  if (textRequest) textRequest->SetText(UiTexts::Get("ZENDESK_REQUEST"));
  if (textHelp) textHelp->SetText(UiTexts::Get("ZENDESK_HELP"));
  if (pauseMenu) pauseMenu->SetActive(false);
}

void ZendeskManager::OnDestroy() {
  // A menu taken away while open gives its pause request back.
  if (pausing_) GameLogic::SetPause(false);
  pausing_ = false;
}

void ZendeskManager::Pause() {
  if (newCommentCounterGO) newCommentCounterGO->SetActive(false);
  // A help centre that failed to initialize is replaced on the next press; a working one is kept.
  if (!helpCenter_ || !helpCenter_->Initialized()) {
    helpCenter_ = std::make_shared<engine::HelpCenter>();
    helpCenter_->Init();
  }
  if (helpCenter_->Initialized()) {
    engine::Ref<ZendeskManager> self = this;
    // The badge shows the sum over all requests: two requests with 2 and 1 new comments give 3. An
    // error or an empty list hides it.
    helpCenter_->CheckForUpdates([self](const engine::HelpCenter::RequestUpdates& updates) {
      if (!self || !self->newCommentCounterGO) return;
      if (updates.error || updates.requests.empty()) {
        self->newCommentCounterGO->SetActive(false);
        return;
      }
      int32_t comments = 0;
      for (const auto& request : updates.requests) comments += request.newComments;
      self->newCommentCounterGO->SetActive(true);
      if (self->newCommentCounterText) self->newCommentCounterText->SetText(std::to_string(comments));
    });
  }
  // A second press while the menu is open must not take a second pause request, since Resume gives
  // back just one.
  if (!pausing_) {
    GameLogic::SetPause(true);
    pausing_ = true;
  }
  SetPauseMenuVisibility(true);
}

void ZendeskManager::Resume() {
  if (pausing_) {
    GameLogic::SetPause(false);
    pausing_ = false;
  }
  SetPauseMenuVisibility(false);
}

void ZendeskManager::OpenZendeskHelpCenter() {
  // Until Pause has brought up an initialized help centre, a press does nothing.
  if (helpCenter_ && helpCenter_->Initialized()) helpCenter_->ShowHelpCenter();
}

void ZendeskManager::OpenZendeskRequests() {
  if (helpCenter_ && helpCenter_->Initialized()) helpCenter_->ShowRequests("");
}

void ZendeskManager::SetPauseMenuVisibility(bool visible) {
  if (pauseMenu) pauseMenu->SetActive(visible);
  if (wholeUI) wholeUI->SetActive(!visible);
}

}  // namespace Scenes

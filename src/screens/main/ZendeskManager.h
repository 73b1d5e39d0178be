// The support menu: a pause menu over the customer-support help centre (help articles, the player's
// support requests and a badge of new replies). Its pause button opens it; its own buttons show the
// articles and the requests and resume. The game stays paused while it is open, by one pause request
// of its own, so that closing it never resumes a game another window paused.
#pragma once
#include <memory>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"

namespace engine {
class HelpCenter;
}

namespace Scenes {

#define ZendeskManager_FIELDS(F)                            \
  F(engine::Ref<engine::GameObject>, pauseMenu)             \
  F(engine::Ref<engine::GameObject>, wholeUI)               \
  F(engine::Ref<ButtonCtrl>, pauseButton)                   \
  F(engine::Ref<engine::GameObject>, newCommentCounterGO)   \
  F(engine::Ref<engine::Text>, newCommentCounterText)       \
  F(engine::Ref<engine::Text>, textTitle)                   \
  F(engine::Ref<engine::Text>, textRequest)                 \
  F(engine::Ref<engine::Text>, textHelp)                    \
  F(engine::Ref<ButtonCtrl>, helpButton)                    \
  F(engine::Ref<ButtonCtrl>, requestButton)                 \
  F(engine::Ref<ButtonCtrl>, resumeButton)

class ZendeskManager : public engine::Behaviour {
 public:
  PREFAB_FIELDS(ZendeskManager, ZendeskManager_FIELDS)

  void Pause();
  void Resume();
  void OpenZendeskHelpCenter();
  void OpenZendeskRequests();
  void SetPauseMenuVisibility(bool visible);
  engine::HelpCenter* zendeskGO() const { return helpCenter_.get(); }
  bool Paused() const { return pausing_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<engine::HelpCenter> helpCenter_;  // the running instance; none at first
  bool pausing_ = false;                            // this menu holds a pause request
};

}  // namespace Scenes

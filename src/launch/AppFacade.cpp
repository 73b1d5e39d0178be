#include "src/launch/AppFacade.h"

#include "src/battle/present/SoundManager.h"
#include "src/core/GameLogic.h"
#include "src/hub/HoldManager.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/ui/WindowUI.h"

void AppFacade::InitializeView() {
  Facade::InitializeView();
  if (LocalPrefsEncrypt::HasKey(FirstStartKey)) {
    LocalSave::Instance()->DoLogin_Start(nullptr);
    WindowUI::ShowWindow(WindowID::WindowID_Login);
    return;
  }
  // "first_cg" is stored when the story ends (VideoUICtrl), so a start quit during the intro plays it again.
  if (HoldManager* hold = GameLogic::Hold()) {
    if (SoundManager* sound = hold->Sound()) sound->StopBackgroundMusic();
  }
  WindowUI::ShowWindow(WindowID::WindowID_VideoPlay);
}

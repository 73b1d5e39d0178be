// The chapter list's paged picker of chapter cards: the card in the middle is drawn at 1.75 times.
#pragma once
#include "src/screens/main/StageListOneCtrl.h"
#include "src/ui/ScrollIntCtrl.h"

class ScrollIntStageListCtrl : public ScrollIntCtrl<StageListOneCtrl> {
 protected:
  void Awake() override {
    ScrollIntCtrl<StageListOneCtrl>::Awake();
    SetScale(1.0f, 1.75f);
  }
};

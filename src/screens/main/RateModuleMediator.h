// The rating prompt (window 25): after a completed chapter run, until the player has pressed OK once,
// it asks for one to five stars before the game-over window. Five stars open the store page; fewer
// open the feedback form and the prompt stays until closed. Every close shows a thank-you tip and opens
// the game-over window.
#pragma once
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"
#include "src/ui/WindowMediator.h"


class RateModuleMediator : public WindowMediator {
 public:
  RateModuleMediator() : WindowMediator("RateModuleMediator", "RateUIPanel") {}

  void OnClickStar(int32_t index);
  void OnClickRate(int32_t value);
  void CloseRate();

  int32_t rating = 4;  // the star chosen, from 0; 4 is all five
  bool rated = false;  // OK was pressed at this opening

 protected:
  void OnRegisterEvery() override;
  void OnRemoveAfter() override;
  void OnLanguageChange() override;

 private:
  void FindParts();
  void SetAnimators(bool enabled);
  engine::Ref<engine::Text> mTitle, mOkLabel, mCancelLabel;
  engine::Ref<engine::Animator> mTitleAni, mOkAni, mCancelAni;
  engine::Ref<ButtonCtrl> mOk, mCancel;
  std::vector<engine::Ref<ButtonCtrl>> mStars;
  engine::Ref<engine::GameObject> mUserReporting;
  engine::Ref<ButtonCtrl> mReportClose;  // the feedback form's close
};

/*
 * Pops in a level bar, plays an experience gain on it and closes the window when the sequence
 * completes. OnOpen takes the amount from the registered proxy, which must therefore be in place
 * before the window opens, and LevelUpUI builds the timeline from it.
 */
#include "src/screens/main/LevelUpPopupUICtrl.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "src/screens/main/MainScreenLinks.h"
#include "src/ui/Facade.h"
#include "src/ui/WindowUI.h"

void LevelUpPopupUICtrl::OnOpen() {
  if (mLevelCtrl) {
    mLevelCtrl->SetActive(false);
    mLevelCtrl->transform()->SetLocalScale({startscale, startscale, startscale});
  }
  mTransfer.reset();
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(LevelUpPopupProxy::NAME);
  // The pointer form of any_cast gives null for a wrong type instead of throwing, so one test
  // covers a missing proxy and foreign data.
  const auto* transfer = proxy ? std::any_cast<LevelUpPopupProxy::Transfer>(&proxy->Data) : nullptr;
  if (transfer == nullptr) return;
  mTransfer = *transfer;
  MainScreenLinks::Get().LevelBarUpdateLevel(mLevelCtrl.get());
  LevelUpUI(mTransfer->exp);
}

void LevelUpPopupUICtrl::LevelUpUI(int32_t getexp) {
  // A sequence left from an earlier call is killed first, so two never drive the same bar.
  mSeq.Kill();
  mSeq = engine::Tweens::NewSequence();
  mSeq.SetUpdate(true);
  engine::Ref<engine::GameObject> bar = mLevelCtrl;
  mSeq.AppendInterval(kStartWait);
  mSeq.AppendCallback([bar] {
    if (bar) bar->SetActive(true);
  });
  if (bar) {
    mSeq.Append(engine::TransformTweens::Scale(bar->transform(), kScaleTo, kScaleSeconds).SetEase(engine::Ease::OutBack));
  } else {
    // Without a bar the same time passes, so the gain starts 0.2 + 0.2 + 0.1 = 0.5 seconds in
    // either way. With no experience to add, the window closes at that point.
    mSeq.AppendInterval(kScaleSeconds);
  }
  mSeq.AppendInterval(kAfterScaleWait);
  if (getexp > 0) MainScreenLinks::Get().LevelBarAddExpAnimation(bar.get(), getexp, &mSeq);
  mSeq.OnComplete([] { WindowUI::CloseWindow(WindowID::WindowID_LevelUPPopup); });
}

/*
 * Runs the rating prompt from opening to the game-over window. OnRegisterEvery looks up the view's
 * parts, pauses the game, resets the choice and wires the buttons; the star and OK handlers then
 * work on rating and rated. CloseRate only asks for the window to close, and OnRemoveAfter does
 * the rest: it lifts the pause, thanks the player if rated is set and opens the game-over window.
 */
#include "src/screens/main/RateModuleMediator.h"

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/GameLogic.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Extra.h"
#include "src/screens/main/RateUrlManager.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
// Counted from 0 like rating, so 4 means that five stars are lit.
constexpr int32_t kAllStars = 4;

// Gives null for a missing view, path or component alike, which is why the parts are tested before
// each use.
template <typename T>
T* Part(engine::GameObject* view, const std::string& path) {
  engine::Transform* t = view ? view->transform()->Find(path) : nullptr;
  return t ? t->gameObject()->template GetComponent<T>() : nullptr;
}
}  // namespace

void RateModuleMediator::FindParts() {
  engine::GameObject* view = View();
  if (view == nullptr) return;
  mTitle = Part<engine::Text>(view, "Middle/Text_Title");
  mTitleAni = Part<engine::Animator>(view, "Middle/Text_Title");
  mOk = Part<ButtonCtrl>(view, "Middle/ok/Button_ok");
  mCancel = Part<ButtonCtrl>(view, "Middle/cancel/Button_Cancel");
  mOkLabel = Part<engine::Text>(view, "Middle/ok/Button_ok/fg/Text");
  mCancelLabel = Part<engine::Text>(view, "Middle/cancel/Button_Cancel/fg/Text");
  mOkAni = Part<engine::Animator>(view, "Middle/ok");
  mCancelAni = Part<engine::Animator>(view, "Middle/cancel");
  // FindParts runs again with each registration; without the clear the list would keep the earlier
  // buttons and shift the star indexes.
  mStars.clear();
  if (engine::Transform* stars = view->transform()->Find("Middle/StarParent")) {
    // A child without a ButtonCtrl is stored as null and not skipped, so a star's index stays
    // equal to its position under the parent.
    for (int32_t i = 0; i < stars->childCount(); ++i) mStars.push_back(stars->GetChild(i)->gameObject()->GetComponent<ButtonCtrl>());
  }
  if (engine::Transform* t = view->transform()->Find("UserReportingPrefab")) mUserReporting = t->gameObject();
  mReportClose = Part<ButtonCtrl>(view, "UserReportingPrefab/Button_Close");
}

void RateModuleMediator::SetAnimators(bool enabled) {
  for (engine::Animator* a : {mTitleAni.get(), mOkAni.get(), mCancelAni.get()})
    if (a) a->SetEnabled(enabled);
}

void RateModuleMediator::OnRegisterEvery() {
  FindParts();
  GameLogic::SetPause(true);
  rating = kAllStars;
  rated = false;
  if (mUserReporting) mUserReporting->SetActive(false);
  // The handler reads rating when it is pressed, so it passes on the star chosen last and not the
  // value at registration.
  if (mOk) mOk->onClick = [this] { OnClickRate(rating); };
  if (mCancel) mCancel->onClick = [this] { CloseRate(); };
  if (mReportClose) mReportClose->onClick = [this] { CloseRate(); };
  for (size_t i = 0; i < mStars.size(); ++i) {
    if (mStars[i]) mStars[i]->onClick = [this, i] { OnClickStar(static_cast<int32_t>(i)); };
  }
  // The stars show the rating each opening starts from, so that OK never acts against what is shown.
  OnClickStar(rating);
  // OnRemoveAfter switches the animators off, so they are enabled again before the opening
  // animations are played.
  SetAnimators(true);
  if (mTitleAni) mTitleAni->Play("RateUITitleShow");
  if (mOkAni) mOkAni->Play("RateUIButtonShow");
  if (mCancelAni) mCancelAni->Play("RateUIButtonShow");
}

void RateModuleMediator::OnLanguageChange() {
  if (mTitle) mTitle->SetText(UiTexts::Get("点赞标题"));
  if (mOkLabel) mOkLabel->SetText(UiTexts::Get("rate_UI"));
  if (mCancelLabel) mCancelLabel->SetText(UiTexts::Get("点赞拒绝"));
  if (engine::Transform* t = View() ? View()->transform()->Find("UserReportingPrefab/Text") : nullptr) {
    if (auto* text = t->gameObject()->GetComponent<engine::Text>()) text->SetText(UiTexts::Get("feedback_form_UI"));
  }
}

// Lights the stars up to and including the index: a tap on index 2 lights the first three and
// empties the other two of five.
void RateModuleMediator::OnClickStar(int32_t index) {
  rating = index;
  for (size_t i = 0; i < mStars.size(); ++i) {
    if (!mStars[i]) continue;
    auto* image = mStars[i]->gameObject()->GetComponent<engine::Image>();
    if (image) image->SetSprite(SpriteManager::GetUICommon(static_cast<int32_t>(i) <= index ? "icon_star" : "icon_star_slot"));
  }
}

void RateModuleMediator::OnClickRate(int32_t value) {
  // Saved for any number of stars, before the choice between store and form.
  LocalSave::Instance()->SaveExtra()->SetRating(true);
  // Set before CloseRate, because OnRemoveAfter reads it to decide on the thanks.
  rated = true;
  if (value == kAllStars) {
    RateUrlManager::OpenAppUrl();
    CloseRate();
    return;
  }
  // The feedback form of the user-reporting service; the window stays until the player closes it.
  engine::Log::Info("user report: feedback form requested rating=" + std::to_string(value + 1));
  if (mUserReporting) mUserReporting->SetActive(true);
}

void RateModuleMediator::CloseRate() { WindowUI::CloseWindow(WindowID::WindowID_Rate); }

// Undoes the pause and the animators set by OnRegisterEvery. The game-over window opens whichever
// button closed the prompt, so the run's end does not depend on a rating.
void RateModuleMediator::OnRemoveAfter() {
  SetAnimators(false);
  GameLogic::SetPause(false);
  // The thanks are for a rating given: "Not now" closes without them.
  if (rated) TipsUIManager::Instance().Show(UiTexts::Get("feedback_confirm_UI"));
  WindowUI::ShowWindow(WindowID::WindowID_GameOver);
}

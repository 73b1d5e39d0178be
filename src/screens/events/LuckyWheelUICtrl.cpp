/*
 * Runs the season's wheel from drawing to result window. OnInit copies the season's parts and
 * builds a view for each, in the same order, so one index serves both lists. The buttons and the
 * video reward all end in Spin, which charges, draws and grants at once and leaves the target
 * angles in mTargets. Update then plays one turn per target while bSpinning is set, and EndSpin
 * shows the stored result. Counters and chests are redrawn from the season record by Refresh, also
 * whenever a ticket purchase or an opened chest sends its notification.
 */
#include "src/screens/events/LuckyWheelUICtrl.h"

#include <cmath>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/AdvertService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "src/core/GameTools.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/core/WeightRandom.h"
#include "src/online/AnalyticsManager.h"
#include "src/save/LocalSave.h"
#include "src/save/RecurringEventData.h"
#include "src/screens/events/ChestLook.h"
#include "src/screens/shop/ShopVideo.h"
#include "src/ui/ETips.h"
#include "src/ui/Facade.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/RewardUICtrls.h"
#include "src/ui/SelectionUICtrls.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr int64_t kDay = 86400;
// Degrees between two tick sounds; negative because the wheel turns toward smaller angles.
constexpr float kTickDegrees = -60.0f;

// Null while there is no save, so callers check it before use.
RecurringEventData* Season() {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save != nullptr ? save->mRecurringEventData() : nullptr;
}

// One reward as "type,id,count" for analytics: type 2, id 7, count 10 gives "2,7,10".
std::string Triple(const DropModel::DropData& d) {
  return Utils::FormatString("{0},{1},{2}", static_cast<int32_t>(d.type), d.id, d.count);
}
}  // namespace

// --- a part ---

void WheelPartVO::SetData(const std::string& productID) {
  // The parsed drop is kept as well as shown, because NeedsSelection reads its type later.
  data = DropModel::GetDropData(productID);
  if (Item) Item->InitProp(data);
}

// A selection id of 0 means nothing is chosen. A selection part without an Item view also counts
// as unchosen and so holds back spinning.
bool WheelPartVO::NeedsSelection() const {
  return data.type == PropType::eItemSelection && (!Item || Item->GetCurrentSelectionID() == 0);
}

// --- a chest ---

void LuckyWheelChestVO::Init(ProgressRewardReviewUICtrl* review) {
  mReview = review;
  if (buttonChest) buttonChest->onClick = [this] { OnClick(); };
}

// Called on each Refresh with the record's current state. A chest at 10 points becomes ready at a
// total of 10, not at 9.
void LuckyWheelChestVO::SetData(const WheelChestData& chest, int32_t totalSpin) {
  mData = chest;
  bSet = true;
  gameObject()->SetActive(true);
  // Once ready it stays ready until opened.
  if (totalSpin >= chest.Point && !chest.IsOpen) bReady = true;
  if (chest.IsOpen) bReady = false;
  ChestLook::Show(chestSprite.get(), shakeAnim.get(), bReady || chest.IsOpen, chest.IsOpen);
}

// For a place the season has no chest for: it is hidden, and the cleared bSet makes OnClick ignore
// it.
void LuckyWheelChestVO::Reset() {
  mData = {};
  bSet = false;
  bReady = false;
  gameObject()->SetActive(false);
}

// A ready chest is opened and granted; one not reached yet, or already opened, shows a preview of
// its contents.
void LuckyWheelChestVO::OnClick() {
  RecurringEventData* season = Season();
  if (season == nullptr || !bSet) return;
  if (!bReady) {
    if (mReview) mReview->SetData(mData.Drops(), transform()->position());
    return;
  }
  // Cleared first, so a second click lands in the preview branch and cannot grant again.
  bReady = false;
  // The record is updated before the notification below, since that makes Refresh read the chests
  // from it again.
  season->OpenChest(mData.Point);
  mData.IsOpen = true;
  ChestLook::Show(chestSprite.get(), shakeAnim.get(), true, true);
  const std::vector<DropModel::DropData> rewards = season->GetRewardByChestPoint(mData.Point);
  Facade::Instance().SendNotification(NotifyConst::RecurringUI::UpdateLuckyWheelUI);
  // Every reward kind is granted (equipment and selections included), and the window shows what was.
  const std::vector<DropModel::DropData> got =
      LocalSave::Instance()->GetDropFromString(rewards, true, RecurringEventData::kRewardContext);
  WindowUI::ShowRewardSimple(got, nullptr);
}

// --- the window ---

int32_t LuckyWheelUICtrl::PartAngle(int32_t i, int32_t n) { return n > 0 ? -360 * i / n : 0; }

// Part i stands at a negative angle, so the wheel turns by the positive one to bring it to the
// top, less whole turns for the spin. With 8 parts, index 2 and speed 3: 90 - 1080 = -990, which
// is 90 modulo 360. n must not be 0; Spin refuses an empty wheel before calling this.
float LuckyWheelUICtrl::TargetAngle(int32_t index, int32_t n, int32_t speed) {
  return 360.0f / static_cast<float>(n) * static_cast<float>(index) - static_cast<float>(speed) * 360.0f;
}

void LuckyWheelUICtrl::OnInit() {
  if (Button_Close) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_LuckyWheel); };
  if (Button_Ticket) Button_Ticket->onClick = [] { WindowUI::ShowWindow(WindowID::WindowID_LuckyWheelTicketBuy); };
  if (Button_Spin) Button_Spin->onClick = [this] { OnClickSpin(); };
  if (Button_Spin5) Button_Spin5->onClick = [this] { OnClickSpin5(); };
  // The turn's easing: keys "time,value,in,out" joined by ";"; a plain ease-out without them.
  std::stringstream keys(curve);
  for (std::string key; std::getline(keys, key, ';');) {
    engine::Keyframe k;
    // A key that does not parse is skipped and the others still count.
    if (engine::AnimationCurve::ParseKey(key, k)) mCurve.AddKey(k);
  }
  if (mCurve.length() == 0) mCurve = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  // Out-of-range durations are replaced, not clamped: 0.5 becomes 5. This also keeps Update from
  // dividing by zero.
  if (time < 1.0f || time > 5.0f) time = 5.0f;

  if (const RecurringEventData* season = Season()) {
    // Copies, so the drawn parts stay those the views were built from. Refresh reads the chests
    // from the record instead, because their state changes.
    mPartList = season->WheelParts;
    mChestList = season->WheelChests;
  }
  const int32_t n = static_cast<int32_t>(mPartList.size());
  if (n == 0) SdkManager::Bugly_Report("LuckyWheelUICtrl", "the season's wheel has no parts");
  if (partTemplate && partsParent) {
    for (int32_t i = 0; i < n; ++i) {
      engine::GameObject* view = engine::Object::Instantiate(partTemplate->gameObject(), partsParent->transform());
      auto* part = view != nullptr ? view->GetComponent<WheelPartVO>() : nullptr;
      // A skipped view leaves mParts shorter than mPartList, which Spin detects and refuses, as
      // the indexes would no longer match.
      if (part == nullptr) continue;
      view->SetActive(true);
      engine::Transform* t = view->transform();
      t->SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(PartAngle(i, n))});
      t->SetLocalScale({1.0f, 1.0f, 1.0f});
      t->SetLocalPosition({0.0f, 0.0f, 0.0f});
      part->SetData(mPartList[static_cast<size_t>(i)].Reward);
      mParts.emplace_back(part);
    }
    // Hidden once the copies exist; each copy was switched on by itself above.
    partTemplate->gameObject()->SetActive(false);
  }
  int32_t maxPoint = 0;
  // The bar ends at the farthest chest: points of 10, 30 and 50 give a maximum of 50.
  for (const WheelChestData& c : mChestList) maxPoint = std::max(maxPoint, c.Point);
  if (ProgressSlider) {
    ProgressSlider->SetMinValue(0.0f);
    ProgressSlider->SetMaxValue(static_cast<float>(maxPoint));
  }
  // Chests beyond the view's places are reported and not shown.
  if (mChestList.size() > listChest.size()) {
    SdkManager::Bugly_Report("LuckyWheelUICtrl", "the season has " + std::to_string(mChestList.size()) + " chests, the view " +
                                                     std::to_string(listChest.size()) + " places");
  }
  for (auto& chest : listChest) {
    if (chest) chest->Init(mReview.get());
  }
  if (spinCover) spinCover->SetActive(false);
  if (highlight) highlight->gameObject()->SetActive(false);
}

void LuckyWheelUICtrl::OnOpen() {
  // A token of 0 means not subscribed, so opening twice without a close does not subscribe twice
  // and spin twice for one video.
  if (mRewardToken == 0) {
    engine::Ref<LuckyWheelUICtrl> self(this);
    mRewardToken = engine::AdvertService::OnRewardedVideoAdRewarded += [self](const std::string& placement) {
      if (self) self->OnAdReward(placement);
    };
  }
  Refresh();
}

void LuckyWheelUICtrl::OnClose() {
  if (mRewardToken != 0) engine::AdvertService::OnRewardedVideoAdRewarded.Remove(mRewardToken);
  mRewardToken = 0;
  Facade::Instance().SendNotification(NotifyConst::RecurringUI::UpdateLuckyWheelNoti);
}

// The window can go without OnClose, or in mid-spin when EndSpin will not run, so the
// subscription, the endless light tween and the mask are released here too.
void LuckyWheelUICtrl::OnDestroy() {
  if (mRewardToken != 0) engine::AdvertService::OnRewardedVideoAdRewarded.Remove(mRewardToken);
  mRewardToken = 0;
  mLightTween.Kill();
  if (bSpinning) WindowUI::ShowMask(false);
}

void LuckyWheelUICtrl::OnHandleNotification(const Notification& notification) {
  if (notification.Name == NotifyConst::RecurringUI::UpdateLuckyWheelUI) Refresh();
}

void LuckyWheelUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("UI_LUCKY_WHEEL"));
  if (Text_Free) Text_Free->SetText(UiTexts::Get("BoxChoose_Free"));
}

// Redraws from the save and the record without changing either, so it can be called at any time.
void LuckyWheelUICtrl::Refresh() {
  const RecurringEventData* season = Season();
  if (season == nullptr) return;
  if (Text_Ticket) Text_Ticket->SetText(std::to_string(LocalSave::Instance()->GetLuckyWheelTicket()));
  if (Text_TotalSpin) Text_TotalSpin->SetText(std::to_string(season->TotalSpin));
  if (ProgressSlider) ProgressSlider->SetValue(static_cast<float>(season->TotalSpin));
  if (objSpinFree) objSpinFree->SetActive(season->IsFreeSpin);
  if (objSpinNormal) objSpinNormal->SetActive(!season->IsFreeSpin);
  // The record's chests as they stand now (opened ones included); no more than the view has places.
  for (size_t i = 0; i < listChest.size(); ++i) {
    LuckyWheelChestVO* view = listChest[i].get();
    if (view == nullptr) continue;
    if (i < season->WheelChests.size()) {
      view->SetData(season->WheelChests[i], season->TotalSpin);
    } else {
      view->Reset();
    }
  }
}

// Spin grants the reward string of the part's Item, so a selection part must have its choice
// before it can be drawn.
bool LuckyWheelUICtrl::AllSelected() const {
  for (const auto& part : mParts) {
    if (part && part->NeedsSelection()) return false;
  }
  return true;
}

void LuckyWheelUICtrl::OnClickSpin() {
  const RecurringEventData* season = Season();
  if (season == nullptr) return;
  // Checked before the video is requested, so the player does not watch one for a spin that could
  // not start.
  if (!AllSelected()) {
    TipsUIManager::Instance().Show(UiTexts::Get("UI_SELECT_ITEM_FIRST"));
    return;
  }
  // The free spin goes before tickets. Nothing is spun here: the spin follows in OnAdReward once
  // the video is rewarded.
  if (season->IsFreeSpin) {
    RequestShopVideo(FreePlacement, "eWheelFree", "LuckyWheel");
    return;
  }
  if (LocalSave::Instance()->GetLuckyWheelTicket() < 1) {
    WindowUI::ShowWindow(WindowID::WindowID_LuckyWheelTicketBuy);
    return;
  }
  Spin(1, false);
}

// Always costs tickets, even while the free spin is available; exactly 5 are enough.
void LuckyWheelUICtrl::OnClickSpin5() {
  if (!AllSelected()) {
    TipsUIManager::Instance().Show(UiTexts::Get("UI_SELECT_ITEM_FIRST"));
    return;
  }
  if (LocalSave::Instance()->GetLuckyWheelTicket() < 5) {
    WindowUI::ShowWindow(WindowID::WindowID_LuckyWheelTicketBuy);
    return;
  }
  Spin(5, false);
}

void LuckyWheelUICtrl::OnAdReward(const std::string& placement) {
  // The reward event is shared by the placements, so those of other screens arrive here too.
  if (placement != FreePlacement) {
    engine::Log::Debug("LuckyWheel reward of another placement: " + placement);
    return;
  }
  // Only a free spin still there is spun: a repeated or stray reward spins nothing.
  const RecurringEventData* season = Season();
  if (season == nullptr || !season->IsFreeSpin) return;
  Spin(1, true);
}

// Everything that matters to the save happens in this call; the turning afterwards is just
// display. Checks come first, then the charge, the draws, the grant and the analytics.
void LuckyWheelUICtrl::Spin(int32_t count, bool isFree) {
  if (bSpinning) return;
  RecurringEventData* season = Season();
  if (season == nullptr) return;
  const int32_t n = static_cast<int32_t>(mPartList.size());
  WeightRandom<void> pick;
  // Each index enters with its weight: weights 10, 30 and 60 give part 1 a chance of 30 in 100.
  for (int32_t i = 0; i < n; ++i) pick.Add(i, mPartList[static_cast<size_t>(i)].Weight);
  // A wheel with nothing to draw spends nothing.
  if (n == 0 || pick.allweight <= 0 || static_cast<int32_t>(mParts.size()) != n) {
    SdkManager::Bugly_Report("LuckyWheelUICtrl", "Spin: no part can be drawn (parts " + std::to_string(n) + ", weight " +
                                                     std::to_string(pick.allweight) + ")");
    return;
  }
  season->Modify_TotalSpinCount(count, isFree);
  if (!isFree) LocalSave::Instance()->Modify_LuckyWheelTicket(-count, "Spin");
  // Shows the new ticket count and spin total before the wheel starts to move.
  Refresh();
  lastDraws.clear();
  std::vector<std::string> texts;
  for (int32_t k = 0; k < count; ++k) {
    // The draws are independent, so one part can come up several times in a spin of five.
    const int32_t index = pick.GetRandom();
    lastDraws.push_back(index);
    const WheelPartVO* part = mParts[static_cast<size_t>(index)].get();
    // The view's string is preferred because it reflects the player's chosen item; the configured
    // reward is the fallback.
    texts.push_back(part != nullptr && part->Item ? part->Item->GetRewardString() : mPartList[static_cast<size_t>(index)].Reward);
  }
  // Granted before the animation, so leaving during the turns loses nothing.
  lastResult = LocalSave::Instance()->GetDropFromString(texts, true, RecurringEventData::kRewardContext);
  mTargets.clear();
  for (int32_t index : lastDraws) mTargets.push_back(TargetAngle(index, n, speedMultiplier));
  const int32_t total = season->TotalSpin;
  if (count == 1) {
    const std::string first = lastResult.empty() ? std::string() : Triple(lastResult.front());
    if (isFree) {
      AnalyticsManager::LogWheelDrawFree(total, first);
    } else {
      AnalyticsManager::LogWheelDraw1(total, first);
    }
  } else {
    std::string all;
    // Joins the rewards with ";", as in "2,7,10;2,8,1".
    for (const DropModel::DropData& d : lastResult) all += (all.empty() ? "" : ";") + Triple(d);
    AnalyticsManager::LogWheelDraw5(total, all);
  }
  bSpinning = true;
  WindowUI::ShowMask(true);
  if (spinCover) spinCover->SetActive(true);
  mTurnIndex = 0;
  StartTurn();
}

// The wheel's angle brought into 0 to 360, 360 excluded: -990 leaves -270 after fmod and returns
// 90.
float LuckyWheelUICtrl::WheelAngle() const {
  if (!wheel) return 0.0f;
  float z = std::fmod(wheel->transform()->localEulerAngles().z, 360.0f);
  return z < 0.0f ? z + 360.0f : z;
}

void LuckyWheelUICtrl::SetWheelAngle(float angle) {
  if (wheel) wheel->transform()->SetLocalEulerAngles({0.0f, 0.0f, angle});
}

// Also ends the spin: once the index has passed the last target there is nothing left to turn to.
void LuckyWheelUICtrl::StartTurn() {
  if (mTurnIndex >= mTargets.size()) {
    EndSpin();
    return;
  }
  mTurn = Turn{};
  mTurn.start = WheelAngle();
  // Measured from where the wheel rests now. From 90 to a target of -990 the turn is -1080, three
  // full rounds.
  mTurn.turn = mTargets[mTurnIndex] - mTurn.start;
}

void LuckyWheelUICtrl::Update() {
  if (!bSpinning) return;
  const float dt = engine::Time::deltaTime();
  // A negative wait marks the turning phase; from 0 up the wheel rests on its result.
  if (mTurn.wait < 0.0f) {
    if (mTurn.timer < time) {
      const float p = mCurve.Evaluate(mTurn.timer / time);
      SetWheelAngle(mTurn.start + mTurn.turn * p);
      mTurn.timer += dt;
      // With the last tick at 0, a turn of -65 sounds and becomes the new mark, so the next tick
      // comes past -125. One frame sounds at most once.
      if (mTurn.turn * p - mTurn.lastTick < kTickDegrees) {
        UiLinks::Get().PlaySound(kTickSound);
        mTurn.lastTick = mTurn.turn * p;
      }
      return;
    }
    // At rest on the drawn part: the highlight pulses over it for a while.
    SetWheelAngle(mTurn.start + mTurn.turn);
    if (highlight) {
      highlight->gameObject()->SetActive(true);
      highlight->transform()->SetLocalEulerAngles({0.0f, 0.0f, -WheelAngle()});
      highlight->SetColor(lightFromColor);
      mLightTween.Kill();
      // Loops without end, so it has to be killed when the wait is over.
      mLightTween = engine::UiTweens::ColorTo(highlight.get(), lightToColor, lightTweenTime).SetLoops(-1, engine::LoopType::Yoyo);
    }
    // rewardWaitTime must not be negative: the wait would still read as turning, and the spin
    // would never finish.
    mTurn.wait = rewardWaitTime;
    return;
  }
  mTurn.wait -= dt;
  if (mTurn.wait > 0.0f) return;
  mLightTween.Kill();
  if (highlight) highlight->gameObject()->SetActive(false);
  ++mTurnIndex;
  // Resets the wait to its turning value, or ends the spin after the last target.
  StartTurn();
}

// Input is released before the result window opens; the rewards in lastResult were already granted
// by Spin.
void LuckyWheelUICtrl::EndSpin() {
  bSpinning = false;
  WindowUI::ShowMask(false);
  if (spinCover) spinCover->SetActive(false);
  WindowUI::ShowRewardSimple(lastResult, nullptr);
}

// Both countdowns are rewritten each frame from the current time, so they need no timer of their
// own.
void LuckyWheelUICtrl::LateUpdate() {
  const RecurringEventData* season = Season();
  if (season == nullptr) return;
  const int64_t now = Utils::GetTimeStamp();
  if (Text_Time) {
    if (now < season->SeasonStartTime || now > season->SeasonExpiredTime) {
      Text_Time->SetText("");
    } else {
      const int64_t left = season->SeasonExpiredTime - now;
      // 86399 seconds left read as hours and minutes, 86400 as days and hours.
      Text_Time->SetText(left < kDay ? Utils::GetSecond2HourAndMinutes(left) : Utils::GetSecond2DayAndHour(left));
    }
  }
  if (Text_FreeTime) {
    // Held at 0 so the countdown to the next day cannot turn negative.
    const int64_t left = std::max<int64_t>(Utils::GetNextDateOfTimeStamp() - now, 0);
    Text_FreeTime->SetText(UiTexts::Get("BoxChoose_FreeTime", {Utils::GetSecond2HourAndMinutes(left)}));
  }
}

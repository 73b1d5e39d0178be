/*
 * Offers the dead hero one revive and settles it once. OnOpen pauses the game and Refresh starts
 * the countdown, which Update runs down and which stops while the player is in the gem shop or a
 * video. Paying and the video reward both end in DoReborn; declining and running out end in
 * CloseWindow. Both ends test and set bDealed, so whichever comes first wins. OnClose gives back
 * the pause, the currency bar and the advert subscription.
 */
#include "src/screens/battle/BattleRebornUICtrl.h"

#include "engine/platform/AdvertService.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/BattleLinks.h"
#include "src/core/GameLogic.h"
#include "src/online/AnalyticsManager.h"
#include "src/save/LocalSave.h"
#include "src/save/SaveLinks.h"
#include "src/screens/battle/BattleScreensThin.h"
#include "src/tables/GameConfig.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr int32_t kSoundTick = 1000014;
constexpr const char* kPlacement = "Revival";
constexpr const char* kAdSource = "eRevival";
constexpr float kShadowDelay = 0.5f;  // seconds before the area around the panel declines too

// Chapter and room are logged as 0 when the battle data or the release manager is absent.
void LogRevival(const std::string& result, int64_t diamond) {
  BattleModuleData* data = BattleLinks::Get().BattleData();
  ReleaseManager* release = GameLogic::Release();
  const int32_t chapter = data ? data->Level_CurrentChapter() : 0;
  const int32_t room = release && release->Mode() ? release->Mode()->GetCurrentRoomID() : 0;
  AnalyticsManager::LogEventRevival(result, chapter, room, static_cast<int32_t>(diamond));
}
}  // namespace

void BattleRebornUICtrl::OnInit() {
  if (Button_Close) Button_Close->onClick = [this] { CloseWindow(); };
  if (Button_Shadow) Button_Shadow->onClick = [this] { CloseWindow(); };
  if (Button_Buy) Button_Buy->onClick = [this] { OnClickBuy(); };
  if (Button_WatchAds) Button_WatchAds->onClick = [this] { OnClickWatchAds(); };
}

void BattleRebornUICtrl::OnOpen() {
  // A non-zero token means the handler is still attached; subscribing again would run it twice for
  // each reward.
  if (mRewardToken == 0) {
    // The advert event is global and can outlive this window, so the handler holds a Ref and tests
    // it rather than keeping a bare this.
    engine::Ref<BattleRebornUICtrl> self = this;
    mRewardToken = engine::AdvertService::OnRewardedVideoAdRewarded += [self](const std::string& placement) {
      if (self) self->OnAdReward(placement);
    };
  }
  // Decided once per opening: it sets both the button's visibility and what OnClickWatchAds does,
  // even if availability changes meanwhile.
  isAdsAvailable =
      engine::AdvertService::IsRewardedVideoAvailable() && !engine::AdvertService::IsRewardedVideoPlacementCapped(kPlacement);
  WindowUI::ShowCurrency(WindowID::WindowID_Currency);
  GameLogic::SetPause(true);
  bDealed = false;
  Refresh();
}

void BattleRebornUICtrl::Refresh() {
  if (Button_WatchAds) Button_WatchAds->gameObject()->SetActive(isAdsAvailable);
  // Hidden at first, so a tap beside the panel cannot decline the revive in the first half second.
  if (Button_Shadow) Button_Shadow->gameObject()->SetActive(false);
  // An earlier sequence still waiting would show the shadow too soon.
  KillSequence();
  engine::Ref<ButtonCtrl> shadow = Button_Shadow;
  seq = engine::Tweens::NewSequence().SetUpdate(true).AppendInterval(kShadowDelay).AppendCallback([shadow] {
    if (shadow) shadow->gameObject()->SetActive(true);
  });
  starttime = static_cast<float>(Max_Second);
  second = Max_Second;
  bStart = true;
  if (Text_Time) Text_Time->SetText(std::to_string(second));
  // The tick for the first number is played here, because Update ticks only when the number
  // changes.
  UiLinks::Get().PlaySound(kSoundTick);
  needdiamond = GameConfig::GetRebornDiamond();
  if (mDiamondCtrl) {
    mDiamondCtrl->SetCurrencyType(CurrencyType::Diamond);
    mDiamondCtrl->UseTextRed();
    mDiamondCtrl->SetValue(static_cast<int32_t>(needdiamond));
  }
}

void BattleRebornUICtrl::OnLanguageChange() {
  if (Text_Content) Text_Content->SetText(UiTexts::Get("rebornui_title"));
  if (labelWatchAds) labelWatchAds->SetText(UiTexts::Get("BoxChoose_Free"));
}

void BattleRebornUICtrl::Update() {
  if (!bStart || bDealed) return;
  // Unscaled time, as the game is paused while the window counts.
  starttime -= engine::Time::unscaledDeltaTime();
  // Rounding up shows 5 for 4.9 and 4 for 4.0. Anything above -1.0 still rounds to 0, so the
  // window closes when starttime reaches -1.0, about six seconds after a full start.
  const int32_t shown = static_cast<int32_t>(std::ceil(starttime));
  if (shown != second) {
    second = shown;
    if (second >= 0) UiLinks::Get().PlaySound(kSoundTick);
    if (Text_Time) Text_Time->SetText(std::to_string(second));
  }
  if (second < 0) {
    bStart = false;
    CloseWindow();
    return;
  }
  // Reached only while counting, so the back key does nothing while the shop or a video has
  // stopped the countdown.
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) CloseWindow();
}

void BattleRebornUICtrl::OnClickBuy() {
  if (bDealed) return;
  // Stopped before the balance is checked, so time cannot run out during the purchase.
  bStart = false;
  LocalSave* save = LocalSave::Instance();
  // Too few gems opens the gem shop with a full five seconds set again; OnDiamondShopClose
  // restarts the count. With exactly needdiamond gems the revive is bought.
  if (save->GetDiamond() < needdiamond) {
    starttime = static_cast<float>(Max_Second);
    second = Max_Second;
    engine::Ref<BattleRebornUICtrl> self = this;
    WindowUI::ShowShopSingle(ShopSingleProxy::SingleType::eDiamond, [self] {
      if (self) self->OnDiamondShopClose();
    });
    return;
  }
  // The gems are taken before the hero revives, and a revive is used up only while the saved count
  // is above 0.
  save->Modify_Diamond(-needdiamond, true, "Revival");
  if (save->GetRebornCount() > 0) save->Modify_RebornCount(-1);
  DoReborn();
}

void BattleRebornUICtrl::OnClickWatchAds() {
  if (bDealed) return;
  bStart = false;
  if (!SaveLinks::Get().IsNetConnect()) {
    // Offline, the count goes on from where it stopped; it is not refilled as it is for the shop.
    bStart = true;
    TipsUIManager::Instance().Show(ETips::Tips_NetError, {});
    return;
  }
  if (isAdsAvailable) {
    // The countdown stays stopped here and nothing is granted yet; the revive comes with
    // OnAdReward.
    engine::AdvertService::ShowRewardedVideo(kPlacement);
    AnalyticsManager::LogEventAd(kAdSource, "IMPRESSION", 0, 0, "SUCCESS", "");
    return;
  }
  engine::Log::Info(std::string("Revive video: available ") +
                    (engine::AdvertService::IsRewardedVideoAvailable() ? "true" : "false") + " capped " +
                    (engine::AdvertService::IsRewardedVideoPlacementCapped(kPlacement) ? "true" : "false"));
  bStart = true;
  TipsUIManager::Instance().Show(ETips::Tips_AdNotReady, {});
}

void BattleRebornUICtrl::OnAdReward(const std::string& placement) {
  // Every subscriber hears every reward, the skill choice's included, so the placement decides
  // whose it is.
  if (placement != kPlacement) {
    engine::Log::Info("Revive reward for another placement: " + placement);
    return;
  }
  // A reward arriving after the outcome is settled uses up no revive.
  if (bDealed) return;
  // A saved revive count never goes below 0, whichever road paid.
  LocalSave* save = LocalSave::Instance();
  if (save->GetRebornCount() > 0) save->Modify_RebornCount(-1);
  DoReborn();
}

void BattleRebornUICtrl::OnDiamondShopClose() {
  // Once the outcome is settled, a late shop callback must not restart the count.
  if (!bDealed) bStart = true;
}

void BattleRebornUICtrl::DoReborn() {
  if (bDealed) return;
  if (LocalSave* save = LocalSave::InstanceIfExists()) save->BattleIn_AddRebornUI();
  // Set before closing, so any call that comes back in while the window closes stops at the guard.
  bDealed = true;
  CloseWindowInternal();
  if (EntityHero* hero = BattleLogic::Self()) hero->DoReborn();
  LogRevival("YES", needdiamond);
}

void BattleRebornUICtrl::CloseWindow() {
  if (bDealed) return;
  // The mirror of DoReborn: the same guard and order, but the hero's death is made final.
  bDealed = true;
  CloseWindowInternal();
  if (EntityHero* hero = BattleLogic::Self()) hero->Reborn_DeadEnd();
  LogRevival("NO", 0);
}

void BattleRebornUICtrl::CloseWindowInternal() {
  WindowUI::CloseWindow(WindowID::WindowID_BattleReborn);
  bStart = false;
}

void BattleRebornUICtrl::KillSequence() { seq.Kill(); }

void BattleRebornUICtrl::OnHandleNotification(const Notification& n) {
  // A changed gem balance can turn the price affordable or not, so its colour is worked out again.
  if (n.Name == NotifyConst::PUB_UI_UPDATE_CURRENCY && mDiamondCtrl) mDiamondCtrl->UpdateTextRed();
}

void BattleRebornUICtrl::OnClose() {
  if (mRewardToken != 0) {
    engine::AdvertService::OnRewardedVideoAdRewarded.Remove(mRewardToken);
    // Back to 0, so the next OnOpen subscribes again.
    mRewardToken = 0;
  }
  KillSequence();
  WindowUI::CloseCurrency();
  GameLogic::SetPause(false);
  bStart = false;
}

std::vector<std::string> BattleRebornMediator::OnListNotificationInterests() {
  return {NotifyConst::PUB_UI_UPDATE_CURRENCY};
}

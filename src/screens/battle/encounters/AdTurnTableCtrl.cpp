/*
 * Gives the player one wheel spin per opening, paid for by a rewarded video or free on an ad-free
 * save. Init wires the buttons and the wheel's TurnEnd; Open then resets the state and starts
 * listening for the video reward. Both paths meet in StartTurn, which locks out a second spin
 * through bStartTurn, and the wheel answers through OnTurnEnd, which books the result and leaves
 * through the host's onClickClose. Deinit has to follow, since it ends the reward listening and a
 * pending delayed close.
 */
#include "src/screens/battle/encounters/AdTurnTableCtrl.h"

#include <string>

#include "engine/platform/AdvertService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/online/NetManager.h"
#include "src/save/LocalSave.h"
#include "src/save/ProtocolMessages.h"
#include "src/save/SaveLinks.h"
#include "src/screens/battle/encounters/TurnTableWindows.h"
#include "src/screens/shop/ShopVideo.h"
#include "src/ui/ETips.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"

namespace {

// The holder wins when both exist, and the fallback's own object is then left alone; with neither,
// nothing happens.
void SetActive(const engine::Ref<engine::GameObject>& holder, engine::Component* fallback, bool show) {
  if (holder) holder->SetActive(show);
  else if (fallback) fallback->gameObject()->SetActive(show);
}

}  // namespace

void AdTurnTableCtrl::Init() {
  // Kept before Open moves the label, because Open overwrites x with 0 on an ad-free save and
  // needs the starting value to put it back.
  if (Text_Turn) Text_TurnX = Text_Turn->transform()->localPosition().x;
  if (mTurnCtrl) mTurnCtrl->TurnEnd = [this](const TurnTableData& data) { OnTurnEnd(data); };
  if (Button_Close) Button_Close->onClick = [this] { Close(); };
  if (Button_Ad) Button_Ad->onClick = [this] { OnClickAd(); };
}

void AdTurnTableCtrl::Open() {
  show_close(false);
  closeDelay.Kill();
  mAsked = false;
  resultType = TurnTableType::eInvalid;
  mVideo.Start(Placement, [this] { OnRewarded(); });
  LocalSave* save = LocalSave::InstanceIfExists();
  const bool adFree = save != nullptr && save->IsAdFree();
  if (Image_Ad) Image_Ad->gameObject()->SetActive(!adFree);
  if (Text_Turn) {
    engine::Vector3 at = Text_Turn->transform()->localPosition();
    at.x = adFree ? 0.0f : Text_TurnX;
    Text_Turn->transform()->SetLocalPosition(at);
  }
  bStartTurn = false;
  EncounterFrame::PlayOpenSound();
  isRewardCapped = engine::AdvertService::IsRewardedVideoPlacementCapped(Placement);
  show_button(true);
  if (mTurnCtrl) mTurnCtrl->InitGood(Slots());
}

std::vector<TurnTableData> AdTurnTableCtrl::Slots() const { return ChapterTurnSlots(ChapterAdTurn(), qualities); }

void AdTurnTableCtrl::OnClickAd() {
  bAdReward = false;
  if (bStartTurn) return;
  // The connection is checked before the ad-free shortcut, so a free spin needs the network too.
  if (!SaveLinks::Get().IsNetConnect()) {
    TipsUIManager::Instance().Show(ETips::Tips_NetError, {});
    return;
  }
  LocalSave* save = LocalSave::InstanceIfExists();
  if (save != nullptr && save->IsAdFree()) {
    StartTurn();
    return;
  }
  // mAsked is set only when the request returns true; after a refusal OnRewarded ignores whatever
  // reward arrives.
  if (RequestShopVideo(Placement, Source, "AdTurnTableCtrl")) mAsked = true;
}

void AdTurnTableCtrl::OnRewarded() {
  // One spin per video this opening asked for: a repeated or stray reward spins nothing.
  if (!mAsked || bStartTurn) return;
  mAsked = false;
  bAdReward = true;
  StartTurn();
}

void AdTurnTableCtrl::StartTurn() {
  if (bStartTurn || !mTurnCtrl) return;
  bStartTurn = true;
  // This hides the cancel button as well, so the window can't be cancelled from here while the
  // wheel turns.
  show_button(false);
  mTurnCtrl->Init();
}

void AdTurnTableCtrl::OnTurnEnd(const TurnTableData& data) {
  // The wheel has already paid the slot: gold to the run, gems to the wallet.
  resultType = data.type;
  // A diamond slot of 20 gives one currency entry with count 20; a slot that is neither gold nor
  // diamonds still counts as a use and makes a packet with an empty list.
  if (LocalSave* save = LocalSave::InstanceIfExists()) {
    save->BattleAd_Use();
    // The spin's item request, recorded for the backend and never sent: the wheel has applied its slot.
    std::vector<DropModel::DropData> won;
    const int32_t count = static_cast<int32_t>(data.value);
    if (data.type == TurnTableType::Gold) won.emplace_back(PropType::eCurrency, static_cast<int32_t>(CurrencyType::Gold), count);
    if (data.type == TurnTableType::Diamond) {
      won.emplace_back(PropType::eCurrency, static_cast<int32_t>(CurrencyType::Diamond), count);
    }
    NetManager::GetItemPacket(&won, false)->m_nPacketType = static_cast<uint16_t>(eItemType::EAdGetLuckyType);
  }
  if (data.type == TurnTableType::Diamond) {
    engine::Ref<AdTurnTableCtrl> self = this;
    closeDelay = engine::Tweens::DelayedCall(GemCloseDelay, [self] {
      if (self) self->Close();
    }, true);
  } else {
    Close();
  }
}

void AdTurnTableCtrl::Close() {
  if (onClickClose) onClickClose();
}

void AdTurnTableCtrl::Deinit() {
  mVideo.Stop();
  mAsked = false;
  closeDelay.Kill();
}

void AdTurnTableCtrl::show_close(bool show) { SetActive(closeparent, Button_Close.get(), show); }

void AdTurnTableCtrl::show_button(bool show) {
  SetActive(adparent, Button_Ad.get(), show);
  if (Button_Close) Button_Close->gameObject()->SetActive(show);
}

void AdTurnTableCtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("GameTurn_AdTitle"));
  if (Text_Turn) Text_Turn->SetText(UiTexts::Get("event_ad_turntable_turn"));
}

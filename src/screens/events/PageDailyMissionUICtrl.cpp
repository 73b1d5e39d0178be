/*
 * Builds a scrolling page of daily mode cards and runs what can be done on each. When the page
 * opens, InitUI walks openList, asks each name's condition, makes the card from its template if it
 * isn't there yet, runs its Init and stacks it under the one before. Cards keep no copy of their
 * mission: they look it up in the save whenever they draw or react to a click. Play and buy both
 * check first, raise the mask, and finish in a delayed callback that must cope with the card
 * having gone.
 */
#include "src/screens/events/PageDailyMissionUICtrl.h"

#include <algorithm>
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/tween/Tweens.h"
#include "src/battle/BattleLinks.h"
#include "src/core/GameTools.h"
#include "src/core/MathQor.h"
#include "src/core/PlatformHelper.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/DailyMissionData.h"
#include "src/save/LocalEventInfo.h"
#include "src/save/LocalSave.h"
#include "src/screens/events/EndlessRewardUICtrl.h"
#include "src/screens/shop/KeyBuyUICtrl.h"
#include "src/screens/shop/PurchaseManager.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/DailyModels.h"
#include "src/ui/Facade.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/RedNodeType.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"

namespace {
// Seconds in a day, where countdowns switch from hours and minutes to days and hours.
constexpr int64_t kDay = 86400;

// Null when there is no save yet. Callers ask each time instead of keeping the pointer, so they
// have to test the result on every use.
DailyMissionData* Missions() {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save != nullptr ? save->mDailyMissionData() : nullptr;
}

// Text for the reason given with a gem purchase. A type outside the list falls back to its number,
// so the reason still tells modes apart.
std::string TypeName(int32_t type) {
  switch (static_cast<DailyTypeEnum>(type)) {
    case DailyTypeEnum::Endless: return "Endless";
    case DailyTypeEnum::Defense: return "Defense";
    case DailyTypeEnum::Event: return "Event";
    case DailyTypeEnum::DualBoss: return "DualBoss";
    default: return std::to_string(type);
  }
}

// 86399 seconds is shown as hours and minutes, 86400 as days and hours.
std::string Span(int64_t seconds) {
  return seconds < kDay ? Utils::GetSecond2HourAndMinutes(seconds) : Utils::GetSecond2DayAndHour(seconds);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// A type with no table row counts as hidden.
bool RowShown(int32_t id) {
  const DailyType* row = LocalModelManager::Instance().DailyTypeModel().GetBeanByID(id);
  return row != nullptr && row->Show;
}
}  // namespace

// --- a card ---

DailyMissionOne* DailyMissionOneBase::MissionData() {
  DailyMissionData* missions = Missions();
  return missions != nullptr ? missions->GetMissionData(mType) : nullptr;
}

const DailyType* DailyMissionOneBase::Row() const { return LocalModelManager::Instance().DailyTypeModel().GetBeanByID(mType); }

// sizeDelta is the real height only while the top and bottom anchors coincide. InitUI sets the
// anchors before it asks for the height, and that order has to stay.
float DailyMissionOneBase::Height() const {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(transform());
  return rect != nullptr ? rect->sizeDelta().y : 0.0f;
}

std::string DailyMissionOneBase::EndsInText(int64_t remaining) {
  // Exactly 0 still gives a text; only a time already past gives none.
  if (remaining < 0) return {};
  return UiTexts::Get("UI_end_in") + " " + Span(remaining);
}

// Runs on each opening of the page, not once per card. OnInit comes last so that a card can
// overrule what the shared part has set, as the endless card does with the cover.
void DailyMissionOneBase::Init() {
  DailyMissionOne* mission = MissionData();
  if (mission == nullptr) {
    // Its place stays, empty: the mode was never offered.
    gameObject()->SetActive(false);
    return;
  }
  const DailyType* row = Row();
  // A missing row is treated like a disabled mode: the cover goes on.
  if (objCover) objCover->SetActive(row == nullptr || !row->Enable);
  SetText(txtEnergyCost, "x" + std::to_string(row != nullptr ? row->Energycost : 0));
  // Init repeats with each opening, but the click handlers need setting only the first time.
  if (!mBound) {
    mBound = true;
    if (btnPlay) btnPlay->onClick = [this] { OnClickPlay(); };
    if (btnBuy) btnBuy->onClick = [this] { OnClickBuy(); };
  }
  UpdateRedNode();
  UpdateView();
  OnInit();
}

// Redraws what depends on the entry count; called by Init and again after a play or a purchase.
void DailyMissionOneBase::UpdateView() {
  DailyMissionOne* mission = MissionData();
  if (mission == nullptr) return;
  SetText(txtEntry, Utils::FormatString("{0}: {1}", UiTexts::Get("ui_entry"), mission->Entry));
  const int32_t price = mission->GetCostEntry();
  SetText(txtGemCost, Utils::FormatString("x{0}", price));
  SetText(txtBuy, Utils::FormatString("{0} 1", UiTexts::Get("EquipUI_Buy")));
  // A price of -1 means no entry can be bought. With 0 entries and price -1 the play button stays
  // and OnClickPlay answers with the out-of-entry tip; with 0 entries and price 50 the buy button
  // takes its place; with 2 entries only play shows.
  if (btnPlay) btnPlay->gameObject()->SetActive(mission->Entry > 0 || price == -1);
  if (btnBuy) btnBuy->gameObject()->SetActive(price != -1 && mission->Entry == 0);
}

// A card that isn't new has its badge object destroyed, not just hidden, so it shows no badge from
// then on. The check at the top covers calls made after that.
void DailyMissionOneBase::ShowNew(bool isNew) {
  if (!mRedNodeCtrl) return;
  if (isNew) {
    mRedNodeCtrl->SetType(RedNodeType::eRedNew);
    mRedNodeCtrl->SetValue(1);
    return;
  }
  mRedNodeCtrl->SetType(RedNodeType::eRedCount);
  mRedNodeCtrl->SetValue(0);
  engine::Object::Destroy(mRedNodeCtrl->gameObject());
}

void DailyMissionOneBase::UpdateRedNode() {
  DailyMissionOne* mission = MissionData();
  const bool isNew = mission != nullptr && mission->GetIsNew();
  // The flag is cleared as soon as the badge is shown, so the badge lasts until the next Init.
  // Missions() can't be null here, because the mission was found through it.
  if (isNew) Missions()->SetIsNew(mission->DailyID, false);
  ShowNew(isNew);
}

// Checks entries first, then keys, and charges only when both suffice. The entry count isn't
// lowered here; the view is redrawn once the battle call has been made.
void DailyMissionOneBase::OnClickPlay() {
  DailyMissionOne* mission = MissionData();
  if (mission == nullptr) return;
  if (mission->Entry < 1) {
    TipsUIManager::Instance().Show(UiTexts::Get("ui_outofentry"));
    return;
  }
  const DailyType* row = Row();
  // Without a table row the play costs no keys.
  const int32_t cost = row != nullptr ? row->Energycost : 0;
  if (LocalSave::Instance()->GetKey() < cost) {
    KeyBuyUICtrl::SetSource(KeyBuySource::EDAILY_MISSION);
    WindowUI::ShowWindow(WindowID::WindowID_KeyBuy);
    return;
  }
  // The keys go before the delay starts, as a negative amount. Nothing after this point checks
  // them again, so no check that could refuse the play belongs below.
  Facade::Instance().SendNotification(NotifyConst::UI_Currency::UseCurrencyKey, -cost);
  WindowUI::ShowMask(true);
  // The card may be destroyed during the delay. The type is copied so that the battle starts
  // regardless, and only the redraw depends on the card.
  engine::Ref<DailyMissionOneBase> self(this);
  const int32_t type = mType;
  engine::Tweens::NewSequence().AppendInterval(kActionDelay).AppendCallback([self, type] {
    WindowUI::ShowMask(false);
    BattleLinks::Get().PlayBattle_Daily(type);
    if (self) self->UpdateView();
  });
}

void DailyMissionOneBase::OnClickBuy() {
  DailyMissionOne* mission = MissionData();
  if (mission == nullptr) return;
  const int32_t price = mission->GetCostEntry();
  // Nothing is for sale at a negative price, so the click is dropped.
  if (price < 0) return;
  // Too few gems leads to the diamond shop; the purchase isn't resumed from here, and the player
  // has to press buy again.
  if (LocalSave::Instance()->GetDiamond() < price) {
    if (PurchaseManager* purchase = PurchaseManager::Instance()) purchase->SetOpenSource(ShopOpenSource::EHERO_BUY);
    WindowUI::ShowShopSingle(ShopSingleProxy::SingleType::eDiamond, nullptr);
    return;
  }
  WindowUI::ShowMask(true);
  engine::Ref<DailyMissionOneBase> self(this);
  const int32_t type = mType;
  engine::Tweens::NewSequence().AppendInterval(kActionDelay).AppendCallback([self, type] {
    // Comes before the checks below, since their early return would otherwise leave the mask up.
    WindowUI::ShowMask(false);
    DailyMissionData* missions = Missions();
    // The mission is looked up afresh instead of being carried through the delay. If it is gone,
    // the cost becomes -1 and the purchase ends without a charge.
    DailyMissionOne* m = missions != nullptr ? missions->GetMissionData(type) : nullptr;
    const int32_t cost = m != nullptr ? m->GetCostEntry() : -1;
    // The gems are looked at again: the price is paid only when it still can be.
    if (cost < 0 || LocalSave::Instance()->GetDiamond() < cost) return;
    LocalSave::Instance()->Modify_Diamond(-cost, true, "Buy Entry " + TypeName(type));
    // missions is not null here: a cost of 0 or more can only have come from a mission found
    // through it.
    missions->BuyEntry(type);
    if (self) self->UpdateView();
    TipsUIManager::Instance().Show(UiTexts::Get("ui_entrypurchased"));
  });
}

void DailyMissionOneBase::LateUpdate() {
  if (!txtEndsIn) return;
  const int64_t now = Utils::GetTimeStamp();
  int64_t remaining = 0;
  // The endless card counts down to the end of its season; the others count to the end of the day.
  if (mType == DailyMissionData::kEndlessID) {
    const EndlessData* endless = LocalSave::Instance()->mEndlessData();
    if (endless == nullptr || now < endless->SeasonStartTime) {
      txtEndsIn->SetText("");
      return;
    }
    // Past the season's end this is negative and EndsInText turns it into an empty text, so no
    // separate check is needed.
    remaining = endless->SeasonExpiredTime - now;
  } else {
    // The day ends at the server-anchored midnight, the clock the remaining time is counted on.
    remaining = Utils::GetNextDateOfTimeStamp() - now;
  }
  txtEndsIn->SetText(EndsInText(remaining));
}

// Also called by GetCard on a new card, before its first Init, so it can't rely on anything Init
// sets up.
void DailyMissionOneBase::OnLanguageChange() {
  SetText(txtCover, UiTexts::Get("Main_CommingSoon"));
  if (DailyMissionOne* mission = MissionData()) {
    SetText(txtEntry, Utils::FormatString("{0}: {1}", UiTexts::Get("ui_entry"), mission->Entry));
  }
  SetText(txtBuy, Utils::FormatString("{0} 1", UiTexts::Get("EquipUI_Buy")));
}

// --- the endless card ---

std::string DailyMissionEndless::CoverText(int64_t start, int64_t end, int64_t now) {
  // With start 1000 and end 5000, time 3000 gives an empty text, 6000 gives "coming soon", and 400
  // gives "open in" with 600 seconds to wait.
  if (start < now && now < end) return {};
  if (start == -1 || now > end) return UiTexts::Get("Main_CommingSoon");
  const int64_t wait = start - now;
  return Utils::FormatString("{0} {1}", UiTexts::Get("ui_openin"),
                             wait <= kDay ? Utils::GetSecond2HourAndMinutes(wait) : Utils::GetSecond2DayAndHour(wait));
}

void DailyMissionEndless::OnInit() {
  if (btnRewards) {
    btnRewards->gameObject()->SetActive(true);
    // The reward window may call back after this card is gone, so the callbacks hold a Ref and
    // test it. The callback brings the reward count up to date after claims made there.
    engine::Ref<DailyMissionEndless> self(this);
    btnRewards->onClick = [self] {
      EndLessRewardProxy::Transfer t;
      t.callback = [self] {
        if (self) self->OnRefresh();
      };
      // Registered before the window is shown, so that its data is in place when the window opens.
      Facade::Instance().RegisterProxy(std::make_shared<EndLessRewardProxy>(std::move(t)));
      WindowUI::ShowWindow(WindowID::WindowID_EndlessReward);
    };
  }
  const EndlessData* endless = LocalSave::Instance()->mEndlessData();
  if (objStage) objStage->SetActive(true);
  SetText(txtStage, std::to_string(endless != nullptr ? endless->Stage : 0));
  if (mRedNode) {
    mRedNode->SetType(RedNodeType::eRedCount);
    mRedNode->SetValue(endless != nullptr ? endless->GetRewardsCount() : 0);
  }
  // The season overrules the cover state that Init took from the table row. Without season data
  // the row's choice stands.
  if (objCover && endless != nullptr) {
    const int64_t now = Utils::GetTimeStamp();
    objCover->SetActive(true);
    if (endless->SeasonStartTime < now && now < endless->SeasonExpiredTime) {
      objCover->SetActive(false);
    } else if (now != endless->SeasonExpiredTime) {
      // Skipped at the exact second of expiry, when CoverText would work out a negative wait
      // (start minus now) and format it.
      SetText(txtCover, CoverText(endless->SeasonStartTime, endless->SeasonExpiredTime, now));
    }
  }
}

// Replaces the base version because the endless mode keeps its "new" flag with the season data,
// not with the daily mission. Init reaches it through the virtual call.
void DailyMissionEndless::UpdateRedNode() {
  const EndlessData* endless = LocalSave::Instance()->mEndlessData();
  const bool isNew = endless != nullptr && endless->GetIsNew();
  if (isNew) LocalSave::Instance()->mEndlessData()->SetIsNew(false);
  ShowNew(isNew);
}

void DailyMissionEndless::OnRefresh() {
  const EndlessData* endless = LocalSave::Instance()->mEndlessData();
  if (mRedNode) mRedNode->SetValue(endless != nullptr ? endless->GetRewardsCount() : 0);
}

// Does not call the base version, which would overwrite the cover with "coming soon". Here the
// cover's text depends on the season and is left to OnInit.
void DailyMissionEndless::OnLanguageChange() {
  SetText(txtTittle, UiTexts::Get("endless_title"));
  SetText(txtDesc, UiTexts::Get("endless_desc"));
  SetText(labelRewards, UiTexts::Get("Main_GetRewards"));
  SetText(labelRewardReview, UiTexts::Get("Main_GetRewards"));
  if (DailyMissionOne* mission = MissionData()) {
    SetText(txtEntry, Utils::FormatString("{0}: {1}", UiTexts::Get("ui_entry"), mission->Entry));
  }
  SetText(txtBuy, Utils::FormatString("{0} 1", UiTexts::Get("EquipUI_Buy")));
}

// --- the other cards ---

void DailyMissionDefense::OnInit() {
  // Init runs this on each opening, so a panel left open last time starts closed.
  if (panelInfo) panelInfo->Show(false);
  if (btnInfo) {
    btnInfo->onClick = [this] {
      if (panelInfo) panelInfo->Show(true);
    };
  }
}

void DailyMissionDefense::OnLanguageChange() {
  // The base goes first for the texts shared by all cards; the lines after it add this mode's own.
  DailyMissionOneBase::OnLanguageChange();
  SetText(txtTittle, UiTexts::Get("defense_mode_ui"));
  SetText(txtDesc, UiTexts::Get("defense_mode_desc"));
  SetText(labelRewardReview, UiTexts::Get("Main_GetRewards"));
  SetText(labelInfo, UiTexts::Get("ui_defense_mode_notice"));
}

void DailyMissionEvent::OnInit() {
  if (btnInfo) btnInfo->onClick = [] { WindowUI::ShowWindow(WindowID::WindowID_EventBossReward); };
}

void DailyMissionEvent::OnLanguageChange() {
  DailyMissionOneBase::OnLanguageChange();
  SetText(txtTittle, UiTexts::Get("ui_event_boss_title"));
  SetText(txtDesc, UiTexts::Get("ui_event_boss_desc"));
  SetText(labelInfo, UiTexts::Get("Main_GetRewards"));
}

void DailyMissionDualBoss::OnLanguageChange() {
  DailyMissionOneBase::OnLanguageChange();
  SetText(txtTittle, UiTexts::Get("twin_boss_mode_ui"));
  SetText(txtDesc, UiTexts::Get("twin_boss_mode_desc"));
  SetText(labelRewardReview, UiTexts::Get("Main_GetRewards"));
  SetText(labelInfo, UiTexts::Get("ui_defense_mode_notice"));
}

// --- the page ---

void PageDailyMissionUICtrl::OnSetArgs(std::any o) {
  ScrollRectBase* outer = nullptr;
  // The pointer form of any_cast gives null on another type instead of throwing. The match is
  // exact: a pointer stored as a derived type isn't recognised, and the link to the outer scroll
  // view is then cleared.
  if (auto* p = std::any_cast<ScrollRectBase*>(&o)) outer = *p;
  if (mInsideCtrl) mInsideCtrl->anotherScrollRect = outer;
}

void PageDailyMissionUICtrl::OnInit() {
  if (windowt) {
    if (auto* view = dynamic_cast<engine::RectTransform*>(transform())) {
      // Makes the scroll window reach the bottom of the page: on a page 1000 high with the window
      // placed at y -120, it becomes 880 high.
      windowt->SetSizeDelta({windowt->sizeDelta().x, view->rect().height + windowt->anchoredPosition().y});
    }
  }
  // Conditions are stored as functions because InitUI asks them at each opening, so a card can
  // appear or vanish while the game runs.
  mOpenCondition[DailyMissionEndless] = [] { return true; };
  mOpenCondition[DailyMissionDefense] = [] { return RowShown(ToId(DailyTypeEnum::Defense)); };
  mOpenCondition[DailyMissionEvent] = [] {
    LocalSave* save = LocalSave::InstanceIfExists();
    const LocalEventManager::LocalEventInfo* event = save != nullptr ? save->mLocalEventInfo() : nullptr;
    // Depends on the running event and not on a table row; no event, or one that has ended, hides
    // the card.
    return event != nullptr && !event->isEventEnded();
  };
  mOpenCondition[DailyMissionDualBoss] = [] { return RowShown(ToId(DailyTypeEnum::DualBoss)); };
}

void PageDailyMissionUICtrl::OnOpen() {
  bOpened = true;
  InitUI();
}

// Cards are told to wind down but stay in mList, and the next opening reuses them.
void PageDailyMissionUICtrl::OnClose() {
  bOpened = false;
  for (auto& [name, card] : mList) {
    if (card) card->Deinit();
  }
}

void PageDailyMissionUICtrl::OnLanguageChange() {
  for (auto& [name, card] : mList) {
    if (card) card->OnLanguageChange();
  }
}

// Only looks, never creates. find is used because operator[] would add an empty entry for an
// unknown name.
DailyMissionOneBase* PageDailyMissionUICtrl::Card(const std::string& name) const {
  auto it = mList.find(name);
  return it != mList.end() ? it->second.get() : nullptr;
}

// Makes the card on first demand and returns the same one later. Null means the template failed;
// nothing is stored then, so the next opening tries again.
DailyMissionOneBase* PageDailyMissionUICtrl::GetCard(const std::string& name) {
  if (DailyMissionOneBase* made = Card(name)) return made;
  engine::GameObject* o = engine::Resources::Instantiate(TemplateFolder + name);
  auto* card = o != nullptr ? o->GetComponent<DailyMissionOneBase>() : nullptr;
  if (card == nullptr) {
    // The half-made object is removed, or it would stay in the scene without a card to manage it.
    if (o != nullptr) engine::Object::Destroy(o);
    SdkManager::Bugly_Report("PageDailyMissionUICtrl", "card " + name + " has no template with a card");
    return nullptr;
  }
  engine::RectTransform* content = mScrollRect ? mScrollRect->content() : nullptr;
  GameTools::SetParentNormal(o, content != nullptr ? static_cast<engine::Transform*>(content) : transform());
  o->SetName(name);
  mList[name] = card;
  // A new card has missed earlier language changes, so its texts are filled once here; afterwards
  // the page's OnLanguageChange reaches it through mList.
  card->OnLanguageChange();
  return card;
}

void PageDailyMissionUICtrl::InitUI() {
  // Example: a fringe of 40 gives uppos -60, so y starts at -60 and total at 60. Cards 300 and 200
  // high land at -60 and -360, and total ends at 560.
  uppos = static_cast<float>(PlatformHelper::GetFringeHeight()) - 100.0f;
  float y = uppos;
  float total = -uppos;
  for (const std::string& name : openList) {
    auto cond = mOpenCondition.find(name);
    if (cond != mOpenCondition.end() && cond->second && !cond->second()) {
      // A closed mode takes no room in the list, and its card isn't created just to be hidden.
      if (DailyMissionOneBase* made = Card(name)) made->gameObject()->SetActive(false);
      continue;
    }
    DailyMissionOneBase* card = GetCard(name);
    if (card == nullptr) continue;
    // Must come before Init, which may switch the card off again when there is no mission.
    card->gameObject()->SetActive(true);
    card->Init();
    if (auto* rect = dynamic_cast<engine::RectTransform*>(card->transform())) {
      // Anchors and pivot at the top centre make the y set below the card's upper edge, so
      // subtracting heights stacks the cards without overlap.
      rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
      rect->SetPivot({0.5f, 1.0f});
      rect->SetAnchoredPosition({0.0f, y});
    }
    y -= card->Height();
    total += card->Height();
  }
  engine::RectTransform* content = mScrollRect ? mScrollRect->content() : nullptr;
  if (content != nullptr) {
    content->SetSizeDelta({content->sizeDelta().x, total + 200.0f});
    const float window = windowt ? windowt->sizeDelta().y : 0.0f;
    // How far the list can scroll. Continuing the example, 560 + 200 against a window of 700
    // leaves 60; when everything fits the result is 0, not negative.
    maxcontenty = std::max(0.0f, total + 200.0f - window);
  }
  Goto(0, false);
}

void PageDailyMissionUICtrl::Goto(int32_t index, bool animate) {
  // A negative index starts at the first card, and a name without a card passes the turn to the
  // next. If none is left, the scroll position stays as it is.
  for (size_t i = static_cast<size_t>(std::max(index, 0)); i < openList.size(); ++i) {
    DailyMissionOneBase* card = Card(openList[i]);
    if (card == nullptr) continue;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(card->transform());
    const float at = rect != nullptr ? rect->anchoredPosition().y : 0.0f;
    // With uppos -60, a card at -360 asks for a scroll of 300, which is cut to maxcontenty so that
    // the list can't run past its end.
    gotopos = MathQor::Clamp(uppos - at, 0.0f, maxcontenty);
    if (mScrollRect) mScrollRect->Goto(gotopos, animate);
    return;
  }
}

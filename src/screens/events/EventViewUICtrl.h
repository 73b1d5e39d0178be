// The timed event's hub (window 100): the event's name and time left, three tab buttons with badges for
// the exchange, the deals and the login calendar, and the three sections themselves (one shown at a time).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "src/screens/events/EventDealUICtrl.h"
#include "src/screens/events/EventExchangeUICtrl.h"
#include "src/screens/events/EventRewardRow.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/RedNodeCtrl.h"
#include "src/ui/SelectionUICtrls.h"

// The header only refers to this record by reference, so a declaration is enough here; code that
// reads its fields needs the table's own header.
struct ConfigEventDailyLoginRecord;

// One day of the event's calendar.
#define EventDailyLoginItemOne_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, buttonClaim) \
  F(engine::Ref<engine::GameObject>, ClaimedMask) \
  F(engine::Ref<engine::GameObject>, CanClaimMask) \
  F(engine::Ref<engine::Text>, txtDay) \
  F(engine::Ref<ItemOneShowInfo>, baseReward) \
  F(engine::Ref<engine::RectTransform>, panelRewards) \
  F(float, defaultSpacing, 20.0f)

// One day's cell. Awake and Start are protected because the engine calls them, while the public
// methods are there for the calendar and the claim button.
class EventDailyLoginItemOne : public engine::Behaviour {
 public:
  void SetItemData(const ConfigEventDailyLoginRecord& record);
  void ResetUI();
  void SetBaseRewardData(const std::vector<DropModel::DropData>& drops);
  void OnClickClaim();

  // Day stands outside the field list, so the prefab does not fill it and it stays 0 until code
  // sets it.
  PREFAB_FIELDS(EventDailyLoginItemOne, EventDailyLoginItemOne_FIELDS)
  int32_t Day = 0;

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Held by value, so the full template is needed here and a forward declaration would not
  // compile.
  EventRewardRow<ItemOneShowInfo> row_;
};

#define EventDailyLoginUICtrl_FIELDS(F) \
  F(std::vector<engine::Ref<EventDailyLoginItemOne>>, listReward) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Description)

class EventDailyLoginUICtrl : public engine::Behaviour {
 public:
  // The days of one calendar, typed size_t so that it compares with listReward.size() without a
  // sign conversion.
  static constexpr size_t kDays = 7;
  void OnInit();
  // Each opening redraws the whole section, so nothing shown has to be kept from the last one and
  // OnClose has nothing to undo.
  void OnOpen() { RefreshUI(); }
  void OnClose() {}
  void RefreshUI();
  void OnLanguageChange();

  PREFAB_FIELDS(EventDailyLoginUICtrl, EventDailyLoginUICtrl_FIELDS)
};

// The note on tabSelected has to be a block comment: the backslashes join these lines before
// comments are removed, so a line comment would swallow the fields after it.
#define EventViewUICtrl_FIELDS(F) \
  F(engine::Ref<EventExchangeUICtrl>, mEventExchange) \
  F(engine::Ref<EventDealUICtrl>, mEventDeal) \
  F(engine::Ref<EventDailyLoginUICtrl>, mEventDailyLogin) \
  F(engine::Ref<ButtonCtrl>, Button_Back) \
  F(engine::Ref<RedNodeCtrl>, RedNodeEventExchange) \
  F(engine::Ref<RedNodeCtrl>, RedNodeEventDeal) \
  F(engine::Ref<RedNodeCtrl>, RedNodeEventDailyLogin) \
  F(engine::Ref<engine::Text>, txtBtnExchange) \
  F(engine::Ref<engine::Text>, txtBtnOffer) \
  F(engine::Ref<engine::Text>, txtBtnLogin) \
  F(engine::Ref<engine::Text>, txtEventName) \
  F(engine::Ref<engine::Text>, txtTimeLeft) \
  F(engine::Ref<ButtonCtrl>, Button_Exchange) \
  F(engine::Ref<ButtonCtrl>, Button_Offer) \
  F(engine::Ref<ButtonCtrl>, Button_Login) \
  F(std::vector<engine::Ref<engine::GameObject>>, tabSelected) /* exchange, deals, login */ \
  F(int32_t, firstSection, 1)

class EventViewUICtrl : public MediatorCtrlBase {
 public:
  static constexpr float kTimeLeftSeconds = 60.0f;
  // The values follow the order of tabSelected, so a section number is also its tab's index;
  // change both together. The default firstSection of 1 is eDeal. Being unscoped, the enumerators
  // convert to the int32_t that ShowSection takes.
  enum Section : int32_t { eExchange = 0, eDeal = 1, eLogin = 2 };

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;
  // The three badges from the records.
  void UpdateExchangeBadge();
  void UpdateDealBadge();
  void UpdateLoginBadge();
  void ShowSection(int32_t section);
  // "倒计时_dh" of the time to the event's end; 0 days and 0 hours once it has passed.
  static std::string TimeLeftText();

  PREFAB_FIELDS(EventViewUICtrl, EventViewUICtrl_FIELDS)
  int32_t currentSection = eDeal;

 protected:
  void Update() override;

 private:
  void WriteTimeLeft();
  float sinceTimeLeft_ = 0.0f;
};

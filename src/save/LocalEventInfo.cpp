/*
 * Holds the timed event's window and clears the event's progress once the clock is outside it.
 * CheckEventVersion stores a window and sets alreadyFetchedData, which blocks further seasons
 * until InitInfo clears it.
 */
#include "src/save/LocalEventInfo.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/culture/Culture.h"
#include "src/core/PlatformHelper.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/EventDailyLoginData.h"
#include "src/save/EventDealData.h"
#include "src/save/EventExchangeData.h"
#include "src/save/LocalSave_Equip.h"

bool LocalEventManager::LocalEventInfo::isEventEnded() const {
  const int64_t now = Utils::GetTimeStamp();
  // A window from 1000 to 2000 includes both 1000 and 2000; 999 and 2001 are outside.
  return now < eventStartTime || now > eventEndTime;
}

void LocalEventManager::LocalEventInfo::InitInfo() {
  // A time before the start counts as ended too, so a window still in the future is also reset and
  // released here.
  if (!isEventEnded()) {
    engine::Log::Debug(kIntimeLine);
    return;
  }
  ResetAllEvent();
  LocalSave* save = LocalSave::Instance();
  if (LocalSave::EquipData* equips = save->mEquip()) {
    equips->RemoveMaterial(EventExchangeData::firstmID);
    equips->RemoveMaterial(EventExchangeData::secondmID);
  }
  // The old times stay, so the event remains ended until CheckEventVersion takes a new season.
  alreadyFetchedData = false;
  Refresh();
}

void LocalEventManager::LocalEventInfo::ResetAllEvent() {
  LocalSave* save = LocalSave::Instance();
  EventDailyLoginData* login = save->mEventDailyLoginData();
  login->nextReceiveTime = 0;
  login->dayReward = 1;
  login->Refresh();
  save->mEventDealData()->ResetEventOfferData();
  save->mEventExchangeData()->ResetEventExchangeData();
}

void LocalEventManager::LocalEventInfo::CheckEventVersion(const PlayfabCollectEventSeason& season) {
  if (season.EventVersion != PlatformHelper::GetAppVersionName() || alreadyFetchedData) return;
  const std::optional<int64_t> start = engine::Culture::ParseDate(season.StartDate);
  const std::optional<int64_t> end = engine::Culture::ParseDate(season.ExpirationDate);
  // Both dates are read before either is stored, so a bad one leaves the held window untouched and
  // a later call can try again.
  if (!start || !end) {
    SdkManager::Bugly_Report("LocalEventInfo", "CollectEventSeason has dates that do not read (\"" + season.StartDate +
                                                   "\", \"" + season.ExpirationDate + "\"): no event taken");
    return;
  }
  eventStartTime = *start;
  eventEndTime = *end;
  alreadyFetchedData = true;
  Refresh();
}

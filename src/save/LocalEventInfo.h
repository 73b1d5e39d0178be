// The timed event's window. It is taken once from the backend's season (only for the app version the
// season names) and the three activity records are reset at the first save initialisation after it ends.
#pragma once
#include <cstdint>

#include "src/save/LocalSave.h"
#include "src/save/PlayfabCollectEventSeason.h"
#include "src/save/SavedRecord.h"

class LocalEventManager::LocalEventInfo : public SavedRecord<LocalSave::EThreadWriteType::eEvent, true> {
 public:
  static constexpr const char* kIntimeLine = "======================= Intime Event ============================";

  int64_t eventStartTime = 0;  // Unix seconds
  int64_t eventEndTime = 0;
  bool alreadyFetchedData = false;

  // Outside the window on the server-anchored clock; both ends belong to the window. No window counts as ended.
  bool isEventEnded() const;
  // At save initialisation: within the window only a log line; else every activity reset, the event
  // materials deleted and the window free to be taken again.
  void InitInfo();
  // The season of the backend: taken when it names this app's version and no window is held. Dates that
  // do not read are reported and the season is not taken.
  void CheckEventVersion(const PlayfabCollectEventSeason& season);
  void ResetAllEvent();

  template <class V>
  void Fields(V& v) {
    v("eventStartTime", eventStartTime);
    v("eventEndTime", eventEndTime);
    v("alreadyFetchedData", alreadyFetchedData);
    LocalSaveBase::Fields(v);
  }
};

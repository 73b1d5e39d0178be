// Shop and idle-reward records of "localsave.txt" (idle rewards, deals, offers). Until the shop screens
// bring their fields, each stores only what the save's own rules touch (the idle period's start, the
// offer notice) and its start step does nothing, so their place in the main file is kept.
#pragma once
#include <cstdint>

#include "src/save/LocalSave.h"
#include "src/save/SavedRecord.h"

class LocalSave::HarvestData : public MainFileRecord {
 public:
  int64_t AfkTime = -1;  // server seconds up to which idle time was turned into rewards; -1 never started
  int64_t LastTime = 0;  // start of the current idle period, server seconds

  void Init() {}
  // The last collection time (the idle start too when none was set); saved.
  void InitLastTime(int64_t time);

  template <class V>
  void Fields(V& v) {
    v("AfkTime", AfkTime);
    v("LastTime", LastTime);
    LocalSaveBase::Fields(v);
  }
};

class LocalSave::HarvestFastData : public MainFileRecord {
 public:
  int32_t minutes = 360;

  void Init() {}

  template <class V>
  void Fields(V& v) {
    v("minutes", minutes);
    LocalSaveBase::Fields(v);
  }
};

class LocalSave::DailyDealData : public MainFileRecord {
 public:
  void Init() {}
};

class LocalSave::WeeklyDealData : public MainFileRecord {
 public:
  void Init() {}
};

class LocalSave::ShopOfferData : public MainFileRecord {
 public:
  bool bNotify = false;  // not in the file: the shop shows its offer notice

  void Init() {}
  void SetNotify(bool value) { bNotify = value; }
};

class LocalSave::LimitTimeOfferData : public MainFileRecord {
 public:
  void Init() {}
};

// Shop and idle-reward records of "localsave.txt" (idle rewards, deals, offers). Their fields and start
// steps arrive with the shop screens; until then each stores only the base member and its start step
// does nothing, so their place in the main file is kept.
#pragma once
#include <cstdint>

#include "src/save/LocalSave.h"
#include "src/save/SavedRecord.h"

class LocalSave::HarvestData : public MainFileRecord {
 public:
  void Init() {}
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
  void Init() {}
};

class LocalSave::LimitTimeOfferData : public MainFileRecord {
 public:
  void Init() {}
};

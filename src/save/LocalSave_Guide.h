// Tutorial, gift-code, social-link and daily-login records of "localsave.txt". Their fields arrive with
// the menus and events screens; until then they store only what the save's own steps need.
#pragma once
#include <cstdint>

#include "src/save/LocalSave.h"
#include "src/save/SavedRecord.h"

class LocalSave::GuideData : public MainFileRecord {
 public:
  // Opens the gem-chest system once; the tutorial rules fill it in.
  void check_diamondbox_first_open() {}
};

class LocalSave::GiftCodeLocalData : public MainFileRecord {};

class LocalSave::SocialLinkReward : public MainFileRecord {};

class LocalSave::DailyLoginRewardData : public MainFileRecord {
 public:
  int32_t dayReward = 1;

  template <class V>
  void Fields(V& v) {
    v("dayReward", dayReward);
    LocalSaveBase::Fields(v);
  }
};

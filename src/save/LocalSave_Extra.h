// Small counters of "localsave.txt" that shape the economy and the guides: room visits and guide progress,
// the scripted drop sequences of chapters and of the equipment chest, the purchase log and the gold packs.
// BoxDropEquip is held in memory only.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "src/save/LocalSave.h"
#include "src/save/LocalSaveBase.h"
#include "src/save/SavedRecord.h"

class LocalSave::LocalSaveExtra : public MainFileRecord {
 public:
  int32_t stage = 1;                    // chapter (or daily id) that list counts for
  std::map<int32_t, int32_t> list;      // room -> 1 once entered
  int32_t overopencount = 0;            // game-over screens shown
  int32_t battleinmode = 1001;          // game mode of the resumable battle
  int32_t guideequipalllayer = 0;
  int32_t guidebattleProcess = 0;       // first-battle tutorial: 1 finished, 2 skipped
  int64_t EquipDropRate = 0;
  uint32_t mTransID = 0;                // last client transaction id
  bool alreadyRating = false;

  // Start step: a save that has cleared a stage skips the first-battle tutorial.
  void Init();

  template <class V>
  void Fields(V& v) {
    v("stage", stage);
    v("list", list);
    v("overopencount", overopencount);
    v("battleinmode", battleinmode);
    v("guideequipalllayer", guideequipalllayer);
    v("guidebattleProcess", guidebattleProcess);
    v("EquipDropRate", EquipDropRate);
    v("mTransID", mTransID);
    v("alreadyRating", alreadyRating);
    LocalSaveBase::Fields(v);
  }

};

class LocalSave::FakeStageDrop : public MainFileRecord {
 public:
  int32_t stage = -1;    // chapter the sequence belongs to
  int32_t count = 0;     // drops taken from the current DropFake row
  int32_t fakerid = -1;  // current DropFake row

  template <class V>
  void Fields(V& v) {
    v("stage", stage);
    v("count", count);
    v("fakerid", fakerid);
    LocalSaveBase::Fields(v);
  }

};

class LocalSave::BoxDropEquip : public SavedRecord<LocalSave::EThreadWriteType::eLocal, false> {
 public:
  int32_t stage = -1;
  int32_t count = 0;
  int32_t dropid = 0;

  template <class V>
  void Fields(V& v) {
    v("stage", stage);
    v("count", count);
    v("dropid", dropid);
    LocalSaveBase::Fields(v);
  }

};

class LocalSave::PurchaseData : public MainFileRecord {
 public:
  std::vector<std::string> mList;        // successful purchases
  std::vector<std::string> mListFailed;  // failed purchases

  template <class V>
  void Fields(V& v) {
    v("mList", mList);
    v("mListFailed", mListFailed);
    LocalSaveBase::Fields(v);
  }

};

class LocalSave::ShopLocal : public LocalSaveBase {
 public:
  bool bRefresh = true;  // not in the file; set by every save and by Init
  static constexpr int32_t mTimes[3] = {8, 24, 72};  // hours of idle gold the three gold packs sell

  void Init() { bRefresh = true; }

  template <class V>
  void Fields(V& v) {
    LocalSaveBase::Fields(v);
  }

 protected:
  void OnRefresh() override;
};

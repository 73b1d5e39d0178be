// Talent cards and the talent draw sequences, in "localsave.txt": every card with its level, the
// scripted draw row, and the draw cost row. The talent rules themselves belong to the heroes screens.
#pragma once
#include <cstdint>
#include <map>

#include "src/save/LocalSave.h"
#include "src/save/LocalSaveBase.h"
#include "src/save/SavedRecord.h"

class LocalSave::CardOne {
 public:
  int32_t CardID = 0;     // talent group id
  int32_t level = 0;      // 0 = not owned
  int32_t HaveCount = 0;  // the count given when a draw created the card

  bool Unlock() const { return level > 0; }

  template <class V>
  void Fields(V& v) {
    v("CardID", CardID);
    v("level", level);
    v("HaveCount", HaveCount);
  }
};

class LocalSave::CardData : public MainFileRecord {
 public:
  std::map<int32_t, CardOne> mList;  // card id -> card

  // Start step; the cards are created from the talent table by the talent rules.
  void Init() {}

  template <class V>
  void Fields(V& v) {
    v("mList", mList);
    LocalSaveBase::Fields(v);
  }

};

class LocalSave::DropCard : public MainFileRecord {
 public:
  int32_t count = 0;     // draws made on the current drop-fake row
  int32_t dropid = 1001;  // current drop-fake row

  template <class V>
  void Fields(V& v) {
    v("count", count);
    v("dropid", dropid);
    LocalSaveBase::Fields(v);
  }

};

class LocalSave::FakeCardCost : public MainFileRecord {
 public:
  int32_t count = 0;    // talent draws made in all
  int32_t fakerid = 1;  // TalentUpgrade row that prices the next draw

  template <class V>
  void Fields(V& v) {
    v("count", count);
    v("fakerid", fakerid);
    LocalSaveBase::Fields(v);
  }

};

// Campaign and side-mode progress in "localsave.txt": the current chapter and cleared stages, the chapter
// reward chests, the tower floor, the challenge ladder and the activity play counts. Their rules that move
// chapters and floors belong to the save object; these are the stored shapes.
#pragma once
#include <cstdint>
#include <vector>

#include "src/save/LocalSave.h"
#include "src/save/LocalSaveBase.h"
#include "src/save/SavedRecord.h"

class LocalSave::Stage : public LocalSaveBase {
 public:
  int32_t CurrentChapter = 0;     // from 1 once the save has started
  bool FirstIn = false;           // the chapter's first-entry presentation is still due
  int32_t TotalStageCleared = 0;  // best cumulative stage count over all chapters
  int32_t BoxLayerID = 0;         // last claimed stage-progress chest
  bool bRefresh = false;          // set by every save (a change marker for screens)
  bool bNewBestLevel = false;     // not in the file

  template <class V>
  void Fields(V& v) {
    v("CurrentChapter", CurrentChapter);
    v("FirstIn", FirstIn);
    v("TotalStageCleared", TotalStageCleared);
    v("BoxLayerID", BoxLayerID);
    v("bRefresh", bRefresh);
    LocalSaveBase::Fields(v);
  }

 protected:
  void OnRefresh() override;
};

class LocalSave::BoxChapterOne {
 public:
  int32_t ID = 0;  // row of the chapter chest table
  bool IsOpen = false;

  template <class V>
  void Fields(V& v) {
    v("ID", ID);
    v("IsOpen", IsOpen);
  }
};

class LocalSave::BoxChapterData : public MainFileRecord {
 public:
  std::vector<BoxChapterOne> listBoxes;

  // Start step; the chest list is filled from the chapter chest table by the progress rules.
  void Init() {}

  template <class V>
  void Fields(V& v) {
    v("listBoxes", listBoxes);
    LocalSaveBase::Fields(v);
  }

};

class LocalSave::TowerData : public MainFileRecord {
 public:
  int32_t CurrentFloorID = 10010001;  // Tower table id of the next floor; floor number = id - 10010000

  template <class V>
  void Fields(V& v) {
    v("CurrentFloorID", CurrentFloorID);
    LocalSaveBase::Fields(v);
  }

};

class LocalSave::ChallengeData : public MainFileRecord {
 public:
  int32_t ChallengeID = 2101;  // the challenge to play
  bool bFirstIn = false;
  bool isinit = false;  // set once by the start-up load

  template <class V>
  void Fields(V& v) {
    v("ChallengeID", ChallengeID);
    v("bFirstIn", bFirstIn);
    v("isinit", isinit);
    LocalSaveBase::Fields(v);
  }

};

class LocalSave::ActiveOne {
 public:
  int32_t Index = 0;  // position of the activity type in the activity table's type list
  int32_t Count = 0;  // plays left

  template <class V>
  void Fields(V& v) {
    v("Index", Index);
    v("Count", Count);
  }
};

class LocalSave::ActiveData : public MainFileRecord {
 public:
  std::vector<ActiveOne> list;

  // Start step; the play counts are filled from the activity table by the progress rules.
  void Init() {}

  template <class V>
  void Fields(V& v) {
    v("list", list);
    LocalSaveBase::Fields(v);
  }

};

// Campaign and side-mode progress in "localsave.txt": the current chapter and cleared stages, the chapter
// reward chests, the tower floor, the challenge ladder and the activity play counts. Stage numbers run on
// across chapters; the chapter follows from the cleared total and the opened chests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/save/LocalSave.h"
#include "src/save/LocalSaveBase.h"
#include "src/save/SavedRecord.h"
#include "src/tables/GameEnums.h"

class LocalSave::Stage : public LocalSaveBase {
 public:
  int32_t CurrentChapter = 0;     // from 1 once the save has started
  bool FirstIn = false;           // the chapter's first-entry presentation is still due
  int32_t TotalStageCleared = 0;  // best cumulative stage count over all chapters
  int32_t BoxLayerID = 0;         // last claimed stage-progress chest
  bool bRefresh = false;          // set by every save (a change marker for screens)
  bool bNewBestLevel = false;     // not in the file

  // The cleared total (at log-in and whenever the best grows): the chapter advances past every chapter
  // whose stages are all cleared and whose chests are all open, up to the last chapter. Saved.
  void InitMaxLevel(int32_t cleared);
  // After a chapter battle: a higher total is taken (and flagged as a new best); the stage achievement
  // is reported with the stored best in every case.
  void UpdateMaxLevel(int32_t cleared);
  // A cleared-stage count as (chapter, stage): the first chapter whose total exceeds it.
  void GetStageLayer(int32_t stages, int32_t& chapter, int32_t& stage) const;
  // A stage number (from 1) as (chapter, stage): the first chapter whose total reaches it.
  void GetLayerBoxStageLayer(int32_t stages, int32_t& chapter, int32_t& stage) const;
  // The stage within its chapter of the cleared total.
  int32_t GetCurrentMaxLevel() const;
  // The next stage-progress chest is claimed: BoxLayerID + 1; saved.
  void GetStageBoxEnd();
  std::string ToString() const;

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

struct BoxChapter;
struct Tower;

class LocalSave::BoxChapterOne {
 public:
  int32_t ID = 0;  // row of the chapter chest table
  bool IsOpen = false;

  // From the chest's table row (not in the file); 0 or empty without the row.
  const BoxChapter* data() const;
  int32_t Chapter() const;
  int32_t Stage() const;
  int32_t TotalStage() const;  // cleared total that makes the chest claimable
  std::vector<std::string> Reward() const;

  template <class V>
  void Fields(V& v) {
    v("ID", ID);
    v("IsOpen", IsOpen);
  }
};

class LocalSave::BoxChapterData : public MainFileRecord {
 public:
  std::vector<BoxChapterOne> listBoxes;

  // Start step: a closed entry for each table row without one; entries whose row is gone are dropped.
  void Init();
  std::vector<BoxChapterOne*> GetListBoxByChapter(int32_t chapter);
  // Opens the chest and returns its reward texts (the caller grants them); nothing for an unknown id.
  std::vector<std::string> OpenBoxChapter(int32_t id);
  // No chest of the chapter is closed.
  bool IsOpenAllBoxChapter(int32_t chapter) const;

  template <class V>
  void Fields(V& v) {
    v("listBoxes", listBoxes);
    LocalSaveBase::Fields(v);
  }

};

class LocalSave::TowerData : public MainFileRecord {
 public:
  int32_t CurrentFloorID = 10010001;  // Tower table id of the next floor; floor number = id - 10010000

  int32_t GetCurrentFloor() const { return CurrentFloorID - 10010000; }
  // The Tower rows two before to two after the current floor's list position, those that exist.
  std::vector<const Tower*> GetListTower() const;
  // After a won tower battle: the next floor; saved.
  void UnlockNextFloor();
  void UseTowerScroll() {}

  template <class V>
  void Fields(V& v) {
    v("CurrentFloorID", CurrentFloorID);
    LocalSaveBase::Fields(v);
  }

};

class LocalSave::ChallengeData : public MainFileRecord {
 public:
  int32_t ChallengeID = ToId(GameMode::eChallenge101);  // the challenge to play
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

  // Start step: an empty list gets one entry per activity type, with the type's first play count.
  void Init();

  template <class V>
  void Fields(V& v) {
    v("list", list);
    LocalSaveBase::Fields(v);
  }

};

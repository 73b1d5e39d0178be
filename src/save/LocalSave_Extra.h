// Small counters of "localsave.txt" that shape the economy and the guides: room visits and guide progress,
// the scripted drop sequences of chapters and of the equipment chest, the purchase log and the gold packs.
// BoxDropEquip is held in memory only.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/save/LocalSave.h"
#include "src/save/LocalSaveBase.h"
#include "src/save/SavedRecord.h"
#include "src/tables/GameEnums.h"
#include "src/tables/models/DropModel.h"

class LocalSave::LocalSaveExtra : public MainFileRecord {
 public:
  int32_t stage = 1;                    // chapter (or daily id) that list counts for
  std::map<int32_t, int32_t> list;      // room -> 1 once entered
  int32_t overopencount = 0;            // game-over screens shown
  int32_t battleinmode = ToId(GameMode::eLevel);        // game mode of the resumable battle
  int32_t guideequipalllayer = 0;
  int32_t guidebattleProcess = 0;       // first-battle tutorial: 1 finished, 2 skipped
  int64_t EquipDropRate = 0;
  uint32_t mTransID = 0;                // last client transaction id
  bool alreadyRating = false;

  // Start step: a save that has cleared a stage skips the first-battle tutorial.
  void Init();
  // Room visits of a chapter (or daily id): entering another chapter forgets the previous one's rooms.
  void InitData(int32_t chapter, int32_t room);
  void AddLayerCount(int32_t chapter, int32_t room);  // 1 once entered; saved on the first entry
  int32_t GetLayerCount(int32_t chapter, int32_t room);
  void AddEquipAllLayer();  // saved
  // Whether battles may drop equipment yet (the beginner's guide holds it back at first).
  bool Get_Equip_Drop();
  bool Get_EquipExp_Drop();
  void SetGuideBattleProcess(int32_t process);  // saved
  void SetEquipDropRate(int64_t rate);          // saved
  void SetRating(bool value);                   // saved
  // Client transaction ids: the server's id raises the counter; each request takes the next one.
  void InitTransID(uint32_t id);
  uint32_t GetTransID();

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

  // A new chapter restarts the sequence at its first row; saved.
  void UpdateStage(int32_t chapter, int32_t row);
  // The equipment drops of a chapter battle: the current row's drop, moving along the rows.
  std::vector<DropModel::DropData> GetDropList();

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

  // A new chapter restarts the sequence at the chapter's epic chest drop.
  void UpdateStage();
  int32_t OnGetDropID(int32_t chapter) const;
  // The equipment chest's next draw: the first reward of the current row's drop.
  DropModel::DropData GetRandom();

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

  void AddSuccessPurchase(const std::string& text);  // saved
  void AddFailedPurchase(const std::string& text);   // saved
  bool IsEmpty() const { return mList.empty(); }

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
  // Gold of gold pack tier 0..2: idle gold per minute x the tier's hours x 60; 0 for another tier.
  static int64_t get_buy_golds(int32_t tier);
  static int32_t get_buy_hours(int32_t tier);

  template <class V>
  void Fields(V& v) {
    LocalSaveBase::Fields(v);
  }

 protected:
  void OnRefresh() override;
};

// Unsent battle reports: an empty shell kept for the request kinds it names; not saved.
enum class LocalSave::NetCacheType : int32_t { eBattleBegin = 0, eBattleEnd = 1 };

class LocalSave::NetCacheBase {
 public:
  virtual ~NetCacheBase() = default;
  NetCacheType type = NetCacheType::eBattleBegin;
};

class LocalSave::NetCacheBattleBegin : public NetCacheBase {};

class LocalSave::NetCacheBattleEnd : public NetCacheBase {
 public:
  NetCacheBattleEnd() { type = NetCacheType::eBattleEnd; }
};

class LocalSave::NetCache {
 public:
  std::vector<std::unique_ptr<NetCacheBase>> list;

  void SendAllCache() {
    for (auto& one : list) SendOne(*one);
  }
  void SendOne(NetCacheBase&) {}
};

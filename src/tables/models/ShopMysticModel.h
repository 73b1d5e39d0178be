// The mystery shop that may stand behind a door in battle: its placement chances per chapter
// (ShopMysticShow), whether it is placed in a room, which kind of shop it is and the goods of its
// positions (ShopMystic). The placement chance persists in the save across runs. Built once each by
// LocalModelManager.Init (the shop after its display rows); the room generator and the shop window call it.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "src/tables/TableDraws.h"
#include "src/tables/TableLinks.h"
#include "src/tables/models/BeanList.h"

class ConfigShopMystic;
class ConfigShopMysticShow;

// One chapter's placement rule.
struct ShopMysticShow {
  int32_t ID = 0;        // a chapter
  int32_t ShowProb = 0;  // the chance a chapter starts with, in 1/10000
  int32_t AddProb = 0;   // added after each miss, in 1/10000
  std::vector<int32_t> ShowRoom;      // the first and last room it may be placed in
  std::vector<int32_t> ShopTypeProb;  // the weights of shop types 1, 2, 3 ...
};

class ShopMysticShowModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigShopMysticShow& table);
  const BeanList<ShopMysticShow>& GetAllBeans() const { return mList; }
  const ShopMysticShow* GetBeanById(int32_t id) const { return FindBean(mList, &ShopMysticShow::ID, id); }

 private:
  BeanList<ShopMysticShow> mList;
  bool _init = false;
};

// One good of the mystery shop.
struct ShopMystic {
  int32_t ID = 0;
  std::vector<int32_t> Stage;     // chapters in which it is sold
  int32_t ShopType = 0;           // 1 to 6
  std::vector<int32_t> Position;  // 1-based shop positions it may fill
  int32_t ProductType = 0;
  int32_t ProductId = 0;
  int32_t ProductNum = 0;
  int32_t PriceType = 0;
  int32_t Price = 0;
  int32_t OriginalPrice = 0;
  int32_t Discount = 0;
  int32_t Weights = 0;
  int32_t AdProb = 0;
};

class ShopMysticModel {
 public:
  // The saved chance record (LocalSave.SaveData.mMysticShopData), defined by the save.
  class MysticShopData;

  // A chapter's goods: per position, per shop type, a draw of row ids.
  struct ShopData {
    int32_t stageid = 0;
    std::map<int32_t, std::map<int32_t, WeightRandom<>>> list;
  };

  static constexpr int32_t kBossRoom = 3;  // RoomGenerateBase.RoomType eBoss

  ShopMysticModel() = default;
  ShopMysticModel(const ShopMysticModel&) = delete;
  ShopMysticModel& operator=(const ShopMysticModel&) = delete;

  // Once per process: the rows, the goods per chapter and
  // the shop-type draws from the display rows built before.
  void Init();
  void Init(const ConfigShopMystic& table);
  // The row build alone.
  void InitShopMysticModelFromConfig(const ConfigShopMystic& table);
  const ShopMystic* GetBeanById(int32_t id) const { return FindBean(mList, &ShopMystic::ID, id); }
  // Goods of a shop type: 1 for type 1, 3 for types 2 to 4, 2 for types 5 and 6; 0 (reported) otherwise.
  static int32_t GetSellCount(int32_t shoptype);
  // Whether the shop stands behind this door: never in a boss room or room 0, only in the chapter's
  // ShowRoom range; otherwise a draw against the saved chance, which restarts at ShowProb on a hit and on
  // a new chapter and grows by AddProb on each miss.
  bool RandomShop(int32_t stage, int32_t roomid, int32_t roomtype);
  // After the shop was placed in a run: the chance grows by the chapter's AddProb at each later door.
  void AddRatio(int32_t stage);
  // A shop type drawn for the chapter being played; 0 (reported) when it has no draw.
  int32_t GetRandomShopType() const;
  // The shop's goods, one row per position; empty (reported) for a chapter without goods.
  std::vector<const ShopMystic*> GetListByStage(int32_t stage, int32_t shoptype) const;

 private:
  // The chance record's operations; each saves it.
  void Reset(int32_t stage, int32_t rate);
  void ResetRate(int32_t rate);
  void AddRate(int32_t rate);
  // The save's chance record when the save is open, else the two fields below; asked at every use, so
  // the tables never open the save while they are built.
  TableLinks::MysticShopRecord Record();

  BeanList<ShopMystic> mList;
  std::map<int32_t, ShopData> mPools;
  std::map<int32_t, WeightRandom<>> mCountList;
  // The chance of the run when no save is there to hold it.
  int32_t ownStage = 1;
  int32_t ownRate = 0;
  bool _init = false;
};

// The reward layouts that arrive as backend title data, and the gift codes: the recurring season's
// daily reward steps ("RecurringEventReward"), the lucky wheel's sectors and progress chests
// ("LuckyWheelReward"), plus the RecurringEvent design table, and the gift codes redeemed on the backend.
// The recurring-season record copies the steps and the wheel when a new season begins; the settings
// window redeems codes.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/tables/TableLinks.h"
#include "src/tables/models/BeanList.h"
#include "src/tables/models/DropModel.h"

class ConfigRecurringEvent;

struct RecurringEventItemModel {
  int32_t ID = 0;
  std::vector<int32_t> Points;
  std::vector<std::string> Rewards;
};

class RecurringEventModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigRecurringEvent& table);
  const BeanList<RecurringEventItemModel>& GetAllBeans() const { return mList; }
  const RecurringEventItemModel* GetBeanById(int32_t id) const { return FindBean(mList, &RecurringEventItemModel::ID, id); }

 private:
  BeanList<RecurringEventItemModel> mList;
  bool _init = false;
};

// One reward of the season: claimable from season day Day with ScoreNeed points.
struct RecurringEventRewardItemData {
  int32_t Day = 0;
  int32_t ScoreNeed = 0;
  std::string ProductID;  // the reward text
  bool isClaim = false;

  DropModel::DropData DropData() const { return DropModel::GetDropData(ProductID); }
  // The saved season has reached the day and the score; the claim flag is the caller's to test.
  bool isClaimable() const;
  // "Day {0} :: ScoreNeed {1} :: ProductID {2} :: isClaim {3}".
  std::string ToString() const;

  // The saved form, in the recurring-season record.
  template <class V>
  void Fields(V& v) {
    v("Day", Day);
    v("ScoreNeed", ScoreNeed);
    v("ProductID", ProductID);
    v("isClaim", isClaim);
  }
};

class RecurringEventRewardModel {
 public:
  // Steps replaced by the document's, Rewards rebuilt: day by day, each day's rewards in step order. A day
  // with more rewards than steps is reported and keeps as many as there are steps.
  void InitFromTileData(const std::vector<int32_t>& steps, const std::vector<std::string>& dayRewards);
  // The "RecurringEventReward" document: an object with Steps (numbers) and Rewards (one string per day).
  // False (nothing changed) for a text that is not valid JSON or not an object.
  bool InitFromTileData(const std::string& document);

  std::vector<int32_t> Steps;
  std::vector<RecurringEventRewardItemData> Rewards;
};

// A progress chest of the wheel.
struct WheelChestData {
  int32_t Point = 0;   // spins needed
  std::string Reward;  // reward texts joined by ";", maybe in double quotes
  bool IsOpen = false;  // set by the recurring-season record when opened

  std::vector<DropModel::DropData> Drops() const;

  template <class V>
  void Fields(V& v) {
    v("Point", Point);
    v("Reward", Reward);
    v("IsOpen", IsOpen);
  }
};

// A sector of the wheel.
struct WheelPartData {
  int32_t ID = 0;
  std::string Reward;  // one reward text
  int32_t Weight = 0;

  template <class V>
  void Fields(V& v) {
    v("ID", ID);
    v("Reward", Reward);
    v("Weight", Weight);
  }
};

class LuckyWheelModel {
 public:
  // The "LuckyWheelReward" document: Chests and WheelParts, kept as delivered (the season record shares
  // the lists). False (nothing changed) for a text that is not valid JSON or not an object.
  bool InitFromTileData(const std::string& document);
  void InitFromTileData(std::shared_ptr<std::vector<WheelChestData>> chests, std::shared_ptr<std::vector<WheelPartData>> parts);

  // None until the document arrives.
  std::shared_ptr<std::vector<WheelChestData>> Chests;
  std::shared_ptr<std::vector<WheelPartData>> WheelParts;
};

// Gift codes are redeemed on the game's backend, which keeps every code, its rewards and who redeemed
// it: no code reaches the game before the server grants it, and codes are never written to the log.
class GiftCodeModel {
 public:
  static constexpr const char* kRewardContext = "GiftCode";
  enum class SubmitResult { Granted, Refused, Unreachable };

  // Asks whether the backend answers (a title-data read); the answer goes to OnTitleData.
  void GetGiftCodeData();
  // A failure or an answer without data clears getDataSuccess, any other answer sets it. The documents
  // themselves are not read: a "GiftCode" document, should one be served, is ignored.
  void OnTitleData(const TableLinks::TitleDataAnswer& answer);
  // Asks the server to redeem the code as typed (upper-cased by the caller). Granted: the code the server
  // names is recorded as used, then its rewards are granted and shown. onDone gets the outcome.
  void Submit(const std::string& code, std::function<void(SubmitResult result)> onDone);
  // Records the code as used, then grants the rewards and shows them.
  void SendReward(const std::string& code, const std::vector<std::string>& rewards);
  bool getDataSuccess() const { return dataSuccess; }

 private:
  bool dataSuccess = false;
};

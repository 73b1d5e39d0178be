// The reward layouts that arrive as backend title data, and the gift codes: the recurring season's
// daily reward steps ("RecurringEventReward"), the lucky wheel's sectors and progress chests
// ("LuckyWheelReward") and the valid gift codes ("GiftCode"), plus the RecurringEvent design table. The
// recurring-season record copies the steps and the wheel when a new season begins; the settings window
// checks and redeems codes.
#pragma once
#include <cstdint>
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
};

// A sector of the wheel.
struct WheelPartData {
  int32_t ID = 0;
  std::string Reward;  // one reward text
  int32_t Weight = 0;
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

// A valid gift code and its rewards.
struct GiftCode {
  std::string CodeID;  // compared exactly
  std::vector<std::string> reward;  // reward texts
};

// The valid gift codes. Every code and its reward reach each client and are checked against the save's
// list of used codes only, so redeeming moves to a server check once the online services exist. Codes
// are never written to the log.
class GiftCodeModel {
 public:
  static constexpr const char* kRewardContext = "GiftCode";

  // Asks the backend for the title data; the answer goes to OnTitleData.
  void GetGiftCodeData();
  // The answer: a failure or an answer without data clears getDataSuccess; an answer without "GiftCode"
  // changes nothing; otherwise the codes are appended and getDataSuccess set (an entry without a CodeID
  // text is reported and left out). A "GiftCode" text that does not parse is reported and changes nothing.
  void OnTitleData(const TableLinks::TitleDataAnswer& answer);
  void InitGiftCodeData(const std::vector<GiftCode>& codes);
  // Exact, case-sensitive.
  bool CheckGiftCodeTruth(const std::string& input) const;
  // The rewards of the first code with that id; empty for an unknown one.
  std::vector<std::string> getRewardData(const std::string& codeID) const;
  // Records the code as used, grants its rewards and shows them. A code that is not valid grants nothing.
  void SendReward(const std::string& codeID);
  bool getDataSuccess() const { return dataSuccess; }
  const std::vector<GiftCode>& GetAllCodes() const { return codes; }

 private:
  std::vector<GiftCode> codes;
  bool dataSuccess = false;
};

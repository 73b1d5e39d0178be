// Time-limited and progress-bound purchases: the catalogue of personal offers that game events trigger
// for one player segment (with the segment the backend reports), dated offers, and the gem and shard
// growth funds with a free and a premium reward per chapter or fund level. PersonalOffer and the funds
// are built once by LocalModelManager.Init; the dated offers come from the backend.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/tables/models/BeanList.h"
#include "src/tables/models/DropModel.h"

class ConfigPersonalOffer;
class ConfigGemFunding;
class ConfigShardFunding;

// What triggers a personal offer.
enum class PersonalOfferCondition : int32_t {
  Login = 1,
  CompleteTower = 2,
  WeeklyOffer = 3,
  GearFusion = 4,
  UpgradeHero = 5,
  AscendHero = 6,
  Artifact = 7,
};

struct PersonalOffer {
  int32_t ID = 0;
  std::string ProductID;
  std::vector<std::string> OfferReward;  // reward texts
  std::vector<int32_t> TargetUser;       // the segments it is meant for
  std::string ResetType;
  int32_t EventTrigger = 0;  // a PersonalOfferCondition
  std::vector<int32_t> SpecialCondition;
  int32_t TimeDuration = 0;   // hours it stays open once triggered
  int32_t ReTriggerTime = 0;  // hours before it can trigger again; 0 no wait
};

class PersonalOfferModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigPersonalOffer& table);
  // The backend's segment ("PersonalOfferTarget"): stored, then the Login and WeeklyOffer offers trigger.
  void SetUserPlayfabSegment(int32_t value);
  void InvokePersonalOffer();
  int32_t TargetPlayer() const { return targetPlayer; }
  bool Playfab_connnected() const { return playfab_connnected; }
  const BeanList<PersonalOffer>& GetAllBeans() const { return mList; }
  const PersonalOffer* GetBeanById(int32_t index) const { return FindBean(mList, &PersonalOffer::ID, index); }
  // The offers of that trigger meant for the stored segment, in file order.
  std::vector<const PersonalOffer*> GetAllOfferByConditions(int32_t triggerID) const;
  // Exact, case-sensitive.
  bool isPersonalOffer(const std::string& productID) const { return FindBean(mList, &PersonalOffer::ProductID, productID) != nullptr; }
  // The offer's rewards; an unknown id is logged and gives nothing.
  std::vector<DropModel::DropData> GetReward(int32_t id) const;

 private:
  BeanList<PersonalOffer> mList;
  int32_t targetPlayer = 0;
  bool playfab_connnected = false;
  bool _init = false;
};

// One dated offer as the backend delivers it; dates month/day/year with an optional time, UTC.
struct LimitOfferRawData {
  int32_t ID = 0;
  std::string StartDate;
  std::string ExpirationDate;
};

// One dated offer: a Shop row id open between two Unix times.
struct LimitOfferData {
  int32_t ID = 0;
  int64_t StartTime = 0;
  int64_t ExpiredTime = 0;

  // Open now (start < now < end) and not bought yet.
  bool isAvailable() const;
  // Open now by the device clock.
  bool Durationable() const;

  template <class V>
  void Fields(V& v) {
    v("ID", ID);
    v("StartTime", StartTime);
    v("ExpiredTime", ExpiredTime);
  }
};

class LimitTimeOfferModel {
 public:
  // Appends one offer per entry; an entry whose dates do not read is reported and left out.
  void SetOfferFromPlayfab(const std::vector<LimitOfferRawData>& offers);
  const std::vector<LimitOfferData>& GetAllOffer() const { return mList; }
  bool HaveDealAvailable() const;

 private:
  std::vector<LimitOfferData> mList;
  bool haveOffer = false;
};

struct GemFunding {
  int32_t Chapter = 0;
  std::vector<std::string> FreeReward, PremiumReward;  // reward texts
};

class GemFundingModel {
 public:
  // Once per process (init flag).
  void InitData();
  void InitData(const ConfigGemFunding& table);
  const BeanList<GemFunding>& GetAllBeans() const { return mList; }
  const GemFunding* GetBeanByChapter(int32_t chapter) const { return FindBean(mList, &GemFunding::Chapter, chapter); }
  // An unknown chapter is reported and gives nothing.
  std::vector<DropModel::DropData> GetFreeReward(int32_t level) const;
  std::vector<DropModel::DropData> GetPremiumReward(int32_t level) const;

 private:
  BeanList<GemFunding> mList;
  bool _init = false;
};

struct ShardFunding {
  int32_t Level = 0;
  std::vector<std::string> FreeReward, PremiumReward;
  bool isSpecialShard = false;  // shows SpecialShardNum in place of its first premium reward's count
  int32_t SpecialShardNum = 0;
};

class ShardFundingModel {
 public:
  // Once per process (init flag).
  void InitData();
  void InitData(const ConfigShardFunding& table);
  const BeanList<ShardFunding>& GetAllBeans() const { return mList; }
  const ShardFunding* GetBeanByLevel(int32_t level) const { return FindBean(mList, &ShardFunding::Level, level); }
  std::vector<DropModel::DropData> GetFreeReward(int32_t level) const;
  std::vector<DropModel::DropData> GetPremiumReward(int32_t level) const;

 private:
  BeanList<ShardFunding> mList;
  bool _init = false;
};

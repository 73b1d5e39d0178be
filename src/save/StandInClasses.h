// The outer classes of saved records that belong to later subsystems (quests, events, mail, daily
// missions). Their subsystems will own them; until then these declarations carry just the
// nested record names the save files need. The records themselves are in StandInRecords.h.
#pragma once
#include <cstdint>

#include "src/save/BattlePassManager.h"
#include "src/save/GrowthFundingManager.h"

// Daily-quest actions the save reports.
enum class QuestProp : int32_t {
  DailyLogin = 0,
  UpgradeEquipment = 5,
  UpgradeHero = 6,
  FuseEquipment = 12,
  ConsumeEnergy = 13,
  SpendDiamonds = 15,
  SpinWheel = 17,
};

// Achievement actions the save reports.
enum class achievementProp : int32_t {
  ClearNormalStage = 0,
  UpgradeTalent = 1,
  UpgradeEquipment = 2,
  GetHero = 3,
  UpgradeHero = 4,
  ReachLevel = 5,
  ClearNormalChapter = 6,
  CompleteTower = 7,
  UnlockArtifact = 8,
};

class AchievementManager {
 public:
  class AchievementData;
};

class QuestManager {
 public:
  class QuestData;
};

class MailManager {
 public:
  class LocalMail;
};

class LocalEventManager {
 public:
  class LocalEventInfo;
  class EventDealData;
  class EventDealRewardProp;
  class EventDailyLoginData;
  class EventExchangeData;
};

class ShopDailyData;
class MysticShopData;
class DailyMissionData;
class DailyMissionOne;
class EndlessData;
class RecurringEventData;

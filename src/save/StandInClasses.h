// The outer classes of saved records that belong to later subsystems (quests, events, mail, daily
// missions). Their subsystems will own them; until then these declarations carry just the
// nested record names the save files need. The records themselves are in StandInRecords.h.
#pragma once
#include <cstdint>

#include "src/save/BattlePassManager.h"
#include "src/save/GrowthFundingManager.h"

// The actions a quest watches, reported by code all over the game with an amount.
enum class QuestProp : int32_t {
  Null = -1,  // a stored quest whose action is not filled in; never reported
  DailyLogin = 0,
  PurchaseDailyPack = 1,
  OpenGoldChest = 2,
  OpenSilverChest = 3,
  PlayNormalMode = 4,
  UpgradeEquipment = 5,
  UpgradeHero = 6,
  PurchaseRMPack = 7,
  PurchaseEnergy = 8,
  PlayExpeditionMode = 9,
  ClaimOfflineReward = 10,
  KillEnemy = 11,
  FuseEquipment = 12,
  ConsumeEnergy = 13,
  KillBoss = 14,
  SpendDiamonds = 15,
  OpenChest = 16,
  SpinWheel = 17,
  WatchAds = 18,
};

// The kinds of lasting progress an achievement follows.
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
  CountAchive = 9,  // never reported; no achievement of this kind exists
};

// Holders of the record types (they carry no data).
class AchievementManager {
 public:
  class AchievementProperty;
  class AchievementData;
};

class QuestManager {
 public:
  class QuestProperty;
  class QuestRewardAttribute;
  class QuestData;
};

class CMailInfo;
class MailManager {
 public:
  class PLayfabMailData;
  enum class RefundType : int32_t;
  class LocalMail;
};

class LocalEventManager {
 public:
  class LocalEventInfo;
  class EventDealData;
  class EventDealRewardProp;
  class EventDailyLoginData;
  class EventExchangeData;
  class EventExchangeProp;
  class PlayfabCollectEventSeason;
};

class ShopDailyData;
class MysticShopData;
class DailyMissionData;
class DailyMissionOne;
class EndlessData;
class RecurringEventData;

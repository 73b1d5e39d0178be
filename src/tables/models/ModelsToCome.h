// The table models whose rows, lookups and rules are not written yet, in their thinnest form: each is
// created empty by LocalModelManager and its Init (or InitData) fills nothing. Each one moves to a file
// of its own when its rules are written.
#pragma once
#include <cstdint>

#include "src/tables/TableServices.h"

class ChapterModel {
 public:
  void Init() {}
};

class ChapterStatModel {
 public:
  void Init() {}
};

class HeroAscendModel {
 public:
  void Init() {}
};

class HeroUpgradeModel {
 public:
  void Init() {}
};

class HeroRarityBonusModel {
 public:
  void Init() {}
};

class HeroStatModel {
 public:
  void Init() {}
};

class ArtifactModel {
 public:
  void Init() {}
};

class ArtifactUpgradeModel {
 public:
  void Init() {}
};

class EquipUpgradeModel {
 public:
  void Init() {}
};

class CharacterStatModel {
 public:
  void Init() {}
};

class AccountLevelModel {
 public:
  void Init() {}
};

class ShopModel {
 public:
  void Init() {}
};

class PersonalOfferModel {
 public:
  void Init() {}
};

class ShopGoldModel {
 public:
  void Init() {}
};

class ShopItemModel {
 public:
  void Init() {}
};

class ShopMysticShowModel {
 public:
  void Init() {}
};

class ShopReadyModel {
 public:
  void Init() {}
};

class ShopDailyModel {
 public:
  void Init() {}
};

class ShopDailyRefreshModel {
 public:
  void Init() {}
};

class WeaponStatModel {
 public:
  void Init() {}
};

class SkillBattleModel {
 public:
  void Init() {}
};

class SkillAloneModel {
 public:
  void Init() {}
};

class SkillSlotFirstModel {
 public:
  void Init() {}
};

class SkillChapterModel {
 public:
  void Init() {}
};

class TalentStatModel {
 public:
  void Init() {}
};

class TalentUpgradeModel {
 public:
  void Init() {}
};

class CurveModel {
 public:
  void Init() {}
};

class BuffAloneModel {
 public:
  void Init() {}
};

class FxModel {
 public:
  void Init() {}
};

class SoundModel {
 public:
  void Init() {}
};

class BeatModel {
 public:
  void Init() {}
};

class PreloadModel {
 public:
  void Init() {}
};

class PreloadMonsterModel {
 public:
  void Init() {}
};

class DropFakeModel {
 public:
  void Init() {}
};

class DropGoldModel {
 public:
  void Init() {}
};

class AfkRewardModel {
 public:
  void Init() {}
};

class BoxChapterModel {
 public:
  void Init() {}
};

class ChestEpicModel {
 public:
  void Init() {}
};

class ChestNormalModel {
 public:
  void Init() {}
};

class SoldierModel {
 public:
  void Init() {}
};

class ActivityModel {
 public:
  void Init() {}
};

class ActivityLevelModel {
 public:
  void Init() {}
};

class RoomModel {
 public:
  void Init() {}
};

class SkillAngelModel {
 public:
  void Init() {}
};

class SkillDemonCostModel {
 public:
  void Init() {}
};

class SkillDemonModel {
 public:
  void Init() {}
};

class SkillWheelModel {
 public:
  void Init() {}
};

class DailyLoginRewardModel {
 public:
  void Init() {}
};

class TowerEventModel {
 public:
  void Init() {}
};

class TowerModel {
 public:
  void Init() {}
};

class TowerSkillPoolModel {
 public:
  void Init() {}
};

class QuestModel {
 public:
  void Init() {}
};

class QuestRewardModel {
 public:
  void Init() {}
};

class DailyTypeModel {
 public:
  void Init() {}
};

class DailyMissionStatModel {
 public:
  void Init() {}
};

class DailyMissionModel {
 public:
  void Init() {}
};

class SkillDailyModel {
 public:
  void Init() {}
};

class SkillDefenseModeModel {
 public:
  void Init() {}
};

class SkillMagicianModel {
 public:
  void Init() {}
};

class EndlessRewardModel {
 public:
  void Init() {}
};

class EventBossRewardModel {
 public:
  void Init() {}
};

class RecurringEventModel {
 public:
  void Init() {}
};

class RewardSelectionModel {
 public:
  void Init() {}
};

// Building the mystery shop reads the save's mystery-shop record, which creates the save object.
class ShopMysticModel {
 public:
  void Init() {
    if (TableServices::OpenSave) TableServices::OpenSave();
  }
};

// The random picks rewards use; 0 (no item) until the equipment rows are read.
class EquipStatModel {
 public:
  void Init() {}
  int32_t RandomByQuality(int32_t quality) const { return 0; }
  int32_t RandomByPosAndQuality(int32_t position, int32_t quality) const { return 0; }
};

class BattlePassChestModel {
 public:
  void InitData() {}
};

class GemFundingModel {
 public:
  void InitData() {}
};

class ShardFundingModel {
 public:
  void InitData() {}
};

// Filled from backend title data or by the trial-hero mode, not by LocalModelManager.Init.
class BattlePassModel {};
class LimitTimeOfferModel {};
class GiftCodeModel {};
class LuckyWheelModel {};
class RecurringEventRewardModel {};
class TestHeroSkillModel {};

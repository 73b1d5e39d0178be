// The accessors of the table models of heroes, equipment, language, activities and chests, and the
// deletion of those models (ModelDelete).
#include "src/tables/LocalModelManager.h"

#include "src/tables/models/ActivityModels.h"
#include "src/tables/models/ChestModels.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/HeroModels.h"
#include "src/tables/models/LanguageModel.h"
#include "src/tables/LocalModelSlot.h"

// An explicit instantiation may stand only once in the program, so a model that moves to another
// group file takes this line and its accessor along. The six models from here to EquipUpgradeModel
// are filled in Init's first run.
template struct ModelDelete<::HeroAscendModel>;
template struct ModelDelete<::HeroUpgradeModel>;
template struct ModelDelete<::HeroRarityBonusModel>;
template struct ModelDelete<::HeroStatModel>;
template struct ModelDelete<::EquipStatModel>;
template struct ModelDelete<::EquipUpgradeModel>;
// Filled apart from the others: BuildTextsOnThread fills a separate LanguageModel, and Init offers
// it to the manager's own through TakeOver, provided it was built from the configLanguage table
// loaded now. If it was not, or TakeOver returns false, Init fills the manager's model itself,
// between the second and third runs.
template struct ModelDelete<::LanguageModel>;
// From here on the order is that of the third run, where SoldierModel comes between the chests and
// the activities.
template struct ModelDelete<::AfkRewardModel>;
template struct ModelDelete<::BoxChapterModel>;
template struct ModelDelete<::ChestEpicModel>;
template struct ModelDelete<::ChestNormalModel>;
template struct ModelDelete<::ActivityModel>;
template struct ModelDelete<::ActivityLevelModel>;

::HeroAscendModel& LocalModelManager::HeroAscendModel() { return Get(m_HeroAscendModel); }
::HeroUpgradeModel& LocalModelManager::HeroUpgradeModel() { return Get(m_HeroUpgradeModel); }
::HeroRarityBonusModel& LocalModelManager::HeroRarityBonusModel() { return Get(m_HeroRarityBonusModel); }
::HeroStatModel& LocalModelManager::HeroStatModel() { return Get(m_HeroStatModel); }
::EquipStatModel& LocalModelManager::EquipStatModel() { return Get(m_EquipStatModel); }
::EquipUpgradeModel& LocalModelManager::EquipUpgradeModel() { return Get(m_EquipUpgradeModel); }
::LanguageModel& LocalModelManager::LanguageModel() { return Get(m_LanguageModel); }
::AfkRewardModel& LocalModelManager::AfkRewardModel() { return Get(m_AfkRewardModel); }
::BoxChapterModel& LocalModelManager::BoxChapterModel() { return Get(m_BoxChapterModel); }
::ChestEpicModel& LocalModelManager::ChestEpicModel() { return Get(m_ChestEpicModel); }
::ChestNormalModel& LocalModelManager::ChestNormalModel() { return Get(m_ChestNormalModel); }
::ActivityModel& LocalModelManager::ActivityModel() { return Get(m_ActivityModel); }
::ActivityLevelModel& LocalModelManager::ActivityLevelModel() { return Get(m_ActivityLevelModel); }

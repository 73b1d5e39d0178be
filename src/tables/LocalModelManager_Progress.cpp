// The accessors of the table models of tower, progress and daily missions, and the
// deletion of those models (ModelDelete).
#include "src/tables/LocalModelManager.h"

#include "src/tables/models/DailyModels.h"
#include "src/tables/models/ProgressModels.h"
#include "src/tables/models/TowerModels.h"
#include "src/tables/LocalModelSlot.h"

// The manager's destructor is defined in LocalModelManager.cpp without these models' headers, so
// it reaches their deletion through the instantiations here. The first three models belong to
// Init's first run.
template struct ModelDelete<::ArtifactModel>;
template struct ModelDelete<::ArtifactUpgradeModel>;
template struct ModelDelete<::AccountLevelModel>;
// The talent models are filled in the second run, between SkillChapterModel and CurveModel.
template struct ModelDelete<::TalentStatModel>;
template struct ModelDelete<::TalentUpgradeModel>;
// The rest belong to the third run. Get creates a model without a lock, and after
// LoadTablesInBackground the tables' thread fills the slots through these same accessors, so other
// threads must leave them alone until Init has waited for that thread.
template struct ModelDelete<::DailyLoginRewardModel>;
template struct ModelDelete<::TowerEventModel>;
template struct ModelDelete<::TowerModel>;
template struct ModelDelete<::TowerSkillPoolModel>;
template struct ModelDelete<::DailyTypeModel>;
template struct ModelDelete<::DailyMissionStatModel>;
template struct ModelDelete<::DailyMissionModel>;
// If the tables were loaded again after the tables' thread had filled the manager, Init goes
// through the runs once more on the same objects, so a model's Init can meet rows from an earlier
// fill.
template struct ModelDelete<::EndlessRewardModel>;

::ArtifactModel& LocalModelManager::ArtifactModel() { return Get(m_ArtifactModel); }
::ArtifactUpgradeModel& LocalModelManager::ArtifactUpgradeModel() { return Get(m_ArtifactUpgradeModel); }
::AccountLevelModel& LocalModelManager::AccountLevelModel() { return Get(m_AccountLevelModel); }
::TalentStatModel& LocalModelManager::TalentStatModel() { return Get(m_TalentStatModel); }
::TalentUpgradeModel& LocalModelManager::TalentUpgradeModel() { return Get(m_TalentUpgradeModel); }
::DailyLoginRewardModel& LocalModelManager::DailyLoginRewardModel() { return Get(m_DailyLoginRewardModel); }
::TowerEventModel& LocalModelManager::TowerEventModel() { return Get(m_TowerEventModel); }
::TowerModel& LocalModelManager::TowerModel() { return Get(m_TowerModel); }
::TowerSkillPoolModel& LocalModelManager::TowerSkillPoolModel() { return Get(m_TowerSkillPoolModel); }
::DailyTypeModel& LocalModelManager::DailyTypeModel() { return Get(m_DailyTypeModel); }
::DailyMissionStatModel& LocalModelManager::DailyMissionStatModel() { return Get(m_DailyMissionStatModel); }
::DailyMissionModel& LocalModelManager::DailyMissionModel() { return Get(m_DailyMissionModel); }
::EndlessRewardModel& LocalModelManager::EndlessRewardModel() { return Get(m_EndlessRewardModel); }

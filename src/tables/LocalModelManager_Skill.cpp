// The accessors of the table models of skills and presentation, and the
// deletion of those models (ModelDelete).
#include "src/tables/LocalModelManager.h"

#include "src/tables/models/PresentationModels.h"
#include "src/tables/models/SkillModels.h"
#include "src/tables/LocalModelSlot.h"

// One instantiation for each slot whose accessor stands below; the two lists must match, or a
// model could be created here with no compiled deletion to link against. The first five models
// belong to Init's second run, with the talent models filled just before CurveModel.
template struct ModelDelete<::SkillBattleModel>;
template struct ModelDelete<::SkillAloneModel>;
template struct ModelDelete<::SkillSlotFirstModel>;
template struct ModelDelete<::SkillChapterModel>;
template struct ModelDelete<::CurveModel>;
// Opens the third run, which Init starts only once the texts are in place; on the tables' thread
// it follows the second run directly.
template struct ModelDelete<::BuffAloneModel>;
template struct ModelDelete<::FxModel>;
template struct ModelDelete<::SoundModel>;
template struct ModelDelete<::BeatModel>;
// Get creates a model only while its slot is empty, so repeated calls of an accessor return the
// same object, and filling it again leaves earlier references pointing at the model in use.
template struct ModelDelete<::PreloadModel>;
template struct ModelDelete<::PreloadMonsterModel>;
template struct ModelDelete<::RoomModel>;
template struct ModelDelete<::SkillAngelModel>;
// Filled just before SkillDemonModel, though neither needs the other: while it is built, each
// reads only its own table.
template struct ModelDelete<::SkillDemonCostModel>;
template struct ModelDelete<::SkillDemonModel>;
template struct ModelDelete<::SkillWheelModel>;
// The daily, defense and magician skills are filled after the daily mission models, late in the
// third run.
template struct ModelDelete<::SkillDailyModel>;
template struct ModelDelete<::SkillDefenseModeModel>;
template struct ModelDelete<::SkillMagicianModel>;
// No run of Init fills this model; its first accessor call creates it empty.
template struct ModelDelete<::TestHeroSkillModel>;

::SkillBattleModel& LocalModelManager::SkillBattleModel() { return Get(m_SkillBattleModel); }
::SkillAloneModel& LocalModelManager::SkillAloneModel() { return Get(m_SkillAloneModel); }
::SkillSlotFirstModel& LocalModelManager::SkillSlotFirstModel() { return Get(m_SkillSlotFirstModel); }
::SkillChapterModel& LocalModelManager::SkillChapterModel() { return Get(m_SkillChapterModel); }
::CurveModel& LocalModelManager::CurveModel() { return Get(m_CurveModel); }
::BuffAloneModel& LocalModelManager::BuffAloneModel() { return Get(m_BuffAloneModel); }
::FxModel& LocalModelManager::FxModel() { return Get(m_FxModel); }
::SoundModel& LocalModelManager::SoundModel() { return Get(m_SoundModel); }
::BeatModel& LocalModelManager::BeatModel() { return Get(m_BeatModel); }
::PreloadModel& LocalModelManager::PreloadModel() { return Get(m_PreloadModel); }
::PreloadMonsterModel& LocalModelManager::PreloadMonsterModel() { return Get(m_PreloadMonsterModel); }
::RoomModel& LocalModelManager::RoomModel() { return Get(m_RoomModel); }
::SkillAngelModel& LocalModelManager::SkillAngelModel() { return Get(m_SkillAngelModel); }
::SkillDemonCostModel& LocalModelManager::SkillDemonCostModel() { return Get(m_SkillDemonCostModel); }
::SkillDemonModel& LocalModelManager::SkillDemonModel() { return Get(m_SkillDemonModel); }
::SkillWheelModel& LocalModelManager::SkillWheelModel() { return Get(m_SkillWheelModel); }
::SkillDailyModel& LocalModelManager::SkillDailyModel() { return Get(m_SkillDailyModel); }
::SkillDefenseModeModel& LocalModelManager::SkillDefenseModeModel() { return Get(m_SkillDefenseModeModel); }
::SkillMagicianModel& LocalModelManager::SkillMagicianModel() { return Get(m_SkillMagicianModel); }
::TestHeroSkillModel& LocalModelManager::TestHeroSkillModel() { return Get(m_TestHeroSkillModel); }

// The accessors of the table models of chapters, entities, maps and drops, and the
// deletion of those models (ModelDelete).
#include "src/tables/LocalModelManager.h"

#include "src/tables/models/ChapterModel.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/DropGoldModel.h"
#include "src/tables/models/DropModel.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/ExpModel.h"
#include "src/tables/models/LogicModel.h"
#include "src/tables/models/MapModels.h"
#include "src/tables/LocalModelSlot.h"

// Each line compiles the deletion of one model here, where its header is included and the type is
// complete. The body of ModelDelete stands in LocalModelSlot.h, which only the group files
// include, so code elsewhere that destroys a slot links against these instantiations.
template struct ModelDelete<::LogicModel>;
template struct ModelDelete<::ChapterModel>;
template struct ModelDelete<::ChapterStatModel>;
template struct ModelDelete<::CharacterStatModel>;
// Filled in Init's second run, while the four models above belong to the first.
template struct ModelDelete<::WeaponStatModel>;
// This model and those below are filled in the third run, in the order they have here.
template struct ModelDelete<::MapGoodsModel>;
template struct ModelDelete<::MapDropModel>;
template struct ModelDelete<::MapWaterModel>;
template struct ModelDelete<::ExpModel>;
template struct ModelDelete<::DropModel>;
template struct ModelDelete<::DropFakeModel>;
template struct ModelDelete<::DropGoldModel>;
// A new model needs a line like this, an accessor below and, if a table fills it, a call in one of
// the three runs of LocalModelManager_Init.cpp. Without that call nothing fails: Get still hands
// out a model, but an empty one.
template struct ModelDelete<::SoldierModel>;

::LogicModel& LocalModelManager::LogicModel() { return Get(m_LogicModel); }
::ChapterModel& LocalModelManager::ChapterModel() { return Get(m_ChapterModel); }
::ChapterStatModel& LocalModelManager::ChapterStatModel() { return Get(m_ChapterStatModel); }
::CharacterStatModel& LocalModelManager::CharacterStatModel() { return Get(m_CharacterStatModel); }
::WeaponStatModel& LocalModelManager::WeaponStatModel() { return Get(m_WeaponStatModel); }
::MapGoodsModel& LocalModelManager::MapGoodsModel() { return Get(m_MapGoodsModel); }
::MapDropModel& LocalModelManager::MapDropModel() { return Get(m_MapDropModel); }
::MapWaterModel& LocalModelManager::MapWaterModel() { return Get(m_MapWaterModel); }
::ExpModel& LocalModelManager::ExpModel() { return Get(m_ExpModel); }
::DropModel& LocalModelManager::DropModel() { return Get(m_DropModel); }
::DropFakeModel& LocalModelManager::DropFakeModel() { return Get(m_DropFakeModel); }
::DropGoldModel& LocalModelManager::DropGoldModel() { return Get(m_DropGoldModel); }
::SoldierModel& LocalModelManager::SoldierModel() { return Get(m_SoldierModel); }

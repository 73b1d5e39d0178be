#include "src/save/LocalSave.h"

#include "engine/base/Log.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/LoginPackets.h"
#include "src/save/DropFakeSteps.h"
#include "src/save/LocalSave_Card.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/SaveLinks.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/HeroModels.h"
#include "src/tables/models/ProgressModels.h"

namespace {

LocalModelManager& Models() { return LocalModelManager::Instance(); }

std::string Id(int32_t value) { return std::to_string(value); }

}  // namespace

LocalSave::EquipOne LocalSave::EquipOne::FromServerItem(const CEquipmentItem& item) {
  EquipOne one;
  one.UniqueID = item.m_nUniqueID;
  one.RowID = item.m_nRowID;
  one.EquipID = static_cast<int32_t>(item.m_nEquipID);
  one.Level = static_cast<int32_t>(item.m_nLevel);
  one.Count = static_cast<int32_t>(item.m_nAmount);
  return one;
}

const EquipStat* LocalSave::EquipOne::data() const { return Models().EquipStatModel().GetBeanById(EquipID); }

int32_t LocalSave::EquipOne::Position() const { return data() ? data()->Position : 0; }

int32_t LocalSave::EquipOne::Class() const { return data() ? data()->Class : 0; }

int32_t LocalSave::EquipOne::Quality() const { return data() ? data()->Quality : 0; }

int32_t LocalSave::EquipOne::NeedMatID() const { return data() ? data()->UpgradeNeed : 0; }

EquipType LocalSave::EquipOne::PropType() const {
  return data() ? static_cast<EquipType>(data()->PropType) : EquipType::eEquip;
}

bool LocalSave::EquipOne::Overlying() const {
  if (const EquipStat* row = data()) return row->Overlying != 0;
  SdkManager::Bugly_Report("LocalSave_Equip",
                           "UniqueID:" + UniqueID + " EquipID:" + Id(EquipID) + " Level:" + Id(Level) + " data is null");
  return false;
}

std::vector<int32_t> LocalSave::EquipOne::GetSkills() const {
  if (!data()) return {};
  return Models().EquipStatModel().GetSkills(EquipStatModel::OwnedEquip{EquipID, Level});
}

void LocalSave::EquipOne::EquipWear(SelfAttributeData& attribute) const { SaveLinks::Get().EquipWear(*this, attribute); }

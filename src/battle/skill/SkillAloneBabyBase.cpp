#include "src/battle/skill/SkillAloneBabyBase.h"

#include <algorithm>

#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/tables/models/SkillModels.h"

void SkillAloneBabyBase::OnInstall() {
  if (mBabyID == 0) {
    SdkManager::Bugly_Report("SkillAloneBabyBase", "OnInstall SkillAlone " + std::to_string(ClassID()) + " baby is null");
    return;
  }
  EntityBase* pet = CreateBaby(mBabyID);
  if (pet == nullptr) return;
  baby = pet;
  // The pet's owner link (EntityBabyBase.m_Parent) comes with the pet entity kind.
  pet->Init(mBabyID);
  // Until the pet entity kind lists itself, the frame files it in the battle's pet list.
  if (ReleaseManager* release = GameLogic::Release()) release->Entity()->SetBaby(pet);
  if (m_Entity->m_EntityData) m_Entity->m_EntityData->AddBaby(pet);
  if (m_Entity->m_EntityData && m_SkillData() != nullptr) m_Entity->m_EntityData->AddBabyLearnSkillId(m_SkillData()->SkillID);
}

void SkillAloneBabyBase::OnUninstall() {
  EntityBase* pet = baby.get();
  if (pet == nullptr || m_Entity == nullptr) return;
  if (m_Entity->m_EntityData) {
    std::vector<int32_t>& ids = m_Entity->m_EntityData->mBabySkillIds;
    if (m_SkillData() != nullptr)
      if (auto it = std::find(ids.begin(), ids.end(), m_SkillData()->SkillID); it != ids.end()) ids.erase(it);
    m_Entity->m_EntityData->RemoveBaby(pet);
  }
  if (ReleaseManager* release = GameLogic::Release()) release->Entity()->RemoveBaby(pet);
  baby = nullptr;
}

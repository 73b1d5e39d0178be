/*
 * Makes a pet at the install and takes it off the owner's and the battle's lists at the uninstall.
 * The pet is held by Ref, so the uninstall first checks that it still exists.
 */
#include "src/battle/skill/SkillAloneBabyBase.h"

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
  EntityBabyBase* pet = CreateBaby(mBabyID);
  if (pet == nullptr) return;
  baby = pet;
  // The owner is bound before Init, so the pet already has its parent while it starts.
  pet->SetParent(m_Entity);
  // The pet files itself in the battle's pet list as it starts.
  pet->Init(mBabyID);
  if (m_Entity->m_EntityData) m_Entity->m_EntityData->AddBaby(pet);
  // An effect without a skill row lists no id; the uninstall makes the same test, which keeps the
  // two calls paired.
  if (m_SkillData() != nullptr) m_Entity->AddBabySkillID(m_SkillData()->SkillID);
}

void SkillAloneBabyBase::OnUninstall() {
  EntityBabyBase* pet = baby.get();
  if (pet == nullptr || m_Entity == nullptr) return;
  if (m_SkillData() != nullptr) m_Entity->RemoveBabySkillID(m_SkillData()->SkillID);
  if (m_Entity->m_EntityData) m_Entity->m_EntityData->RemoveBaby(pet);
  if (ReleaseManager* release = GameLogic::Release()) release->Entity()->RemoveBaby(pet);
  baby = nullptr;
}

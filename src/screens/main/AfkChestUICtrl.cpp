/*
 * Switches the chest on or off and picks its animation by comparing the save's cleared stages with
 * the next chest level.
 */
#include "src/screens/main/AfkChestUICtrl.h"

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Stage.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChestModels.h"

void AfkChestUICtrl::Show(bool isShow) {
  if (objOffSet) objOffSet->SetActive(isShow);
}

void AfkChestUICtrl::RefreshView() {
  LocalSave* save = LocalSave::Instance();
  const int32_t next = LocalModelManager::Instance().BoxChapterModel().GetNextLevel(save->Stage_GetNextID());
  // The comparison is strict: with next at 10, 9 cleared stages stay idle and 10 play.
  if (anim) anim->Play(save->mStage()->TotalStageCleared < next ? "MainChest_Idle" : "MainChest_Play");
}

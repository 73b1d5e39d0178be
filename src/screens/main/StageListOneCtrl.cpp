/*
 * Fills one chapter card and can be run again on the same card for another chapter. Init compares
 * the stage with the chapter total to choose a face, setting the two parents to opposite states so
 * that a reused card does not show both. InitStage then replaces the picture.
 */
#include "src/screens/main/StageListOneCtrl.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/Utils.h"
#include "src/screens/main/MainUILevelItem.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/ui/UiTexts.h"

// The unlock flag is ignored: a locked chapter's card looks the same as an open one.
void StageListOneCtrl::Init(int32_t stage, bool) {
  if (mSkillsCtrl) mSkillsCtrl->SetActive(false);
  if (Text_Content) Text_Content->SetText("");
  const ChapterStatModel& chapters = LocalModelManager::Instance().ChapterStatModel();
  // Stages count from 1, so with 10 chapters stage 10 is a real card and stage 11 the coming-soon
  // one.
  bCommingSoon = stage > chapters.GetTotalChapter();
  if (commonparent) commonparent->SetActive(!bCommingSoon);
  if (commingparent) commingparent->SetActive(bCommingSoon);
  if (bCommingSoon) {
    if (Text_CommingSoon) {
      Text_CommingSoon->SetColor(chapters.GetChapterColor(stage));
      Text_CommingSoon->SetText(UiTexts::Get("Main_CommingSoon"));
    }
    // Returns with stageId and stageitem still holding the chapter this card showed before.
    return;
  }
  stageId = stage;
  if (Text_Stage) Text_Stage->SetText(UiTexts::Get("ChapterIndex_x", {stage}));
  if (Text_Info) Text_Info->SetText(UiTexts::Get("ChapterInfo_" + std::to_string(stage)));
  if (Text_Level) {
    Text_Level->SetText(Utils::FormatString("{0} : {1}", UiTexts::Get("stagelist_stagelength"),
                                            chapters.GetTotalStageOfChapter(stage)));
  }
  InitStage();
}

void StageListOneCtrl::InitStage() {
  // The old picture goes first; overwriting the reference alone would leave it under stageparent,
  // and pictures would pile up on a reused card.
  if (stageitem) engine::Object::Destroy(stageitem.get());
  stageitem = MainUILevelItem::CreateStage(stageId, stageparent.get(), "StageListOneCtrl");
  // The card draws the picture with the default material.
  if (stageitem) {
    for (engine::Image* image : stageitem->GetComponentsInChildren<engine::Image>(true)) image->SetMaterial(nullptr);
  }
}

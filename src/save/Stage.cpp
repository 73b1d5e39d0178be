/*
 * Turns the total of stages cleared into a chapter and a stage within it, and keeps the current
 * chapter, which also depends on opened boxes. UpdateMaxLevel hands a higher total to
 * InitMaxLevel, which works out the chapter, saves and notifies the main UI. The layer lookups
 * share one search over the cumulative stage counts.
 */
#include "src/save/LocalSave.h"

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/SaveLinks.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ActivityModels.h"
#include "src/tables/models/ChapterModel.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/ChestModels.h"
#include "src/tables/models/OfferModels.h"
#include "src/tables/models/TowerModels.h"

using Type = LocalSave::EThreadWriteType;

namespace {

ChapterStatModel& Chapters() { return LocalModelManager::Instance().ChapterStatModel(); }

// Stages cleared before chapter c.
int32_t StagesBefore(int32_t chapter) { return chapter > 1 ? Chapters().GetTotalStage(chapter - 1) : 0; }

// The first chapter whose cumulative stage count passes n (reaches it, when inclusive).
void ChapterOfStage(int32_t n, bool inclusive, int32_t& chapter, int32_t& stage) {
  const int32_t total = Chapters().GetTotalChapter();
  for (int32_t c = 1; c <= total; ++c) {
    const int32_t upTo = Chapters().GetTotalStage(c);
    // The two modes differ only on a chapter's last stage. With cumulative counts 10 and 25, n =
    // 10 gives chapter 2, stage 0 when exclusive, but chapter 1, stage 10 when inclusive; n = 12
    // gives chapter 2, stage 2 in both.
    if (inclusive ? n <= upTo : n < upTo) {
      chapter = c;
      stage = n - StagesBefore(c);
      return;
    }
  }
  // At or past the grand total: the last chapter, full.
  chapter = std::max(total, 1);
  stage = total >= 1 ? Chapters().GetTotalStageOfChapter(total) : n;
}

}  // namespace

void LocalSave::Stage::InitMaxLevel(int32_t cleared) {
  TotalStageCleared = cleared;
  bRefresh = true;
  LocalSave* save = LocalSave::InstanceIfExists();
  const int32_t total = Chapters().GetTotalChapter();
  int32_t c = 1;
  // Clearing a chapter's stages is not enough to move on: its boxes must all be open too. The last
  // chapter is never passed, and without a save object the result stays 1.
  while (TotalStageCleared >= Chapters().GetTotalStage(c) && c < total && save &&
         save->mBoxChapter()->IsOpenAllBoxChapter(c)) {
    ++c;
  }
  CurrentChapter = c;
  if (save) save->Stage_SetStage(c);
  SaveLinks::Get().InitChapter();
  engine::Log::Info("stage " + std::to_string(c) + " stagemax " + std::to_string(Chapters().GetTotalStage(c)) +
                    " currentmax " + std::to_string(TotalStageCleared) + " current show " +
                    std::to_string(SaveLinks::Get().GetCurrentChapter()));
  Refresh();
  SaveLinks::Get().SendNotification("MainUI_LayerUpdate");
}

void LocalSave::Stage::UpdateMaxLevel(int32_t cleared) {
  if (cleared > TotalStageCleared) {
    InitMaxLevel(cleared);
    bNewBestLevel = true;
    // InitMaxLevel saved before bNewBestLevel was set, so the flag needs this second save.
    Refresh();
  }
  if (LocalSave* save = LocalSave::InstanceIfExists()) {
    // Runs even when the total did not rise, and with the stored best rather than the value passed
    // in.
    save->mAchievement()->CheckAchievement(achievementProp::ClearNormalStage, TotalStageCleared);
  }
}

void LocalSave::Stage::GetStageLayer(int32_t stages, int32_t& chapter, int32_t& stage) const {
  ChapterOfStage(stages, false, chapter, stage);
}

void LocalSave::Stage::GetLayerBoxStageLayer(int32_t stages, int32_t& chapter, int32_t& stage) const {
  ChapterOfStage(stages, true, chapter, stage);
}

// Goes by the stage total alone, so it can count within chapter 2 while CurrentChapter is still 1
// because of unopened boxes.
int32_t LocalSave::Stage::GetCurrentMaxLevel() const {
  int32_t chapter = 1, stage = 0;
  GetStageLayer(TotalStageCleared, chapter, stage);
  return stage;
}

void LocalSave::Stage::GetStageBoxEnd() {
  ++BoxLayerID;
  Refresh();
}

std::string LocalSave::Stage::ToString() const {
  return "Stage:" + std::to_string(CurrentChapter) + ", FirstIn:" + (FirstIn ? "True" : "False") +
         ", MaxLevel:" + std::to_string(TotalStageCleared);
}

void LocalSave::Stage::OnRefresh() {
  bRefresh = true;
  LocalSave::SaveStep(Type::eLocal, true);
}

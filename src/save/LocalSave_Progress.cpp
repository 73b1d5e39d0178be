// Campaign and side-mode progress: how the current chapter follows from cleared stages and opened chapter
// chests, when the next chapter unlocks and what that brings, stage numbers as chapter and stage, the
// tower floor, the challenge ladder and the activity play counts.
#include "engine/base/Log.h"
#include "src/core/SdkManager.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/SaveLinks.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ActivityModels.h"
#include "src/tables/models/ChapterModel.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/ChestModels.h"
#include "src/tables/models/OfferModels.h"
#include "src/tables/models/TowerModels.h"

namespace {

constexpr int32_t kSecondChapterHero = 1008;  // the hero that unlocking chapter 2 brings
constexpr int32_t kNextChapterWindow = 82;    // WindowID_NextChapter

ChapterStatModel& Chapters() { return LocalModelManager::Instance().ChapterStatModel(); }

}  // namespace

// Answers chapter 1 while no save data is loaded, so the caller gets a usable chapter number even
// then.
int32_t LocalSave::Stage_GetCurrentChapter() {
  if (!mSaveData_) {
    FileUtils::WriteError("Stage_GetCurrentChapter chapter is null.");
    return 1;
  }
  return mStage()->CurrentChapter;
}

// Changes the field only: no Refresh follows, so this call by itself starts no save step.
void LocalSave::Stage_SetStage(int32_t chapter) { mStage()->CurrentChapter = chapter; }

bool LocalSave::Stage_GetFirstIn() {
  if (!mSaveData_) {
    FileUtils::WriteError("Stage_GetFirstIn stage is null.");
    return false;
  }
  return mStage()->FirstIn;
}

void LocalSave::Stage_SetFirstIn() {
  mStage()->FirstIn = false;
  mStage()->Refresh();
}

// Takes the id as the last one reached, and Stage_GetNextID answers with the one after it: a
// log-in answer of 7 makes the next id 8.
void LocalSave::Stage_InitNextID(int32_t id) {
  mStage()->BoxLayerID = id;
  mStage()->Refresh();
}

int32_t LocalSave::Stage_GetNextID() { return mStage()->BoxLayerID + 1; }

void LocalSave::Stage_GetNextEnd() { mStage()->GetStageBoxEnd(); }

// Goes by the chapter's chests, where CheckUnlockNewChapter goes by the chapter table. With the
// last chest at 20 total stages, 19 cleared gives false and 20 gives true. A chapter without
// chests gives false, and that test must come first because back() on an empty list is undefined.
bool LocalSave::CanUnlockNextChapter() {
  const Stage& stage = *mStage();
  if (stage.CurrentChapter >= Chapters().GetTotalChapter()) return false;
  const auto chests = mBoxChapter()->GetListBoxByChapter(stage.CurrentChapter);
  return !chests.empty() && stage.TotalStageCleared >= chests.back()->TotalStage();
}

void LocalSave::CheckUnlockNewChapter() {
  const Stage& stage = *mStage();
  if (stage.CurrentChapter < Chapters().GetTotalChapter() &&
      stage.TotalStageCleared >= Chapters().GetTotalStage(stage.CurrentChapter)) {
    UnlockNextChapter();
  }
}

void LocalSave::UnlockNextChapter() {
  Stage& stage = *mStage();
  // Logged before the counter rises, so the log carries the finished chapter; a call in the last
  // chapter is logged too, then ends without a change.
  SaveLinks::Get().LogCompleteChapter(stage.CurrentChapter);
  if (stage.CurrentChapter >= Chapters().GetTotalChapter()) return;
  ++stage.CurrentChapter;
  stage.FirstIn = true;
  stage.Refresh();
  SaveLinks::Get().ShowWindow(kNextChapterWindow);
  SaveLinks::Get().SetCurrentChapter(stage.CurrentChapter);
  // The counter has already risen here, so this holds just for the step from chapter 1 to 2.
  if (stage.CurrentChapter == 2) BuyHero(kSecondChapterHero);
  mAchievement()->CheckAchievement(achievementProp::ClearNormalChapter, 1);
  mShopOffer()->SetNotify(true);
}

void LocalSave::Stage_CheckUnlockNext(int32_t roomId) {
  Stage& stage = *mStage();
  const int32_t chapter = SaveLinks::Get().GetCurrentChapter();
  if (roomId >= LocalModelManager::Instance().ChapterModel().GetChapter(chapter).Count) {
    SaveLinks::Get().LogCompleteChapter(stage.CurrentChapter);
  }
  // Replaying an earlier chapter unlocks nothing, as the chapter played must be the saved one. The
  // total is checked first so that chapter + 1 is looked up only below the last chapter: with 10
  // chapters, playing chapter 10 stops before the lookup.
  if (chapter < Chapters().GetTotalChapter() && chapter == stage.CurrentChapter &&
      roomId >= Chapters().GetBeanByChapter(chapter + 1).ArgsOpen) {
    stage.FirstIn = true;
    ++stage.CurrentChapter;
    stage.Refresh();
    SaveLinks::Get().SetCurrentChapter(stage.CurrentChapter);
  }
}

int32_t LocalSave::Challenge_GetID() { return mSaveData_->mChallengeData.ChallengeID; }

// The ladder starts at eChallenge101: that id gives 0 passed, and each ChallengeSucceed raises the
// result by 1.
int32_t LocalSave::Challenge_GetPassCount() { return Challenge_GetID() - ToId(GameMode::eChallenge101); }

bool LocalSave::Challenge_IsFirstIn() { return mSaveData_->mChallengeData.bFirstIn; }

void LocalSave::Challenge_SetFirstIn() {
  mSaveData_->mChallengeData.bFirstIn = false;
  mSaveData_->mChallengeData.Refresh();
}

void LocalSave::ChallengeSucceed() {
  ChallengeData& challenge = mSaveData_->mChallengeData;
  challenge.bFirstIn = true;
  ++challenge.ChallengeID;
  challenge.Refresh();
}

// Hands out the saved list itself, not a copy: a caller's change lands in the save data, and the
// pointer must not outlive it.
std::vector<LocalSave::ActiveOne>* LocalSave::GetActives() { return &mSaveData_->mActiveData.list; }

int32_t LocalSave::GetActiveCount(int32_t index) {
  const auto& list = mSaveData_->mActiveData.list;
  // A list of 3 takes indexes 0 to 2; an index of 3 or -1 is reported and answered with 0.
  if (index < 0 || static_cast<size_t>(index) >= list.size()) {
    SdkManager::Bugly_Report("LocaSave_Active", "GetActiveCount[" + std::to_string(index) +
                                                    "] is out of range, mActiveData.list.Count = " +
                                                    std::to_string(list.size()));
    return 0;
  }
  return list[static_cast<size_t>(index)].Count;
}

// Campaign and side-mode progress: how the current chapter follows from cleared stages and opened chapter
// chests, when the next chapter unlocks and what that brings, stage numbers as chapter and stage, the
// tower floor, the challenge ladder and the activity play counts.
#include "engine/base/Log.h"
#include "src/online/AnalyticsManager.h"
#include "src/core/SdkManager.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/SaveLinks.h"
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
constexpr int32_t kFirstChallenge = 2101;

ChapterStatModel& Chapters() { return LocalModelManager::Instance().ChapterStatModel(); }

// Stages cleared before chapter c.
int32_t StagesBefore(int32_t chapter) { return chapter > 1 ? Chapters().GetTotalStage(chapter - 1) : 0; }

// The first chapter whose cumulative stage count passes n (reaches it, when inclusive).
void ChapterOfStage(int32_t n, bool inclusive, int32_t& chapter, int32_t& stage) {
  const int32_t total = Chapters().GetTotalChapter();
  for (int32_t c = 1; c <= total; ++c) {
    const int32_t upTo = Chapters().GetTotalStage(c);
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

// ---- LocalSave::Stage ----

void LocalSave::Stage::InitMaxLevel(int32_t cleared) {
  TotalStageCleared = cleared;
  bRefresh = true;
  LocalSave* save = LocalSave::InstanceIfExists();
  const int32_t total = Chapters().GetTotalChapter();
  int32_t c = 1;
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
    Refresh();
  }
  if (LocalSave* save = LocalSave::InstanceIfExists()) {
    save->mAchievement()->CheckAchievement(achievementProp::ClearNormalStage, TotalStageCleared);
  }
}

void LocalSave::Stage::GetStageLayer(int32_t stages, int32_t& chapter, int32_t& stage) const {
  ChapterOfStage(stages, false, chapter, stage);
}

void LocalSave::Stage::GetLayerBoxStageLayer(int32_t stages, int32_t& chapter, int32_t& stage) const {
  ChapterOfStage(stages, true, chapter, stage);
}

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

// ---- Chapter chests ----

const BoxChapter* LocalSave::BoxChapterOne::data() const {
  return LocalModelManager::Instance().BoxChapterModel().GetBeanById(ID);
}
int32_t LocalSave::BoxChapterOne::Chapter() const { return data() ? data()->Chapter : 0; }
int32_t LocalSave::BoxChapterOne::Stage() const { return data() ? data()->Stage : 0; }
int32_t LocalSave::BoxChapterOne::TotalStage() const { return data() ? data()->TotalStage : 0; }
std::vector<std::string> LocalSave::BoxChapterOne::Reward() const {
  return data() ? data()->Reward : std::vector<std::string>();
}

void LocalSave::BoxChapterData::Init() {
  const auto& rows = LocalModelManager::Instance().BoxChapterModel().GetAllBeans();
  bool added = false;
  for (const BoxChapter& row : rows) {
    const bool have = std::any_of(listBoxes.begin(), listBoxes.end(), [&](const BoxChapterOne& one) { return one.ID == row.ID; });
    if (!have) {
      BoxChapterOne one;
      one.ID = row.ID;
      listBoxes.push_back(one);
      added = true;
    }
  }
  if (listBoxes.size() > rows.size()) {
    // A chest the table no longer has cannot be claimed: its entry goes.
    std::erase_if(listBoxes, [](const BoxChapterOne& one) { return one.data() == nullptr; });
  }
  if (added) Refresh();
}

std::vector<LocalSave::BoxChapterOne*> LocalSave::BoxChapterData::GetListBoxByChapter(int32_t chapter) {
  std::vector<BoxChapterOne*> result;
  for (BoxChapterOne& one : listBoxes) {
    if (one.Chapter() == chapter) result.push_back(&one);
  }
  return result;
}

std::vector<std::string> LocalSave::BoxChapterData::OpenBoxChapter(int32_t id) {
  for (BoxChapterOne& one : listBoxes) {
    if (one.ID != id) continue;
    one.IsOpen = true;
    Refresh();
    return one.Reward();
  }
  return {};
}

bool LocalSave::BoxChapterData::IsOpenAllBoxChapter(int32_t chapter) const {
  return std::none_of(listBoxes.begin(), listBoxes.end(),
                      [&](const BoxChapterOne& one) { return !one.IsOpen && one.Chapter() == chapter; });
}

// ---- Tower and activities ----

std::vector<const Tower*> LocalSave::TowerData::GetListTower() const {
  const auto& rows = LocalModelManager::Instance().TowerModel().GetAllBeans();
  const int64_t at = int64_t{CurrentFloorID} - 10010001;
  std::vector<const Tower*> result;
  for (int64_t i = at - 2; i <= at + 2; ++i) {
    if (i >= 0 && i < static_cast<int64_t>(rows.size())) result.push_back(&rows[static_cast<size_t>(i)]);
  }
  return result;
}

void LocalSave::TowerData::UnlockNextFloor() {
  ++CurrentFloorID;
  if (LocalSave* save = LocalSave::InstanceIfExists()) {
    save->mAchievement()->CheckAchievement(achievementProp::CompleteTower, 1);
    save->mPersonalOffer()->TriggerPersonalOffer(PersonalOfferCondition::CompleteTower);
  }
  Refresh();
}

void LocalSave::ActiveData::Init() {
  if (!list.empty()) return;
  const auto& types = LocalModelManager::Instance().ActivityModel().GetDifficults();
  for (size_t i = 0; i < types.size(); ++i) {
    ActiveOne one;
    one.Index = static_cast<int32_t>(i);
    one.Count = types[i] ? types[i]->GetCount(0) : 0;
    list.push_back(one);
  }
  Refresh();
}

// ---- The save object's progress rules ----

int32_t LocalSave::Stage_GetCurrentChapter() {
  if (!mSaveData_) {
    FileUtils::WriteError("Stage_GetCurrentChapter chapter is null.");
    return 1;
  }
  return mStage()->CurrentChapter;
}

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

void LocalSave::Stage_InitNextID(int32_t id) {
  mStage()->BoxLayerID = id;
  mStage()->Refresh();
}

int32_t LocalSave::Stage_GetNextID() { return mStage()->BoxLayerID + 1; }

void LocalSave::Stage_GetNextEnd() { mStage()->GetStageBoxEnd(); }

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
  AnalyticsManager::LogCompleteChapter(stage.CurrentChapter);
  if (stage.CurrentChapter >= Chapters().GetTotalChapter()) return;
  ++stage.CurrentChapter;
  stage.FirstIn = true;
  stage.Refresh();
  SaveLinks::Get().ShowWindow(kNextChapterWindow);
  SaveLinks::Get().SetCurrentChapter(stage.CurrentChapter);
  if (stage.CurrentChapter == 2) BuyHero(kSecondChapterHero);
  mAchievement()->CheckAchievement(achievementProp::ClearNormalChapter, 1);
  mShopOffer()->SetNotify(true);
}

void LocalSave::Stage_CheckUnlockNext(int32_t roomId) {
  Stage& stage = *mStage();
  const int32_t chapter = SaveLinks::Get().GetCurrentChapter();
  if (roomId >= LocalModelManager::Instance().ChapterModel().GetChapter(chapter).Count) {
    AnalyticsManager::LogCompleteChapter(stage.CurrentChapter);
  }
  if (chapter < Chapters().GetTotalChapter() && chapter == stage.CurrentChapter &&
      roomId >= Chapters().GetBeanByChapter(chapter + 1).ArgsOpen) {
    stage.FirstIn = true;
    ++stage.CurrentChapter;
    stage.Refresh();
    SaveLinks::Get().SetCurrentChapter(stage.CurrentChapter);
  }
}

int32_t LocalSave::Challenge_GetID() { return mSaveData_->mChallengeData.ChallengeID; }
int32_t LocalSave::Challenge_GetPassCount() { return Challenge_GetID() - kFirstChallenge; }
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

std::vector<LocalSave::ActiveOne>* LocalSave::GetActives() { return &mSaveData_->mActiveData.list; }

int32_t LocalSave::GetActiveCount(int32_t index) {
  const auto& list = mSaveData_->mActiveData.list;
  if (index < 0 || static_cast<size_t>(index) >= list.size()) {
    SdkManager::Bugly_Report("LocaSave_Active", "GetActiveCount[" + std::to_string(index) +
                                                    "] is out of range, mActiveData.list.Count = " +
                                                    std::to_string(list.size()));
    return 0;
  }
  return list[static_cast<size_t>(index)].Count;
}
